// Prints the system locale's settings as this process sees them, for the test
// that the environment (LC_ALL, LC_TIME, LANG) chooses the locale.
#include "platform/runtime/FormatDateTime.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const TFormatSettings& s = SystemFormatSettings();
    const QString line = QStringList{s.ShortDateFormat, s.LongMonthNames[2], s.ShortDayNames[0],
                                     FormatDateTime(QStringLiteral("ddddd"), 45356.0)}
                             .join(u'|');
    std::puts(line.toUtf8().constData());
    return 0;
}

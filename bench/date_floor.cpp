// The floor of the command line's figures in the benchmark report: a QtCore
// program that does what `tesserin --print` does at its least, an
// application object and today's date written with the locale's month name,
// and nothing else.

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString text =
        QLocale::system().toString(QDate::currentDate(), QStringLiteral("MMMM d, yyyy"));
    std::printf("%s\n", text.toLocal8Bit().constData());
    return std::fflush(stdout) != 0 ? 1 : 0;
}

// The running program's application object: reports show in a message box
// titled "Tesserin", and an exception that escapes an event handler is
// reported instead of crossing the event loop.
#include "platform/controls/Application.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/Exception.h"
#include "support/ErrorCapture.h"
#include "support/QtPrinters.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Thrower : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++handled;
        throw Exception(QStringLiteral("Failed to set data for 'Location'"));
    }
};

TEST(Application, EscapedExceptionIsReportedAndTheLoopGoesOn) {
    TErrorCapture capture;
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    bool ranAfter = false;
    QTimer::singleShot(0, [&] {
        ranAfter = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_EQ(thrower.handled, 2);
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(capture.Texts(), (QStringList{QStringLiteral("Failed to set data for 'Location'"),
                                            QStringLiteral("Failed to set data for 'Location'")}));
}

TEST(Application, ReportShowsAMessageBoxTitledTesserin) {
    QString title, text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    poll.start(10);
    ErrorReport::Report(QStringLiteral("Invalid argument to date encode"));
    EXPECT_EQ(title, QStringLiteral("Tesserin"));
    EXPECT_EQ(text, QStringLiteral("Invalid argument to date encode"));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// A window with one focused text field, for the checks of tesserin --type:
// it prints "ready" once the field has the keyboard focus, then each text the
// field holds after a change, as "<steady clock ns> <text>" (UTF-8), one line
// each, so that a check sees what arrived and when the last character did.
// It ends when its standard input closes or the check ends it.

#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("type receiver"));
    field.setMinimumWidth(900);
    field.move(0, 0);
    QObject::connect(&field, &QLineEdit::textChanged, [](const QString& text) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %s\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    text.toUtf8().constData());
        std::fflush(stdout);
    });
    field.show();
    // Until the field holds the focus, ask for it again.
    QTimer focus;
    QObject::connect(&focus, &QTimer::timeout, [&] {
        field.activateWindow();
        field.setFocus();
        if (field.hasFocus() && field.isActiveWindow()) {
            std::printf("ready\n");
            std::fflush(stdout);
            focus.stop();
        }
    });
    focus.start(20);
    // The check clears the field between texts by writing a line.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            application.quit();
            return;
        }
        field.blockSignals(true);
        field.clear();
        field.blockSignals(false);
        std::printf("cleared\n");
        std::fflush(stdout);
    });
    return application.exec();
}

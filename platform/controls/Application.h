#pragma once
// The application object of the running program. It routes the top-level
// error report to a message box titled "Tesserin" and catches, as a last
// resort, any exception that an event handler let escape, so that nothing
// crosses Qt's event loop and the program goes on.

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows a report's text in a message box titled "Tesserin".
void ShowErrorMessageBox(const QString& text);

#pragma once
// The application object of the running program. It routes the top-level
// error report to a message box titled "Tesserin" and catches, as a last
// resort, any exception that an event handler let escape, so that nothing
// crosses Qt's event loop and the program goes on.

#include <QApplication>
#include <QIcon>

#include <functional>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows a report's text in a message box titled "Tesserin".
void ShowErrorMessageBox(const QString& text);

// The program's icon for its windows, as a way to load it. It is loaded and
// set when the first window or message box shows, not at start-up, which
// shows only the tray icon: on X11 Qt would read every size of it at once, for
// the tray icon's own window too.
void SetProgramIcon(std::function<QIcon()> load);

// Sets the program's icon on the application, the first time only, if one
// was given.
void ApplyProgramIcon();

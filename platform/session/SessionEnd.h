#pragma once
// Ends the program properly when the desktop session ends: on the session
// manager's request to save (commit data) the main window's close query
// runs; on SIGTERM, SIGHUP or SIGINT (what a desktop or a terminal sends at
// log-out) the main window closes, saving the settings, and the program
// exits. A report made meanwhile goes to standard error, since nobody is
// left to answer a message box.

#include <QObject>

class QSocketNotifier;
class TForm;

class TSessionEnd : public QObject {
    Q_OBJECT
public:
    explicit TSessionEnd(TForm& mainForm);
    ~TSessionEnd() override;

private:
    void SignalArrived();

    TForm& mainForm_;
    QSocketNotifier* notifier_ = nullptr;
};

#pragma once
// One Tesserin per user session. The first start takes an exclusive lock
// (flock) on a file in a folder of the user's own, and answers on a local
// socket beside it; a later start finds the lock taken, asks the running one
// over the socket to act as if its tray icon were clicked, and ends.
//
// The kernel drops the lock when its holder ends, however it ends, so a
// killed instance never keeps a new one from starting; the socket file it
// leaves behind is replaced by the next holder of the lock. Two starts at
// the same instant cannot both get the lock.

#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class TClaim {
        Primary, // this process holds the lock: it is the one instance
        Handed,  // another instance runs and has taken the activation
        Failed,  // another instance holds the lock but did not answer in time,
                 // or the folder is not the user's own
    };

    // folder holds the lock file and the socket; it is made (private to the
    // user) when missing.
    explicit TSingleInstance(QString folder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Becomes the one instance, or hands the start to the running one. While
    // the holder of the lock is still starting (not yet listening), asks
    // again until waitMs have passed. Needs no QCoreApplication.
    TClaim Claim(int waitMs = 10000);

    // Once the program is ready: takes activation requests from later starts
    // and runs OnActivate for each. Only after Claim gave Primary.
    bool Listen();
    // Stops taking requests (before the application object goes); the lock
    // is held until this object goes.
    void StopListening();
    std::function<void()> OnActivate;

    // $XDG_RUNTIME_DIR/tesserin, or a folder of the user's in the temporary
    // folder where there is no runtime folder.
    static QString DefaultFolder();

    QString LockPath() const;
    QString SocketPath() const;

private:
    bool TryLock();
    bool FolderIsPrivate() const;
    bool AskRunningInstance(int timeoutMs) const;
    void Serve();

    QString folder_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* listener_ = nullptr;
};

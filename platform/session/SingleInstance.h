#pragma once
// One Tesserin per user session. The first start takes an exclusive lock
// (flock) on a file in a folder of the user's own, and answers on a local
// socket beside it; a later start finds the lock taken, hands itself over to
// the running one with a request on the socket, and ends. Other requests go
// over the same socket. A request is one line per connection, carried here
// without being read: what the lines say is the program's to say; the
// answer, done or an error's text, is the socket's (InstanceAnswer.h).
//
// The kernel drops the lock when its holder ends, however it ends, so a
// killed instance never keeps a new one from starting; the socket file it
// leaves behind is replaced by the next holder of the lock. Two starts at
// the same instant cannot both get the lock.
//
// Other users share the machine: a folder that another user owns or may
// write in, or a link in the place of the folder or the lock file, is never
// used. Without a folder that only the user controls, the program starts
// without the guard (Unguarded) rather than not at all. No start waits
// without end: connecting, asking and hearing the answer are bounded, and
// the running instance serves a few later starts at a time, pausing when it
// runs out of file descriptors, so a flood of connections costs it little.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>

class QSocketNotifier;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class TClaim {
        Primary,   // this process holds the lock: it is the one instance
        Handed,    // another instance runs and has taken the activation
        Failed,    // another instance holds the lock but did not answer in time
        Unguarded, // no safe folder or lock file: run without the guard
    };

    // folder holds the lock file and the socket; it is made (private to the
    // user) when missing. Empty: there is none (Claim gives Unguarded).
    explicit TSingleInstance(QString folder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // How long a later start waits for the running instance in all: to
    // connect, to be heard and for the answer. The running instance keeps a
    // request's connection as long, for an answer that takes its time.
    static constexpr int WaitMs = 10000;
    // The longest request line taken, newline included; a longer one is
    // answered with an error and never handed on.
    static constexpr int MaxRequestBytes = 16384;

    // Becomes the one instance, or hands the start to the running one by
    // asking it handOver (a request line), done when it answers done. While
    // the holder of the lock is still starting (not yet listening), asks
    // again until waitMs have passed. Needs no QCoreApplication.
    TClaim Claim(const QByteArray& handOver, int waitMs = WaitMs);

    // Takes the requests of later starts and hands each to OnRequest; as
    // early as the application object exists, so that no later start waits
    // on a message box of the start-up. Only after Claim gave Primary; false
    // (Problem says why) when the socket cannot be made.
    bool Listen();
    // Stops taking requests (before the application object goes); the lock
    // is held until this object goes.
    void StopListening();
    // Answers a request: an empty text is "done", any other the error told
    // to the start that asked. It returns whether that start still listens.
    using Answer = std::function<bool(const QString& error)>;
    // Takes each request line (its newline removed), the hand-over of a
    // later start too, and answers it, once, now or later from the event
    // loop; without it every request is answered that the instance is still
    // starting.
    std::function<void(const QByteArray& line, Answer)> OnRequest;

    // Asks the running instance the request line (one line: no newline in
    // it), without ever becoming one: Done (it did what was asked), Refused
    // (Problem gives its answer), NotRunning, or NoAnswer (Problem says why).
    // Starting: an instance is on its way, so a free lock or a silent socket
    // is waited on until waitMs have passed.
    enum class TAsked { Done, Refused, NotRunning, NoAnswer };
    TAsked Ask(const QByteArray& line, int waitMs = WaitMs, bool starting = false);

    // $XDG_RUNTIME_DIR/tesserin when the runtime folder is an absolute path
    // to a folder of the user's that others cannot write; else tesserin-<uid>
    // in the temporary folder, when this user made it; else
    // tesserin-<host> in the user's cache folder; else empty. Each folder
    // passed over is told in notes, with the reason.
    static QString DefaultFolder(QStringList* notes = nullptr);

    QString LockPath() const;
    QString SocketPath() const;
    // What went wrong, for the user: why Claim gave Failed or Unguarded, or
    // why Listen failed.
    const QString& Problem() const { return problem_; }

private:
    // Whether the folder is there (made if missing) and the user's alone;
    // else false, and Problem says why.
    bool FolderReady();
    enum class TLock { Taken, Busy, Unusable };
    TLock TryLock();
    // Connects and says the request within timeoutMs; once it is said, the
    // answer is waited for until answerDeadline (a copy may take the
    // clipboard seconds), and *said tells that the instance has it.
    TAsked AskRunningInstance(const QByteArray& request, int timeoutMs,
                              std::chrono::steady_clock::time_point answerDeadline, QString* error,
                              bool* said = nullptr) const;
    void Serve();
    void Handle(const QByteArray& line, Answer answer);
    void PeerGone();
    void AcceptAgain();

    QString folder_;
    QString problem_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* listener_ = nullptr;
    int peers_ = 0;
    QTimer backOff_;
};

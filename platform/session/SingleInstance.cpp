#include "platform/session/SingleInstance.h"

#include "platform/session/InstanceAnswer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// The longest answer a start reads: an error's text for the user.
constexpr qsizetype MaxAnswerBytes = 4096;

// How long one try of a later start may take to connect, ask and hear the
// answer; and how long the running instance gives a peer to say its request.
constexpr int AnswerMs = 2000;
// Later starts served at once; the rest wait in the listen queue, so that a
// flood of connections never takes the instance's file descriptors.
constexpr int MaxPeers = 8;
// The pause in taking connections when the process or the system is out of
// file descriptors: accepting again at once would only fail again.
constexpr int BackOffMs = 250;

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString ModeText(mode_t mode) {
    return QStringLiteral("%1").arg(uint(mode & 07777), 4, 8, QLatin1Char('0'));
}

// Writes all of data, waiting at most until the deadline.
bool WriteAll(int fd, const QByteArray& data, Clock::time_point deadline) {
    qsizetype done = 0;
    while (done < data.size()) {
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, RemainingMs(deadline)) <= 0) return false;
        const ssize_t n = ::send(fd, data.constData() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN) return false;
        if (n > 0) done += n;
    }
    return true;
}

// Reads until a newline, the peer's end, the deadline or too long a line.
QByteArray ReadLine(int fd, Clock::time_point deadline) {
    QByteArray line;
    while (!line.endsWith('\n') && line.size() < MaxAnswerBytes) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, RemainingMs(deadline)) <= 0) break;
        char buffer[64];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        line.append(buffer, n);
    }
    return line;
}

bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    return true;
}

QString SocketPathOf(const QString& folder) {
    return folder + QStringLiteral("/instance.socket");
}

// Why a folder, as stat gives it, is not the user's alone: another user
// owns it, or others may write in it; empty when it is the user's alone.
QString NotClosedToOthers(const struct stat& st) {
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("TSingleInstance",
                                           "it belongs to another user (user id %1)")
            .arg(QString::number(st.st_uid));
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QCoreApplication::translate("TSingleInstance",
                                           "other users may write in it (mode %1)")
            .arg(ModeText(st.st_mode));
    return {};
}

// Why a folder of the user's cannot be trusted with others' entries, or
// cannot be had; empty when it is the user's and closed to others' writes.
// Follows a link: for a folder someone else set (XDG_RUNTIME_DIR, the cache).
QString NotTheUsersOwn(const QString& folder) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return QCoreApplication::translate("TSingleInstance", "it cannot be used (%1)")
            .arg(ErrorText(errno));
    if (!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("TSingleInstance", "it is not a folder");
    return NotClosedToOthers(st);
}

// Makes the folder for the lock and the socket when missing, private to the
// user; closes the user's own folder to others. Why it cannot be used, or
// empty. A link in its place, another user's folder, or one that others may
// write in (where they could have put anything) is not used.
QString PrepareFolder(const QString& folder) {
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QCoreApplication::translate("TSingleInstance", "it is not an absolute path");
    sockaddr_un address;
    const QByteArray socketPath = QFile::encodeName(SocketPathOf(folder));
    if (!SocketAddress(socketPath, address))
        return QCoreApplication::translate(
                   "TSingleInstance", "its path is too long for a socket (%1 bytes, at most %2)")
            .arg(socketPath.size())
            .arg(sizeof address.sun_path - 1);
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return QCoreApplication::translate("TSingleInstance", "it cannot be made (%1)")
            .arg(ErrorText(errno));
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return QCoreApplication::translate("TSingleInstance", "it cannot be examined (%1)")
            .arg(ErrorText(errno));
    if (!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("TSingleInstance", "it is a link or not a folder");
    if (const QString why = NotClosedToOthers(st); !why.isEmpty()) return why;
    // Never through a link, should one take its place meanwhile.
    if ((st.st_mode & 0777) != 0700 &&
        ::fchmodat(AT_FDCWD, path.constData(), 0700, AT_SYMLINK_NOFOLLOW) != 0)
        return QCoreApplication::translate("TSingleInstance", "it cannot be closed to others (%1)")
            .arg(ErrorText(errno));
    return {};
}

QString NotUsedText(const QString& folder, const QString& why) {
    return QStringLiteral("\"%1\" is not used for the instance lock: %2").arg(folder, why);
}

// A later start on the line, until it has made its one request and had its
// answer, gone quiet for too long, or said too much. Its socket is its own.
class TPeer : public QObject {
public:
    using Handle = std::function<void(const QByteArray&, TSingleInstance::Answer)>;

    TPeer(int fd, QObject* parent, Handle handle, std::function<void()> gone)
        : QObject(parent), fd_(fd), handle_(std::move(handle)), gone_(std::move(gone)) {
        notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] {
            if (Read() == TOutcome::Waiting) return;
            notifier_->setEnabled(false);
        });
        // A peer that says nothing is dropped after a while; one whose
        // request is under way, once the start has stopped waiting for it.
        QTimer::singleShot(AnswerMs, this, [this] {
            if (handed_) return;
            notifier_->setEnabled(false);
            deleteLater();
        });
    }
    ~TPeer() override {
        ::close(fd_);
        if (gone_) gone_();
    }

private:
    enum class TOutcome { Waiting, Done };

    TOutcome Read() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return TOutcome::Waiting;
            if (n <= 0) { // gone, or broken
                deleteLater();
                return TOutcome::Done;
            }
            said_.append(buffer, n);
            const qsizetype end = said_.indexOf('\n');
            if (end < 0 && said_.size() >= TSingleInstance::MaxRequestBytes) {
                Send(ErrorAnswer(
                    QCoreApplication::translate("TSingleInstance", "the request is too long")));
                return TOutcome::Done;
            }
            if (end < 0) continue;
            // One request per connection, and nothing after it.
            if (end != said_.size() - 1) {
                Send(ErrorAnswer(QCoreApplication::translate(
                    "TSingleInstance", "only one request is taken per connection")));
                return TOutcome::Done;
            }
            said_.chop(1);
            break;
        }
        QPointer<TPeer> self(this);
        handed_ = true;
        QTimer::singleShot(TSingleInstance::WaitMs, this, [this] { deleteLater(); });
        handle_(said_, [self](const QString& error) {
            return self && self->Send(error.isEmpty() ? OkAnswer() : ErrorAnswer(error));
        });
        return TOutcome::Done;
    }

    // Answers and ends the connection. A short answer fits in any fresh
    // socket's buffer: no waiting. Whether the start still listens.
    bool Send(const QByteArray& answer) {
        const ssize_t sent =
            ::send(fd_, answer.constData(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        deleteLater();
        return sent == answer.size();
    }

    int fd_;
    QByteArray said_;
    // The request is handed to the program, which answers when it is done.
    bool handed_ = false;
    QSocketNotifier* notifier_ = nullptr;
    Handle handle_;
    std::function<void()> gone_;
};

} // namespace

TSingleInstance::TSingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    backOff_.setSingleShot(true);
    connect(&backOff_, &QTimer::timeout, this, &TSingleInstance::AcceptAgain);
}

TSingleInstance::~TSingleInstance() {
    StopListening();
    // Closing the file drops the lock; the file stays, as it must: removing
    // it could let a starting process lock a file no other one sees.
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString TSingleInstance::DefaultFolder(QStringList* notes) {
    auto note = [&](const QString& folder, const QString& why) {
        if (notes) notes->append(NotUsedText(folder, why));
    };
    // The session's runtime folder, when it is a real one: the user's own.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        QString why =
            QDir::isAbsolutePath(runtime)
                ? NotTheUsersOwn(runtime)
                : QCoreApplication::translate("TSingleInstance", "it is not an absolute path");
        const QString folder = runtime + QStringLiteral("/tesserin");
        if (!why.isEmpty()) {
            note(runtime, why);
        } else if (why = PrepareFolder(folder); why.isEmpty()) {
            return folder;
        } else {
            note(folder, why);
        }
    }
    // A folder of the user's in the temporary folder, made by this user
    // (another user may have made one of that name first).
    const QString temp =
        QDir::tempPath() + QStringLiteral("/tesserin-") + QString::number(::geteuid());
    const QString whyTemp = PrepareFolder(temp);
    if (whyTemp.isEmpty()) return temp;
    note(temp, whyTemp);
    // Else the user's cache folder, which no other user can take first; the
    // machine's name keeps machines that share a home folder apart.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    ::mkdir(QFile::encodeName(cache).constData(), 0700);
    QString why = NotTheUsersOwn(cache);
    if (!why.isEmpty()) {
        note(cache, why);
        return {};
    }
    const QString own = cache + QStringLiteral("/tesserin-") + QSysInfo::machineHostName();
    why = PrepareFolder(own);
    if (why.isEmpty()) return own;
    note(own, why);
    return {};
}

QString TSingleInstance::LockPath() const {
    return folder_ + QStringLiteral("/instance.lock");
}

QString TSingleInstance::SocketPath() const {
    return SocketPathOf(folder_);
}

TSingleInstance::TClaim TSingleInstance::Claim(const QByteArray& handOver, int waitMs) {
    if (lockFd_ >= 0) return TClaim::Primary;
    if (!FolderReady()) return TClaim::Unguarded;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        switch (TryLock()) {
        case TLock::Taken:
            return TClaim::Primary;
        case TLock::Unusable:
            return TClaim::Unguarded;
        case TLock::Busy:
            break;
        }
        const int tryMs = std::min(AnswerMs, std::max(RemainingMs(deadline), 100));
        if (AskRunningInstance(handOver + '\n', tryMs,
                               Clock::now() + std::chrono::milliseconds(tryMs),
                               nullptr) == TAsked::Done)
            return TClaim::Handed;
        // The holder is starting and does not listen yet, or it is ending
        // and the lock will be free in a moment.
        if (Clock::now() >= deadline) {
            problem_ = QCoreApplication::translate("TSingleInstance",
                                                   "another Tesserin holds %1 but does not answer")
                           .arg(LockPath());
            return TClaim::Failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool TSingleInstance::FolderReady() {
    if (folder_.isEmpty()) {
        problem_ = QCoreApplication::translate(
            "TSingleInstance", "no folder that only this user controls was found for the "
                               "instance lock");
        return false;
    }
    if (const QString why = PrepareFolder(folder_); !why.isEmpty()) {
        problem_ = NotUsedText(folder_, why);
        return false;
    }
    return true;
}

TSingleInstance::TLock TSingleInstance::TryLock() {
    const QByteArray path = QFile::encodeName(LockPath());
    // Never through a link: it would hand the file it names to this lock
    // (and the number written into it).
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        problem_ = NotUsedText(
            LockPath(),
            error == ELOOP
                ? QCoreApplication::translate("TSingleInstance", "it is a link")
                : QCoreApplication::translate("TSingleInstance", "it cannot be opened (%1)")
                      .arg(ErrorText(error)));
        return TLock::Unusable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_nlink != 1) {
        ::close(fd);
        problem_ = NotUsedText(
            LockPath(),
            QCoreApplication::translate("TSingleInstance", "it is not a file of this user's own"));
        return TLock::Unusable;
    }
    if ((st.st_mode & 0777) != 0600) ::fchmod(fd, 0600);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return TLock::Busy;
        problem_ = NotUsedText(
            LockPath(), QCoreApplication::translate("TSingleInstance", "it cannot be locked (%1)")
                            .arg(ErrorText(error)));
        return TLock::Unusable;
    }
    // Who holds it, for a person looking; nothing reads it.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, pid.constData(), pid.size());
    lockFd_ = fd;
    return TLock::Taken;
}

TSingleInstance::TAsked TSingleInstance::AskRunningInstance(const QByteArray& request,
                                                            int timeoutMs,
                                                            Clock::time_point answerDeadline,
                                                            QString* error, bool* said) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (said) *said = false;
    sockaddr_un address;
    if (!SocketAddress(QFile::encodeName(SocketPath()), address)) return TAsked::NoAnswer;
    // Not blocking: a stopped instance's full listen queue makes connect
    // fail at once (EAGAIN) instead of waiting for room without end.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return TAsked::NoAnswer;
    bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd ready{fd, POLLOUT, 0};
        int socketError = 0;
        socklen_t size = sizeof socketError;
        connected = ::poll(&ready, 1, RemainingMs(deadline)) == 1 &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &socketError, &size) == 0 &&
                    socketError == 0;
    }
    QByteArray line;
    if (connected && WriteAll(fd, request, deadline)) {
        // Said: the instance does it however long it takes, and answers
        // once; asking again would do it twice.
        if (said) *said = true;
        line = ReadLine(fd, std::max(deadline, answerDeadline));
    }
    ::close(fd);
    if (!line.endsWith('\n')) return TAsked::NoAnswer;
    line.chop(1);
    const QString refused = AnswerError(line);
    if (error) *error = refused;
    return refused.isEmpty() ? TAsked::Done : TAsked::Refused;
}

TSingleInstance::TAsked TSingleInstance::Ask(const QByteArray& request, int waitMs, bool starting) {
    problem_.clear();
    if (!FolderReady()) return TAsked::NoAnswer;
    const QByteArray line = request + '\n';
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    bool timedOut = false;
    for (;;) {
        switch (TryLock()) {
        case TLock::Taken:
            // Nobody holds the lock: no instance runs. Let it go at once,
            // for the instance that may be on its way.
            ::close(lockFd_);
            lockFd_ = -1;
            if (!starting) return TAsked::NotRunning;
            break;
        case TLock::Unusable:
            return TAsked::NoAnswer;
        case TLock::Busy: {
            QString error;
            bool said = false;
            const TAsked asked =
                AskRunningInstance(line, std::min(AnswerMs, std::max(RemainingMs(deadline), 100)),
                                   deadline, &error, &said);
            if (asked == TAsked::Refused) problem_ = error;
            if (asked != TAsked::NoAnswer) return asked;
            // Said, and not answered in all the time there is: never said
            // again (only a peer that went away unanswering is asked anew).
            if (said && RemainingMs(deadline) < 100) timedOut = true;
            break;
        }
        }
        if (timedOut || Clock::now() >= deadline) {
            problem_ = QCoreApplication::translate("TSingleInstance",
                                                   "Tesserin did not answer within %1 seconds")
                           .arg(waitMs / 1000.0);
            return TAsked::NoAnswer;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(starting ? 10 : 50));
    }
}

bool TSingleInstance::Listen() {
    if (lockFd_ < 0) {
        problem_ = QCoreApplication::translate("TSingleInstance", "the instance lock is not held");
        return false;
    }
    if (listener_) return true;
    const QByteArray path = QFile::encodeName(SocketPath());
    sockaddr_un address;
    if (!SocketAddress(path, address)) {
        problem_ =
            QCoreApplication::translate(
                "TSingleInstance", "the instance socket %1 cannot be made: its path is too long")
                .arg(SocketPath());
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        problem_ = QCoreApplication::translate("TSingleInstance",
                                               "the instance socket cannot be made (%1)")
                       .arg(ErrorText(errno));
        return false;
    }
    // Only the holder of the lock gets here, so a socket file found now is
    // a leftover of an instance that was killed.
    ::unlink(path.constData());
    // The folder is the user's alone already; the socket is too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
        problem_ = QCoreApplication::translate("TSingleInstance",
                                               "the instance socket %1 cannot be made (%2)")
                       .arg(SocketPath(), ErrorText(errno));
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    listener_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &TSingleInstance::Serve);
    return true;
}

void TSingleInstance::StopListening() {
    if (!listener_) return;
    backOff_.stop();
    delete listener_;
    listener_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
    // A later start then waits for the lock instead of asking an instance
    // that no longer answers.
    ::unlink(QFile::encodeName(SocketPath()).constData());
    // The children left are the later starts still on the line.
    const QObjectList peers = children();
    qDeleteAll(peers);
}

void TSingleInstance::Serve() {
    while (peers_ < MaxPeers) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0 && errno == EINTR) continue;
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the waiting connection stays ready, and
                // taking it again at once would spin. Pause, then try again.
                listener_->setEnabled(false);
                backOff_.start(BackOffMs);
            }
            return; // every waiting start taken, or a pause
        }
        ++peers_;
        // Called through the member, so a handler set after Listen is used.
        new TPeer(
            fd, this,
            [this](const QByteArray& line, Answer answer) { Handle(line, std::move(answer)); },
            [this] { PeerGone(); });
    }
    // As many peers as served at once: the rest wait in the queue.
    listener_->setEnabled(false);
}

void TSingleInstance::Handle(const QByteArray& line, Answer answer) {
    // Called through the member, so a handler set after Listen is used.
    if (!OnRequest) {
        answer(QCoreApplication::translate("TSingleInstance",
                                           "Tesserin is still starting; try again in a moment"));
        return;
    }
    OnRequest(line, std::move(answer));
}

void TSingleInstance::PeerGone() {
    --peers_;
    if (!backOff_.isActive()) AcceptAgain();
}

void TSingleInstance::AcceptAgain() {
    if (listener_ && peers_ < MaxPeers) listener_->setEnabled(true);
}

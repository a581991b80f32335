#include "app/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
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

const QByteArray Request = "activate\n";
const QByteArray Reply = "ok\n";

using Clock = std::chrono::steady_clock;

int RemainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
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

// Reads until a newline, the peer's end or the deadline.
QByteArray ReadLine(int fd, Clock::time_point deadline) {
    QByteArray line;
    while (!line.endsWith('\n')) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, RemainingMs(deadline)) <= 0) break;
        char buffer[64];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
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

// A later start on the line, until it has made its request, gone quiet for
// too long, or said something else. Its socket is its own.
class TPeer : public QObject {
public:
    TPeer(int fd, QObject* parent, std::function<void()> activate)
        : QObject(parent), fd_(fd), activate_(std::move(activate)) {
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        QObject::connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
            if (Read() == TOutcome::Waiting) return;
            notifier->setEnabled(false);
            deleteLater();
        });
        // A peer that says nothing is dropped after a while.
        QTimer::singleShot(5000, this, [this, notifier] {
            notifier->setEnabled(false);
            deleteLater();
        });
    }
    ~TPeer() override { ::close(fd_); }

private:
    enum class TOutcome { Waiting, Done };

    TOutcome Read() {
        char buffer[64];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return TOutcome::Waiting;
            if (n <= 0) return TOutcome::Done; // gone, or broken
            said_.append(buffer, n);
            if (!Request.startsWith(said_)) return TOutcome::Done;
            if (said_ == Request) break;
        }
        // Three bytes fit in any fresh socket's buffer: no waiting.
        (void)!::send(fd_, Reply.constData(), Reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (activate_) activate_();
        return TOutcome::Done;
    }

    int fd_;
    QByteArray said_;
    std::function<void()> activate_;
};

} // namespace

TSingleInstance::TSingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {}

TSingleInstance::~TSingleInstance() {
    StopListening();
    // Closing the file drops the lock; the file stays, as it must: removing
    // it could let a starting process lock a file no other one sees.
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString TSingleInstance::DefaultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QStringLiteral("/tesserin");
    return QDir::tempPath() + QStringLiteral("/tesserin-") + QString::number(::getuid());
}

QString TSingleInstance::LockPath() const {
    return folder_ + QStringLiteral("/instance.lock");
}

QString TSingleInstance::SocketPath() const {
    return folder_ + QStringLiteral("/instance.socket");
}

TSingleInstance::TClaim TSingleInstance::Claim(int waitMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (TryLock()) return TClaim::Primary;
        if (!FolderIsPrivate()) return TClaim::Failed;
        if (AskRunningInstance(std::min(2000, std::max(RemainingMs(deadline), 100))))
            return TClaim::Handed;
        // The holder is starting and does not listen yet, or it is ending
        // and the lock will be free in a moment.
        if (Clock::now() >= deadline) return TClaim::Failed;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool TSingleInstance::TryLock() {
    if (lockFd_ >= 0) return true;
    const QByteArray folder = QFile::encodeName(folder_);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return false;
    if (!FolderIsPrivate()) return false;
    const QByteArray path = QFile::encodeName(LockPath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Who holds it, for a person looking; nothing reads it.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, pid.constData(), pid.size());
    lockFd_ = fd;
    return true;
}

bool TSingleInstance::FolderIsPrivate() const {
    // Another user's folder (one made in the shared temporary folder before
    // us) or a link could hand our lock and socket to someone else. Our own
    // folder that others may enter is closed to them.
    struct stat info {};
    const QByteArray folder = QFile::encodeName(folder_);
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

bool TSingleInstance::AskRunningInstance(int timeoutMs) const {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    sockaddr_un address;
    if (!SocketAddress(QFile::encodeName(SocketPath()), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool handed = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        WriteAll(fd, Request, deadline))
        handed = ReadLine(fd, deadline) == Reply;
    ::close(fd);
    return handed;
}

bool TSingleInstance::Listen() {
    if (lockFd_ < 0) return false;
    if (listener_) return true;
    const QByteArray path = QFile::encodeName(SocketPath());
    sockaddr_un address;
    if (!SocketAddress(path, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // Only the holder of the lock gets here, so a socket file found now is
    // a leftover of an instance that was killed.
    ::unlink(path.constData());
    // The folder is the user's alone already; the socket is too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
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
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0 && errno == EINTR) continue;
        if (fd < 0) return; // every waiting start taken
        // Called through the member, so a handler set after Listen is used.
        new TPeer(fd, this, [this] {
            if (OnActivate) OnActivate();
        });
    }
}

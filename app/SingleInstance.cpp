#include "app/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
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
    const QByteArray path = QFile::encodeName(SocketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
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
    if (server_) return server_->isListening();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the lock gets here, so a socket file found now is
    // a leftover of an instance that was killed.
    QLocalServer::removeServer(SocketPath());
    connect(server_, &QLocalServer::newConnection, this, &TSingleInstance::Serve);
    return server_->listen(SocketPath());
}

void TSingleInstance::StopListening() {
    if (!server_) return;
    server_->close();
    delete server_;
    server_ = nullptr;
}

void TSingleInstance::Serve() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // A peer that says nothing is dropped after a while.
        QTimer::singleShot(5000, peer, [peer] { peer->abort(); });
        auto answer = [this, peer] {
            if (!peer->canReadLine()) return;
            const QByteArray line = peer->readLine();
            if (line != Request) {
                peer->abort();
                return;
            }
            peer->write(Reply);
            peer->flush();
            peer->disconnectFromServer();
            if (OnActivate) OnActivate();
        };
        connect(peer, &QLocalSocket::readyRead, this, answer);
        // The request may have come with the connection.
        QTimer::singleShot(0, peer, answer);
    }
}

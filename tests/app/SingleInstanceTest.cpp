// One instance per session: the lock, the socket and the hand-over between
// a running instance and a later start, within one test process (a second
// TSingleInstance on the same folder stands for a second start: flock locks
// belong to the open file, so they exclude each other in one process too).

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using TClaim = TSingleInstance::TClaim;

// Runs a later start's Claim on a thread of its own while this thread's
// event loop serves the running instance; returns the later start's result.
TClaim ClaimBeside(const QString& folder, int waitMs) {
    std::atomic<bool> done{false};
    TClaim result = TClaim::Failed;
    std::thread later([&] {
        TSingleInstance second(folder);
        result = second.Claim(waitMs);
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < waitMs + 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    later.join();
    QCoreApplication::processEvents();
    return result;
}

class SingleInstance : public ::testing::Test {
protected:
    QString Folder() const { return dir.path() + QStringLiteral("/tesserin"); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SingleInstance, ALaterStartIsHandedToTheRunningOneWhichActivatesOnce) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(0), TClaim::Primary);
    int activations = 0;
    first.OnActivate = [&] { ++activations; };
    ASSERT_TRUE(first.Listen());

    // Guards against a second icon: a later start must not become primary,
    // and the running one must hear of it exactly once.
    EXPECT_EQ(ClaimBeside(Folder(), 3000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(ClaimBeside(Folder(), 3000), TClaim::Handed);
    EXPECT_EQ(activations, 2);
    // The folder holds the user's socket: nobody else may reach it.
    EXPECT_EQ(QFile(Folder()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
}

TEST_F(SingleInstance, AStartWhileTheRunningOneIsStillStartingWaitsForIt) {
    // The lock is taken before the windows are made and the socket listens
    // only after: a start in between must wait, not become a second
    // instance and not give up.
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(0), TClaim::Primary);
    int activations = 0;
    first.OnActivate = [&] { ++activations; };
    QTimer::singleShot(400, [&] { first.Listen(); });
    EXPECT_EQ(ClaimBeside(Folder(), 5000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstance, AHolderThatNeverAnswersFailsTheStartAfterTheWait) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(0), TClaim::Primary);
    QElapsedTimer clock;
    clock.start();
    TSingleInstance second(Folder());
    EXPECT_EQ(second.Claim(300), TClaim::Failed);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(SingleInstance, TheLockGoesWithItsHolder) {
    {
        TSingleInstance first(Folder());
        ASSERT_EQ(first.Claim(0), TClaim::Primary);
        ASSERT_TRUE(first.Listen());
    }
    // A start after the instance ended (the files stay behind) is the new
    // instance at once, not a wait for an answer nobody gives.
    QElapsedTimer clock;
    clock.start();
    TSingleInstance next(Folder());
    EXPECT_EQ(next.Claim(5000), TClaim::Primary);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(SingleInstance, LeftoversOfAKilledInstanceNeverStopANewStart) {
    // What a killed instance leaves: the lock file with its number in it and
    // a socket file nobody listens on.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    TSingleInstance probe(Folder());
    QFile lock(probe.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999\n");
    lock.close();
    const QByteArray socketPath = QFile::encodeName(probe.SocketPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(probe.SocketPath()));

    TSingleInstance next(Folder());
    ASSERT_EQ(next.Claim(1000), TClaim::Primary);
    int activations = 0;
    next.OnActivate = [&] { ++activations; };
    // The stale socket file is replaced, so later starts reach this one.
    ASSERT_TRUE(next.Listen());
    EXPECT_EQ(ClaimBeside(Folder(), 3000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstance, ARequestOtherThanActivationActivatesNothing) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(0), TClaim::Primary);
    int activations = 0;
    first.OnActivate = [&] { ++activations; };
    ASSERT_TRUE(first.Listen());
    std::thread stranger([&] {
        const QByteArray path = QFile::encodeName(first.SocketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), path.size());
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            (void)!::write(fd, "quit\n", 5);
        ::usleep(300000);
        ::close(fd);
    });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    stranger.join();
    EXPECT_EQ(activations, 0);
}

// A connection that says nothing (a hung start, a stranger) must not hold
// up the running instance's answer to the next start.
TEST_F(SingleInstance, APeerThatSaysNothingDoesNotHoldUpTheNextStart) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(0), TClaim::Primary);
    int activations = 0;
    first.OnActivate = [&] { ++activations; };
    ASSERT_TRUE(first.Listen());
    const QByteArray path = QFile::encodeName(first.SocketPath());
    const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    (void)!::write(silent, "activ", 5); // half a request, then nothing

    EXPECT_EQ(ClaimBeside(Folder(), 3000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
    ::close(silent);
}

TEST_F(SingleInstance, AFolderThatIsALinkIsNotUsedAndOurOwnIsClosedToOthers) {
    // A link in the folder's place (as another user could make in the shared
    // temporary folder) would put our lock and socket where they choose: the
    // start fails at once instead of waiting or trusting it.
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, Folder()));
    QElapsedTimer clock;
    clock.start();
    {
        TSingleInstance start(Folder());
        EXPECT_EQ(start.Claim(5000), TClaim::Failed);
    }
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    // Our own folder that others could enter is used, and closed to them.
    ASSERT_TRUE(QFile::remove(Folder()));
    ASSERT_TRUE(QDir().mkpath(Folder()));
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    TSingleInstance start(Folder());
    EXPECT_EQ(start.Claim(0), TClaim::Primary);
    EXPECT_EQ(QFile(Folder()).permissions() & (QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());
}

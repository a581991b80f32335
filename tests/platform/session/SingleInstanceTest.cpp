// One instance per session: the lock, the socket and the hand-over between
// a running instance and a later start, within one test process (a second
// TSingleInstance on the same folder stands for a second start: flock locks
// belong to the open file, so they exclude each other in one process too).

#include "platform/session/SingleInstance.h"

#include "support/Sanitizers.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <QMap>
#include <QSysInfo>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using TClaim = TSingleInstance::TClaim;

// What a later start says to hand itself over: a line like any other here,
// since the program gives the lines their meaning.
const QByteArray HandOver = "hand over";

// Takes every line as a hand-over: answers it done and counts it when the
// start that said it still listens.
std::function<void(const QByteArray&, TSingleInstance::Answer)> Counting(int& activations) {
    return [&activations](const QByteArray& line, TSingleInstance::Answer answer) {
        EXPECT_EQ(line, HandOver);
        if (answer({})) ++activations;
    };
}

// Runs a later start's Claim on a thread of its own while this thread's
// event loop serves the running instance; returns the later start's result.
TClaim ClaimBeside(const QString& folder, int waitMs) {
    std::atomic<bool> done{false};
    TClaim result = TClaim::Failed;
    std::thread later([&] {
        TSingleInstance second(folder);
        result = second.Claim(HandOver, waitMs);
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
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int activations = 0;
    first.OnRequest = Counting(activations);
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
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int activations = 0;
    first.OnRequest = Counting(activations);
    QTimer::singleShot(400, [&] { first.Listen(); });
    EXPECT_EQ(ClaimBeside(Folder(), 5000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstance, AHolderThatNeverAnswersFailsTheStartAfterTheWait) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    QElapsedTimer clock;
    clock.start();
    TSingleInstance second(Folder());
    EXPECT_EQ(second.Claim(HandOver, 300), TClaim::Failed);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(SingleInstance, TheLockGoesWithItsHolder) {
    {
        TSingleInstance first(Folder());
        ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
        ASSERT_TRUE(first.Listen());
    }
    // A start after the instance ended (the files stay behind) is the new
    // instance at once, not a wait for an answer nobody gives.
    QElapsedTimer clock;
    clock.start();
    TSingleInstance next(Folder());
    EXPECT_EQ(next.Claim(HandOver, 5000), TClaim::Primary);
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
    ASSERT_EQ(next.Claim(HandOver, 1000), TClaim::Primary);
    int activations = 0;
    next.OnRequest = Counting(activations);
    // The stale socket file is replaced, so later starts reach this one.
    ASSERT_TRUE(next.Listen());
    EXPECT_EQ(ClaimBeside(Folder(), 3000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
}

// The socket gives the program each line as it was said, whatever it says:
// what a line means (which ones activate) is the program's.
TEST_F(SingleInstance, ALineOtherThanTheHandOverIsHandedOnAsItWasSaid) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    std::vector<QByteArray> lines;
    first.OnRequest = [&](const QByteArray& line, TSingleInstance::Answer answer) {
        lines.push_back(line);
        answer({});
    };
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
    EXPECT_EQ(lines, std::vector<QByteArray>{"quit"});
}

// A connection that says nothing (a hung start, a stranger) must not hold
// up the running instance's answer to the next start.
TEST_F(SingleInstance, APeerThatSaysNothingDoesNotHoldUpTheNextStart) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int activations = 0;
    first.OnRequest = Counting(activations);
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
    // start goes on at once without the guard instead of waiting or trusting it.
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, Folder()));
    QElapsedTimer clock;
    clock.start();
    {
        TSingleInstance start(Folder());
        EXPECT_EQ(start.Claim(HandOver, 5000), TClaim::Unguarded);
        EXPECT_EQ(start.Problem(), QString("\"%1\" is not used for the instance lock: it is a "
                                           "link or not a folder")
                                       .arg(Folder()));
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
    EXPECT_EQ(start.Claim(HandOver, 0), TClaim::Primary);
    EXPECT_EQ(QFile(Folder()).permissions() & (QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());
}

namespace {

bool Root() {
    return ::geteuid() == 0;
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Sets environment variables for its life.
class TScopedEnv {
public:
    void Set(const char* name, const QString& value) {
        Save(name);
        qputenv(name, QFile::encodeName(value));
    }
    void Unset(const char* name) {
        Save(name);
        qunsetenv(name);
    }
    ~TScopedEnv() {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it)
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
    }

private:
    void Save(const char* name) {
        if (!saved_.contains(name))
            saved_[name] =
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    QMap<QByteArray, std::optional<QByteArray>> saved_;
};

} // namespace

// Which folder holds the lock and the socket, as the runtime folder, the
// temporary folder and the cache folder are: the first one that only the
// user controls; each passed over is told with its reason; with none, the
// start goes on without the guard.
TEST_F(SingleInstance, TheFolderIsOneOnlyTheUserControls) {
    const QString runtime = dir.path() + "/run";
    const QString tmp = dir.path() + "/tmp";
    const QString cache = dir.path() + "/cache";
    const QString uid = QString::number(::geteuid());
    const QString inTemp = tmp + "/tesserin-" + uid;
    const QString inCache = cache + "/tesserin-" + QSysInfo::machineHostName();
    const QString longRuntime = dir.path() + "/" + QString(105 - dir.path().size() - 1, 'r');
    ASSERT_EQ(longRuntime.size(), 105);
    struct Case {
        const char* name;
        QString runtime;     // XDG_RUNTIME_DIR, empty for unset
        mode_t runtimeMode;  // given to the runtime folder
        bool runtimeForeign; // the runtime folder another user's (as root only)
        mode_t tempMode;     // 0: no tesserin-<uid> in the temporary folder yet
        bool tempForeign;    // that folder another user's (as root only)
        mode_t cacheMode;    // given to the cache folder
        QString chosen;      // empty: none
        QStringList notes;
    };
    const QString notUsed = "\"%1\" is not used for the instance lock: %2";
    const Case cases[] = {
        {"the runtime folder", runtime, 0700, false, 0, false, 0700, runtime + "/tesserin", {}},
        {"no runtime folder", "", 0700, false, 0, false, 0700, inTemp, {}},
        {"a relative runtime folder",
         ".",
         0700,
         false,
         0,
         false,
         0700,
         inTemp,
         {notUsed.arg(".", "it is not an absolute path")}},
        {"a runtime folder open to all",
         runtime,
         0777,
         false,
         0,
         false,
         0700,
         inTemp,
         {notUsed.arg(runtime, "other users may write in it (mode 0777)")}},
        {"another user's runtime folder",
         runtime,
         0700,
         true,
         0,
         false,
         0700,
         inTemp,
         {notUsed.arg(runtime, "it belongs to another user (user id 65534)")}},
        {"a runtime folder too long for a socket",
         longRuntime,
         0700,
         false,
         0,
         false,
         0700,
         inTemp,
         {notUsed.arg(longRuntime + "/tesserin",
                      "its path is too long for a socket (130 bytes, at most 107)")}},
        {"the temporary one made first by another user",
         "",
         0700,
         false,
         0777,
         true,
         0700,
         inCache,
         {notUsed.arg(inTemp, "it belongs to another user (user id 65534)")}},
        {"the temporary one open to all",
         "",
         0700,
         false,
         0777,
         false,
         0700,
         inCache,
         {notUsed.arg(inTemp, "other users may write in it (mode 0777)")}},
        {"the temporary one ours, closed to others",
         "",
         0700,
         false,
         0755,
         false,
         0700,
         inTemp,
         {}},
        {"none",
         "",
         0700,
         false,
         0777,
         false,
         0777,
         "",
         {notUsed.arg(inTemp, "other users may write in it (mode 0777)"),
          notUsed.arg(cache, "other users may write in it (mode 0777)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.runtimeForeign || c.tempForeign) && !Root()) continue;
        for (const QString& folder : {runtime, tmp, cache, longRuntime}) {
            QDir(folder).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        TScopedEnv env;
        env.Set("TMPDIR", tmp);
        env.Set("XDG_CACHE_HOME", cache);
        if (c.runtime.isEmpty())
            env.Unset("XDG_RUNTIME_DIR");
        else
            env.Set("XDG_RUNTIME_DIR", c.runtime);
        if (c.runtime == runtime) {
            ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), c.runtimeMode), 0);
            if (c.runtimeForeign) {
                ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
            }
        }
        if (c.tempMode) {
            ASSERT_TRUE(QDir().mkpath(inTemp));
            ASSERT_EQ(::chmod(QFile::encodeName(inTemp).constData(), c.tempMode), 0);
            if (c.tempForeign) {
                ASSERT_EQ(::chown(QFile::encodeName(inTemp).constData(), 65534, 65534), 0);
            }
        }
        ASSERT_EQ(::chmod(QFile::encodeName(cache).constData(), c.cacheMode), 0);

        QStringList notes;
        const QString chosen = TSingleInstance::DefaultFolder(&notes);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(notes, c.notes);
        if (!chosen.isEmpty()) {
            EXPECT_EQ(ModeOf(chosen), 0700u);
        }
        TSingleInstance start(chosen);
        const TClaim claim = start.Claim(HandOver, 0);
        EXPECT_EQ(claim, chosen.isEmpty() ? TClaim::Unguarded : TClaim::Primary);
        if (chosen.isEmpty()) {
            EXPECT_EQ(start.Problem(),
                      "no folder that only this user controls was found for the instance lock");
        }
        if (c.tempForeign) {
            EXPECT_EQ(ModeOf(inTemp), 0777u); // another user's is left alone
        }
    }
}

// What another user may have planted where the lock file goes: a link to a
// file of the victim's, or a file of their own. Neither is opened for
// writing, and the start goes on without the guard, saying so.
TEST_F(SingleInstance, ALockFileThatIsALinkOrAnotherUsersIsNotUsed) {
    const QString notes = dir.path() + "/notes.txt";
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the victim's notes\n");
    file.close();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    TSingleInstance probe(Folder());
    ASSERT_TRUE(QFile::link(notes, probe.LockPath()));
    {
        TSingleInstance start(Folder());
        EXPECT_EQ(start.Claim(HandOver, 1000), TClaim::Unguarded);
        EXPECT_EQ(start.Problem(), QString("\"%1\" is not used for the instance lock: it is a link")
                                       .arg(probe.LockPath()));
    }
    QFile read(notes);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "the victim's notes\n");

    if (!Root()) return;
    ASSERT_TRUE(QFile::remove(probe.LockPath()));
    QFile theirs(probe.LockPath());
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.close();
    ASSERT_EQ(::chown(QFile::encodeName(probe.LockPath()).constData(), 65534, 65534), 0);
    TSingleInstance start(Folder());
    EXPECT_EQ(start.Claim(HandOver, 1000), TClaim::Unguarded);
    EXPECT_EQ(start.Problem(),
              QString("\"%1\" is not used for the instance lock: it is not a file of this "
                      "user's own")
                  .arg(probe.LockPath()));
}

// The running instance stopped (SIGSTOP, or busy): its listen queue fills
// with starts that gave up. No later start may wait without end; and once
// it runs again, starts that gave up are not taken for clicks.
TEST_F(SingleInstance, StartsBesideAStoppedInstanceEndWithinTheirWait) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int activations = 0;
    first.OnRequest = Counting(activations);
    ASSERT_TRUE(first.Listen()); // and no events served: as good as stopped

    // In a child process, so that a start stuck in connect cannot hang the
    // tests: far more starts than the listen queue holds.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < 20; ++i) {
            TSingleInstance later(Folder());
            failed += later.Claim(HandOver, 200) == TClaim::Failed;
        }
        ::_exit(failed == 20 ? 0 : 1);
    }
    int status = -1;
    QElapsedTimer clock;
    clock.start();
    while (::waitpid(child, &status, WNOHANG) == 0 && clock.elapsed() < 60000)
        ::usleep(20000);
    if (clock.elapsed() >= 60000) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "later starts hung beside a stopped instance";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // Running again: the starts that gave up left their requests in the
    // queue, but nobody hears the answer, so nothing is clicked.
    clock.restart();
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(ClaimBeside(Folder(), 5000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
}

namespace {

int OpenDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

int ConnectTo(const QString& socketPath) {
    const QByteArray path = QFile::encodeName(socketPath);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

double ThreadCpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 +
           usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
}

} // namespace

// A flood of connections that say nothing: the instance keeps only a few
// open at once, and answers a real start once the flood has ended.
TEST_F(SingleInstance, AFloodOfConnectionsTakesFewDescriptorsAndPasses) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int activations = 0;
    first.OnRequest = Counting(activations);
    ASSERT_TRUE(first.Listen());
    const int before = OpenDescriptors();
    std::vector<int> flood;
    int most = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 10; ++i)
            if (const int fd = ConnectTo(first.SocketPath()); fd >= 0) flood.push_back(fd);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        most = std::max(most, OpenDescriptors() - before - int(flood.size()));
    }
    std::printf("flood: %zu connections held; the instance held at most %d of its own\n",
                flood.size(), most);
    EXPECT_LE(most, 8 * 2 + 2); // each peer: its socket and its timer's at most
    for (const int fd : flood)
        ::close(fd);
    EXPECT_EQ(ClaimBeside(Folder(), 8000), TClaim::Handed);
    EXPECT_EQ(activations, 1);
}

// Out of file descriptors, the instance pauses instead of failing to accept
// over and over, and answers again as soon as descriptors are free.
TEST_F(SingleInstance, OutOfDescriptorsTheInstancePausesThenAnswers) {
    if (Sanitized) GTEST_SKIP() << "the sanitizers need file descriptors of their own";
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int activations = 0;
    first.OnRequest = Counting(activations);
    ASSERT_TRUE(first.Listen());
    const int client = ConnectTo(first.SocketPath());
    ASSERT_GE(client, 0);
    const QByteArray said = HandOver + '\n';
    ASSERT_EQ(::write(client, said.constData(), said.size()), said.size());

    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
    // Not one descriptor more may be opened: the limit is the lowest free one.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    limit.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    const double cpuBefore = ThreadCpuMs();
    {
        // Sleeps in the event loop but for what the instance does.
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double cpu = ThreadCpuMs() - cpuBefore;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    std::printf("out of descriptors for 1 s: %.1f ms of processor time\n", cpu);
    EXPECT_EQ(activations, 0);
    EXPECT_LT(cpu, 250.0); // loosely: accepting over and over takes half or more

    QElapsedTimer clock;
    clock.start();
    while (activations == 0 && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(activations, 1);
    char reply[8] = {};
    EXPECT_EQ(::read(client, reply, sizeof reply), 3);
    ::close(client);
}

// Whatever the umask, the folder made for the lock is the user's alone.
TEST_F(SingleInstance, TheFolderIsPrivateWhateverTheUmask) {
    for (const mode_t mask : {0000, 0777}) {
        SCOPED_TRACE(mask);
        const QString folder = dir.path() + QString("/umask-%1").arg(mask, 0, 8);
        const mode_t before = ::umask(mask);
        TSingleInstance start(folder);
        const TClaim claim = start.Claim(HandOver, 0);
        ::umask(before);
        EXPECT_EQ(claim, TClaim::Primary);
        EXPECT_EQ(ModeOf(folder), 0700u);
        EXPECT_EQ(ModeOf(start.LockPath()), 0600u);
    }
}

namespace {

// Asks on a thread of its own, as `tesserin --copy` would, while this
// thread's event loop serves the running instance.
std::pair<TSingleInstance::TAsked, QString> AskBeside(const QString& folder,
                                                      const QByteArray& request) {
    std::atomic<bool> done{false};
    std::pair<TSingleInstance::TAsked, QString> result{TSingleInstance::TAsked::NoAnswer, {}};
    std::thread later([&] {
        TSingleInstance second(folder);
        result.first = second.Ask(request, 3000);
        result.second = second.Problem();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    later.join();
    QCoreApplication::processEvents();
    return result;
}

} // namespace

TEST_F(SingleInstance, ARequestIsAnsweredWhenItsWorkIsDoneOrRefusedWithItsText) {
    using TAsked = TSingleInstance::TAsked;
    const QByteArray copy = "copy 2024-03-05 text:%27%CE%A9%27%20yy";
    {
        // Nobody holds the lock: nothing runs, and asking takes no lock.
        TSingleInstance probe(Folder());
        EXPECT_EQ(probe.Ask(copy, 500), TAsked::NotRunning);
    }
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    ASSERT_TRUE(first.Listen());
    // Until the program sets its handler, a copy is told to come again.
    auto [early, earlyText] = AskBeside(Folder(), copy);
    EXPECT_EQ(early, TAsked::Refused);
    EXPECT_TRUE(earlyText.contains(QStringLiteral("starting"))) << earlyText.toStdString();

    std::vector<QByteArray> seen;
    QString refusal;
    first.OnRequest = [&](const QByteArray& request, TSingleInstance::Answer answer) {
        seen.push_back(request);
        // Answered later, from the event loop, as the clipboard does.
        QTimer::singleShot(100, [answer, refusal] { answer(refusal); });
    };
    EXPECT_EQ(AskBeside(Folder(), copy).first, TAsked::Done);
    refusal = QStringLiteral("Nothing was copied");
    auto [refused, text] = AskBeside(Folder(), copy);
    EXPECT_EQ(refused, TAsked::Refused);
    EXPECT_EQ(text, refusal);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], copy);
}

TEST_F(SingleInstance, MalformedRequestsGetAnErrorAndTheInstanceGoesOn) {
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    std::vector<QByteArray> handled;
    first.OnRequest = [&](const QByteArray& line, TSingleInstance::Answer answer) {
        handled.push_back(line);
        // What a line says is the program's to judge; here, by its length.
        answer(line.size() > 100 ? QStringLiteral("judged %1 bytes").arg(line.size()) : QString());
    };
    ASSERT_TRUE(first.Listen());
    const QByteArray path = QFile::encodeName(first.SocketPath());
    // Says data, the part after `pause` bytes a moment later (so that the
    // instance has read the first part alone), and returns the answer.
    auto say = [&](const QByteArray& data, qsizetype pause = -1) {
        QByteArray answer;
        std::thread stranger([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), path.size());
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                const qsizetype first = pause < 0 ? data.size() : pause;
                (void)!::send(fd, data.constData(), first, MSG_NOSIGNAL);
                if (first < data.size()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    (void)!::send(fd, data.constData() + first, data.size() - first, MSG_NOSIGNAL);
                }
                char buffer[512];
                ssize_t n;
                while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                    answer.append(buffer, n);
            }
            ::close(fd);
        });
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        stranger.join();
        return answer;
    };
    const QByteArray bad[] = {
        "quit\nquit\n",
        QByteArray(TSingleInstance::MaxRequestBytes + 10, 'q'),
    };
    for (const QByteArray& data : bad) {
        const QByteArray answer = say(data);
        EXPECT_TRUE(answer.startsWith("error "))
            << data.left(40).toStdString() << " -> " << answer.toStdString();
    }
    EXPECT_TRUE(handled.empty());
    // The limit counts the whole line with its newline: a line of just that
    // length is handed on whole and judged by what it says; a byte more is
    // too long.
    const QByteArray atLimit = QByteArray(TSingleInstance::MaxRequestBytes - 1, 'A') + '\n';
    const QByteArray judged =
        "error judged " + QByteArray::number(TSingleInstance::MaxRequestBytes - 1) + " bytes\n";
    EXPECT_EQ(say(atLimit), judged);
    EXPECT_EQ(say(atLimit, atLimit.size() - 1), judged) << "the newline coming last, alone";
    EXPECT_EQ(say(QByteArray(TSingleInstance::MaxRequestBytes, 'A') + '\n'),
              QByteArray("error the request is too long\n"));
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[0], atLimit.chopped(1));
    EXPECT_EQ(say("quit\n"), QByteArray("ok\n"));
    ASSERT_EQ(handled.size(), 3u);
    EXPECT_EQ(handled[2], QByteArray("quit"));
}

// A copy that takes the clipboard longer than one try's wait (a slow
// clipboard manager) is asked for once and its answer waited for: one
// request, one copy (before: the start gave up on the answer after 2 s and
// said the request again, and the text was copied twice).
TEST_F(SingleInstance, ASlowAnswerIsWaitedForAndTheRequestNeverSaidTwice) {
    using TAsked = TSingleInstance::TAsked;
    const QByteArray copy = "copy 2024-03-05 2";
    TSingleInstance first(Folder());
    ASSERT_EQ(first.Claim(HandOver, 0), TClaim::Primary);
    int seen = 0;
    first.OnRequest = [&](const QByteArray&, TSingleInstance::Answer answer) {
        ++seen;
        QTimer::singleShot(2500, [answer] { answer({}); });
    };
    ASSERT_TRUE(first.Listen());
    const auto [asked, problem] = AskBeside(Folder(), copy);
    EXPECT_EQ(asked, TAsked::Done) << problem.toStdString();
    EXPECT_EQ(seen, 1);
}

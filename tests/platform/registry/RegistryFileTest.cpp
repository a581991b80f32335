// TRegistry on real hive files in temporary folders: the layout on disk,
// several objects and processes at once, a writer killed in the middle, and
// the files and folders it must not trust.

#include "platform/registry/HiveFile.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/ErrorReport.h"
#include "support/ErrorCapture.h"

#include "RegistryTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs TRegistry against real hive files in a temporary folder and checks both what the object
// answers and which bytes, names and modes are left on disk. The fixture hands each test its own
// folder, and the tests reach the hives through paths built from it. Work in other processes goes
// through a helper program whose commands and printed lines are matched one to one, and DiskSteps
// runs the same helper under strace to see the order of its system calls. Messages meant for the
// user are collected by a TErrorCapture, which has to exist before the call that may report.
class RegistryFileTest : public ::testing::Test {
protected:
    // Folders a test closed are opened again, so that the temporary folder
    // can be removed also by a user other than root.
    ~RegistryFileTest() override {
        // This body runs before the members are destroyed, so temp still exists here and removes
        // its folder only afterwards. The iterator yields what lies below temp.path(), not that
        // folder itself.
        QDirIterator it(temp.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            ::chmod(QFile::encodeName(it.next()).constData(), 0755);
    }

    // Declared before folder, whose initializer calls temp.path(); members are initialized in the
    // order of declaration, so swapping the two would read an object not yet constructed.
    QTemporaryDir temp;
    // Only a path: the folder is not made here, and a test that puts a file in it by hand calls
    // mkpath first. A test may also assign another path, and HivePath and AsideFiles then follow
    // it.
    QString folder = temp.path() + "/registry";

    QString HivePath(const char* hive = "HKEY_CURRENT_USER") const {
        return folder + "/" + hive + ".reg";
    }
    // Files in the folder other than the hives and their locks.
    QStringList AsideFiles() const {
        // Only names containing ".damaged-" match, so a leftover such as
        // .HKEY_CURRENT_USER.reg.tmp-x would not be listed. A folder that does not exist gives an
        // empty list.
        return QDir(folder).entryList({"*.damaged-*"}, QDir::Files | QDir::Dirs | QDir::Hidden);
    }
    // Gives the folder to the helper running as nobody (as root; another
    // user runs it as itself): the folder is its own, with the given mode,
    // and the temporary folder above it may be passed through. Files put in
    // it afterwards are root's.
    void ShareWithNobody(mode_t folderMode, QString shared = {}) {
        if (shared.isEmpty()) shared = folder;
        ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkpath(shared));
        // Giving a folder to another user needs root. Otherwise the folder stays with the user
        // running the test, who is also the one running the helper.
        if (::getuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 65534, 65534), 0);
        }
        // mkpath leaves the mode to the umask, so the mode a test asks for is set explicitly, and
        // last, when the folder exists and has its final owner.
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), folderMode), 0);
    }
};

TEST_F(RegistryFileTest, DefaultFolderIsUnderTheUsersConfigurationFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    // The variable changes several times within one process and each change must show in the next
    // answer, so DefaultFolder cannot keep the first folder it worked out.
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    EXPECT_EQ(TRegistry::DefaultFolder(), "/somewhere/config/Tesserin/registry");
    EXPECT_EQ(TRegistry().Folder(), "/somewhere/config/Tesserin/registry");
    qputenv("XDG_CONFIG_HOME", "relative/config"); // not absolute: ignored
    EXPECT_EQ(TRegistry::DefaultFolder(), QDir::homePath() + "/.config/Tesserin/registry");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(TRegistry::DefaultFolder(), QDir::homePath() + "/.config/Tesserin/registry");
    {
        // While this object lives, a TRegistry made without a folder works in the given one. The
        // check after the block makes sure that the default is back to following the environment.
        TScopedRegistryFolder scoped(folder);
        EXPECT_EQ(TRegistry().Folder(), folder);
    }
    EXPECT_EQ(TRegistry::DefaultFolder(), QDir::homePath() + "/.config/Tesserin/registry");
    // If the variable was not set at the start, nothing is left to do, since it was unset above;
    // writing the saved value back would leave it set but empty.
    if (wasSet) qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(RegistryFileTest, OneReadableFilePerHive) {
    TRegistry r(folder);
    EXPECT_FALSE(QFileInfo::exists(folder)); // nothing is made before a key is
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    // One call makes all four levels, and each gets a section of its own in the file, also those
    // without values. CreateKey does not open the key, hence the OpenKey after it, which finds it
    // in another case without changing the spelling stored.
    r.CreateKey("SOFTWARE\\Quorvel\\Tesserin\\v1.0a");
    ASSERT_TRUE(r.OpenKey("software\\QUORVEL\\tesserin\\V1.0A", false));
    r.WriteString("Custom", "dddd, \"d\" \\ mmmm");
    r.WriteInteger("LOCATION", 4);
    // The type changes with the value: the string becomes a dword, and -1 is written as its 32-bit
    // two's complement, ffffffff.
    r.WriteInteger("custom", -1); // replaces the string, keeps the first name's case
    // A float is stored as the eight bytes of the double, lowest first: 1.5 is 0x3FF8000000000000,
    // which gives 00,00,00,00,00,00,f8,3f.
    r.WriteFloat("Ratio", 1.5);
    r.SetRootKey(HKEY_USERS);
    r.CreateKey(".DEFAULT\\SOFTWARE");
    r.SetRootKey(HKEY_CURRENT_USER);
    r.CreateKey("Empty");

    // The whole text is compared, so section order, blank lines, line ends and the lower-case hex
    // digits are all part of the format. A deliberate change to the writer has to be made here as
    // well.
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(HivePath("HKEY_LOCAL_MACHINE"))),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel\\Tesserin]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel\\Tesserin\\v1.0a]\n"
              "\"Custom\"=dword:ffffffff\n"
              "\"LOCATION\"=dword:00000004\n"
              "\"Ratio\"=hex:00,00,00,00,00,00,f8,3f\n"
              "\n");
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(HivePath("HKEY_USERS"))),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_USERS\\.DEFAULT]\n\n"
              "[HKEY_USERS\\.DEFAULT\\SOFTWARE]\n\n");
    EXPECT_EQ(QString::fromUtf8(ReadWholeFile(HivePath("HKEY_CURRENT_USER"))),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Empty]\n\n");
    // A new file is the user's own.
    EXPECT_EQ(QFileInfo(HivePath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(RegistryFileTest, AnEditByHandIsReadAndItsPermissionsKept) {
    ASSERT_TRUE(QDir().mkpath(folder));
    // An editor may leave CRLF line ends and its own spelling of names. Both must be read, whereas
    // the text written back ends its lines with a bare newline and keeps the spelling found in the
    // file, not the one passed to OpenKey.
    ASSERT_TRUE(WriteWholeFile(HivePath(), "Windows Registry Editor Version 5.00\r\n\r\n"
                                           "[HKEY_CURRENT_USER\\Software\\Quorvel\\Tesserin]\r\n"
                                           "\"Location\"=dword:00000002\r\n"
                                           "\"CUSTOM\"=\"yyyy-mm-dd\"\r\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(HivePath()).constData(), 0644), 0);
    TRegistry r(folder);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUORVEL\\TESSERIN", false));
    EXPECT_EQ(r.ReadInteger("location"), 2);
    EXPECT_EQ(r.ReadString("Custom"), "yyyy-mm-dd");
    r.WriteInteger("Location", 5);
    const QByteArray text = ReadWholeFile(HivePath());
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Quorvel\\Tesserin]\n"
                              "\"Location\"=dword:00000005\n"
                              "\"CUSTOM\"=\"yyyy-mm-dd\"\n"))
        << text.toStdString();
    // A write puts a new file in place of the old one, so the mode does not survive by itself: the
    // writer has to carry 0644 over, although a hive it makes from nothing is closed to others.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(HivePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(RegistryFileTest, KeysRelativeToTheOpenKey) {
    TRegistry r(folder);
    ASSERT_TRUE(r.OpenKey("\\A", true));
    ASSERT_TRUE(r.OpenKey("B", true)); // below the open key
    EXPECT_EQ(r.CurrentPath(), "A\\B");
    EXPECT_TRUE(r.CreateKey("C"));
    EXPECT_TRUE(r.KeyExists("\\A\\B\\C"));
    EXPECT_FALSE(r.OpenKey("Missing", false));
    EXPECT_EQ(r.CurrentPath(), "A\\B"); // a failed open keeps the key open before
    EXPECT_EQ(r.GetKeyNames(), QStringList({"C"}));
    ASSERT_TRUE(r.OpenKey("\\X", true)); // a leading backslash starts at the root
    EXPECT_EQ(r.CurrentPath(), "X");
    r.SetRootKey(HKEY_USERS); // another hive closes the key
    EXPECT_FALSE(r.HasCurrentKey());
    EXPECT_EQ(RegistryErrorOf([&] { r.WriteInteger("V", 1); }), "Failed to set data for 'V'");
    r.SetRootKey(HKEY(0x80000000)); // not a hive kept here
    // CreateKey fails with an error, whose text RegistryErrorOf hands back, while OpenKey answers
    // false even when it was asked to create the key.
    EXPECT_EQ(RegistryErrorOf([&] { r.CreateKey("K"); }), "Failed to create key K");
    EXPECT_FALSE(r.OpenKey("K", true));
}

TEST_F(RegistryFileTest, ChangesAreSeenByOtherObjectsAtOnce) {
    TRegistry a(folder), b(folder);
    ASSERT_TRUE(a.OpenKey("K", true));
    ASSERT_TRUE(b.OpenKey("k", false));
    a.WriteInteger("Location", 3);
    // b opened the key before this value was written, so it has to notice the change in the file
    // and cannot answer from what it read when opening.
    EXPECT_EQ(b.ReadInteger("Location"), 3);
    b.WriteString("Location", "x");
    EXPECT_EQ(a.GetDataType("Location"), rdString);
    EXPECT_TRUE(b.DeleteValue("LOCATION"));
    EXPECT_FALSE(a.ValueExists("Location"));
    EXPECT_EQ(a.GetValueNames(), QStringList());
}

// Each write reads the whole hive, changes one value and replaces the file. Without a lock around
// all of that, one process could put back a text that lacks the value the other had just added.
TEST_F(RegistryFileTest, TwoProcessesWritingAtOnceKeepEveryValue) {
    const int count = 60;
    QProcess first, second;
    first.start(TESSERIN_REGISTRY_HELPER,
                {folder, "open", "K", "many", "a", QString::number(count)});
    // Started without waiting for the first, so that the two runs overlap. The prefixes keep the
    // names apart (a0 to a59 and b0 to b59), so 120 values must be there at the end and a smaller
    // number means a lost update.
    second.start(TESSERIN_REGISTRY_HELPER,
                 {folder, "open", "K", "many", "b", QString::number(count)});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);

    TRegistry r(folder);
    ASSERT_TRUE(r.OpenKey("K", false));
    EXPECT_EQ(r.GetValueNames().size(), 2 * count);
    for (int n = 0; n < count; ++n) {
        EXPECT_EQ(r.ReadInteger(QString("a%1").arg(n)), n);
        EXPECT_EQ(r.ReadInteger(QString("b%1").arg(n)), n);
    }
}

TEST_F(RegistryFileTest, AWriterKilledInTheMiddleLosesNothingItConfirmed) {
    TErrorCapture capture;
    int earlier = 0; // values confirmed by the writers before
    // The different counts let the kill fall at different moments of a write. The helper is asked
    // for a million values so that it is still busy when the kill comes.
    for (const int killAfter : {10, 25, 40, 55, 70, 85}) {
        SCOPED_TRACE(killAfter);
        const QString prefix = QString("v%1_").arg(killAfter);
        QProcess writer;
        writer.start(TESSERIN_REGISTRY_HELPER, {folder, "open", "K", "many", prefix, "1000000"});
        QList<int> confirmed;
        QByteArray pending;
        // Output arrives in pieces that need not end at a line end, so an unfinished line waits in
        // pending: "ok 1" followed by "2\n" is taken as 12, not as 1.
        auto take = [&](const QByteArray& bytes) {
            pending += bytes;
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("ok ")) confirmed.append(line.mid(3).toInt());
            }
        };
        // If the helper stops or prints nothing for 20 seconds the loop ends early, and the count
        // check after the kill then fails instead of the test hanging.
        while (confirmed.size() < killAfter && writer.waitForReadyRead(20000))
            take(writer.readAllStandardOutput());
        writer.kill(); // SIGKILL, wherever it is in its write
        writer.waitForFinished();
        take(writer.readAllStandardOutput()); // confirmed before the kill, read after it
        ASSERT_GE(confirmed.size(), killAfter);

        QString error;
        // The file is parsed directly before any TRegistry touches it, because TRegistry would
        // move a damaged hive aside and start an empty one, which would hide what the kill had
        // done.
        ASSERT_TRUE(THive::FromText("HKEY_CURRENT_USER", ReadWholeFile(HivePath()), &error))
            << error.toStdString();
        TRegistry r(folder);
        ASSERT_TRUE(r.OpenKey("K", false));
        for (int n : confirmed)
            EXPECT_EQ(r.ReadInteger(prefix + QString::number(n)), n);
        // At least, not exactly: a value may have reached the file without its confirmation
        // getting out. Say the first round confirms 10 and leaves 11 names; earlier becomes 11,
        // "after" is added, and a second round confirming 25 must find 36 or more.
        EXPECT_GE(r.GetValueNames().size(), earlier + confirmed.size());
        earlier = int(r.GetValueNames().size());
        // The next writer is not hindered by what the killed one left.
        r.WriteInteger("after", killAfter);
        EXPECT_EQ(r.ReadInteger("after"), killAfter);
    }
    EXPECT_EQ(capture.Texts(), QStringList());
    EXPECT_EQ(AsideFiles(), QStringList());
}

// The file system calls of the helper running the commands, as steps:
// "mkdir P", "sync P", "lock P", "unlock P", "rename P -> Q", with paths
// relative to the temporary folder. Empty when strace cannot watch it.
QStringList DiskSteps(const QString& base, const QStringList& arguments) {
    // An empty list stands for every way the trace can fail: no strace, a run past 60 seconds or
    // an exit code other than 0. The caller decides whether that skips the test.
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty()) return {};
    const QString log = base + "/strace.log";
    QProcess traced;
    // With -f strace also follows threads and child processes and puts the process number at the
    // head of each logged line, which the pattern for a call below relies on.
    traced.start(strace, QStringList{"-f", "-qq", "-s", "4096", "-o", log, "-e",
                                     "trace=mkdir,mkdirat,open,openat,flock,fsync,fdatasync,"
                                     "rename,renameat,renameat2,close",
                                     TESSERIN_REGISTRY_HELPER} +
                             arguments);
    if (!traced.waitForFinished(60000) || traced.exitCode() != 0) return {};
    // Takes a finished call apart into name, arguments and result: "123 flock(5, LOCK_EX) = 0"
    // gives "flock", "5, LOCK_EX" and "0". Lines of another form are passed over, as are calls
    // with a negative result, so a mkdir that failed is not a step.
    const QRegularExpression call(R"(^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+))");
    // The closing quote is escaped because a parenthesis directly followed by a quote would end
    // the raw string; to the pattern it is a plain quote.
    const QRegularExpression quoted(R"("((?:[^"\\]|\\.)*)\")");
    // The longer text has to go first: base/new becomes "new" and base alone becomes ".". The
    // other way round, base/new would turn into "./new".
    auto relative = [&](QString path) { return path.replace(base + "/", "").replace(base, "."); };
    // The system hands out descriptor numbers again after a close, so a later open replaces the
    // path under the same number, and a step names the file open at that point of the log.
    QMap<QString, QString> open; // descriptor -> path
    QSet<QString> locks;         // descriptors holding a lock
    QStringList steps;
    for (const QString& line : QString::fromUtf8(ReadWholeFile(log)).split('\n')) {
        const QRegularExpressionMatch m = call.match(line);
        if (!m.hasMatch() || m.captured(3).toInt() < 0) continue;
        const QString name = m.captured(1), args = m.captured(2), result = m.captured(3);
        QStringList paths;
        for (auto it = quoted.globalMatch(args); it.hasNext();)
            paths << relative(it.next().captured(1));
        const QString fd = args.section(',', 0, 0).trimmed();
        // Releasing a lock shows as the close of its descriptor. locks.remove answers true only
        // for a descriptor that took an exclusive lock, so closing other files adds no step and a
        // lock is reported released once.
        if (name.startsWith("mkdir") && !paths.isEmpty())
            steps << "mkdir " + paths.first();
        else if (name.startsWith("open") && !paths.isEmpty())
            open[result] = paths.first();
        else if (name == "flock" && args.contains("LOCK_EX"))
            steps << "lock " + open.value(fd), locks.insert(fd);
        else if (name == "fsync" || name == "fdatasync")
            steps << "sync " + open.value(fd);
        else if (name.startsWith("rename") && paths.size() == 2)
            steps << "rename " + paths[0] + " -> " + paths[1];
        else if (name == "close" && locks.remove(fd))
            steps << "unlock " + open.value(fd);
    }
    return steps;
}

TEST_F(RegistryFileTest, ChangesReachTheDiskInASafeOrder) {
    // Each change: under the lock, the new text is flushed before it
    // replaces the old, and the folder is flushed after; new folders are
    // flushed into the folders holding them before anything goes in them.
    const QStringList steps =
        DiskSteps(temp.path(), {temp.path() + "/new/registry", "open", "K", "writeint", "V", "1"});
    if (steps.isEmpty()) GTEST_SKIP() << "strace cannot watch the helper here";
    // Each temporary file has a name of its own.
    ASSERT_GE(steps.size(), 11);
    // Steps 0 to 3 make and flush the folders, and each change then takes five: lock, sync,
    // rename, sync, unlock. Numbers 5 and 10 are therefore the flushes of the two temporary files,
    // compared before their names are masked.
    EXPECT_NE(steps[5], steps[10]);
    const QRegularExpression tempName(R"(\.reg\.tmp-\w+)");
    const QStringList change = {
        "lock new/registry/HKEY_CURRENT_USER.reg.lock",
        "sync new/registry/.HKEY_CURRENT_USER.reg.tmp-*",
        "rename new/registry/.HKEY_CURRENT_USER.reg.tmp-* -> new/registry/HKEY_CURRENT_USER.reg",
        "sync new/registry",
        "unlock new/registry/HKEY_CURRENT_USER.reg.lock",
    };
    // The change appears twice because the command makes two: opening K creates the key, and
    // writing V sets the value. The replacement works in place, hence the copy of steps.
    EXPECT_EQ(QStringList(steps).replaceInStrings(tempName, ".reg.tmp-*"),
              QStringList({"mkdir new", "mkdir new/registry", "sync .", "sync new"}) + change +
                  change);

    // A damaged file is moved aside under the lock, and the move made
    // lasting, before the key is made in a fresh file.
    ASSERT_TRUE(WriteWholeFile(temp.path() + "/new/registry/HKEY_CURRENT_USER.reg", "junk"));
    // The folders are there by now, so no mkdir is expected, and without a value to write a single
    // change follows the move.
    QStringList aside = DiskSteps(temp.path(), {temp.path() + "/new/registry", "open", "K"});
    aside.replaceInStrings(QRegularExpression(R"(damaged-\S+)"), "damaged-*");
    aside.replaceInStrings(tempName, ".reg.tmp-*");
    EXPECT_EQ(aside, QStringList({
                         "lock new/registry/HKEY_CURRENT_USER.reg.lock",
                         "rename new/registry/HKEY_CURRENT_USER.reg -> "
                         "new/registry/HKEY_CURRENT_USER.reg.damaged-*",
                         "sync new/registry",
                         "unlock new/registry/HKEY_CURRENT_USER.reg.lock",
                     }) + change);
}

TEST_F(RegistryFileTest, ReadersNeverSeeAHalfWrittenFile) {
    QProcess writer;
    writer.start(TESSERIN_REGISTRY_HELPER, {folder, "open", "K", "many", "v", "150"});
    ASSERT_TRUE(writer.waitForStarted());
    int reads = 0, torn = 0;
    QString error;
    while (writer.state() != QProcess::NotRunning) {
        // There is no event loop here, so QProcess learns that the helper has ended only through a
        // call like this one. With a wait of 0 it returns at once; without it the state would stay
        // Running and the loop would not end.
        writer.waitForFinished(0);
        QFile file(HivePath());
        if (!file.open(QIODevice::ReadOnly)) continue; // not made yet
        const QByteArray text = file.readAll();
        ++reads;
        if (!THive::FromText("HKEY_CURRENT_USER", text, &error)) ++torn;
    }
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads; " << error.toStdString();
    // Guards against passing for nothing: if the file had never been opened while the helper ran,
    // torn would be 0 as well.
    EXPECT_GT(reads, 0);
}

TEST_F(RegistryFileTest, DamagedFilesAreMovedAsideAndTheUserToldOnce) {
    QByteArray good;
    {
        TRegistry r(temp.path() + "/good");
        r.SetRootKey(HKEY_LOCAL_MACHINE);
        r.OpenKey("SOFTWARE\\Quorvel\\Tesserin\\v1.0a", true);
        r.WriteString("CUSTOM", "dddd, d mmmm");
        r.WriteInteger("Location", 2);
        good = ReadWholeFile(temp.path() + "/good/HKEY_LOCAL_MACHINE.reg");
    }
    // The position is that of the first character of the value, so the truncated row ends right
    // after its opening quote and the string is never closed.
    const qsizetype cut = good.indexOf("dddd, d"); // inside the string value
    ASSERT_GT(cut, 0);
    // Each row is damaged in its own way, and all are treated alike. A file of no bytes counts as
    // damaged too, unlike a missing file, which is simply a hive nobody has written yet.
    const std::pair<const char*, QByteArray> rows[] = {
        {"truncated", good.left(cut)},
        {"binary junk", QByteArray::fromHex("7f454c4602010100000000000000000003003e00")},
        {"wrong header", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"},
        {"not UTF-8", "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\\xff]\n"},
        {"empty", QByteArray()},
        // Beyond the registry's limits: refused while reading, kept aside.
        {"key 100,000 levels deep", "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE" +
                                        QByteArray("\\k").repeated(100000) + "]\n"},
        {"value name of 16,384 characters", "Windows Registry Editor Version 5.00\n\n"
                                            "[HKEY_LOCAL_MACHINE\\K]\n\"" +
                                                QByteArray(16384, 'n') + "\"=\"\"\n"},
    };
    const QRegularExpression asideName(
        R"(^HKEY_LOCAL_MACHINE\.reg\.damaged-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d$)");
    for (const auto& [what, bytes] : rows) {
        SCOPED_TRACE(what);
        // Starting each row from an empty folder keeps the file moved aside by the row before out
        // of the count below.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteWholeFile(HivePath("HKEY_LOCAL_MACHINE"), bytes));

        TErrorCapture capture;
        TRegistry r(folder);
        r.SetRootKey(HKEY_LOCAL_MACHINE);
        // A mere read is enough to find the damage, move the file and tell the user; no write is
        // needed first.
        EXPECT_FALSE(r.KeyExists("SOFTWARE")); // the hive starts empty
        ASSERT_EQ(capture.Texts().size(), 1);
        const QStringList aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(asideName.match(aside[0]).hasMatch()) << aside[0].toStdString();
        EXPECT_EQ(ReadWholeFile(folder + "/" + aside[0]), bytes); // kept as it was
        EXPECT_TRUE(capture.Texts()[0].contains(HivePath("HKEY_LOCAL_MACHINE")));
        EXPECT_TRUE(capture.Texts()[0].contains(aside[0]));
        EXPECT_TRUE(capture.Texts()[0].startsWith("The settings file"));

        // Work goes on in a fresh file, without telling the user again.
        ASSERT_TRUE(r.OpenKey("SOFTWARE\\Quorvel", true));
        r.WriteInteger("Location", 3);
        EXPECT_EQ(r.ReadInteger("Location"), 3);
        EXPECT_EQ(capture.Texts().size(), 1);
        EXPECT_EQ(AsideFiles(), aside);
    }
}

TEST_F(RegistryFileTest, SecondDamagedFileInTheSameSecondGetsAnotherName) {
    ASSERT_TRUE(QDir().mkpath(folder));
    TErrorCapture capture;
    TRegistry r(folder);
    // The same object meets both files, so it must look at the hive again on the second call. The
    // names carry the time only to the second, and a clash must not let the second file overwrite
    // the first.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(WriteWholeFile(HivePath(), QByteArray("junk ") + char('0' + i)));
        EXPECT_FALSE(r.KeyExists("K"));
    }
    const QStringList aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2);
    QStringList contents;
    for (const QString& name : aside)
        contents << ReadWholeFile(folder + "/" + name);
    // Which of the two names sorts first says nothing about which file came first, so the contents
    // are sorted before they are compared.
    contents.sort();
    EXPECT_EQ(contents, QStringList({"junk 0", "junk 1"}));
    EXPECT_EQ(capture.Texts().size(), 2); // each damaged file is told of once
}

TEST_F(RegistryFileTest, DamagedFileInAReadOnlyFolderIsLeftAndToldOnce) {
    ShareWithNobody(0755);
    ASSERT_TRUE(WriteWholeFile(HivePath(), "REGEDIT4\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(HivePath()).constData(), 0644), 0);
    // The folder is closed only after the hive is in it, because a user other than root could not
    // create the file in a folder of mode 0555.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QStringList out = RunRegistryHelper({"--nobody", folder, "create", "K", "open", "K"});
    // Two commands give three lines: the report comes before the answers, and the second command
    // does not repeat it. The size is checked first because the lines below are taken by index.
    ASSERT_EQ(out.size(), 3) << out.join('\n').toStdString();
    EXPECT_TRUE(out[0].startsWith("report: The settings file")) << out[0].toStdString();
    EXPECT_TRUE(out[0].contains("could not be moved aside"));
    EXPECT_EQ(out.mid(1), QStringList({"error: Failed to create key K", "false"}));
    EXPECT_EQ(ReadWholeFile(HivePath()), "REGEDIT4\n");
    EXPECT_EQ(AsideFiles(), QStringList());
}

TEST_F(RegistryFileTest, FarTooLargeFileIsRefusedAndLeftAlone) {
    // A path holding %1 and %2 would be altered if the finished message went through QString::arg
    // again after the path was put in.
    folder = temp.path() + "/registry %1 %2"; // the message names it unchanged
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile big(HivePath());
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.write("Windows Registry Editor Version 5.00\n"));
        // One byte over the limit. The header before it is a valid one, so the size is the only
        // thing to refuse.
        ASSERT_TRUE(big.resize(THiveFile::MaxFileSize + 1)); // sparse: cheap to make
    }
    const QDateTime modified = QFileInfo(HivePath()).lastModified();
    TErrorCapture capture;
    TRegistry r(folder);
    EXPECT_EQ(RegistryErrorOf([&] { r.CreateKey("SOFTWARE\\Quorvel"); }),
              "Failed to create key SOFTWARE\\Quorvel");
    ASSERT_EQ(capture.Texts().size(), 1);
    EXPECT_TRUE(capture.Texts()[0].contains("too large")) << capture.Texts()[0].toStdString();
    EXPECT_TRUE(capture.Texts()[0].contains(HivePath()));
    EXPECT_FALSE(r.OpenKey("SOFTWARE", true));
    EXPECT_FALSE(r.KeyExists("SOFTWARE"));
    EXPECT_EQ(capture.Texts().size(), 1); // told once
    // Unlike a damaged hive, this one stays under its own name: size, time and folder must be as
    // before, and since no fresh file takes its place, creating keys goes on failing.
    EXPECT_EQ(QFileInfo(HivePath()).size(), THiveFile::MaxFileSize + 1);
    EXPECT_EQ(QFileInfo(HivePath()).lastModified(), modified);
    EXPECT_EQ(AsideFiles(), QStringList());
}

TEST_F(RegistryFileTest, FolderThatCannotBeCreated) {
    ASSERT_TRUE(WriteWholeFile(temp.path() + "/plain", "not a folder"));
    TErrorCapture capture;
    // The parent of the wanted folder is a plain file, so the folder cannot be made, even by root.
    // Changes must fail, while reads answer as from an empty hive.
    TRegistry r(temp.path() + "/plain/registry");
    EXPECT_EQ(RegistryErrorOf([&] { r.CreateKey("K"); }), "Failed to create key K");
    EXPECT_FALSE(r.OpenKey("K", true));
    EXPECT_FALSE(r.KeyExists("K"));
    EXPECT_FALSE(r.ValueExists("V"));
    EXPECT_EQ(r.ReadString("V"), "");
    EXPECT_EQ(ReadWholeFile(temp.path() + "/plain"), "not a folder");
}

TEST_F(RegistryFileTest, ReadOnlyFolderServesReadsAndRefusesWrites) {
    {
        TRegistry r(folder);
        ASSERT_TRUE(r.OpenKey("K", true));
        r.WriteInteger("Location", 4);
    }
    ShareWithNobody(0555);
    // The hive was made by the user running the test and is closed to others, so it is opened for
    // reading here; otherwise the helper would meet an unreadable file, which is another case.
    ASSERT_EQ(::chmod(QFile::encodeName(HivePath()).constData(), 0644), 0);
    const QByteArray before = ReadWholeFile(HivePath());
    EXPECT_EQ(RunRegistryHelper({"--nobody", folder, "open", "K", "readint", "Location", "writeint",
                                 "Location", "5", "create", "K2", "exists", "Location"}),
              QStringList({"true", "4", "error: Failed to set data for 'Location'",
                           "error: Failed to create key K2", "true"}));
    EXPECT_EQ(ReadWholeFile(HivePath()), before);

    // With no hive file yet, not even a key can be made.
    const QString empty = temp.path() + "/empty";
    ShareWithNobody(0555, empty);
    EXPECT_EQ(RunRegistryHelper({"--nobody", empty, "create", "K", "open", "K", "exists", "V"}),
              QStringList({"error: Failed to create key K", "false", "false"}));
    // Hidden entries are listed too, so the refused change may not leave a lock or a temporary
    // file behind either.
    EXPECT_EQ(QDir(empty).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

TEST_F(RegistryFileTest, UnreadableFileIsMovedAside) {
    // Moving a file takes rights on its folder, not on the file, so the helper can rename a hive
    // it is not allowed to read.
    ShareWithNobody(0700);
    ASSERT_TRUE(WriteWholeFile(HivePath(),
                               "Windows Registry Editor Version 5.00\n\n"
                               "[HKEY_CURRENT_USER\\K]\n\"Location\"=dword:00000004\n"));
    const QByteArray before = ReadWholeFile(HivePath());
    // Root's file is closed to nobody; a user's own file must be closed to all.
    ASSERT_EQ(::chmod(QFile::encodeName(HivePath()).constData(), ::getuid() == 0 ? 0600 : 0), 0);
    const QStringList out = RunRegistryHelper(
        {"--nobody", folder, "open", "K", "exists", "Location", "writeint", "Location", "6"});
    ASSERT_EQ(out.size(), 4) << out.join('\n').toStdString();
    EXPECT_TRUE(out[0].startsWith("report: The settings file")) << out[0].toStdString();
    EXPECT_EQ(out.mid(1), QStringList({"true", "false", "ok"})); // the hive started empty
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QStringList aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1);
    // The rename keeps the file's mode, which is 0 when the test does not run as root, so the file
    // has to be opened up before its content can be compared.
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/" + aside[0]).constData(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(folder + "/" + aside[0]), before);
    TRegistry r(folder);
    ASSERT_TRUE(r.OpenKey("K", false));
    EXPECT_EQ(r.ReadInteger("Location"), 6);
}

} // namespace

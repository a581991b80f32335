// The hive files on a machine other users share: folders private whatever
// the umask, folders others may write refused, links planted where a file is
// written, the user's own link into a dotfiles folder, and a lock another
// process holds.

#include "platform/registry/HiveFile.h"
#include "platform/registry/Registry.h"
#include "support/ErrorCapture.h"

#include "RegistryTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const uid_t Nobody = 65534;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool IsLink(const QString& path) {
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool Root() {
    return ::geteuid() == 0;
}

class RegistrySafety : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString top = temp.path() + "/Tesserin";
    QString folder = top + "/registry";
    QString hive = folder + "/HKEY_CURRENT_USER.reg";
    QString secret = temp.path() + "/secret.txt";

    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(WriteWholeFile(secret, "the victim's own words\n"));
        ASSERT_EQ(::chmod(Native(secret).constData(), 0600), 0);
    }
    // Everything in a folder, hidden files too, as name -> bytes.
    static QMap<QString, QByteArray> Contents(const QString& path) {
        QMap<QString, QByteArray> found;
        for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                               QDir::System | QDir::NoDotAndDotDot))
            found[entry.fileName()] = entry.isSymLink() ? "link to " + Native(entry.symLinkTarget())
                                                        : ReadWholeFile(entry.filePath());
        return found;
    }
    static void Write(const QString& at, int value) {
        TRegistry r(at);
        ASSERT_TRUE(r.OpenKey("Software\\Quorvel", true));
        r.WriteInteger("Location", value);
    }
    // Whether the value was stored: false when the registry refused it.
    static bool Stored(const QString& at, int value) {
        try {
            TRegistry r(at);
            if (!r.OpenKey("Software\\Quorvel", true)) return false;
            r.WriteInteger("Location", value);
            return true;
        } catch (const ERegistryException&) {
            return false;
        }
    }
    static int Read(const QString& at) {
        TRegistry r(at);
        return r.OpenKey("Software\\Quorvel", false) ? r.ReadInteger("Location") : -1;
    }
    // Files left beside the hive by a writer: none after a write.
    QStringList TempFiles(const QString& in) const {
        return QDir(in).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden | QDir::System);
    }
};

// Whatever the umask, what the registry makes is the user's alone.
TEST_F(RegistrySafety, FoldersAndFilesArePrivateWhateverTheUmask) {
    for (const mode_t mask : {0000, 0022, 0077, 0777}) {
        SCOPED_TRACE(mask);
        const QString base = temp.path() + QString("/umask-%1").arg(mask, 0, 8);
        const QString at = base + "/Tesserin/registry";
        const mode_t before = ::umask(mask);
        Write(at, 3);
        ::umask(before);
        EXPECT_EQ(ModeOf(base), 0700u);
        EXPECT_EQ(ModeOf(base + "/Tesserin"), 0700u);
        EXPECT_EQ(ModeOf(at), 0700u);
        EXPECT_EQ(ModeOf(at + "/HKEY_CURRENT_USER.reg"), 0600u);
        EXPECT_EQ(ModeOf(at + "/HKEY_CURRENT_USER.reg.lock"), 0600u);
        EXPECT_EQ(Read(at), 3);
    }
}

// A folder another user may write in (or own) could hold a link where the
// next file is written: it is not written into, the user is told once,
// naming it and why, and nothing in it changes.
TEST_F(RegistrySafety, FoldersOthersMayWriteOrOwnAreRefusedAndToldOnce) {
    struct Case {
        const char* name;
        bool top;         // the folder above the registry folder, else that folder
        mode_t mode;      // its mode
        bool foreign;     // given to another user (as root only)
        bool sharedGroup; // given a group with another member (as root only)
        const char* why;  // in the report; null when the folder is fine
    };
    // As root the folders' group is root's, whose only member is root: a
    // user-private group, as useradd makes for every account.
    const Case cases[] = {
        {"writable by all", false, 0777, false, false, "other users may write in it (mode 0777)"},
        {"writable by others only", false, 0703, false, false,
         "other users may write in it (mode 0703)"},
        {"writable by others, not the group", false, 0757, false, false,
         "other users may write in it (mode 0757)"},
        {"writable by a shared group", false, 0770, false, true,
         "other users may write in it (mode 0770)"},
        {"writable by the user's private group", false, 0775, false, false, nullptr},
        {"another user's", false, 0700, true, false, "it belongs to another user (user id 65534)"},
        {"the folder above writable by all", true, 0777, false, false,
         "other users may write in it (mode 0777)"},
        {"the folder above writable by others only", true, 0703, false, false,
         "other users may write in it (mode 0703)"},
        {"the folder above writable by a shared group", true, 0775, false, true,
         "other users may write in it (mode 0775)"},
        {"the folder above writable by the user's private group", true, 0775, false, false,
         nullptr},
        {"the folder above another user's", true, 0755, true, false,
         "it belongs to another user (user id 65534)"},
        {"the folder above shared like /tmp", true, 01777, false, false, nullptr},
        {"readable by all", false, 0755, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root gives folders away, and knows the group of root alone.
        if ((c.foreign || c.sharedGroup || (c.mode & S_IWGRP)) && !Root()) continue;
        const QString base = temp.path() + "/" + c.name;
        const QString at = base + "/Tesserin/registry";
        Write(at, 1);
        const QString changed = c.top ? base + "/Tesserin" : at;
        if (c.foreign) {
            ASSERT_EQ(::chown(Native(changed).constData(), Nobody, Nobody), 0);
        }
        if (c.sharedGroup) { // nogroup: the primary group of nobody
            ASSERT_EQ(::chown(Native(changed).constData(), -1, Nobody), 0);
        }
        ASSERT_EQ(::chmod(Native(changed).constData(), c.mode), 0);
        const auto before = Contents(at);

        TErrorCapture capture;
        if (!c.why) {
            Write(at, 2);
            EXPECT_EQ(Read(at), 2);
            EXPECT_EQ(capture.Texts(), QStringList());
            EXPECT_EQ(ModeOf(changed), c.mode);
            continue;
        }
        TRegistry r(at);
        ASSERT_TRUE(r.OpenKey("Software\\Quorvel", false)); // reading still works
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(RegistryErrorOf([&] { r.WriteInteger("Location", 2); }),
                      "Failed to set data for 'Location'");
        EXPECT_FALSE(r.OpenKey("Software\\New", true));
        ASSERT_EQ(capture.Texts().size(), 1) << capture.Texts().join('\n').toStdString();
        EXPECT_EQ(capture.Texts()[0],
                  QString("The settings are not stored in \"%1\": %2. Nothing in it was changed.")
                      .arg(changed, c.why));
        EXPECT_EQ(Contents(at), before);
        EXPECT_EQ(Read(at), 1);
        EXPECT_EQ(ModeOf(changed), c.mode);
    }

    // Nor is a folder made inside one that others may write.
    const QString open = temp.path() + "/open";
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(Native(open).constData(), 0777), 0);
    TErrorCapture capture;
    EXPECT_FALSE(Stored(open + "/Tesserin/registry", 1));
    EXPECT_EQ(capture.Texts(),
              QStringList(QString("The settings are not stored in \"%1\": other users may write "
                                  "in it (mode 0777). Nothing in it was changed.")
                              .arg(open)));
    EXPECT_EQ(Contents(open), (QMap<QString, QByteArray>()));
}

// The program's own folders (its folder and the registry folder in it), as
// an earlier version made them with the umask's mode, are closed to others
// and the user is told once; a folder above them, or one of another user's,
// is refused as any other.
TEST_F(RegistrySafety, TheProgramsOwnFoldersOpenToOthersAreClosed) {
    const struct {
        const char* name;
        mode_t top;      // the program's folder
        mode_t registry; // the registry folder in it
        bool sharedGroup;
    } cases[] = {
        {"both open to all", 0777, 0777, false},
        {"the program's folder open to others only", 0703, 0700, false},
        {"the registry folder shared with a group", 0755, 0770, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sharedGroup && !Root()) continue;
        const QString base = temp.path() + "/" + c.name;
        const QString own = base + "/Tesserin";
        const QString at = own + "/registry";
        Write(at, 1);
        for (const auto& [path, mode] : {std::pair(own, c.top), std::pair(at, c.registry)}) {
            if (c.sharedGroup) {
                ASSERT_EQ(::chown(Native(path).constData(), -1, Nobody), 0);
            }
            ASSERT_EQ(::chmod(Native(path).constData(), mode), 0);
        }
        QStringList told;
        for (const auto& [path, mode] : {std::pair(own, c.top), std::pair(at, c.registry)})
            if (mode != 0700 && mode != 0755)
                told << QString("Other users could write in the settings folder \"%1\" (mode "
                                "%2). It is now yours alone (mode 0700).")
                            .arg(path)
                            .arg(mode, 4, 8, QChar('0'));
        TErrorCapture capture;
        for (int value = 2; value <= 3; ++value) {
            TRegistry r(at, own);
            ASSERT_TRUE(r.OpenKey("Software\\Quorvel", true));
            r.WriteInteger("Location", value);
        }
        EXPECT_EQ(capture.Texts(), told);
        EXPECT_EQ(Read(at), 3);
        EXPECT_EQ(ModeOf(own), c.top == 0755 ? 0755u : 0700u);
        EXPECT_EQ(ModeOf(at), 0700u);
    }

    // Above the program's folder: not the program's to close.
    const QString open = temp.path() + "/open";
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(Native(open).constData(), 0777), 0);
    {
        TErrorCapture capture;
        TRegistry r(open + "/Tesserin/registry", open + "/Tesserin");
        EXPECT_FALSE(r.OpenKey("Software\\Quorvel", true));
        EXPECT_EQ(capture.Texts(),
                  QStringList(QString("The settings are not stored in \"%1\": other users may "
                                      "write in it (mode 0777). Nothing in it was changed.")
                                  .arg(open)));
        EXPECT_EQ(ModeOf(open), 0777u);
    }
    if (!Root()) return;
    // The program's folder given to another user: refused, left as it is.
    const QString theirs = temp.path() + "/theirs/Tesserin";
    Write(theirs + "/registry", 1);
    ASSERT_EQ(::chown(Native(theirs).constData(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod(Native(theirs).constData(), 0777), 0);
    TErrorCapture capture;
    TRegistry r(theirs + "/registry", theirs);
    ASSERT_TRUE(r.OpenKey("Software\\Quorvel", false));
    EXPECT_EQ(RegistryErrorOf([&] { r.WriteInteger("Location", 2); }),
              "Failed to set data for 'Location'");
    EXPECT_EQ(capture.Texts(),
              QStringList(QString("The settings are not stored in \"%1\": it belongs to another "
                                  "user (user id 65534). Nothing in it was changed.")
                              .arg(theirs)));
    EXPECT_EQ(ModeOf(theirs), 0777u);
}

// The attack as another user could make it in a folder open to all: the
// temporary file's old fixed name and the hive itself planted as links to
// files of the victim's. Refused at the folder; and in a folder of the
// user's where such links are found anyway, neither link is written through.
TEST_F(RegistrySafety, PlantedLinksAreNeverWrittenThrough) {
    Write(folder, 1);
    const QString other = temp.path() + "/other.reg"; // someone else's 0666 file
    const QByteArray theirs = "Windows Registry Editor Version 5.00\n";
    ASSERT_TRUE(WriteWholeFile(other, theirs));
    ASSERT_EQ(::chmod(Native(other).constData(), 0666), 0);
    if (Root()) {
        ASSERT_EQ(::chown(Native(other).constData(), Nobody, Nobody), 0);
    }

    // 1. In a folder open to all: nothing is touched at all.
    ASSERT_EQ(::chmod(Native(folder).constData(), 0777), 0);
    ASSERT_TRUE(QFile::link(secret, folder + "/.HKEY_CURRENT_USER.reg.tmp"));
    ASSERT_TRUE(QFile::remove(hive));
    ASSERT_TRUE(QFile::link(other, hive));
    {
        TErrorCapture capture;
        EXPECT_FALSE(Stored(folder, 2));
        EXPECT_EQ(capture.Texts().size(), 1);
    }
    EXPECT_EQ(ReadWholeFile(secret), "the victim's own words\n");
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_EQ(ReadWholeFile(other), theirs);
    EXPECT_EQ(ModeOf(other), 0666u);
    EXPECT_TRUE(IsLink(hive));

    // 2. In the user's own folder: a link to a file the user does not own
    // is refused and told (as root, the file is another user's; else its
    // 0666 mode is never copied).
    ASSERT_EQ(::chmod(Native(folder).constData(), 0700), 0);
    {
        TErrorCapture capture;
        const bool stored = Stored(folder, 3);
        if (Root()) {
            EXPECT_FALSE(stored);
            ASSERT_EQ(capture.Texts().size(), 1);
            EXPECT_EQ(capture.Texts()[0],
                      QString("The settings file \"%1\" is not written: it is a link to a file "
                              "of another user. Nothing was changed.")
                          .arg(hive));
            EXPECT_EQ(ReadWholeFile(other), theirs);
            EXPECT_EQ(ModeOf(other), 0666u);
        } else {
            EXPECT_TRUE(stored);
            EXPECT_EQ(ModeOf(other), 0644u); // others' write taken away
        }
    }
    EXPECT_EQ(ReadWholeFile(secret), "the victim's own words\n");
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_TRUE(IsLink(folder + "/.HKEY_CURRENT_USER.reg.tmp"));

    // 3. A link to nothing, and the lock file as a link: nothing is made
    // where they point.
    ASSERT_TRUE(QFile::remove(hive));
    ASSERT_TRUE(QFile::link(temp.path() + "/made-through-a-link", hive));
    {
        TErrorCapture capture;
        EXPECT_FALSE(Stored(folder, 4));
        EXPECT_EQ(capture.Texts().size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/made-through-a-link"));
    ASSERT_TRUE(QFile::remove(hive));
    ASSERT_TRUE(QFile::remove(hive + ".lock"));
    ASSERT_TRUE(QFile::link(secret, hive + ".lock"));
    EXPECT_FALSE(Stored(folder, 5));
    EXPECT_EQ(ReadWholeFile(secret), "the victim's own words\n");
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_FALSE(QFileInfo::exists(hive));
}

// The mode of the file written comes only from the user's own regular file,
// less others' write and any set-id bit.
TEST_F(RegistrySafety, TheOldModeIsKeptOnlyWhereItIsSafe) {
    const struct {
        mode_t old;
        mode_t kept;
    } cases[] = {{0600, 0600}, {0644, 0644},  {0640, 0640},  {0666, 0644},
                 {0664, 0644}, {04755, 0755}, {02770, 0750}, {0400, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        Write(folder, 1);
        ASSERT_EQ(::chmod(Native(hive).constData(), c.old), 0);
        Write(folder, 2);
        EXPECT_EQ(ModeOf(hive), c.kept);
    }
    if (!Root()) return;
    // Another user's file in the user's folder (root put it there): private.
    ASSERT_EQ(::chmod(Native(hive).constData(), 0644), 0);
    ASSERT_EQ(::chown(Native(hive).constData(), Nobody, Nobody), 0);
    Write(folder, 3);
    EXPECT_EQ(ModeOf(hive), 0600u);
    EXPECT_EQ(QFileInfo(hive).ownerId(), 0u);
}

// The user's own link into a dotfiles folder stays a link: the file it
// names is replaced, in its own folder; a link into a folder others may
// write is refused like such a folder.
TEST_F(RegistrySafety, TheUsersOwnLinkedHiveIsFollowed) {
    const QString dotfiles = temp.path() + "/dotfiles";
    const QString kept = dotfiles + "/tesserin.reg";
    ASSERT_TRUE(QDir().mkpath(dotfiles));
    ASSERT_TRUE(QDir().mkpath(folder));
    Write(dotfiles, 1); // a hive made elsewhere, then linked in
    ASSERT_TRUE(QFile::rename(dotfiles + "/HKEY_CURRENT_USER.reg", kept));
    ASSERT_EQ(::chmod(Native(kept).constData(), 0640), 0);
    ASSERT_EQ(::symlink("../../dotfiles/tesserin.reg", Native(hive).constData()), 0);
    ASSERT_TRUE(WriteWholeFile(dotfiles + "/.tesserin.reg.tmp-left", "from a killed writer"));

    TErrorCapture capture;
    Write(folder, 7);
    EXPECT_EQ(capture.Texts(), QStringList());
    EXPECT_TRUE(IsLink(hive));
    EXPECT_EQ(Read(folder), 7);
    EXPECT_TRUE(ReadWholeFile(kept).contains("dword:00000007"));
    EXPECT_EQ(ModeOf(kept), 0640u);
    EXPECT_EQ(TempFiles(dotfiles), QStringList());
    EXPECT_EQ(TempFiles(folder), QStringList());

    ASSERT_EQ(::chmod(Native(dotfiles).constData(), 0777), 0);
    EXPECT_FALSE(Stored(folder, 8));
    ASSERT_EQ(capture.Texts().size(), 1);
    EXPECT_TRUE(capture.Texts()[0].contains(dotfiles + "\": other users may write in it"))
        << capture.Texts()[0].toStdString();
    EXPECT_EQ(Read(folder), 7);
}

// A lock held elsewhere (here by this process, and the writer another
// process) is waited for a few seconds at most: then the change fails, the
// user is told once, and the old file stays whole. Further changes while it
// is held fail at once, so that saving several values at exit is never held
// up; once it is let go, changes are saved again.
TEST_F(RegistrySafety, AHeldLockFailsTheChangeAfterABoundedWait) {
    Write(folder, 1);
    const QByteArray before = ReadWholeFile(hive);
    const int holder = ::open(Native(hive + ".lock").constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    QElapsedTimer clock;
    clock.start();
    const QStringList out = RunRegistryHelper(
        {folder, "open", "Software\\Quorvel", "writeint", "Location", "2", "writeint", "Size", "3"},
        THiveFile::LockWaitMs + 15000);
    ASSERT_EQ(out.size(), 4) << out.join('\n').toStdString();
    EXPECT_EQ(out[0], "true");
    EXPECT_EQ(out[1], QString("report: The settings file \"%1\" is locked by another program, "
                              "still after 3 seconds. The change was not saved, and the file "
                              "was left as it was.")
                          .arg(hive));
    EXPECT_EQ(out.mid(2), QStringList({"error: Failed to set data for 'Location'",
                                       "error: Failed to set data for 'Size'"}));
    // It waited, but for the one bounded wait only (loosely: not twice).
    EXPECT_GE(clock.elapsed(), THiveFile::LockWaitMs);
    EXPECT_LT(clock.elapsed(), 2 * THiveFile::LockWaitMs);
    EXPECT_EQ(ReadWholeFile(hive), before);

    ::close(holder);
    EXPECT_EQ(RunRegistryHelper({folder, "open", "Software\\Quorvel", "writeint", "Location", "4"}),
              QStringList({"true", "ok"}));
    EXPECT_EQ(Read(folder), 4);
}

} // namespace

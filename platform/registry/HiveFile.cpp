#include "platform/registry/HiveFile.h"

#include "platform/runtime/ErrorReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

int Retry(const std::function<int()>& call) {
    int result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// Problems the user has been told about, so that each is told once per run.
QMutex toldMutex;
QSet<QString> told;
// Lock files whose last wait ran out: the next try does not wait again, so
// that the saves at exit, one after the other, never add up their waits.
QSet<QString> busy;

bool FirstTelling(const QString& what) {
    QMutexLocker lock(&toldMutex);
    if (told.contains(what)) return false;
    told.insert(what);
    return true;
}

void Tell(const QStringList& reports) {
    for (const QString& text : reports)
        ErrorReport::Report(text);
}

QString ModeText(mode_t mode) {
    return QStringLiteral("%1").arg(uint(mode & 07777), 4, 8, QLatin1Char('0'));
}

// An exclusive lock of one hive for the life of the object. The lock file
// is opened without following a link; a lock held elsewhere is waited for
// at most THiveFile::LockWaitMs.
class THiveLock {
public:
    explicit THiveLock(const QString& path) {
        fd_ = Retry([&] {
            return ::open(Native(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        });
        struct stat st {};
        if (fd_ < 0) {
            error_ = ErrorText(errno);
            return;
        }
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
            error_ = QCoreApplication::translate("THiveFile", "the lock file is not a file");
            Drop();
            return;
        }
        // Made under a umask that took the owner's rights or left others'.
        if (st.st_uid == ::geteuid() && (st.st_mode & 0777) != 0600) ::fchmod(fd_, 0600);
        bool wait;
        {
            QMutexLocker lock(&toldMutex);
            wait = !busy.contains(path);
        }
        using Clock = std::chrono::steady_clock;
        const auto deadline =
            Clock::now() + std::chrono::milliseconds(wait ? THiveFile::LockWaitMs : 0);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                QMutexLocker lock(&toldMutex);
                busy.remove(path);
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = ErrorText(errno);
                Drop();
                return;
            }
            if (Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        timedOut_ = true;
        error_ = QCoreApplication::translate("THiveFile", "another program holds its lock");
        Drop();
        QMutexLocker lock(&toldMutex);
        newlyBusy_ = !busy.contains(path);
        busy.insert(path);
    }
    ~THiveLock() {
        if (fd_ >= 0) ::close(fd_); // closing releases the lock
    }
    THiveLock(const THiveLock&) = delete;
    THiveLock& operator=(const THiveLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    // Why the lock is not held.
    const QString& Error() const { return error_; }
    // Whether the lock was not had within the wait, the first time since it
    // was last had: the user is told then.
    bool NewlyTimedOut() const { return timedOut_ && newlyBusy_; }

private:
    void Drop() {
        ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    QString error_;
    bool timedOut_ = false;
    bool newlyBusy_ = false;
};

bool WriteAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

bool SyncFolder(const QString& folder) {
    const int fd = Retry(
        [&] { return ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Makes the folder with every missing level above it, each private to the
// user whatever the umask. Like a renamed file, a new folder lasts a crash
// only once the folder holding it is flushed.
bool MakeFolder(const QString& folder) {
    QStringList made; // the missing levels, the deepest first
    for (QString level = QDir::cleanPath(folder); !QFileInfo::exists(level);) {
        if (QFileInfo(level).isSymLink()) return false; // a link to nothing
        made.append(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level) break;
        level = parent;
    }
    for (auto it = made.crbegin(); it != made.crend(); ++it) {
        if (::mkdir(Native(*it).constData(), 0700) != 0) {
            if (errno == EEXIST) continue; // made meanwhile by another process
            return false;
        }
        // The umask may have taken the owner's rights, or (000) left others'.
        // Not through a link, should one have taken the new folder's place.
        if (::fchmodat(AT_FDCWD, Native(*it).constData(), 0700, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
    }
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        SyncFolder(QFileInfo(*it).path());
    return true;
}

// Whether a member of the group other than the user may write where the
// group may: the group has another member, or the user is not one of its
// members. A user-private group (the user's own, whose only member is the
// user) is the user, as the system sees it. Members are those named in the
// group and the accounts whose primary group it is; a group unknown here
// counts as shared.
bool GroupHasOthers(gid_t group, uid_t user) {
    static QMutex accountsMutex; // getpwent walks one list per process
    QMutexLocker lock(&accountsMutex);
    bool userIn = false;
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    while (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found) return true;
    for (char** name = found->gr_mem; name && *name; ++name) {
        const struct passwd* member = ::getpwnam(*name);
        if (!member || member->pw_uid != user) return true;
        userIn = true;
    }
    bool others = false;
    ::setpwent();
    while (const struct passwd* account = ::getpwent()) {
        if (account->pw_gid != group) continue;
        if (account->pw_uid != user) {
            others = true;
            break;
        }
        userIn = true;
    }
    ::endpwent();
    return others || !userIn;
}

// Whether a user other than the owner may add, remove or rename entries in
// a folder of that status: others may write, or the group may and has a
// member besides the user. The sticky bit keeps them to their own entries:
// enough for a folder above, where only the folder's own name matters, when
// stickyGuards is set.
bool OthersMayWrite(const struct stat& st, uid_t user, bool stickyGuards) {
    if (stickyGuards && (st.st_mode & S_ISVTX)) return false;
    if (st.st_mode & S_IWOTH) return true;
    return (st.st_mode & S_IWGRP) && GroupHasOthers(st.st_gid, user);
}

QString OthersMayWriteText(mode_t mode) {
    return QCoreApplication::translate("THiveFile", "other users may write in it (mode %1)")
        .arg(ModeText(mode));
}

// Why the settings may not be written into a folder; empty when they may.
// The folder holding the files must be the user's and closed to others'
// writes: anyone who may write there could put a link where a file will be
// written, or take the files away. The folder above it could replace the
// whole folder, so it must be the user's or the system's, and open to
// others' writes only when the sticky bit keeps them to their own entries.
QString FolderProblem(const QString& folder, bool holdsFiles) {
    struct stat st {};
    if (::stat(Native(folder).constData(), &st) != 0)
        return QCoreApplication::translate("THiveFile", "it cannot be examined (%1)")
            .arg(ErrorText(errno));
    if (!S_ISDIR(st.st_mode)) return QCoreApplication::translate("THiveFile", "it is not a folder");
    const uid_t user = ::geteuid();
    if (st.st_uid != user && (holdsFiles || st.st_uid != 0))
        return QCoreApplication::translate("THiveFile", "it belongs to another user (user id %1)")
            .arg(QString::number(st.st_uid));
    if (OthersMayWrite(st, user, !holdsFiles)) return OthersMayWriteText(st.st_mode);
    return {};
}

// Closes a folder of the program's own to others (0700) when they may write
// in it: an earlier version made it with the umask's mode. Not through a
// link, and only a folder of the user's. The mode it had, when it was closed.
std::optional<mode_t> CloseOwnFolder(const QString& folder) {
    const int fd = Retry([&] {
        return ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    if (fd < 0) return std::nullopt;
    struct stat st {};
    const uid_t user = ::geteuid();
    std::optional<mode_t> was;
    if (::fstat(fd, &st) == 0 && st.st_uid == user && OthersMayWrite(st, user, false) &&
        ::fchmod(fd, 0700) == 0)
        was = st.st_mode;
    ::close(fd);
    return was;
}

} // namespace

QString THiveFile::UnsafeFolderText(const QString& folder, const QString& why) {
    return QCoreApplication::translate(
               "THiveFile", "The settings are not stored in \"%1\": %2. Nothing in it was "
                            "changed.")
        .arg(QDir::toNativeSeparators(folder), why);
}

bool THiveFile::SafeToWrite(const QString& folder, QStringList* reports) const {
    // The folder itself once it is there, and the folder above it; while the
    // folder is still to be made, the nearest level there is stands for the
    // folder above: nothing is made inside a folder others could change.
    QList<std::pair<QString, bool>> checks; // the folder, and whether it holds the files
    QString above = QFileInfo(QDir::cleanPath(folder)).path();
    if (QFileInfo::exists(folder))
        checks.append({folder, true});
    else
        while (!QFileInfo::exists(above) && QFileInfo(above).path() != above)
            above = QFileInfo(above).path();
    checks.append({above, false});
    // The program's own folders, the outer one first, are closed before they
    // are judged.
    for (auto it = checks.crbegin(); it != checks.crend(); ++it) {
        const QString& checked = it->first;
        if (!IsOwnFolder(checked)) continue;
        if (const auto was = CloseOwnFolder(checked);
            was && FirstTelling(QStringLiteral("closed:") + checked))
            reports->append(QCoreApplication::translate(
                                "THiveFile", "Other users could write in the settings folder "
                                             "\"%1\" (mode %2). It is now yours alone (mode 0700).")
                                .arg(QDir::toNativeSeparators(checked), ModeText(*was)));
    }
    for (const auto& [checked, holdsFiles] : checks) {
        const QString why = FolderProblem(checked, holdsFiles);
        if (why.isEmpty()) continue;
        if (FirstTelling(QStringLiteral("unsafe:") + checked))
            reports->append(UnsafeFolderText(checked, why));
        return false;
    }
    return true;
}

bool THiveFile::Target(TTarget* target, QStringList* reports) const {
    target->path = Path();
    target->folder = folder_;
    target->mode = 0600;
    struct stat st {};
    const uid_t user = ::geteuid();
    if (::lstat(Native(Path()).constData(), &st) != 0) return errno == ENOENT;
    if (S_ISLNK(st.st_mode)) {
        // The user's own link to a file of the user's (a settings file kept
        // with other dotfiles) is followed, and the file it names is the one
        // replaced, in its own folder. Any other link is not.
        QString why;
        struct stat real {};
        char resolved[PATH_MAX];
        if (st.st_uid != user)
            why = QCoreApplication::translate("THiveFile",
                                              "it is a link that belongs to another user");
        else if (!::realpath(Native(Path()).constData(), resolved))
            why = QCoreApplication::translate("THiveFile", "it is a link to nothing (%1)")
                      .arg(ErrorText(errno));
        else if (::stat(resolved, &real) != 0 || !S_ISREG(real.st_mode))
            why = QCoreApplication::translate("THiveFile",
                                              "it is a link to something other than a file");
        else if (real.st_uid != user)
            why =
                QCoreApplication::translate("THiveFile", "it is a link to a file of another user");
        if (!why.isEmpty()) {
            if (FirstTelling(QStringLiteral("link:") + Path() + why))
                reports->append(QCoreApplication::translate(
                                    "THiveFile", "The settings file \"%1\" is not written: %2. "
                                                 "Nothing was changed.")
                                    .arg(QDir::toNativeSeparators(Path()), why));
            return false;
        }
        target->path = QFile::decodeName(resolved);
        target->folder = QFileInfo(target->path).path();
        if (!SafeToWrite(target->folder, reports)) return false;
        st = real;
    }
    // The old file's permissions are kept only when they are a file of the
    // user's, and never lend others the right to write or a set-id bit.
    if (S_ISREG(st.st_mode) && st.st_uid == user)
        target->mode = (st.st_mode & 0755) | S_IRUSR | S_IWUSR;
    return true;
}

THiveFile::THiveFile(QString folder, QString hiveName, QString ownTop)
    : folder_(std::move(folder)), hiveName_(std::move(hiveName)), ownTop_(std::move(ownTop)) {}

bool THiveFile::IsOwnFolder(const QString& folder) const {
    if (ownTop_.isEmpty()) return false;
    const QString top = QDir::cleanPath(ownTop_);
    const QString own = QDir::cleanPath(folder_);
    const QString checked = QDir::cleanPath(folder);
    // The levels from the hive's folder up to the top one, no further.
    if (own != top && !own.startsWith(top + QLatin1Char('/'))) return false;
    return checked == top || (checked.startsWith(top + QLatin1Char('/')) &&
                              (own == checked || own.startsWith(checked + QLatin1Char('/'))));
}

QString THiveFile::Path() const {
    return folder_ + QLatin1Char('/') + hiveName_ + QStringLiteral(".reg");
}

THiveFile::TRead THiveFile::Read(std::optional<THive>* hive, QString* reason, qint64* size) const {
    const int fd = Retry(
        [&] { return ::open(Native(Path()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            hive->emplace(hiveName_);
            return TRead::Missing;
        }
        *reason = ErrorText(error);
        return error == EACCES || error == EPERM ? TRead::Damaged : TRead::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *reason = ErrorText(errno);
        ::close(fd);
        return TRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        *reason = QCoreApplication::translate("THiveFile", "it is not a file");
        return TRead::Damaged;
    }
    *size = st.st_size;
    if (st.st_size > MaxFileSize) {
        ::close(fd);
        return TRead::TooLarge;
    }
    // Room for one byte more than fstat saw, growing should the file have
    // grown meanwhile, but never past one byte over the limit.
    QByteArray bytes;
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > MaxFileSize) break;
            bytes.resize(std::min<qsizetype>(2 * bytes.size(), qsizetype(MaxFileSize) + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            *reason = ErrorText(error);
            ::close(fd);
            return error == EISDIR ? TRead::Damaged : TRead::Failed;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    if (got > MaxFileSize) {
        *size = got;
        return TRead::TooLarge;
    }
    bytes.truncate(got);
    *hive = THive::FromText(hiveName_, bytes, reason);
    return *hive ? TRead::Ok : TRead::Damaged;
}

QString THiveFile::NotMovedText(const QString& reason, const QString& moveError) const {
    return QCoreApplication::translate(
               "THiveFile", "The settings file \"%1\" could not be read (%2), and it could not be "
                            "moved aside (%3). The settings in it cannot be read or changed.")
        .arg(QDir::toNativeSeparators(Path()), reason, moveError);
}

void THiveFile::TellTooLarge(qint64 size, QStringList* reports) const {
    if (FirstTelling(QStringLiteral("too large:") + Path()))
        reports->append(QCoreApplication::translate(
                            "THiveFile", "The settings file \"%1\" is %2 bytes long, far too large "
                                         "to be a settings file. It was left as it is, and the "
                                         "settings in it cannot be read or changed.")
                            .arg(QDir::toNativeSeparators(Path()), QString::number(size)));
}

std::optional<THive> THiveFile::Load() {
    std::optional<THive> hive;
    QString reason;
    qint64 size = 0;
    const TRead read = Read(&hive, &reason, &size);
    if (read == TRead::Ok || read == TRead::Missing) return hive;
    if (read != TRead::Damaged) {
        if (read == TRead::TooLarge) {
            QStringList reports;
            TellTooLarge(size, &reports);
            Tell(reports);
        }
        return std::nullopt;
    }
    // Move the damaged file aside under the lock, so that no writer replaces
    // it meanwhile and only one process does so.
    QStringList reports;
    if (SafeToWrite(folder_, &reports)) {
        THiveLock lock(Path() + QStringLiteral(".lock"));
        if (lock.Held())
            hive = LoadLocked(&reports);
        else if (FirstTelling(QStringLiteral("damaged:") + Path()))
            reports.append(NotMovedText(reason, lock.Error()));
    }
    Tell(reports);
    return hive;
}

std::optional<THive> THiveFile::LoadLocked(QStringList* reports) {
    std::optional<THive> hive;
    QString reason;
    qint64 size = 0;
    switch (Read(&hive, &reason, &size)) {
    case TRead::Ok:
    case TRead::Missing:
    case TRead::Failed:
        break;
    case TRead::TooLarge:
        TellTooLarge(size, reports);
        break;
    case TRead::Damaged: {
        const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        QString aside = Path() + QStringLiteral(".damaged-") + stamp;
        for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
            aside = Path() + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);
        const bool moved = ::rename(Native(Path()).constData(), Native(aside).constData()) == 0;
        const int moveError = errno;
        if (moved) {
            SyncFolder(folder_);
            hive.emplace(hiveName_);
            reports->append(QCoreApplication::translate(
                                "THiveFile",
                                "The settings file \"%1\" could not be read (%2). It was "
                                "kept as \"%3\", and the settings it held start afresh.")
                                .arg(QDir::toNativeSeparators(Path()), reason,
                                     QDir::toNativeSeparators(aside)));
        } else if (FirstTelling(QStringLiteral("damaged:") + Path())) {
            reports->append(NotMovedText(reason, ErrorText(moveError)));
        }
        break;
    }
    }
    return hive;
}

bool THiveFile::Modify(const std::function<TEdit(THive&)>& edit) {
    QStringList reports;
    bool ok = false;
    if (SafeToWrite(folder_, &reports) && MakeFolder(folder_) && SafeToWrite(folder_, &reports)) {
        THiveLock lock(Path() + QStringLiteral(".lock"));
        TTarget target;
        if (!lock.Held()) {
            if (lock.NewlyTimedOut())
                reports.append(
                    QCoreApplication::translate("THiveFile",
                                                "The settings file \"%1\" is locked by another "
                                                "program, still after %2 seconds. The change was "
                                                "not saved, and the file was left as it was.")
                        .arg(QDir::toNativeSeparators(Path()), QString::number(LockWaitMs / 1000)));
        } else if (Target(&target, &reports)) {
            std::optional<THive> hive = LoadLocked(&reports);
            if (hive) {
                switch (edit(*hive)) {
                case TEdit::Unchanged:
                    ok = true;
                    break;
                case TEdit::Changed:
                    ok = Store(*hive, target);
                    break;
                case TEdit::Refused:
                    break;
                }
            }
        }
    }
    Tell(reports);
    return ok;
}

bool THiveFile::Store(const THive& hive, const TTarget& target) {
    const QByteArray text = hive.ToText();
    // A file the next start would refuse as too large is never written.
    if (text.size() > MaxFileSize) return false;
    // The new text goes to a file of a new name beside the one it replaces,
    // made by this call alone: nothing planted there beforehand is opened.
    const QString prefix = target.folder + QStringLiteral("/.") +
                           QFileInfo(target.path).fileName() + QStringLiteral(".tmp-");
    RemoveLeftovers(target);
    QString temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = prefix + QString::number(QRandomGenerator::global()->generate64(), 36);
        fd = Retry([&] {
            return ::open(Native(temp).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (::fchmod(fd, target.mode) != 0) {
        // Keeping the old file's permissions is a courtesy; the default is private.
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(Native(temp).constData(), Native(target.path).constData()) == 0;
    if (!ok) {
        ::unlink(Native(temp).constData());
        return false;
    }
    // The rename is durable only once the folder is on disk too. The new
    // file is in place either way; a failure here cannot be undone.
    SyncFolder(target.folder);
    return true;
}

void THiveFile::RemoveLeftovers(const TTarget& target) const {
    // What a writer killed in the middle of a write left: under the lock no
    // other write is under way, so every such file is a leftover, and ours.
    // Matched by hand: a name filter is compiled into a regular expression,
    // and PCRE2 would stay loaded for the whole run after one write.
    const QString prefix =
        QStringLiteral(".") + QFileInfo(target.path).fileName() + QStringLiteral(".tmp");
    const QDir folder(target.folder);
    const QStringList found = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& leftover : found) {
        if (!leftover.startsWith(prefix, Qt::CaseInsensitive)) continue;
        const QByteArray path = Native(target.folder + QLatin1Char('/') + leftover);
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

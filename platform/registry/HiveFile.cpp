#include "platform/registry/HiveFile.h"

#include "platform/runtime/ErrorReport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// An exclusive lock of one hive for the life of the object.
class THiveLock {
public:
    explicit THiveLock(const QString& path) {
        fd_ = Retry(
            [&] { return ::open(Native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); });
        if (fd_ < 0) {
            error_ = errno;
        } else if (Retry([&] { return ::flock(fd_, LOCK_EX); }) != 0) {
            error_ = errno; // before close() may change it
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~THiveLock() {
        if (fd_ >= 0) ::close(fd_); // closing releases the lock
    }
    THiveLock(const THiveLock&) = delete;
    THiveLock& operator=(const THiveLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    // Why the lock is not held.
    int Error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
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

// Makes the folder with every missing level above it. Like a renamed file, a
// new folder lasts a crash only once the folder holding it is flushed.
bool MakeFolder(const QString& folder) {
    QStringList made; // the missing levels, the deepest first
    for (QString level = QDir::cleanPath(folder); !QFileInfo::exists(level);) {
        made.append(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level) break;
        level = parent;
    }
    if (!QDir().mkpath(folder)) return false;
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        SyncFolder(QFileInfo(*it).path());
    return true;
}

// Problems the user has been told about, so that each is told once per run.
QMutex toldMutex;
QSet<QString> told;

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

} // namespace

THiveFile::THiveFile(QString folder, QString hiveName)
    : folder_(std::move(folder)), hiveName_(std::move(hiveName)) {}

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
        *reason = QStringLiteral("it is not a file");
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
    return QStringLiteral("The settings file \"%1\" could not be read (%2), and it could not be "
                          "moved aside (%3). The settings in it cannot be read or changed.")
        .arg(QDir::toNativeSeparators(Path()), reason, moveError);
}

void THiveFile::TellTooLarge(qint64 size, QStringList* reports) const {
    if (FirstTelling(QStringLiteral("too large:") + Path()))
        reports->append(QStringLiteral("The settings file \"%1\" is %2 bytes long, far too large "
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
    {
        THiveLock lock(Path() + QStringLiteral(".lock"));
        if (lock.Held())
            hive = LoadLocked(&reports);
        else if (FirstTelling(QStringLiteral("damaged:") + Path()))
            reports.append(NotMovedText(reason, ErrorText(lock.Error())));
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
            reports->append(
                QStringLiteral("The settings file \"%1\" could not be read (%2). It was "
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
    {
        if (!MakeFolder(folder_)) return false;
        THiveLock lock(Path() + QStringLiteral(".lock"));
        if (lock.Held()) {
            std::optional<THive> hive = LoadLocked(&reports);
            if (hive) {
                switch (edit(*hive)) {
                case TEdit::Unchanged:
                    ok = true;
                    break;
                case TEdit::Changed:
                    ok = Store(*hive);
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

bool THiveFile::Store(const THive& hive) {
    const QByteArray text = hive.ToText();
    // A file the next start would refuse as too large is never written.
    if (text.size() > MaxFileSize) return false;
    // Only the holder of the lock writes, so one temporary name suffices; a
    // file left there by a writer that died is simply overwritten.
    const QString temp = folder_ + QStringLiteral("/.") + hiveName_ + QStringLiteral(".reg.tmp");
    mode_t mode = 0600;
    struct stat st {};
    if (::stat(Native(Path()).constData(), &st) == 0) mode = st.st_mode & 07777;
    const int fd = Retry([&] {
        return ::open(Native(temp).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    });
    if (fd < 0) return false;
    if (::fchmod(fd, mode) != 0) {
        // Keeping the old file's permissions is a courtesy; the default is private.
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(Native(temp).constData(), Native(Path()).constData()) == 0;
    if (!ok) {
        ::unlink(Native(temp).constData());
        return false;
    }
    // The rename is durable only once the folder is on disk too. The new
    // file is in place either way; a failure here cannot be undone.
    SyncFolder(folder_);
    return true;
}

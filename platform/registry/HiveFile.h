#pragma once
// A hive kept in a text file of its own, <hive name>.reg, in a folder shared
// by the hives of one user.
//
// Nothing is lost: every change is a read-modify-write under an exclusive
// lock of that hive (flock on <hive name>.reg.lock, which is never removed),
// and the file is replaced atomically: the new text goes to a temporary file
// in the same folder, is flushed to disk and renamed over the old file, and
// then the folder is flushed. A crash at any instant leaves the old file or
// the new one. Reading needs no lock: it sees one whole file or the other.
//
// Only folders the user alone may write are written into: a folder made
// here is private to the user whatever the umask, and a folder that another
// user owns or may write in (or the folder above it, unless the sticky bit
// holds) is refused; the user is told once, naming it, and nothing is
// changed. Another user may write where others may, or where the group may
// and has a member besides the user: a user-private group's write right
// (umask 002) is the user's own. The program's own folders (from ownTop
// down to the hive's folder), found open to others, are closed to 0700
// instead, and the user is told once. The temporary file has a new name
// each time and is made only if nothing is there, without following a link;
// its permissions are the old file's only when that file is the user's,
// less others' writes and any set-id bit, else private. A hive file that is
// the user's own link to a file of the user's is followed: the file it
// names is replaced, in its own folder; any other link is refused and
// told. The lock is waited for at most LockWaitMs; then the change fails,
// the user is told and the file is left whole (a later try does not wait
// again while the lock stays taken).
//
// A file that is not a hive (damaged, binary, wrong header, unreadable) is
// never overwritten or deleted: it is moved aside as
// <hive name>.reg.damaged-<date>_<time>, the user is told once through the
// error report, and the hive starts empty. A file far too large to be a hive
// is left where it is and refused: the user is told once, and the hive
// cannot be read or changed while it is there.

#include "platform/registry/RegistryHive.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <sys/types.h>

class THiveFile {
public:
    // ownTop: the highest folder of the program's own, made by it, that
    // holds the hive's folder (or is it); empty when none is.
    THiveFile(QString folder, QString hiveName, QString ownTop = {});

    // The hive's file: <folder>/<hive name>.reg
    QString Path() const;

    // The hive as it is on disk now; an empty hive when there is no file.
    // nullopt when it cannot be read at the moment (too large, a read error,
    // a damaged file that could not be moved aside).
    std::optional<THive> Load();

    enum class TEdit {
        Unchanged, // nothing to store
        Changed,   // store the edited hive
        Refused,   // the change cannot be made; store nothing
    };
    // Runs edit on the current contents under the hive's lock and stores the
    // result when it reports a change. True when the edit was not refused and
    // its result, if any, is safely on disk.
    bool Modify(const std::function<TEdit(THive&)>& edit);

    // Files larger than this are not taken for a hive, and a hive whose text
    // would be larger is not stored: the change is refused instead.
    static constexpr qint64 MaxFileSize = THive::MaxTextSize;
    // How long a change waits for the lock another process holds.
    static constexpr int LockWaitMs = 3000;

private:
    enum class TRead { Ok, Missing, Damaged, TooLarge, Failed };
    TRead Read(std::optional<THive>* hive, QString* reason, qint64* size) const;
    // Under the lock: the current hive, moving a damaged file aside. What the
    // user must be told is added to reports, to be told once the lock is let go.
    std::optional<THive> LoadLocked(QStringList* reports);
    void TellTooLarge(qint64 size, QStringList* reports) const;
    // Where a change is written: the hive's file, or the file its link names.
    struct TTarget {
        QString path;
        QString folder;
        mode_t mode = 0600;
    };
    // Under the lock: where to write, false when the file may not be written.
    bool Target(TTarget* target, QStringList* reports) const;
    // Whether the folder may be written into (told once when not).
    bool SafeToWrite(const QString& folder, QStringList* reports) const;
    // Whether the folder is one of the program's own levels (ownTop_ down
    // to the hive's folder).
    bool IsOwnFolder(const QString& folder) const;
    static QString UnsafeFolderText(const QString& folder, const QString& why);
    bool Store(const THive& hive, const TTarget& target);
    void RemoveLeftovers(const TTarget& target) const;
    QString NotMovedText(const QString& reason, const QString& moveError) const;

    QString folder_;
    QString hiveName_;
    QString ownTop_;
};

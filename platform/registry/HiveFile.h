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
// A file that is not a hive (damaged, binary, wrong header, unreadable) is
// never overwritten or deleted: it is moved aside as
// <hive name>.reg.damaged-<date>_<time>, the user is told once through the
// error report, and the hive starts empty. A file far too large to be a hive
// is left where it is and refused: the user is told once, and the hive
// cannot be read or changed while it is there.

#include "platform/registry/RegistryHive.h"

#include <QString>
#include <functional>
#include <optional>

class THiveFile {
public:
    THiveFile(QString folder, QString hiveName);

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

private:
    enum class TRead { Ok, Missing, Damaged, TooLarge, Failed };
    TRead Read(std::optional<THive>* hive, QString* reason, qint64* size) const;
    // Under the lock: the current hive, moving a damaged file aside. What the
    // user must be told is added to reports, to be told once the lock is let go.
    std::optional<THive> LoadLocked(QStringList* reports);
    void TellTooLarge(qint64 size, QStringList* reports) const;
    bool Store(const THive& hive);
    QString NotMovedText(const QString& reason, const QString& moveError) const;

    QString folder_;
    QString hiveName_;
};

// The hive file layer: any bytes as a hive's file, then a read, a write of a
// value and a read of it again, as the program does at start-up and exit.
//
// Checked: the file is read, or moved aside as damaged and started afresh;
// the write lands and reads back, unless the hive is at its size limit.
//
// The files live in a folder of their own under $TMPDIR (best a tmpfs such
// as /dev/shm: every write is flushed to disk).

#include "platform/registry/HiveFile.h"
#include "platform/runtime/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tesserin-fuzz-XXXXXX"));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        ErrorReport::SetSink([](const QString&) {});
        return true;
    }();
    (void)quiet;
    const QString folder = Folder().path();
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    {
        QFile file(folder + QStringLiteral("/HKEY_CURRENT_USER.reg"));
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    THiveFile hive(folder, QStringLiteral("HKEY_CURRENT_USER"));
    const std::optional<THive> before = hive.Load();
    const QStringList levels = {QStringLiteral("SOFTWARE"), QStringLiteral("Quorvel")};
    const bool stored = hive.Modify([&](THive& h) {
        h.CreateKey(levels).SetValue(QStringLiteral("Location"), REG_DWORD,
                                     QByteArray("\4\0\0\0", 4));
        return THiveFile::TEdit::Changed;
    });
    const std::optional<THive> after = hive.Load();
    // A full hive may refuse the growth; otherwise the value must be there.
    if (stored) {
        const TRegKey* key = after ? after->FindKey(levels) : nullptr;
        const TRegValue* value = key ? key->FindValue(QStringLiteral("Location")) : nullptr;
        if (!value || value->Data != QByteArray("\4\0\0\0", 4)) std::abort();
    } else if (!before || before->ToText().size() < THive::MaxTextSize - 1024) {
        std::abort(); // only a hive at the size limit may refuse one more value
    }
    return 0;
}

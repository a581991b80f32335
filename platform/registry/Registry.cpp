/*
 * Serves registry-style calls on keys and values from the hive file of the chosen root. The open
 * key is held only as a path in currentPath_ with the flag keyOpen_, never as a pointer into a
 * hive: reads load the hive again and look the path up, and writes do the lookup inside
 * THiveFile::Modify, so changes made by other processes are seen. OpenKey must succeed before
 * values are used; without an open key a value counts as absent and a write raises. Relative key
 * names are resolved against the open key, and choosing another root closes it.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/HiveFile.h"
#include "platform/registry/RegistryHive.h"

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <cstring>
#include <utility>

namespace {

// Shared by the whole process and read when a TRegistry is built by default; objects that already
// exist keep their folder. Empty means no override.
QString folderOverride;

using TEdit = THiveFile::TEdit;

// Finds the key, creating it with every missing level when canCreate is set.
bool EnsureKey(THiveFile& hive, const QStringList& levels, bool canCreate) {
    // An existing key needs no write, so a folder that cannot be written
    // still serves the keys it holds.
    const std::optional<THive> now = hive.Load();
    if (!now) return false;
    if (now->FindKey(levels)) return true;
    // Modify reads the hive afresh under its lock, so the key may have been made since the Load
    // above. CreateKey then reports nothing created, and Unchanged still counts as success without
    // a write.
    return canCreate && hive.Modify([&](THive& h) {
        bool created = false;
        h.CreateKey(levels, &created);
        return created ? TEdit::Changed : TEdit::Unchanged;
    });
}

// The key at levels as the hive holds it now, loaded into *now; null when
// there is no hive, it cannot be read or the key is gone.
const TRegKey* LoadKey(THiveFile* hive, const QStringList& levels, std::optional<THive>* now) {
    if (!hive) return nullptr;
    *now = hive->Load();
    // The pointer leads into *now, so the caller must keep that alive and unchanged while using
    // the key.
    return *now ? (*now)->FindKey(levels) : nullptr;
}

// The value of that name in the key at levels, as stored now.
bool GetValue(THiveFile* hive, const QStringList& levels, const QString& name, TRegValue* value) {
    std::optional<THive> now;
    const TRegKey* key = LoadKey(hive, levels, &now);
    const TRegValue* found = key ? key->FindValue(name) : nullptr;
    // The value is copied out because found points into the local hive, which is gone on return.
    if (!found) return false;
    *value = *found;
    return true;
}

} // namespace

// The name also becomes the hive's file name. An unsupported root gives an empty name, which makes
// Hive() return null and the calls fail or find nothing.
QString HiveName(HKEY root) {
    switch (root) {
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    default:
        return {};
    }
}

// With an override the own top folder stays empty, so a folder set from outside is not treated as
// one of the program's own, whose permissions may be changed.
TRegistry::TRegistry()
    : TRegistry(DefaultFolder(), folderOverride.isEmpty() ? ProgramFolder() : QString()) {}

TRegistry::TRegistry(QString folder, QString ownTop)
    : folder_(std::move(folder)), ownTop_(std::move(ownTop)) {}

TRegistry::~TRegistry() = default;

QString TRegistry::ProgramFolder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one; otherwise the hives would move with
    // the working directory.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Tesserin");
}

QString TRegistry::DefaultFolder() {
    if (!folderOverride.isEmpty()) return folderOverride;
    return ProgramFolder() + QStringLiteral("/registry");
}

void TRegistry::SetRootKey(HKEY root) {
    // Setting the same root again keeps the open key.
    if (root == rootKey_) return;
    keyOpen_ = false; // a key of the old hive means nothing in the new one
    currentPath_.clear();
    rootKey_ = root;
    // Hive() builds the file object for the new root at its next call.
    hive_.reset();
}

THiveFile* TRegistry::Hive() {
    if (!hive_) {
        const QString name = HiveName(rootKey_);
        if (name.isEmpty()) return nullptr;
        hive_ = std::make_unique<THiveFile>(folder_, name, ownTop_);
    }
    return hive_.get();
}

// With A\B open, "C" gives A\B\C, "\C" gives C from the root of the hive, and an empty key gives
// A\B itself. Only one leading backslash is taken off.
bool TRegistry::Resolve(const QString& key, QStringList* levels) const {
    QString path = key;
    if (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    else if (keyOpen_ && !currentPath_.isEmpty())
        path = path.isEmpty() ? currentPath_ : currentPath_ + QLatin1Char('\\') + path;
    return THive::SplitPath(path, levels);
}

// Does not return, and the read methods rely on that after their checks. The callers'
// QT_TRANSLATE_NOOP only marks the text for translation; it is looked up here.
void TRegistry::Raise(const char* format, const QString& arg) {
    throw ERegistryException(QCoreApplication::translate("TRegistry", format).arg(arg));
}

// Leaves the open key as it was; failure is told by an exception, never by false.
bool TRegistry::CreateKey(const QString& key) {
    QStringList levels;
    THiveFile* hive = Hive();
    if (!hive || !Resolve(key, &levels) || !EnsureKey(*hive, levels, true))
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Failed to create key %1"), key);
    return true;
}

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
    QStringList levels;
    THiveFile* hive = Hive();
    // On failure the key opened before stays open, since the state is set only after this check.
    if (!hive || !Resolve(key, &levels) || !EnsureKey(*hive, levels, canCreate)) return false;
    keyOpen_ = true;
    currentPath_ = levels.join(QLatin1Char('\\'));
    return true;
}

void TRegistry::CloseKey() {
    keyOpen_ = false;
    currentPath_.clear();
}

bool TRegistry::KeyExists(const QString& key) {
    QStringList levels;
    THiveFile* hive = Hive();
    if (!hive || !Resolve(key, &levels)) return false;
    const std::optional<THive> now = hive->Load();
    return now && now->FindKey(levels);
}

QStringList TRegistry::CurrentLevels() const {
    QStringList levels;
    THive::SplitPath(currentPath_, &levels);
    return levels;
}

// Null without an open key, which LoadKey turns into "not found" for the reading methods.
THiveFile* TRegistry::OpenKeyHive() {
    return keyOpen_ ? Hive() : nullptr;
}

void TRegistry::PutValue(const QString& name, std::uint32_t type, const QByteArray& data) {
    THiveFile* hive = Hive();
    bool ok = keyOpen_ && hive && THive::IsValidValueName(name);
    if (ok) {
        const QStringList levels = CurrentLevels();
        // A key deleted since it was opened takes no values, as with an open
        // handle to a deleted key.
        ok = hive->Modify([&](THive& h) {
            TRegKey* key = h.FindKey(levels);
            // Refused makes Modify return false, so the caller gets the exception below and
            // nothing is stored.
            if (!key) return TEdit::Refused;
            key->SetValue(name, type, data);
            return TEdit::Changed;
        });
    }
    if (!ok) Raise(QT_TRANSLATE_NOOP("TRegistry", "Failed to set data for '%1'"), name);
}

bool TRegistry::ValueExists(const QString& name) {
    TRegValue value;
    return GetValue(OpenKeyHive(), CurrentLevels(), name, &value);
}

// -1 means no such value, while 0 is a value with empty data. For strings this counts UTF-8 bytes,
// not characters: a stored "é" gives 2.
int TRegistry::GetDataSize(const QString& name) {
    TRegValue value;
    return GetValue(OpenKeyHive(), CurrentLevels(), name, &value) ? int(value.Data.size()) : -1;
}

// A missing value and a stored type not listed here both give rdUnknown; ValueExists tells them
// apart.
TRegDataType TRegistry::GetDataType(const QString& name) {
    TRegValue value;
    if (!GetValue(OpenKeyHive(), CurrentLevels(), name, &value)) return rdUnknown;
    switch (value.Type) {
    case REG_SZ:
        return rdString;
    case REG_EXPAND_SZ:
        return rdExpandString;
    case REG_DWORD:
        return rdInteger;
    case REG_BINARY:
        return rdBinary;
    default:
        return rdUnknown;
    }
}

// Names are copied, as the loaded hive ends with this call. No open key, a deleted key and an
// unreadable hive all give an empty list.
QStringList TRegistry::CurrentKeyNames(bool subKeys) {
    QStringList names;
    std::optional<THive> now;
    const TRegKey* key = LoadKey(OpenKeyHive(), CurrentLevels(), &now);
    if (!key) return names;
    if (subKeys)
        for (const TRegKey* sub : key->SubKeys())
            names.append(sub->Name);
    else
        for (const TRegValue& value : key->Values())
            names.append(value.Name);
    return names;
}

QStringList TRegistry::GetValueNames() {
    return CurrentKeyNames(false);
}

QStringList TRegistry::GetKeyNames() {
    return CurrentKeyNames(true);
}

QString TRegistry::ReadString(const QString& name) {
    TRegValue value;
    // Empty data returns before the type check, so even an empty REG_DWORD reads as an empty
    // string here.
    if (!GetValue(OpenKeyHive(), CurrentLevels(), name, &value) || value.Data.isEmpty()) return {};
    if (value.Type != REG_SZ && value.Type != REG_EXPAND_SZ)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    // Text ends at the first NUL if there is one. WriteString adds no terminator, so its data is
    // normally taken whole.
    const qsizetype end = value.Data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? value.Data : value.Data.left(end));
}

int TRegistry::ReadInteger(const QString& name) {
    TRegValue value;
    // Size is checked before type: a five-byte string raises the "Failed to get data" error, a
    // three-byte one the "Invalid data type" error.
    if (!GetValue(OpenKeyHive(), CurrentLevels(), name, &value) || value.Data.size() > 4)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Failed to get data for '%1'"), name);
    if (value.Type != REG_DWORD)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    // Shorter data fills the low bytes; the others stay zero.
    std::uint32_t bits = 0;
    // Lowest byte first whatever the machine's byte order: bytes 01 02 give 0x0201, which is 513.
    // Empty data gives 0.
    for (qsizetype i = 0; i < value.Data.size(); ++i)
        bits |= std::uint32_t(static_cast<unsigned char>(value.Data[i])) << (8 * i);
    return static_cast<int>(bits);
}

double TRegistry::ReadFloat(const QString& name) {
    TRegValue value;
    if (!GetValue(OpenKeyHive(), CurrentLevels(), name, &value) || value.Data.size() > 8)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Failed to get data for '%1'"), name);
    // Longer data was refused above, so the size test here catches data shorter than a double.
    if (value.Type != REG_BINARY || value.Data.size() != 8)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    const quint64 bits = qFromLittleEndian<quint64>(value.Data.constData());
    double result;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

QByteArray TRegistry::ReadBinaryData(const QString& name) {
    TRegValue value;
    // A missing value gives an empty array, as does an empty one, whereas ReadInteger and
    // ReadFloat raise.
    if (!GetValue(OpenKeyHive(), CurrentLevels(), name, &value)) return {};
    if (value.Type == REG_SZ || value.Type == REG_EXPAND_SZ || value.Type == REG_DWORD)
        Raise(QT_TRANSLATE_NOOP("TRegistry", "Invalid data type for '%1'"), name);
    return value.Data;
}

void TRegistry::WriteString(const QString& name, const QString& value) {
    PutValue(name, REG_SZ, value.toUtf8());
}

void TRegistry::WriteExpandString(const QString& name, const QString& value) {
    PutValue(name, REG_EXPAND_SZ, value.toUtf8());
}

void TRegistry::WriteInteger(const QString& name, int value) {
    QByteArray data(4, '\0');
    // Stored lowest byte first, as ReadInteger expects: 258 becomes 02 01 00 00, and -1 becomes
    // four FF bytes, which read back as -1.
    qToLittleEndian<quint32>(static_cast<quint32>(value), data.data());
    PutValue(name, REG_DWORD, data);
}

void TRegistry::WriteFloat(const QString& name, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray data(8, '\0');
    qToLittleEndian<quint64>(bits, data.data());
    // Doubles have no type of their own, so GetDataType reports rdBinary for them and
    // ReadBinaryData returns their eight bytes.
    PutValue(name, REG_BINARY, data);
}

void TRegistry::WriteBinaryData(const QString& name, const QByteArray& value) {
    PutValue(name, REG_BINARY, value);
}

// Unlike the writes, this raises nothing itself: no open key, a missing value and a failed store
// all return false.
bool TRegistry::DeleteValue(const QString& name) {
    THiveFile* hive = Hive();
    if (!keyOpen_ || !hive) return false;
    const QStringList levels = CurrentLevels();
    bool deleted = false;
    const bool ok = hive->Modify([&](THive& h) {
        TRegKey* key = h.FindKey(levels);
        deleted = key && key->DeleteValue(name);
        return deleted ? TEdit::Changed : TEdit::Unchanged;
    });
    // Both are needed: deleted may be set in memory although storing the hive then failed, and ok
    // is also true when there was nothing to delete.
    return ok && deleted;
}

QString TRegistry::SetDefaultFolder(const QString& folder) {
    // Returns the former override so that a caller can put it back later.
    return std::exchange(folderOverride, folder);
}

#pragma once
// The registry: hives of keys holding named, typed values. Here there is no
// system registry, so each hive is a text file of its own (HiveFile.h, which
// with RegistryHive.h is this folder's own business: the program includes
// this header only)
// in one folder per user: by default Tesserin/registry under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).
//
// A TRegistry object works on one hive (RootKey) and keeps at most one key
// open. Every operation reads or changes the file at once, so other objects
// and other processes see each change as soon as the call returns.

#include "platform/runtime/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

using HKEY = std::uintptr_t;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;

// The name of a hive, as its file and its sections are named; empty for a
// root key that is not one of the hives above.
QString HiveName(HKEY root);

// A registry operation that failed; the message names the key or the value.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// The kinds of data the typed reads tell apart.
enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class THiveFile;

class TRegistry {
public:
    // Works in the default folder (DefaultFolder()).
    TRegistry();
    // Works in the given folder, created when the first key is. ownTop: the
    // highest of the program's own folders holding it (made by it, named
    // for it), which are closed to others should an earlier version have
    // left them open; empty for a folder of someone else's choosing.
    explicit TRegistry(QString folder, QString ownTop = {});
    virtual ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Tesserin/registry under $XDG_CONFIG_HOME (when set to an absolute path),
    // else under ~/.config; or the folder SetDefaultFolder installed.
    static QString DefaultFolder();
    // Tesserin under $XDG_CONFIG_HOME or ~/.config: the program's own
    // folder, above its registry folder.
    static QString ProgramFolder();
    // Makes registry objects created from now on work in another folder
    // (tests give each run a temporary one); empty restores the default.
    // Returns the folder installed before.
    static QString SetDefaultFolder(const QString& folder);
    const QString& Folder() const { return folder_; }

    // The hive; HKEY_CURRENT_USER at first. Choosing another closes the open key.
    HKEY RootKey() const { return rootKey_; }
    virtual void SetRootKey(HKEY root);

    // The open key's path below the root, and whether a key is open.
    bool HasCurrentKey() const { return keyOpen_; }
    const QString& CurrentPath() const { return currentPath_; }

    // Key paths are relative to the open key when one is open, else to the
    // root; a leading backslash makes them relative to the root always.

    // Creates the key and every missing level above it. Raises
    // "Failed to create key %s" when it cannot; otherwise true.
    virtual bool CreateKey(const QString& key);
    // Makes the key the open one (closing the one before), creating it when
    // missing and canCreate is set. False on failure; raises nothing.
    virtual bool OpenKey(const QString& key, bool canCreate);
    virtual void CloseKey();
    virtual bool KeyExists(const QString& key);

    // Reads and writes of values in the open key. Value names compare without
    // regard to letter case.
    virtual bool ValueExists(const QString& name);
    // Data size in bytes, -1 when there is no such value.
    virtual int GetDataSize(const QString& name);
    virtual TRegDataType GetDataType(const QString& name);
    virtual QStringList GetValueNames();
    virtual QStringList GetKeyNames();

    // Missing value or no data: empty. REG_SZ or REG_EXPAND_SZ: the text up to
    // its first zero character, not expanded. Any other type raises
    // "Invalid data type for '%s'".
    virtual QString ReadString(const QString& name);
    // REG_DWORD only. Missing, or more than 4 bytes: "Failed to get data for
    // '%s'"; another type: "Invalid data type for '%s'".
    virtual int ReadInteger(const QString& name);
    // REG_BINARY of exactly 8 bytes, the double as held in memory. Missing, or
    // more than 8 bytes: "Failed to get data for '%s'"; another type or size:
    // "Invalid data type for '%s'".
    virtual double ReadFloat(const QString& name);
    // The data of a binary value or one of a type the typed reads do not know;
    // empty when missing. Strings and integers raise "Invalid data type for '%s'".
    virtual QByteArray ReadBinaryData(const QString& name);

    // Each replaces any value of that name, whatever its type; a refused write
    // raises "Failed to set data for '%s'".
    virtual void WriteString(const QString& name, const QString& value);
    virtual void WriteExpandString(const QString& name, const QString& value);
    virtual void WriteInteger(const QString& name, int value);
    virtual void WriteFloat(const QString& name, double value);
    virtual void WriteBinaryData(const QString& name, const QByteArray& value);
    virtual bool DeleteValue(const QString& name);

private:
    // The names of the open key's subkeys or values; none when no key is open.
    QStringList CurrentKeyNames(bool subKeys);
    // The path below the root that a key argument names; false when invalid.
    bool Resolve(const QString& key, QStringList* levels) const;
    THiveFile* Hive();
    // The hive of the open key; null when no key is open.
    THiveFile* OpenKeyHive();
    // The open key's levels below the root.
    QStringList CurrentLevels() const;
    void PutValue(const QString& name, std::uint32_t type, const QByteArray& data);
    [[noreturn]] static void Raise(const char* format, const QString& arg);

    QString folder_;
    HKEY rootKey_ = HKEY_CURRENT_USER;
    bool keyOpen_ = false;
    QString currentPath_;
    std::unique_ptr<THiveFile> hive_;
    QString ownTop_;
};

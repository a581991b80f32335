#pragma once
// One registry hive held in memory: a tree of keys with typed values, and its
// text form, the layout of the registry editor's exports:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Quorvel]
//
//   [HKEY_CURRENT_USER\SOFTWARE\Quorvel\Tesserin]
//   "CUSTOM"="d \"of\" mmmm"
//   "Location"=dword:00000004
//   "Ratio"=hex:00,00,00,00,00,00,f8,3f
//   "Path"=hex(2):25,48,4f,4d,45,25
//
// The text is UTF-8. Every key is a section, even with no values. Key and
// value names compare without regard to letter case and keep the case they
// were first written with.
//
// String data is held as UTF-8 bytes without a terminating zero, so the data
// size of a string value is its length in bytes. A value whose data the
// quoted or dword forms cannot show exactly (a string holding a zero, a
// line break or another control character, a dword of other than 4 bytes)
// is written as hex(N) with its
// type number, which reads back to the same type and bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Value types, numbered as the registry numbers them.
enum : std::uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_QWORD = 11,
};

struct TRegValue {
    QString Name;
    std::uint32_t Type = REG_NONE;
    QByteArray Data;
};

class TRegKey {
public:
    explicit TRegKey(QString name = {}) : Name(std::move(name)) {}

    TRegValue* FindValue(const QString& name);
    const TRegValue* FindValue(const QString& name) const;
    // Replaces the data and type of a value of that name (keeping the name's
    // case), or adds a new value.
    void SetValue(const QString& name, std::uint32_t type, const QByteArray& data);
    bool DeleteValue(const QString& name);

    TRegKey* FindSubKey(const QString& name) const;
    // The subkey of that name, added when missing.
    TRegKey& AddSubKey(const QString& name, bool* added = nullptr);
    // Subkeys in the order they are written: by name, without regard to case.
    std::vector<const TRegKey*> SubKeys() const;

    QString Name;
    std::vector<TRegValue> Values; // in the order they were added

private:
    std::map<QString, std::unique_ptr<TRegKey>> subKeys_; // by case-folded name
};

class THive {
public:
    // rootName is the hive's name as it heads every section, e.g. HKEY_CURRENT_USER.
    explicit THive(QString rootName);

    TRegKey& Root() { return *root_; }
    const TRegKey& Root() const { return *root_; }

    // Whether the text form can hold a key or value of that name: one
    // without control characters.
    static bool IsValidName(const QString& name);

    // Splits a key path relative to the root into its levels. An empty path
    // is the root itself. False when a level is empty, longer than the
    // registry allows, or not a valid name.
    static bool SplitPath(const QString& path, QStringList* levels);

    TRegKey* FindKey(const QStringList& levels) const;
    // The key, created with every missing level above it; *created tells
    // whether anything was added.
    TRegKey& CreateKey(const QStringList& levels, bool* created = nullptr);

    // The text form (see above), ending in a line break.
    QByteArray ToText() const;
    // Reads the text form; nullopt with a reason in plain words when the
    // bytes are not that form.
    static std::optional<THive> FromText(const QString& rootName, const QByteArray& text,
                                         QString* error);

    static const char* const Header;
    static constexpr int MaxKeyNameLength = 255;

private:
    QString rootName_;
    std::unique_ptr<TRegKey> root_;
};

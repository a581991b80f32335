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
//
// The registry's own limits hold, in memory and in the text: a key path at
// most 512 levels deep, key names at most 255 characters, value names at most
// 16,383, and a text form (so any one value too) within 16 MiB. A text that
// breaks one is not taken for a hive, so whatever is read can be written back
// into a file that reads again. Reading, writing and freeing take time and
// memory in proportion to the text, and no recursion deeper than a constant,
// whatever the text holds.

#include <QByteArray>
#include <QHash>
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
    // Frees the keys below one by one: a tree thousands of levels deep must
    // not take as many nested destructor calls.
    ~TRegKey();
    TRegKey(const TRegKey&) = delete;
    TRegKey& operator=(const TRegKey&) = delete;

    TRegValue* FindValue(const QString& name);
    const TRegValue* FindValue(const QString& name) const;
    // Replaces the data and type of a value of that name (keeping the name's
    // case), or adds a new value; returns the value.
    TRegValue& SetValue(const QString& name, std::uint32_t type, const QByteArray& data);
    bool DeleteValue(const QString& name);

    TRegKey* FindSubKey(const QString& name) const;
    // The subkey of that name, added when missing.
    TRegKey& AddSubKey(const QString& name, bool* added = nullptr);
    // Subkeys in the order they are written: by name, without regard to case.
    std::vector<const TRegKey*> SubKeys() const;

    // In the order they were added.
    const std::vector<TRegValue>& Values() const { return values_; }

    QString Name;

private:
    std::vector<TRegValue> values_;
    // Where each value is in values_, by case-folded name, so that a key of
    // many values is filled in linear time.
    QHash<QString, std::size_t> valueIndex_;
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
    // Whether a value may have that name: valid and not too long.
    static bool IsValidValueName(const QString& name);

    // Splits a key path relative to the root into its levels. An empty path
    // is the root itself. False when a level is empty, longer than the
    // registry allows, or not a valid name, or when there are more levels
    // than the registry allows.
    static bool SplitPath(const QString& path, QStringList* levels);

    TRegKey* FindKey(const QStringList& levels) const;
    // The key, created with every missing level above it; *created tells
    // whether anything was added.
    TRegKey& CreateKey(const QStringList& levels, bool* created = nullptr);

    // The text form (see above), ending in a line break. It may be longer
    // than MaxTextSize when the hive was built in memory: a file layer must
    // not store such a text.
    QByteArray ToText() const;
    // Reads the text form; nullopt with a reason in plain words when the
    // bytes are not that form or break a limit, among them a text that
    // written back would be longer than MaxTextSize (say, one section naming
    // a key hundreds of levels deep adds a section for every level above).
    static std::optional<THive> FromText(const QString& rootName, const QByteArray& text,
                                         QString* error);

    static const char* const Header;
    static constexpr int MaxKeyNameLength = 255;
    static constexpr int MaxKeyDepth = 512;
    static constexpr int MaxValueNameLength = 16383;
    static constexpr qsizetype MaxTextSize = 16 * 1024 * 1024;

private:
    QString rootName_;
    std::unique_ptr<TRegKey> root_;
};

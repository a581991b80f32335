#include "platform/registry/RegistryHive.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cstdio>
#include <cstring>

const char* const THive::Header = "Windows Registry Editor Version 5.00";

namespace {

// Control characters other than tab, line feed and carriage return never
// appear in the text form; a file holding them is not a hive.
bool IsJunk(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7f;
}

// --- writing -------------------------------------------------------------
// The text is built as UTF-8 bytes at once: no wider copy of a text that may
// be 16 MiB long.

// Quoted UTF-8 text with \\ and \" escapes. Both are ASCII, and no byte of a
// multi-byte UTF-8 sequence is ASCII, so escaping bytewise is exact.
void AppendQuoted(QByteArray& out, const QByteArray& utf8) {
    out += '"';
    for (char c : utf8) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendHexBytes(QByteArray& out, const QByteArray& data) {
    static const char digits[] = "0123456789abcdef";
    const qsizetype at = out.size();
    out.resize(at + (data.isEmpty() ? 0 : data.size() * 3 - 1), ',');
    char* p = out.data() + at;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        p[3 * i] = digits[b >> 4];
        p[3 * i + 1] = digits[b & 15];
    }
}

// Whether the quoted form shows a string value's data exactly.
bool Quotable(const QByteArray& data) {
    if (data.contains('\0') || data.contains('\n') || data.contains('\r')) return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(data);
    return !decoder.hasError() && text.toUtf8() == data &&
           std::none_of(text.begin(), text.end(), IsJunk);
}

void AppendData(QByteArray& out, const TRegValue& value) {
    switch (value.Type) {
    case REG_SZ:
        if (Quotable(value.Data)) return AppendQuoted(out, value.Data);
        break;
    case REG_DWORD:
        if (value.Data.size() == 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(value.Data.constData());
            const std::uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
            char text[16];
            std::snprintf(text, sizeof text, "dword:%08x", unsigned(v));
            out += text;
            return;
        }
        break;
    case REG_BINARY:
        out += "hex:";
        return AppendHexBytes(out, value.Data);
    default:
        break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "hex(%x):", unsigned(value.Type));
    out += text;
    AppendHexBytes(out, value.Data);
}

void AppendValueLine(QByteArray& out, const TRegValue& value) {
    if (value.Name.isEmpty())
        out += '@';
    else
        AppendQuoted(out, value.Name.toUtf8());
    out += '=';
    AppendData(out, value);
    out += '\n';
}

// The length of the value's line, as AppendValueLine writes it.
qsizetype ValueLineSize(const TRegValue& value) {
    const auto quotedSize = [](const QByteArray& utf8) {
        return utf8.size() + 2 + utf8.count('\\') + utf8.count('"');
    };
    const qsizetype name = value.Name.isEmpty() ? 1 : quotedSize(value.Name.toUtf8());
    const qsizetype hex = value.Data.isEmpty() ? 0 : 3 * value.Data.size() - 1;
    qsizetype data;
    if (value.Type == REG_SZ && Quotable(value.Data))
        data = quotedSize(value.Data);
    else if (value.Type == REG_DWORD && value.Data.size() == 4)
        data = 14; // dword:xxxxxxxx
    else if (value.Type == REG_BINARY)
        data = 4 + hex;
    else
        data = qsizetype(std::snprintf(nullptr, 0, "hex(%x):", unsigned(value.Type))) + hex;
    return name + 1 + data + 1;
}

// "[path]", the key's values, an empty line. A key's section is written
// whenever its path is: a section of its own (with no values) for every key
// but the root, whose section is written only when it holds values.
void AppendSection(QByteArray& out, const QByteArray& path, const TRegKey& key) {
    out += '[';
    out += path;
    out += "]\n";
    for (const TRegValue& value : key.Values())
        AppendValueLine(out, value);
    out += '\n';
}

constexpr qsizetype SectionFrameSize = 4; // "[", "]\n" and the empty line

// --- reading -------------------------------------------------------------

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

class TLineParser {
public:
    TLineParser(QStringView line, qsizetype lineNumber) : s_(line), line_(lineNumber) {}

    QString error;

    bool AtEnd() const { return pos_ >= s_.size(); }
    bool Fail(const QString& what) {
        if (error.isEmpty()) error = QStringLiteral("line %1: %2").arg(line_).arg(what);
        return false;
    }
    void SkipSpaces() {
        while (!AtEnd() && (s_[pos_] == QLatin1Char(' ') || s_[pos_] == QLatin1Char('\t')))
            ++pos_;
    }
    bool Take(QLatin1StringView text) {
        if (s_.mid(pos_, text.size()).compare(text, Qt::CaseInsensitive) != 0) return false;
        pos_ += text.size();
        return true;
    }
    bool Expect(QLatin1StringView text) {
        if (Take(text)) return true;
        return Fail(QStringLiteral("\"%1\" expected").arg(text));
    }
    // A quoted text with \\ and \" escapes.
    bool Quoted(QString* out) {
        if (!Take(QLatin1StringView("\"")))
            return Fail(QCoreApplication::translate("THive", "quotation mark expected"));
        out->clear();
        while (!AtEnd()) {
            QChar c = s_[pos_++];
            if (c == QLatin1Char('"')) return true;
            if (c == QLatin1Char('\\')) {
                if (AtEnd()) break;
                c = s_[pos_++];
                if (c != QLatin1Char('\\') && c != QLatin1Char('"'))
                    return Fail(QCoreApplication::translate("THive", "unknown escape \\%1").arg(c));
            }
            *out += c;
        }
        return Fail(QCoreApplication::translate("THive", "closing quotation mark missing"));
    }
    bool HexNumber(int minDigits, int maxDigits, std::uint32_t* out) {
        int digits = 0;
        std::uint32_t v = 0;
        while (!AtEnd() && digits < maxDigits) {
            const int d = HexDigit(s_[pos_]);
            if (d < 0) break;
            v = v * 16 + std::uint32_t(d);
            ++digits;
            ++pos_;
        }
        if (digits < minDigits)
            return Fail(QCoreApplication::translate("THive", "hexadecimal digits expected"));
        *out = v;
        return true;
    }
    // Comma-separated bytes of two hexadecimal digits each.
    bool HexBytes(QByteArray* out) {
        out->clear();
        SkipSpaces();
        if (AtEnd()) return true;
        for (;;) {
            SkipSpaces();
            std::uint32_t b = 0;
            if (!HexNumber(2, 2, &b)) return false;
            out->append(char(b));
            SkipSpaces();
            if (AtEnd()) return true;
            if (!Take(QLatin1StringView(",")))
                return Fail(QCoreApplication::translate("THive", "comma expected"));
        }
    }
    bool End() {
        SkipSpaces();
        return AtEnd() ||
               Fail(QCoreApplication::translate("THive", "unexpected text after the value"));
    }

private:
    QStringView s_;
    qsizetype line_;
    qsizetype pos_ = 0;
};

bool ParseValueLine(QStringView line, qsizetype lineNumber, TRegValue* value, QString* error) {
    TLineParser p(line, lineNumber);
    QString name;
    if (!p.Take(QLatin1StringView("@")) && !p.Quoted(&name)) {
        *error = p.error;
        return false;
    }
    if (name.size() > THive::MaxValueNameLength) {
        p.Fail(QCoreApplication::translate("THive", "the value name is longer than %1 characters")
                   .arg(THive::MaxValueNameLength));
        *error = p.error;
        return false;
    }
    p.SkipSpaces();
    bool ok = p.Expect(QLatin1StringView("="));
    p.SkipSpaces();
    std::uint32_t type = REG_SZ;
    QByteArray data;
    if (!ok) {
    } else if (p.Take(QLatin1StringView("dword:"))) {
        std::uint32_t v = 0;
        ok = p.HexNumber(8, 8, &v) && p.End();
        type = REG_DWORD;
        for (int i = 0; i < 4; ++i)
            data.append(char((v >> (8 * i)) & 0xff));
    } else if (p.Take(QLatin1StringView("hex:"))) {
        type = REG_BINARY;
        ok = p.HexBytes(&data);
    } else if (p.Take(QLatin1StringView("hex("))) {
        ok = p.HexNumber(1, 8, &type) && p.Expect(QLatin1StringView("):")) && p.HexBytes(&data);
    } else {
        QString text;
        ok = p.Quoted(&text) && p.End();
        data = text.toUtf8();
    }
    if (!ok) {
        *error = p.error;
        return false;
    }
    *value = TRegValue{name, type, data};
    return true;
}

// The lines of a text, as split at line feeds, each without a carriage
// return at its end; views into the text, so that a text of millions of
// short lines costs no more memory than the text.
class TLines {
public:
    explicit TLines(QStringView text) : text_(text) {}
    bool Next(QStringView* line) {
        if (pos_ > text_.size()) return false;
        qsizetype end = text_.indexOf(QLatin1Char('\n'), pos_);
        if (end < 0) end = text_.size();
        *line = text_.mid(pos_, end - pos_);
        if (line->endsWith(QLatin1Char('\r'))) line->chop(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }
    bool AtEnd() const { return pos_ > text_.size(); }
    // The number of the line Next gave last, counting from 1.
    qsizetype Number() const { return number_; }

private:
    QStringView text_;
    qsizetype pos_ = 0;
    qsizetype number_ = 0;
};

void ChopTrailingSpace(QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    s.truncate(n);
}

} // namespace

// --- TRegKey -------------------------------------------------------------

TRegKey::~TRegKey() {
    std::vector<std::unique_ptr<TRegKey>> pending;
    const auto takeSubKeys = [&](TRegKey& key) {
        for (auto& entry : key.subKeys_)
            pending.push_back(std::move(entry.second));
        key.subKeys_.clear();
    };
    takeSubKeys(*this);
    while (!pending.empty()) {
        std::unique_ptr<TRegKey> key = std::move(pending.back());
        pending.pop_back();
        takeSubKeys(*key);
    } // each key is freed here with no keys below it left
}

TRegValue* TRegKey::FindValue(const QString& name) {
    const auto it = valueIndex_.constFind(name.toCaseFolded());
    return it == valueIndex_.cend() ? nullptr : &values_[*it];
}

const TRegValue* TRegKey::FindValue(const QString& name) const {
    return const_cast<TRegKey*>(this)->FindValue(name);
}

TRegValue& TRegKey::SetValue(const QString& name, std::uint32_t type, const QByteArray& data) {
    QString folded = name.toCaseFolded();
    const auto it = valueIndex_.constFind(folded);
    if (it != valueIndex_.cend()) {
        TRegValue& value = values_[*it];
        value.Type = type;
        value.Data = data;
        return value;
    }
    valueIndex_.insert(std::move(folded), values_.size());
    values_.push_back(TRegValue{name, type, data});
    return values_.back();
}

bool TRegKey::DeleteValue(const QString& name) {
    const auto it = valueIndex_.find(name.toCaseFolded());
    if (it == valueIndex_.end()) return false;
    const std::size_t at = *it;
    valueIndex_.erase(it);
    values_.erase(values_.begin() + qsizetype(at));
    for (auto& index : valueIndex_)
        if (index > at) --index;
    return true;
}

TRegKey* TRegKey::FindSubKey(const QString& name) const {
    auto it = subKeys_.find(name.toCaseFolded());
    return it == subKeys_.end() ? nullptr : it->second.get();
}

TRegKey& TRegKey::AddSubKey(const QString& name, bool* added) {
    auto& slot = subKeys_[name.toCaseFolded()];
    if (added) *added = !slot;
    if (!slot) slot = std::make_unique<TRegKey>(name);
    return *slot;
}

std::vector<const TRegKey*> TRegKey::SubKeys() const {
    std::vector<const TRegKey*> keys;
    keys.reserve(subKeys_.size());
    for (const auto& [folded, key] : subKeys_)
        keys.push_back(key.get());
    return keys;
}

// --- THive ---------------------------------------------------------------

bool THive::IsValidName(const QString& name) {
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool THive::IsValidValueName(const QString& name) {
    return name.size() <= MaxValueNameLength && IsValidName(name);
}

THive::THive(QString rootName)
    : rootName_(std::move(rootName)), root_(std::make_unique<TRegKey>(rootName_)) {}

bool THive::SplitPath(const QString& path, QStringList* levels) {
    levels->clear();
    if (path.isEmpty()) return true;
    // Counted before splitting: a path of 100,000 levels is refused at once.
    if (path.count(QLatin1Char('\\')) >= MaxKeyDepth) return false;
    *levels = path.split(QLatin1Char('\\'));
    return std::all_of(levels->begin(), levels->end(), [](const QString& level) {
        return !level.isEmpty() && level.size() <= MaxKeyNameLength && IsValidName(level);
    });
}

TRegKey* THive::FindKey(const QStringList& levels) const {
    TRegKey* key = root_.get();
    for (const QString& level : levels) {
        key = key->FindSubKey(level);
        if (!key) return nullptr;
    }
    return key;
}

TRegKey& THive::CreateKey(const QStringList& levels, bool* created) {
    TRegKey* key = root_.get();
    bool any = false;
    for (const QString& level : levels) {
        bool added = false;
        key = &key->AddSubKey(level, &added);
        any = any || added;
    }
    if (created) *created = any;
    return *key;
}

QByteArray THive::ToText() const {
    QByteArray out = QByteArray(Header) + "\n\n";
    // The path of the key being written, cut back to its parent's as the
    // walk returns: keys are walked with a stack of our own, not by
    // recursion, so the depth of the tree does not matter.
    QByteArray path = rootName_.toUtf8();
    if (!root_->Values().empty()) AppendSection(out, path, *root_);
    struct TFrame {
        std::vector<const TRegKey*> subKeys;
        std::size_t next;
        qsizetype pathSize;
    };
    std::vector<TFrame> stack;
    stack.push_back({root_->SubKeys(), 0, path.size()});
    while (!stack.empty()) {
        TFrame& frame = stack.back();
        if (frame.next == frame.subKeys.size()) {
            stack.pop_back();
            continue;
        }
        const TRegKey* key = frame.subKeys[frame.next++];
        path.truncate(frame.pathSize);
        path += '\\';
        path += key->Name.toUtf8();
        AppendSection(out, path, *key);
        stack.push_back({key->SubKeys(), 0, path.size()}); // frame is not used again
    }
    return out;
}

std::optional<THive> THive::FromText(const QString& rootName, const QByteArray& text,
                                     QString* error) {
    QByteArrayView bytes(text);
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = decoder(bytes);
    if (decoder.hasError()) {
        *error = QCoreApplication::translate("THive", "it is not UTF-8 text");
        return std::nullopt;
    }
    if (std::any_of(all.begin(), all.end(), IsJunk)) {
        *error = QCoreApplication::translate("THive", "it holds binary data, not text");
        return std::nullopt;
    }
    TLines lines(all);
    QStringView line;
    if (!lines.Next(&line) || line != QLatin1String(Header)) {
        *error = QCoreApplication::translate("THive", "it does not begin with \"%1\"")
                     .arg(QLatin1String(Header));
        return std::nullopt;
    }

    THive hive(rootName);
    const qsizetype rootPathSize = rootName.toUtf8().size();
    // The length the text will have when written back, kept up to date as
    // keys and values are added, so that a text that would grow past the
    // limit is refused before its keys fill the memory.
    qsizetype textSize = qsizetype(std::strlen(Header)) + 2;
    TRegKey* current = nullptr;
    while (lines.Next(&line)) {
        const qsizetype lineNumber = lines.Number();
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) continue;
        auto fail = [&](const QString& what) {
            *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
            return std::nullopt;
        };
        const auto tooLarge = [&] {
            return fail(QCoreApplication::translate(
                            "THive", "written back, the settings would be longer than %1 bytes")
                            .arg(MaxTextSize));
        };
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.endsWith(QLatin1Char(']'))) return fail(QStringLiteral("\"]\" missing"));
            const QStringView path = trimmed.mid(1, trimmed.size() - 2);
            if (path.startsWith(QLatin1Char('-')))
                return fail(QCoreApplication::translate("THive", "deleting keys is not supported"));
            const qsizetype slash = path.indexOf(QLatin1Char('\\'));
            const QStringView root = slash < 0 ? path : path.left(slash);
            if (root.compare(rootName, Qt::CaseInsensitive) != 0)
                return fail(
                    QCoreApplication::translate("THive", "the key is not under %1").arg(rootName));
            QStringList levels;
            if (!SplitPath(slash < 0 ? QString() : path.mid(slash + 1).toString(), &levels) ||
                (slash >= 0 && levels.isEmpty()))
                return fail(QCoreApplication::translate("THive", "the key path is not valid"));
            current = hive.root_.get();
            qsizetype pathSize = rootPathSize;
            for (const QString& level : levels) {
                bool added = false;
                current = &current->AddSubKey(level, &added);
                pathSize += 1 + current->Name.toUtf8().size();
                if (added) textSize += pathSize + SectionFrameSize;
            }
            if (textSize > MaxTextSize) return tooLarge();
            continue;
        }
        if (!current)
            return fail(QCoreApplication::translate("THive", "a value comes before any key"));
        // Long hex data continues on the next line after a trailing
        // backslash. Each line is trimmed once as it is added, so that a
        // value over many lines is read in linear time.
        QString joined;
        QStringView value = trimmed;
        while (value.endsWith(QLatin1Char('\\')) && !lines.AtEnd()) {
            if (value.data() != joined.constData()) joined = value.toString();
            joined.chop(1);
            QStringView next;
            lines.Next(&next);
            joined += next.trimmed();
            ChopTrailingSpace(joined);
            value = joined;
        }
        TRegValue parsed;
        QString why;
        if (!ParseValueLine(value, lineNumber, &parsed, &why)) {
            *error = why;
            return std::nullopt;
        }
        if (current == hive.root_.get() && current->Values().empty())
            textSize += rootPathSize + SectionFrameSize;
        if (const TRegValue* old = current->FindValue(parsed.Name))
            textSize -= ValueLineSize(*old); // replaced: its line goes
        textSize += ValueLineSize(current->SetValue(parsed.Name, parsed.Type, parsed.Data));
        if (textSize > MaxTextSize) return tooLarge();
    }
    return hive;
}

#include "platform/registry/RegistryHive.h"

#include <QStringDecoder>
#include <algorithm>

const char* const THive::Header = "Windows Registry Editor Version 5.00";

namespace {

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Control characters other than tab, line feed and carriage return never
// appear in the text form; a file holding them is not a hive.
bool IsJunk(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7f;
}

// --- writing -------------------------------------------------------------

QString Quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

QString HexBytes(const QByteArray& data) {
    static const char digits[] = "0123456789abcdef";
    QString out(data.isEmpty() ? 0 : data.size() * 3 - 1, QLatin1Char(','));
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[3 * i] = QLatin1Char(digits[b >> 4]);
        out[3 * i + 1] = QLatin1Char(digits[b & 15]);
    }
    return out;
}

// The text of a string value's data, when the quoted form shows it exactly.
std::optional<QString> QuotableText(const QByteArray& data) {
    if (data.contains('\0') || data.contains('\n') || data.contains('\r')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(data);
    if (decoder.hasError() || text.toUtf8() != data ||
        std::any_of(text.begin(), text.end(), IsJunk))
        return std::nullopt;
    return text;
}

QString DataText(const TRegValue& value) {
    switch (value.Type) {
    case REG_SZ:
        if (auto text = QuotableText(value.Data)) return Quoted(*text);
        break;
    case REG_DWORD:
        if (value.Data.size() == 4) {
            const auto* b = reinterpret_cast<const unsigned char*>(value.Data.constData());
            const std::uint32_t v = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
            return QString::asprintf("dword:%08x", v);
        }
        break;
    case REG_BINARY:
        return QStringLiteral("hex:") + HexBytes(value.Data);
    default:
        break;
    }
    return QString::asprintf("hex(%x):", value.Type) + HexBytes(value.Data);
}

void WriteKey(const TRegKey& key, const QString& path, bool writeSection, QString& out) {
    if (writeSection) {
        out += QLatin1Char('[') + path + QStringLiteral("]\n");
        for (const TRegValue& value : key.Values) {
            out += value.Name.isEmpty() ? QStringLiteral("@") : Quoted(value.Name);
            out += QLatin1Char('=') + DataText(value) + QLatin1Char('\n');
        }
        out += QLatin1Char('\n');
    }
    for (const TRegKey* sub : key.SubKeys())
        WriteKey(*sub, path + QLatin1Char('\\') + sub->Name, true, out);
}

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
    TLineParser(const QString& line, int lineNumber) : s_(line), line_(lineNumber) {}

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
        if (!Take(QLatin1StringView("\""))) return Fail(QStringLiteral("quotation mark expected"));
        out->clear();
        while (!AtEnd()) {
            QChar c = s_[pos_++];
            if (c == QLatin1Char('"')) return true;
            if (c == QLatin1Char('\\')) {
                if (AtEnd()) break;
                c = s_[pos_++];
                if (c != QLatin1Char('\\') && c != QLatin1Char('"'))
                    return Fail(QStringLiteral("unknown escape \\%1").arg(c));
            }
            *out += c;
        }
        return Fail(QStringLiteral("closing quotation mark missing"));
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
        if (digits < minDigits) return Fail(QStringLiteral("hexadecimal digits expected"));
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
            if (!Take(QLatin1StringView(","))) return Fail(QStringLiteral("comma expected"));
        }
    }
    bool End() {
        SkipSpaces();
        return AtEnd() || Fail(QStringLiteral("unexpected text after the value"));
    }

private:
    const QString& s_;
    int line_;
    qsizetype pos_ = 0;
};

bool ParseValueLine(const QString& line, int lineNumber, TRegKey& key, QString* error) {
    TLineParser p(line, lineNumber);
    QString name;
    if (!p.Take(QLatin1StringView("@")) && !p.Quoted(&name)) {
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
    key.SetValue(name, type, data);
    return true;
}

} // namespace

// --- TRegKey -------------------------------------------------------------

TRegValue* TRegKey::FindValue(const QString& name) {
    auto it = std::find_if(Values.begin(), Values.end(),
                           [&](const TRegValue& v) { return SameName(v.Name, name); });
    return it == Values.end() ? nullptr : &*it;
}

const TRegValue* TRegKey::FindValue(const QString& name) const {
    return const_cast<TRegKey*>(this)->FindValue(name);
}

void TRegKey::SetValue(const QString& name, std::uint32_t type, const QByteArray& data) {
    if (TRegValue* value = FindValue(name)) {
        value->Type = type;
        value->Data = data;
    } else {
        Values.push_back(TRegValue{name, type, data});
    }
}

bool TRegKey::DeleteValue(const QString& name) {
    auto it = std::find_if(Values.begin(), Values.end(),
                           [&](const TRegValue& v) { return SameName(v.Name, name); });
    if (it == Values.end()) return false;
    Values.erase(it);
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

THive::THive(QString rootName)
    : rootName_(std::move(rootName)), root_(std::make_unique<TRegKey>(rootName_)) {}

bool THive::SplitPath(const QString& path, QStringList* levels) {
    levels->clear();
    if (path.isEmpty()) return true;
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
    QString out = QLatin1String(Header) + QStringLiteral("\n\n");
    WriteKey(*root_, rootName_, !root_->Values.empty(), out);
    return out.toUtf8();
}

std::optional<THive> THive::FromText(const QString& rootName, const QByteArray& text,
                                     QString* error) {
    QByteArray bytes = text;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString all = decoder(bytes);
    if (decoder.hasError()) {
        *error = QStringLiteral("it is not UTF-8 text");
        return std::nullopt;
    }
    if (std::any_of(all.begin(), all.end(), IsJunk)) {
        *error = QStringLiteral("it holds binary data, not text");
        return std::nullopt;
    }
    QStringList lines = all.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (lines.isEmpty() || lines.first() != QLatin1String(Header)) {
        *error = QStringLiteral("it does not begin with \"%1\"").arg(QLatin1String(Header));
        return std::nullopt;
    }

    THive hive(rootName);
    TRegKey* current = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        QString line = lines[i];
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) continue;
        auto fail = [&](const QString& what) {
            *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
            return std::nullopt;
        };
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.endsWith(QLatin1Char(']'))) return fail(QStringLiteral("\"]\" missing"));
            const QString path = trimmed.mid(1, trimmed.size() - 2);
            if (path.startsWith(QLatin1Char('-')))
                return fail(QStringLiteral("deleting keys is not supported"));
            const qsizetype slash = path.indexOf(QLatin1Char('\\'));
            const QString root = slash < 0 ? path : path.left(slash);
            if (!SameName(root, rootName))
                return fail(QStringLiteral("the key is not under %1").arg(rootName));
            QStringList levels;
            if (!SplitPath(slash < 0 ? QString() : path.mid(slash + 1), &levels) ||
                (slash >= 0 && levels.isEmpty()))
                return fail(QStringLiteral("the key path is not valid"));
            current = &hive.CreateKey(levels);
            continue;
        }
        if (!current) return fail(QStringLiteral("a value comes before any key"));
        // Long hex data continues on the next line after a trailing backslash.
        while (line.trimmed().endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
            line = line.trimmed();
            line.chop(1);
            line += lines[++i].trimmed();
        }
        QString why;
        if (!ParseValueLine(line.trimmed(), lineNumber, *current, &why)) {
            *error = why;
            return std::nullopt;
        }
    }
    return hive;
}

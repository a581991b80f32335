#include "platform/runtime/FormatDateTime.h"

#include "platform/runtime/Text.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The formatter

constexpr char16_t ToLowerAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c + 32 : c;
}
constexpr bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Nested formats (ddddd, t, c inside a locale format) expand to this depth and
// no deeper, so a locale format that names itself cannot recurse without end.
constexpr int MaxNesting = 2;

// Collects the result in a fixed buffer: formatting allocates once, for the
// returned string. Past the buffer's end appends are dropped; 2 x 256 UTF-16
// units always hold the first 256 characters.
class TResult {
public:
    static constexpr int Capacity = 2 * MaxFormatResultLength;

    bool Full() const { return size_ >= Capacity; }
    void Append(char16_t c) {
        if (size_ < Capacity) buf_[size_++] = c;
    }
    void Append(const QChar* s, qsizetype n) {
        const qsizetype room = Capacity - size_;
        if (n > room) n = room;
        for (qsizetype i = 0; i < n; ++i)
            buf_[size_ + i] = s[i].unicode();
        size_ += static_cast<int>(n);
    }
    void Append(const QString& s) { Append(s.constData(), s.size()); }
    // A number 0..9999 with at least `digits` digits.
    void AppendNumber(int value, int digits) {
        char16_t tmp[8];
        int n = 0;
        do {
            tmp[n++] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value > 0 && n < 8);
        while (n < digits)
            tmp[n++] = u'0';
        while (n > 0)
            Append(tmp[--n]);
    }
    int Size() const { return size_; }
    // Appends again what the result holds from `from` for `n` units.
    void Repeat(int from, int n) {
        n = std::min(n, Capacity - size_);
        std::copy_n(buf_ + from, n, buf_ + size_); // never overlaps: from + n <= the old size
        size_ += n;
    }
    QString Take() const {
        const QStringView text(buf_, size_);
        return text.left(UnitsOfFirstCharacters(text, MaxFormatResultLength)).toString();
    }

private:
    char16_t buf_[Capacity];
    int size_ = 0;
};

class TFormatter {
public:
    TFormatter(TDateTime value, const TFormatSettings& settings) : settings_(settings) {
        DecodeDateTime(value, date_, time_);
        dayOfWeek_ = DayOfWeek(value);
    }

    void Format(const QString& format, int level) {
        const QChar* p = format.constData();
        const QChar* const end = p + format.size();
        char16_t lastLetter = 0; // the last unquoted letter, in lower case
        while (p < end && !out_.Full()) {
            const char16_t c = p->unicode();
            if (c == u'\'' || c == u'"') {
                const QChar* close = p + 1;
                while (close < end && close->unicode() != c)
                    ++close;
                out_.Append(p + 1, close - (p + 1));
                p = close < end ? close + 1 : end;
                continue;
            }
            if (!IsAsciiLetter(c)) {
                if (c == u'/')
                    out_.Append(settings_.DateSeparator);
                else if (c == u':')
                    out_.Append(settings_.TimeSeparator);
                else
                    out_.Append(c);
                ++p;
                continue;
            }
            const char16_t code = ToLowerAscii(c);
            if (code == u'a') {
                p += AmPm(p, end);
                lastLetter = ToLowerAscii(p[-1].unicode());
                continue;
            }
            int run = 1;
            while (p + run < end && p[run].unicode() == c)
                ++run;
            Code(code, run, lastLetter, p + run, end, p, level);
            lastLetter = code;
            p += run;
        }
    }

    QString Take() const { return out_.Take(); }

private:
    bool Afternoon() const { return time_.Hour >= 12; }

    static bool StartsWith(const QChar* p, const QChar* end, const char* word) {
        for (; *word; ++word, ++p)
            if (p >= end || ToLowerAscii(p->unicode()) != static_cast<char16_t>(*word))
                return false;
        return true;
    }

    // am/pm, a/p, ampm or a lone a, at p; returns the characters used.
    int AmPm(const QChar* p, const QChar* end) {
        if (StartsWith(p, end, "am/pm")) {
            out_.Append(Afternoon() ? p + 3 : p, 2);
            return 5;
        }
        if (StartsWith(p, end, "a/p")) {
            out_.Append(Afternoon() ? p[2].unicode() : p[0].unicode());
            return 3;
        }
        if (StartsWith(p, end, "ampm")) {
            out_.Append(Afternoon() ? settings_.TimePMString : settings_.TimeAMString);
            return 4;
        }
        out_.Append(p->unicode());
        return 1;
    }

    // Whether an unquoted a or A comes after an hour code before the next h.
    static bool TwelveHour(const QChar* p, const QChar* end) {
        for (; p < end; ++p) {
            const char16_t c = p->unicode();
            if (c == u'\'' || c == u'"') {
                ++p;
                while (p < end && p->unicode() != c)
                    ++p;
                if (p == end) return false;
            } else if (c == u'a' || c == u'A') {
                return true;
            } else if (c == u'h' || c == u'H') {
                return false;
            }
        }
        return false;
    }

    // The four locale formats a code may name.
    enum TNested { ShortDate, LongDate, ShortTime, LongTime, NestedCount };

    const QString& NestedFormat(TNested which) const {
        switch (which) {
        case ShortDate:
            return settings_.ShortDateFormat;
        case LongDate:
            return settings_.LongDateFormat;
        case ShortTime:
            return settings_.ShortTimeFormat;
        default:
            return settings_.LongTimeFormat;
        }
    }

    // A locale format is expanded once per level; later uses at that level
    // copy what it gave. A locale format naming t and T hundreds of times
    // ("tT" x 200 as its own time format) was expanded once per use at
    // every level, in time cubic in its length.
    void Nested(TNested which, int level) {
        if (level >= MaxNesting) return;
        TExpansion& done = expanded_[level][which];
        if (done.known) {
            out_.Repeat(done.from, done.size);
            return;
        }
        done.from = out_.Size();
        Format(NestedFormat(which), level + 1);
        done.size = out_.Size() - done.from;
        done.known = true;
    }

    void Code(char16_t code, int run, char16_t lastLetter, const QChar* after, const QChar* end,
              const QChar* start, int level) {
        switch (code) {
        case u'y':
            if (run <= 2)
                out_.AppendNumber(date_.Year % 100, 2);
            else
                out_.AppendNumber(date_.Year, 4);
            return;
        case u'm':
            if (run <= 2 && lastLetter == u'h')
                out_.AppendNumber(time_.Min, run);
            else if (run <= 2)
                out_.AppendNumber(date_.Month, run);
            else if (date_.Month >= 1)
                out_.Append(run == 3 ? settings_.ShortMonthNames[date_.Month - 1]
                                     : settings_.LongMonthNames[date_.Month - 1]);
            return;
        case u'd':
            if (run <= 2)
                out_.AppendNumber(date_.Day, run);
            else if (run <= 4) {
                if (dayOfWeek_ >= 1)
                    out_.Append(run == 3 ? settings_.ShortDayNames[dayOfWeek_ - 1]
                                         : settings_.LongDayNames[dayOfWeek_ - 1]);
            } else
                Nested(run == 5 ? ShortDate : LongDate, level);
            return;
        case u'h': {
            int hour = time_.Hour;
            if (TwelveHour(after, end)) {
                hour %= 12;
                if (hour == 0) hour = 12;
            }
            out_.AppendNumber(hour, run == 1 ? 1 : 2);
            return;
        }
        case u'n':
            out_.AppendNumber(time_.Min, run == 1 ? 1 : 2);
            return;
        case u's':
            out_.AppendNumber(time_.Sec, run == 1 ? 1 : 2);
            return;
        case u't':
            Nested(run == 1 ? ShortTime : LongTime, level);
            return;
        case u'c':
            Nested(ShortDate, level);
            if (level < MaxNesting && (time_.Hour != 0 || time_.Min != 0 || time_.Sec != 0)) {
                out_.Append(u' ');
                Nested(LongTime, level);
            }
            return;
        default: // a letter that is no code stands for itself
            out_.Append(start, run);
            return;
        }
    }

    const TFormatSettings& settings_;
    TDateParts date_;
    TTimeParts time_;
    int dayOfWeek_ = 0;
    TResult out_;
    // Where in the result a locale format's expansion at a level was put
    // first (cut short if the result filled up meanwhile).
    struct TExpansion {
        bool known = false;
        int from = 0;
        int size = 0;
    };
    TExpansion expanded_[MaxNesting][NestedCount];
};

// ---------------------------------------------------------------------------
// Locale data

const char* const EnglishShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const EnglishLongMonths[12] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
const char* const EnglishShortDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const EnglishLongDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};

// Directional and other invisible format marks (U+200E, U+200F, U+061C ...).
bool IsInvisibleMark(QChar ch) {
    return ch.category() == QChar::Other_Format;
}

// A Qt format read as fields (a run of one code letter) and the literal text
// between them, quotes resolved.
struct TQtPiece {
    char16_t letter = 0; // 0 for literal text
    qsizetype run = 0;
    QString text;
};

bool IsQtField(char16_t c) {
    switch (c) {
    case u'd':
    case u'M':
    case u'y':
    case u'h':
    case u'H':
    case u'm':
    case u's':
    case u'z':
    case u't':
    case u'A':
    case u'a':
    case u'B':
    case u'b':
        return true;
    default:
        return false;
    }
}

bool IsDayPeriod(char16_t c) {
    return c == u'A' || c == u'a' || c == u'B' || c == u'b';
}

std::vector<TQtPiece> ReadQtFormat(const QString& qtFormat) {
    std::vector<TQtPiece> pieces;
    const auto literal = [&](QChar ch) {
        if (pieces.empty() || pieces.back().letter != 0) pieces.push_back({});
        pieces.back().text += ch;
    };
    const qsizetype n = qtFormat.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = qtFormat[i];
        if (ch == u'\'') {
            // Quoted literal text; '' stands for one quote, inside or outside.
            if (i + 1 < n && qtFormat[i + 1] == u'\'') {
                literal(ch);
                i += 2;
                continue;
            }
            for (++i; i < n; ++i) {
                if (qtFormat[i] == u'\'') {
                    if (i + 1 < n && qtFormat[i + 1] == u'\'') {
                        literal(ch);
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal(qtFormat[i]);
            }
            continue;
        }
        if (!IsQtField(ch.unicode())) {
            literal(ch);
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && qtFormat[i + run] == ch)
            ++run;
        // AP and ap (and the mixed forms) are one designator field.
        if ((ch == u'A' || ch == u'a') && run == 1 && i + 1 < n &&
            ToLowerAscii(qtFormat[i + 1].unicode()) == u'p')
            run = 2;
        pieces.push_back({ch.unicode(), run, {}});
        i += run;
    }
    return pieces;
}

bool IsOpeningBracket(QChar c) {
    return c == u'(' || c == u'[' || c == u'{' || c == u'\uFF08';
}
QChar ClosingBracket(QChar c) {
    switch (c.unicode()) {
    case u'(':
        return u')';
    case u'[':
        return u']';
    case u'{':
        return u'}';
    default:
        return u'\uFF09';
    }
}
bool IsComma(QChar c) {
    return c == u',' || c == u'\u060C' || c == u'\uFF0C' || c == u'\u2E41';
}
void ChopSpace(QString& s) {
    while (!s.isEmpty() && (s.back().isSpace() || IsInvisibleMark(s.back())))
        s.chop(1);
}
void DropLeadingSpace(QString& s) {
    qsizetype k = 0;
    while (k < s.size() && (s[k].isSpace() || IsInvisibleMark(s[k])))
        ++k;
    s.remove(0, k);
}

// The time zone has no code: it goes with the text that belongs to it alone,
// the brackets around it, a comma before it and the white space on its sides.
void DropTimeZones(std::vector<TQtPiece>& pieces) {
    for (std::size_t i = 0; i < pieces.size();) {
        if (pieces[i].letter != u't') {
            ++i;
            continue;
        }
        TQtPiece* before = i > 0 ? &pieces[i - 1] : nullptr;
        TQtPiece* after =
            i + 1 < pieces.size() && pieces[i + 1].letter == 0 ? &pieces[i + 1] : nullptr;
        const bool fieldBefore = i >= 2 || (i == 1 && pieces[0].letter != 0);
        const bool fieldAfter = i + 2 < pieces.size() || (i + 1 < pieces.size() && !after);
        const auto hasSpace = [](const TQtPiece* p) {
            return p && std::any_of(p->text.begin(), p->text.end(),
                                    [](QChar ch) { return ch.isSpace(); });
        };
        const bool spaced = hasSpace(before) || hasSpace(after);
        QChar closing;
        if (before) {
            ChopSpace(before->text);
            if (!before->text.isEmpty() && IsOpeningBracket(before->text.back())) {
                closing = ClosingBracket(before->text.back());
                before->text.chop(1);
                ChopSpace(before->text);
            }
            if (!before->text.isEmpty() && IsComma(before->text.back()) && !fieldAfter) {
                before->text.chop(1);
                ChopSpace(before->text);
            }
        }
        if (after) {
            DropLeadingSpace(after->text);
            if (!closing.isNull() && after->text.startsWith(closing)) {
                after->text.remove(0, 1);
                DropLeadingSpace(after->text);
            }
            if (!fieldBefore && !after->text.isEmpty() && IsComma(after->text.front())) {
                after->text.remove(0, 1);
                DropLeadingSpace(after->text);
            }
        }
        // Between two fields the zone leaves one space where it had space.
        if (fieldBefore && fieldAfter && spaced) {
            if (before && before->text.isEmpty() && after && after->text.isEmpty())
                before->text = QStringLiteral(" ");
        }
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        // Literal pieces left empty, or now side by side, are merged away.
        for (std::size_t k = 0; k + 1 < pieces.size();) {
            if (pieces[k].letter == 0 && pieces[k + 1].letter == 0) {
                pieces[k].text += pieces[k + 1].text;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k + 1));
            } else {
                ++k;
            }
        }
        std::erase_if(pieces, [](const TQtPiece& p) { return p.letter == 0 && p.text.isEmpty(); });
    }
}

// The formatter's hour is 12-hour only when a designator follows it. A locale
// that writes its day period before the hour ("AP h:mm", "APh:mm") cannot be
// said that way, so such a format becomes the 24-hour form of the same fields:
// the designator goes, with the text that ties it to the hour.
void DropLeadingDayPeriod(std::vector<TQtPiece>& pieces) {
    std::size_t period = pieces.size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const char16_t c = pieces[i].letter;
        if (c == u'h' || c == u'H') break;
        if (IsDayPeriod(c)) {
            period = i;
            break;
        }
    }
    if (period == pieces.size()) return;
    std::size_t hour = period + 1;
    while (hour < pieces.size() && pieces[hour].letter == 0)
        ++hour;
    if (hour == pieces.size() || (pieces[hour].letter != u'h' && pieces[hour].letter != u'H'))
        return;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(period),
                 pieces.begin() + static_cast<std::ptrdiff_t>(hour));
    // White space that led to the designator now leads to the hour.
    if (period > 0 && pieces[period - 1].letter == 0) {
        QString& text = pieces[period - 1].text;
        const bool hadSpace = !text.isEmpty() && text.back().isSpace();
        ChopSpace(text);
        if (hadSpace && (period > 1 || !text.isEmpty())) text += u' ';
        if (text.isEmpty()) pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(period - 1));
    }
}

// The date or time separator of a locale format: the first visible character
// between a field of `letters` and the next field. Invisible format marks and
// white space are never a separator. Empty when there is none.
QString SeparatorOf(const std::vector<TQtPiece>& pieces, const char16_t* letters) {
    const auto isOneOf = [&](char16_t c) {
        for (const char16_t* l = letters; *l; ++l)
            if (*l == c) return true;
        return false;
    };
    for (std::size_t i = 0; i + 2 < pieces.size(); ++i) {
        if (!isOneOf(pieces[i].letter) || pieces[i + 1].letter != 0 ||
            !isOneOf(pieces[i + 2].letter))
            continue;
        // A letter between fields is a word ("13 h 05"), not a separator.
        for (QChar ch : pieces[i + 1].text)
            if (!ch.isSpace() && !IsInvisibleMark(ch) && !ch.isLetterOrNumber()) return QString(ch);
    }
    return {};
}

// Writes a Qt format in FormatDateTime's codes. Literal characters that would
// read as codes, quotes or separators are quoted, a run of them in one quote;
// so are invisible format marks, which stay where the locale puts them.
class TQtFormatWriter {
public:
    TQtFormatWriter(const QString& dateSeparator, const QString& timeSeparator)
        : slashIsSeparator_(dateSeparator == QStringLiteral("/")),
          colonIsSeparator_(timeSeparator == QStringLiteral(":")) {}

    void Literal(QChar ch) {
        const char16_t c = ch.unicode();
        const bool plain = !IsAsciiLetter(c) && c != u'\'' && c != u'"' && !IsInvisibleMark(ch) &&
                           (c != u'/' || slashIsSeparator_) && (c != u':' || colonIsSeparator_);
        if (plain) {
            Flush();
            out_ += ch;
        } else if (c == u'"') {
            Flush();
            out_ += QStringLiteral("'\"'");
        } else {
            quoted_ += ch;
        }
    }
    void Code(const QString& code) {
        Flush();
        out_ += code;
    }
    // Drops the white space written last: it led to a field that has no code.
    void DropTrailingSpace() {
        Flush();
        while (!out_.isEmpty() && out_.back().isSpace())
            out_.chop(1);
    }
    QString Take() {
        Flush();
        return out_.trimmed();
    }

private:
    void Flush() {
        if (quoted_.isEmpty()) return;
        out_ += u'"' + quoted_ + u'"';
        quoted_.clear();
    }

    bool slashIsSeparator_;
    bool colonIsSeparator_;
    QString out_;
    QString quoted_;
};

QString WriteQtPieces(const std::vector<TQtPiece>& pieces, const QString& dateSeparator,
                      const QString& timeSeparator) {
    TQtFormatWriter out(dateSeparator, timeSeparator);
    for (const TQtPiece& piece : pieces) {
        const qsizetype run = piece.run;
        const auto pick = [&](const char* shortCode, const char* longCode, qsizetype limit) {
            out.Code(QLatin1String(run <= limit ? shortCode : longCode));
        };
        switch (piece.letter) {
        case 0:
            for (QChar ch : piece.text)
                out.Literal(ch);
            break;
        case u'd':
            out.Code(QString(std::min<qsizetype>(run, 4), u'd'));
            break;
        case u'M':
            out.Code(QString(std::min<qsizetype>(run, 4), u'm'));
            break;
        case u'y':
            pick("yy", "yyyy", 2);
            break;
        case u'h':
        case u'H':
            pick("h", "hh", 1);
            break;
        case u'm':
            pick("n", "nn", 1);
            break;
        case u's':
            pick("s", "ss", 1);
            break;
        case u'A':
        case u'a':
        case u'B':
        case u'b':
            // AP, ap, A and a, and the day period B: the locale's designator.
            out.Code(QStringLiteral("ampm"));
            break;
        default:
            // Milliseconds (and a time zone left over) have no code.
            out.DropTrailingSpace();
            break;
        }
    }
    return out.Take();
}

} // namespace

QString FormatFromQtFormat(const QString& qtFormat, const QString& dateSeparator,
                           const QString& timeSeparator) {
    std::vector<TQtPiece> pieces = ReadQtFormat(qtFormat);
    DropTimeZones(pieces);
    DropLeadingDayPeriod(pieces);
    return WriteQtPieces(pieces, dateSeparator, timeSeparator);
}

TFormatSettings TFormatSettings::English() {
    TFormatSettings s;
    for (int i = 0; i < 12; ++i) {
        s.ShortMonthNames[i] = QLatin1String(EnglishShortMonths[i]);
        s.LongMonthNames[i] = QLatin1String(EnglishLongMonths[i]);
    }
    for (int i = 0; i < 7; ++i) {
        s.ShortDayNames[i] = QLatin1String(EnglishShortDays[i]);
        s.LongDayNames[i] = QLatin1String(EnglishLongDays[i]);
    }
    s.DateSeparator = QStringLiteral("/");
    s.TimeSeparator = QStringLiteral(":");
    s.ShortDateFormat = QStringLiteral("m/d/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    s.ShortTimeFormat = QStringLiteral("h:nn ampm");
    s.LongTimeFormat = QStringLiteral("h:nn:ss ampm");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    return s;
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale) {
    TFormatSettings s = English();
    if (locale.language() == QLocale::C) return s;

    const auto keep = [](QString& field, const QString& value) {
        if (!value.isEmpty()) field = value;
    };
    // Stand-alone names: a name is shown on its own (the calendar's title and
    // weekday row, the tray's tooltip) as often as inside a date, and the
    // names a date uses may carry a preposition or a case ending ("de març",
    // "марта", "tiistaina") that is wrong anywhere else.
    for (int i = 0; i < 12; ++i) {
        keep(s.ShortMonthNames[i], locale.standaloneMonthName(i + 1, QLocale::ShortFormat));
        keep(s.LongMonthNames[i], locale.standaloneMonthName(i + 1, QLocale::LongFormat));
    }
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i; // Qt counts Monday 1 .. Sunday 7
        keep(s.ShortDayNames[i], locale.standaloneDayName(qtDay, QLocale::ShortFormat));
        keep(s.LongDayNames[i], locale.standaloneDayName(qtDay, QLocale::LongFormat));
    }
    const std::vector<TQtPiece> shortDate = ReadQtFormat(locale.dateFormat(QLocale::ShortFormat));
    const std::vector<TQtPiece> shortTime = ReadQtFormat(locale.timeFormat(QLocale::ShortFormat));
    keep(s.DateSeparator, SeparatorOf(shortDate, u"dMy"));
    keep(s.TimeSeparator, SeparatorOf(shortTime, u"hHms"));
    const auto convert = [&](const QString& qtFormat) {
        return FormatFromQtFormat(qtFormat, s.DateSeparator, s.TimeSeparator);
    };
    keep(s.ShortDateFormat, convert(locale.dateFormat(QLocale::ShortFormat)));
    keep(s.LongDateFormat, convert(locale.dateFormat(QLocale::LongFormat)));
    keep(s.ShortTimeFormat, convert(locale.timeFormat(QLocale::ShortFormat)));
    keep(s.LongTimeFormat, convert(locale.timeFormat(QLocale::LongFormat)));
    keep(s.TimeAMString, locale.amText());
    keep(s.TimePMString, locale.pmText());
    return s;
}

const TFormatSettings& SystemFormatSettings() {
    static const TFormatSettings settings = TFormatSettings::FromLocale(QLocale::system());
    return settings;
}

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings) {
    TFormatter formatter(value, settings);
    formatter.Format(format.isEmpty() ? QStringLiteral("c") : format, 0);
    return formatter.Take();
}

QString FormatDateTime(const QString& format, TDateTime value) {
    return FormatDateTime(format, value, SystemFormatSettings());
}

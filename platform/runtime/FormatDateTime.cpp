#include "platform/runtime/FormatDateTime.h"

#include "platform/runtime/Text.h"

#include <QLocale>
#include <array>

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

    void Nested(const QString& format, int level) {
        if (level < MaxNesting) Format(format, level + 1);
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
                Nested(run == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, level);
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
            Nested(run == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, level);
            return;
        case u'c':
            Nested(settings_.ShortDateFormat, level);
            if (level < MaxNesting && (time_.Hour != 0 || time_.Min != 0 || time_.Sec != 0)) {
                out_.Append(u' ');
                Nested(settings_.LongTimeFormat, level);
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

// The first separator character after a run of one of `letters` in a Qt
// format: "." in "dd.MM.yy", ":" in "HH:mm". Empty when there is none.
QString SeparatorAfter(const QString& qtFormat, const QString& letters) {
    bool afterCode = false;
    bool quoted = false;
    for (QChar ch : qtFormat) {
        if (ch == u'\'') {
            quoted = !quoted;
            afterCode = false;
        } else if (quoted) {
            continue;
        } else if (IsAsciiLetter(ch.unicode())) {
            afterCode = afterCode || letters.contains(ch);
        } else if (afterCode && !ch.isSpace()) {
            return QString(ch);
        }
    }
    return {};
}

// Writes a Qt format in FormatDateTime's codes. Literal characters that would
// read as codes, quotes or separators are quoted, a run of them in one quote.
class TQtFormatWriter {
public:
    TQtFormatWriter(const QString& dateSeparator, const QString& timeSeparator)
        : slashIsSeparator_(dateSeparator == QStringLiteral("/")),
          colonIsSeparator_(timeSeparator == QStringLiteral(":")) {}

    void Literal(QChar ch) {
        const char16_t c = ch.unicode();
        const bool plain = !IsAsciiLetter(c) && c != u'\'' && c != u'"' &&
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

} // namespace

QString FormatFromQtFormat(const QString& qtFormat, const QString& dateSeparator,
                           const QString& timeSeparator) {
    TQtFormatWriter out(dateSeparator, timeSeparator);
    const qsizetype n = qtFormat.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = qtFormat[i];
        if (ch == u'\'') {
            // Quoted literal text; '' stands for one quote, inside or outside.
            if (i + 1 < n && qtFormat[i + 1] == u'\'') {
                out.Literal(ch);
                i += 2;
                continue;
            }
            for (++i; i < n; ++i) {
                if (qtFormat[i] == u'\'') {
                    if (i + 1 < n && qtFormat[i + 1] == u'\'') {
                        out.Literal(ch);
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                out.Literal(qtFormat[i]);
            }
            continue;
        }
        if (!IsAsciiLetter(ch.unicode())) {
            out.Literal(ch);
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && qtFormat[i + run] == ch)
            ++run;
        const auto pick = [&](const char* shortCode, const char* longCode, qsizetype limit) {
            out.Code(QLatin1String(run <= limit ? shortCode : longCode));
        };
        switch (ch.unicode()) {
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
            // AP, ap, A and a: the locale's designator.
            if (run == 1 && i + 1 < n && ToLowerAscii(qtFormat[i + 1].unicode()) == u'p') ++run;
            out.Code(QStringLiteral("ampm"));
            break;
        case u'z':
        case u't':
            // Milliseconds and the time zone have no code.
            out.DropTrailingSpace();
            break;
        default:
            for (qsizetype k = 0; k < run; ++k)
                out.Literal(ch);
            break;
        }
        i += run;
    }
    return out.Take();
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
    for (int i = 0; i < 12; ++i) {
        keep(s.ShortMonthNames[i], locale.monthName(i + 1, QLocale::ShortFormat));
        keep(s.LongMonthNames[i], locale.monthName(i + 1, QLocale::LongFormat));
    }
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i; // Qt counts Monday 1 .. Sunday 7
        keep(s.ShortDayNames[i], locale.dayName(qtDay, QLocale::ShortFormat));
        keep(s.LongDayNames[i], locale.dayName(qtDay, QLocale::LongFormat));
    }
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString longDate = locale.dateFormat(QLocale::LongFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    const QString longTime = locale.timeFormat(QLocale::LongFormat);
    keep(s.DateSeparator, SeparatorAfter(shortDate, QStringLiteral("dMy")));
    keep(s.TimeSeparator, SeparatorAfter(shortTime, QStringLiteral("hH")));
    keep(s.ShortDateFormat, FormatFromQtFormat(shortDate, s.DateSeparator, s.TimeSeparator));
    keep(s.LongDateFormat, FormatFromQtFormat(longDate, s.DateSeparator, s.TimeSeparator));
    keep(s.ShortTimeFormat, FormatFromQtFormat(shortTime, s.DateSeparator, s.TimeSeparator));
    keep(s.LongTimeFormat, FormatFromQtFormat(longTime, s.DateSeparator, s.TimeSeparator));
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

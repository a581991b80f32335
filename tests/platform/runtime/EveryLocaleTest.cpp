// Every locale Qt knows: the formats converted from its CLDR data, rendered by
// FormatDateTime, against QLocale's own rendering of the same date-time.
//
// QLocale's text is first brought to what the conversion means to give (the
// normalisations):
//  - names are the stand-alone month and day names;
//  - a day period written before the hour goes, with the text that ties it to
//    the hour, and the hour is the 24-hour one;
//  - the time zone goes with its brackets, a comma before it and the white
//    space around it.
// Any other difference fails and names the locale, unless it is one of the
// accepted differences, each with its reason:
//  - digits: the formatter writes ASCII digits only, where Qt writes the
//    locale's own (Arabic-Indic, Devanagari, Chakma, Adlam ...); Qt's digits
//    are read as ASCII;
//  - the designator: Qt upper-cases it for its "AP" field ("1:05 PM" for
//    en_AU, whose own text is "pm"); the formatter writes the locale's own
//    text, so Qt's upper-cased text is read as the locale's;
//  - the locales in AcceptedDifferences below (C, zh_TW).
// An accepted difference that no longer shows fails too, so the list stays
// short and true.
#include "platform/runtime/FormatDateTime.h"

#include "support/QtPrinters.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

enum class Kind { ShortDate, LongDate, ShortTime, LongTime, DateAndTime };

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::ShortDate:
        return "short date";
    case Kind::LongDate:
        return "long date";
    case Kind::ShortTime:
        return "short time";
    case Kind::LongTime:
        return "long time";
    case Kind::DateAndTime:
        return "c";
    }
    return "";
}

const char* CodeOf(Kind kind) {
    switch (kind) {
    case Kind::ShortDate:
        return "ddddd";
    case Kind::LongDate:
        return "dddddd";
    case Kind::ShortTime:
        return "t";
    case Kind::LongTime:
        return "tt";
    case Kind::DateAndTime:
        return "c";
    }
    return "";
}

// A locale and a format kind whose difference from Qt is known and meant.
struct AcceptedDifference {
    const char* locale; // QLocale::name()
    Kind kind;
    const char* reason;
    // Text that Qt writes and the formatter does not; the rest must agree.
    // Null: the whole text may differ.
    const char* qtOnly = nullptr;
};

const AcceptedDifference AcceptedDifferences[] = {
    // The C locale has no conventions of its own: the formatter gives it the
    // English settings whole (m/d/yyyy, h:nn:ss AM), where Qt writes
    // "d MMM yyyy" and a 24-hour clock.
    {"C", Kind::ShortDate, "C gives the English settings"},
    {"C", Kind::LongDate, "C gives the English settings"},
    {"C", Kind::ShortTime, "C gives the English settings"},
    {"C", Kind::LongTime, "C gives the English settings"},
    {"C", Kind::DateAndTime, "C gives the English settings"},
    // CLDR writes zh_TW's time with the flexible day period "B" ("Bh:mm").
    // Qt 6.4 has no such field: it prints a letter B and a 24-hour hour beside
    // it ("B13:05"). The conversion reads B as the day period before the hour,
    // so the time is the 24-hour form without it ("13:05").
    {"zh_TW", Kind::ShortTime, "Qt prints CLDR's day period B as a letter", "B"},
    {"zh_TW", Kind::LongTime, "Qt prints CLDR's day period B as a letter", "B"},
    {"zh_TW", Kind::DateAndTime, "Qt prints CLDR's day period B as a letter", "B"},
};

const AcceptedDifference* FindAccepted(const QLocale& locale, Kind kind) {
    for (const AcceptedDifference& a : AcceptedDifferences)
        if (a.kind == kind && locale.name() == QLatin1String(a.locale)) return &a;
    return nullptr;
}

struct Moment {
    int y, m, d, h, n, s;
};

// Afternoon and morning, one- and two-digit days and months, midnight's and
// noon's hours, a year before 1000.
const Moment Moments[] = {
    {2024, 3, 5, 13, 5, 7},   {1999, 12, 25, 8, 4, 9},  {987, 7, 14, 0, 30, 5},
    {2024, 10, 1, 12, 0, 59}, {2023, 1, 31, 23, 59, 0},
};

// A Qt format as fields (a run of one code letter) and literal text.
struct QtPiece {
    QChar letter; // null for literal text
    int run = 0;
    QString text; // the literal text, or the field as written ("AP", "ap", "HH")
};

std::vector<QtPiece> ReadQt(const QString& format) {
    // Qt's own fields. CLDR's day period B is none of them: Qt prints it as
    // the letter (see the accepted differences).
    static const QString codes = QStringLiteral("dMyhHmsztAa");
    std::vector<QtPiece> pieces;
    const auto literal = [&](QChar ch) {
        if (pieces.empty() || !pieces.back().letter.isNull()) pieces.push_back({});
        pieces.back().text += ch;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar ch = format[i];
        if (ch == u'\'') {
            if (i + 1 < format.size() && format[i + 1] == u'\'') {
                literal(ch);
                i += 2;
                continue;
            }
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            for (qsizetype k = i + 1; k < end; ++k)
                literal(format[k]);
            i = end + 1;
            continue;
        }
        if (!codes.contains(ch)) {
            literal(ch);
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < format.size() && format[i + run] == ch)
            ++run;
        if ((ch == u'A' || ch == u'a') && run == 1 && i + 1 < format.size() &&
            format[i + 1].toLower() == u'p')
            run = 2;
        pieces.push_back({ch, run, format.mid(i, run)});
        i += run;
    }
    return pieces;
}

QString Quoted(const QString& text) {
    QString q = text;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

QString WriteQt(const std::vector<QtPiece>& pieces) {
    // Literal pieces side by side go in one quote: two quotes in a row are a
    // quote character.
    QString out, text;
    for (const QtPiece& p : pieces) {
        if (p.letter.isNull()) {
            text += p.text;
            continue;
        }
        if (!text.isEmpty()) out += Quoted(text);
        text.clear();
        out += p.text;
    }
    if (!text.isEmpty()) out += Quoted(text);
    return out;
}

// The normalisations that belong to the format: stand-alone names, and no day
// period before the hour.
QString NormalisedQtFormat(const QLocale& locale, const QString& format, const QDate& date) {
    std::vector<QtPiece> pieces = ReadQt(format);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        QtPiece& p = pieces[i];
        if (p.letter == u'M' && p.run >= 3)
            p = {QChar(), 0,
                 locale.standaloneMonthName(date.month(), p.run == 3 ? QLocale::ShortFormat
                                                                     : QLocale::LongFormat)};
        else if (p.letter == u'd' && p.run >= 3)
            p = {QChar(), 0,
                 locale.standaloneDayName(date.dayOfWeek(),
                                          p.run == 3 ? QLocale::ShortFormat : QLocale::LongFormat)};
    }
    std::size_t period = pieces.size(), hour = pieces.size();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QChar c = pieces[i].letter;
        if (hour == pieces.size() && (c == u'h' || c == u'H')) hour = i;
        if (period == pieces.size() && (c == u'A' || c == u'a')) period = i;
    }
    if (period < hour && hour < pieces.size()) {
        for (std::size_t i = period; i < hour; ++i)
            pieces[i] = {QChar(), 0, {}};
        pieces[hour].text.replace(u'h', u'H');
    }
    return WriteQt(pieces);
}

bool NativeDigitsSeen = false;
bool UpperCaseDesignatorSeen = false;

// The normalisation that belongs to the text, and the accepted differences
// that apply to every locale.
QString NormalisedText(const QLocale& locale, const QString& qtFormat, QString text) {
    // Rendered in UTC, the zone reads "UTC".
    static const QRegularExpression zoneAtEnd(QStringLiteral("[\\s,\u060C]*[(\\[]?UTC[)\\]]?$"));
    static const QRegularExpression zoneAtStart(QStringLiteral("^[(\\[]?UTC[)\\]]?\\s*"));
    text.remove(zoneAtEnd);
    text.remove(zoneAtStart);
    // Accepted: the locale's own digits.
    QList<uint> chars = text.toUcs4();
    for (uint& ch : chars)
        if (ch > 0x7F && QChar::isDigit(ch)) {
            ch = U'0' + QChar::digitValue(ch);
            NativeDigitsSeen = true;
        }
    text = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
    // Accepted: Qt's upper-cased designator.
    if (qtFormat.contains(u'A')) {
        for (const QString& own : {locale.amText(), locale.pmText()})
            if (own != own.toUpper() && text.contains(own.toUpper())) {
                text.replace(own.toUpper(), own);
                UpperCaseDesignatorSeen = true;
            }
    }
    return text;
}

QString QtText(const QLocale& locale, Kind kind, const QDateTime& at) {
    const auto render = [&](const QString& format) {
        return NormalisedText(locale, format,
                              locale.toString(at, NormalisedQtFormat(locale, format, at.date())));
    };
    switch (kind) {
    case Kind::ShortDate:
        return render(locale.dateFormat(QLocale::ShortFormat));
    case Kind::LongDate:
        return render(locale.dateFormat(QLocale::LongFormat));
    case Kind::ShortTime:
        return render(locale.timeFormat(QLocale::ShortFormat));
    case Kind::LongTime:
        return render(locale.timeFormat(QLocale::LongFormat));
    case Kind::DateAndTime: {
        const QString date = render(locale.dateFormat(QLocale::ShortFormat));
        if (at.time() == QTime(0, 0)) return date;
        return date + u' ' + render(locale.timeFormat(QLocale::LongFormat));
    }
    }
    return {};
}

std::string Utf8(const QString& s) {
    return s.toStdString();
}

bool Balanced(const QString& format) {
    QString open;
    for (QChar ch : format) {
        const qsizetype k = QStringLiteral("([{\uFF08").indexOf(ch);
        const qsizetype c = QStringLiteral(")]}\uFF09").indexOf(ch);
        if (k >= 0) open += ch;
        if (c >= 0) {
            if (open.isEmpty() || QStringLiteral("([{\uFF08").indexOf(open.back()) != c)
                return false;
            open.chop(1);
        }
    }
    return open.isEmpty();
}

// A comma with no field after it, or none before it.
bool LeftoverComma(const QString& format) {
    static const QRegularExpression comma(
        QStringLiteral("^[\\s\"]*[,\u060C\uFF0C\u2E41]|[,\u060C\uFF0C\u2E41][\\s\"]*$"));
    return format.contains(comma);
}

// Invisible marks (right-to-left and others) stay in quotes, so that the
// formatter copies them and nothing reads them as a code or a separator.
bool MarksQuoted(const QString& format) {
    QChar quote;
    for (QChar ch : format) {
        if (quote.isNull() && (ch == u'"' || ch == u'\''))
            quote = ch;
        else if (ch == quote)
            quote = QChar();
        else if (ch.category() == QChar::Other_Format && quote.isNull())
            return false;
    }
    return true;
}

bool VisibleSeparator(const QString& separator) {
    if (separator.isEmpty()) return false;
    for (QChar ch : separator)
        if (ch.isSpace() || ch.category() == QChar::Other_Format) return false;
    return true;
}

TEST(EveryLocale, ConvertedFormatsWriteWhatTheLocaleWrites) {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 300);
    std::set<const AcceptedDifference*> used;
    for (const QLocale& locale : locales) {
        const std::string name = Utf8(locale.name());
        const TFormatSettings s = TFormatSettings::FromLocale(locale);

        EXPECT_TRUE(VisibleSeparator(s.DateSeparator))
            << name << ": date separator \"" << Utf8(s.DateSeparator) << '"';
        EXPECT_TRUE(VisibleSeparator(s.TimeSeparator))
            << name << ": time separator \"" << Utf8(s.TimeSeparator) << '"';
        for (const QString* format :
             {&s.ShortDateFormat, &s.LongDateFormat, &s.ShortTimeFormat, &s.LongTimeFormat}) {
            EXPECT_TRUE(Balanced(*format)) << name << ": unbalanced bracket in " << Utf8(*format);
            EXPECT_FALSE(LeftoverComma(*format)) << name << ": leftover comma in " << Utf8(*format);
            EXPECT_TRUE(MarksQuoted(*format)) << name << ": unquoted mark in " << Utf8(*format);
        }

        for (const Moment& m : Moments) {
            const QDateTime at(QDate(m.y, m.m, m.d), QTime(m.h, m.n, m.s), QTimeZone::utc());
            const TDateTime value =
                ComposeDateTime(EncodeDate(m.y, m.m, m.d), EncodeTime(m.h, m.n, m.s, 0));
            for (Kind kind : {Kind::ShortDate, Kind::LongDate, Kind::ShortTime, Kind::LongTime,
                              Kind::DateAndTime}) {
                const QString ours = FormatDateTime(QLatin1String(CodeOf(kind)), value, s);
                const QString qt = QtText(locale, kind, at);
                if (ours == qt) continue;
                if (const AcceptedDifference* a = FindAccepted(locale, kind)) {
                    used.insert(a);
                    if (!a->qtOnly) continue;
                    QString rest = qt;
                    if (rest.remove(QString::fromUtf8(a->qtOnly)) == ours) continue;
                }
                ADD_FAILURE() << name << ", " << KindName(kind) << ", "
                              << Utf8(at.toString(Qt::ISODate)) << ": ours \"" << Utf8(ours)
                              << "\", the locale's \"" << Utf8(qt) << "\" (formats "
                              << Utf8(s.ShortDateFormat) << " | " << Utf8(s.LongDateFormat) << " | "
                              << Utf8(s.ShortTimeFormat) << " | " << Utf8(s.LongTimeFormat) << ")";
            }
        }
    }
    // An accepted difference that no longer shows is no longer accepted.
    EXPECT_TRUE(NativeDigitsSeen);
    EXPECT_TRUE(UpperCaseDesignatorSeen);
    for (const AcceptedDifference& a : AcceptedDifferences)
        EXPECT_TRUE(used.count(&a))
            << a.locale << ", " << KindName(a.kind) << ": listed as a difference but none is left";
}

} // namespace

// FormatDateTime's format language, case by case, with English settings so
// that the expected texts do not depend on the machine's locale.
#include "platform/runtime/FormatDateTime.h"

#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Tuesday 5 March 2024.
const TDateTime March5 = 45356.0;
TDateTime At(int h, int n, int s) {
    return March5 + EncodeTime(h, n, s, 0);
}

struct Case {
    const char* format;
    TDateTime value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << '"' << c.format << "\" at " << c.value;
}

class FormatTable : public ::testing::TestWithParam<Case> {};

TEST_P(FormatTable, English) {
    const Case& c = GetParam();
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), c.value, TFormatSettings::English()),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    FixedCopyFormats, FormatTable,
    ::testing::Values(Case{"m/d/yy", March5, "3/5/24"},
                      Case{"mmmm d, yyyy", March5, "March 5, 2024"},
                      Case{"dddd, mmmm d, yyyy", March5, "Tuesday, March 5, 2024"},
                      Case{"d-mmm-yy", March5, "5-Mar-24"},
                      Case{"dddd, d mmmm, yyyy", March5, "Tuesday, 5 March, 2024"}));

INSTANTIATE_TEST_SUITE_P(
    DateCodes, FormatTable,
    ::testing::Values(Case{"d", March5, "5"}, Case{"dd", March5, "05"}, Case{"ddd", March5, "Tue"},
                      Case{"dddd", March5, "Tuesday"}, Case{"ddddd", March5, "3/5/2024"},
                      Case{"dddddd", March5, "Tuesday, March 5, 2024"},
                      Case{"ddddddddd", March5, "Tuesday, March 5, 2024"}, Case{"d", 45381.0, "30"},
                      Case{"m", March5, "3"}, Case{"mm", March5, "03"}, Case{"mmm", March5, "Mar"},
                      Case{"mmmm", March5, "March"}, Case{"mmmmmmm", March5, "March"},
                      Case{"mm", 45636.0 /* 10 December 2024 */, "12"}, Case{"y", March5, "24"},
                      Case{"yy", March5, "24"}, Case{"yyy", March5, "2024"},
                      Case{"yyyy", March5, "2024"}, Case{"yyyyyy", March5, "2024"},
                      Case{"yy yyyy", EncodeDate(5, 1, 9), "05 0005"},
                      Case{"yy", EncodeDate(2000, 1, 1), "00"}));

INSTANTIATE_TEST_SUITE_P(
    LetterCase, FormatTable,
    ::testing::Values(Case{"DDDD", March5, "Tuesday"}, Case{"MMM", March5, "Mar"},
                      Case{"YYYY-MM-DD", March5, "2024-03-05"},
                      // A capital M followed by a small m is two one-letter codes.
                      Case{"Mm", March5, "33"}, Case{"dD", March5, "55"},
                      Case{"DdD", March5, "555"}, Case{"Hh:NN:Ss", At(9, 5, 7), "99:05:77"}));

INSTANTIATE_TEST_SUITE_P(
    TimeCodes, FormatTable,
    ::testing::Values(Case{"h", At(13, 7, 9), "13"}, Case{"hh", At(9, 7, 9), "09"},
                      Case{"hhhh", At(9, 7, 9), "09"}, Case{"n", At(13, 7, 9), "7"},
                      Case{"nn", At(13, 7, 9), "07"}, Case{"nnn", At(13, 7, 9), "07"},
                      Case{"s", At(13, 7, 9), "9"}, Case{"ss", At(13, 7, 9), "09"},
                      Case{"hh:nn:ss", At(0, 0, 0), "00:00:00"},
                      Case{"hh:nn:ss", At(23, 59, 59), "23:59:59"},
                      // m and mm are minutes when the nearest unquoted letter before is an h.
                      Case{"h:mm", At(13, 7, 9), "13:07"}, Case{"h:m", At(13, 7, 9), "13:7"},
                      Case{"hh mm", At(13, 7, 9), "13 07"}, Case{"h'x'mm", At(13, 7, 9), "13x07"},
                      Case{"hd mm", At(13, 7, 9), "135 03"}, Case{"mm h", At(13, 7, 9), "03 13"},
                      Case{"h:mmm", At(13, 7, 9), "13:Mar"}, Case{"h:mm", March5, "0:00"},
                      Case{"t", At(13, 7, 9), "1:07 PM"}, Case{"tt", At(13, 7, 9), "1:07:09 PM"},
                      Case{"ttt", At(0, 7, 9), "12:07:09 AM"}));

INSTANTIATE_TEST_SUITE_P(
    TwelveHourClock, FormatTable,
    ::testing::Values(
        Case{"h am/pm", At(0, 30, 0), "12 am"}, Case{"h am/pm", At(13, 0, 0), "1 pm"},
        Case{"h am/pm", At(12, 0, 0), "12 pm"}, Case{"h am/pm", At(11, 59, 59), "11 am"},
        Case{"hh:nn AM/PM", At(13, 5, 0), "01:05 PM"}, Case{"h Am/pM", At(9, 0, 0), "9 Am"},
        Case{"h Am/pM", At(21, 0, 0), "9 pM"}, Case{"h a/p", At(13, 0, 0), "1 p"},
        Case{"h A/P", At(9, 0, 0), "9 A"}, Case{"h ampm", At(13, 0, 0), "1 PM"},
        Case{"h AMPM", At(1, 0, 0), "1 AM"}, Case{"am/pm h", At(15, 0, 0), "pm 15"},
        // An unquoted a anywhere before the next h makes the hour 12-hour.
        Case{"h a", At(13, 0, 0), "1 a"}, Case{"h h a", At(13, 0, 0), "13 1 a"},
        Case{"h 'a'", At(13, 0, 0), "13 a"}, Case{"h \"am/pm\"", At(13, 0, 0), "13 am/pm"},
        Case{"a", March5, "a"}, Case{"aa", March5, "aa"},
        Case{"am", March5, "a3"} /* a itself, then the month */));

INSTANTIATE_TEST_SUITE_P(
    QuotesAndLiterals, FormatTable,
    ::testing::Values(Case{"'Today is' dddd", March5, "Today is Tuesday"},
                      Case{"\"day\" d", March5, "day 5"},
                      Case{"'say \"d\"' d", March5, "say \"d\" 5"},
                      Case{"\"it's\" d", March5, "it's 5"}, Case{"d'abc", March5, "5abc"},
                      Case{"d\"a'b", March5, "5a'b"}, Case{"''d", March5, "5"},
                      Case{"x q z e g", March5, "x q z e g"}, Case{"d日", March5, "5日"},
                      Case{"d.m.yyyy", March5, "5.3.2024"}, Case{"[d]", March5, "[5]"},
                      Case{"'/' d", March5, "/ 5"}));

INSTANTIATE_TEST_SUITE_P(DateAndTimeC, FormatTable,
                         ::testing::Values(Case{"c", March5, "3/5/2024"},
                                           Case{"", March5, "3/5/2024"},
                                           Case{"c", At(13, 7, 9), "3/5/2024 1:07:09 PM"},
                                           Case{"", At(13, 7, 9), "3/5/2024 1:07:09 PM"},
                                           Case{"c", At(0, 0, 1), "3/5/2024 12:00:01 AM"},
                                           // Only the second counts: 0:00:00.4 shows no time.
                                           Case{"c", March5 + 0.4 / 86400, "3/5/2024"},
                                           Case{"cc", March5, "3/5/2024"},
                                           Case{"'on' c", March5, "on 3/5/2024"}));

TEST(FormatDateTime, SeparatorsComeFromTheSettings) {
    TFormatSettings s = TFormatSettings::English();
    s.DateSeparator = QStringLiteral(".");
    s.TimeSeparator = QStringLiteral("-");
    EXPECT_EQ(FormatDateTime(QStringLiteral("m/d/yy"), March5, s), QStringLiteral("3.5.24"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn"), At(13, 7, 9), s), QStringLiteral("13-07"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("'m/d'"), March5, s), QStringLiteral("m/d"));
    // The locale formats expand with the same separators.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), At(13, 7, 9), s),
              QStringLiteral("3.5.2024 1-07-09 PM"));
}

TEST(FormatDateTime, ResultIsCutTo256Characters) {
    const TFormatSettings s = TFormatSettings::English();
    const QString letters(300, u'x');
    EXPECT_EQ(FormatDateTime(letters, March5, s), QString(256, u'x'));
    EXPECT_EQ(FormatDateTime(u'\'' + letters + u'\'', March5, s), QString(256, u'x'));
    EXPECT_EQ(FormatDateTime(QString(255, u'x') + QStringLiteral("mmmm"), March5, s),
              QString(255, u'x') + u'M');
    // 100 full month names (600 characters) are cut, not dropped.
    QString months;
    for (int i = 0; i < 100; ++i)
        months += QStringLiteral("mmmm ");
    const QString cut = FormatDateTime(months, March5, s);
    EXPECT_EQ(cut.size(), 256);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("March March ")));
    // Characters, not UTF-16 units: a character outside the BMP counts once.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QString smiles;
    for (int i = 0; i < 300; ++i)
        smiles += smile;
    const QString r = FormatDateTime(smiles, March5, s);
    EXPECT_EQ(r.size(), 512);
    EXPECT_EQ(r, smiles.left(512));
    EXPECT_EQ(FormatDateTime(QStringLiteral("mmmm"), March5, s), QStringLiteral("March"));
}

TEST(FormatDateTime, LocaleFormatsThatNameThemselvesTerminate) {
    TFormatSettings s = TFormatSettings::English();
    s.ShortDateFormat = QStringLiteral("ddddd c x");
    s.LongDateFormat = QStringLiteral("dddddd");
    s.ShortTimeFormat = QStringLiteral("t tt c");
    s.LongTimeFormat = QStringLiteral("tt t");
    for (const char* f : {"c", "ddddd", "dddddd", "t", "tt", ""}) {
        const QString r = FormatDateTime(QString::fromLatin1(f), At(13, 7, 9), s);
        EXPECT_LE(r.size(), 256) << f;
    }
    // A locale format that uses plain codes still nests: "c" in a user format
    // expands the short date, whose "ddddd" expands it once more.
    s = TFormatSettings::English();
    s.ShortDateFormat = QStringLiteral("d/m");
    s.LongDateFormat = QStringLiteral("'<'ddddd'>'");
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddddd"), March5, s), QStringLiteral("<5/3>"));
}

// A locale format is expanded once per level and its text reused: the reuse
// must give what a fresh expansion at that level gives, which differs from
// level to level (deeper, the nested codes give nothing).
TEST(FormatDateTime, NestedFormatsGiveTheSameTextEachTimeAtEachLevel) {
    TFormatSettings s = TFormatSettings::English();
    s.ShortTimeFormat = QStringLiteral("[h t]");
    s.LongTimeFormat = QStringLiteral("(n tt)");
    s.ShortDateFormat = QStringLiteral("<d t>");
    EXPECT_EQ(FormatDateTime(QStringLiteral("t t tt"), At(13, 7, 9), s),
              QStringLiteral("[13 [13 ]] [13 [13 ]] (7 (7 ))"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("t ddddd t"), At(13, 7, 9), s),
              QStringLiteral("[13 [13 ]] <5 [13 ]> [13 [13 ]]"));
}

// "tT" x 200 as the locale's time formats took 0.3 s, x 2000 minutes: every
// use of t or T at every level expanded the whole format again (cubic time).
TEST(FormatDateTime, LocaleFormatsThatNameTimeFormatsOftenTakeLinearTime) {
    TFormatSettings s = TFormatSettings::English();
    const QString nested = QStringLiteral("tT").repeated(20000);
    s.ShortTimeFormat = nested; // t and T alike name it
    s.LongTimeFormat = QStringLiteral("x") + nested;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(FormatDateTime(nested, At(13, 7, 9), s), QString());
    s.ShortTimeFormat = QStringLiteral("x") + nested; // now each level adds text
    EXPECT_EQ(FormatDateTime(nested, At(13, 7, 9), s), QString(256, u'x'));
    const qint64 ms = timer.elapsed();
    std::printf("[ figure   ] \"tT\" x 20000 nested: %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 10000); // years when cubic
}

TEST(FormatDateTime, ValueOutsideTheRangeFormatsAsZeros) {
    const TFormatSettings s = TFormatSettings::English();
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd mmm dddd"), 1e9, s),
              QStringLiteral("0000-00-00  "));
}

} // namespace

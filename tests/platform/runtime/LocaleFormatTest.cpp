// Locale data: names, separators and the four formats taken from CLDR through
// QLocale, written in FormatDateTime's codes.
#include "platform/runtime/FormatDateTime.h"
#include "support/QtPrinters.h"

#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const TDateTime March5 = 45356.0; // Tuesday 5 March 2024
const TDateTime March5At1307 = March5 + EncodeTime(13, 7, 9, 0);

struct LocaleCase {
    const char* name;
    const char* dateSeparator;
    const char* timeSeparator;
    const char* shortDate;
    const char* longDate;
    const char* shortTime;
    const char* longTime;
    const char* am;
    const char* pm;
    const char* march;       // LongMonthNames[2]
    const char* mar;         // ShortMonthNames[2]
    const char* sunday;      // LongDayNames[0]
    const char* sun;         // ShortDayNames[0]
    const char* shortDateOn; // FormatDateTime("ddddd", 5 March 2024)
    const char* cAt1307;     // FormatDateTime("c", 5 March 2024 13:07:09)
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c) {
    return os << c.name;
}

class LocaleTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTable, NamesSeparatorsAndFormats) {
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.name));
    const TFormatSettings s = TFormatSettings::FromLocale(locale);
    const auto u = [](const char* text) { return QString::fromUtf8(text); };
    EXPECT_EQ(s.DateSeparator, u(c.dateSeparator));
    EXPECT_EQ(s.TimeSeparator, u(c.timeSeparator));
    EXPECT_EQ(s.ShortDateFormat, u(c.shortDate));
    EXPECT_EQ(s.LongDateFormat, u(c.longDate));
    EXPECT_EQ(s.ShortTimeFormat, u(c.shortTime));
    EXPECT_EQ(s.LongTimeFormat, u(c.longTime));
    EXPECT_EQ(s.TimeAMString, u(c.am));
    EXPECT_EQ(s.TimePMString, u(c.pm));
    EXPECT_EQ(s.LongMonthNames[2], u(c.march));
    EXPECT_EQ(s.ShortMonthNames[2], u(c.mar));
    EXPECT_EQ(s.LongDayNames[0], u(c.sunday));
    EXPECT_EQ(s.ShortDayNames[0], u(c.sun));
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), March5, s), u(c.shortDateOn));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), March5At1307, s), u(c.cAt1307));

    // The converted formats give what Qt itself gives for the same locale.
    const QDate date(2024, 3, 5);
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), March5, s),
              locale.toString(date, QLocale::ShortFormat));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddddd"), March5, s),
              locale.toString(date, QLocale::LongFormat));
    EXPECT_EQ(FormatDateTime(QStringLiteral("t"), March5At1307, s),
              locale.toString(QTime(13, 7, 9), QLocale::ShortFormat));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s.LongMonthNames[i], locale.monthName(i + 1)) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.LongDayNames[i], locale.dayName(i == 0 ? 7 : i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTable,
    ::testing::Values(
        LocaleCase{"en_US", "/", ":", "m/d/yy", "dddd, mmmm d, yyyy", "h:nn ampm", "h:nn:ss ampm",
                   "AM", "PM", "March", "Mar", "Sunday", "Sun", "3/5/24", "3/5/24 1:07:09 PM"},
        LocaleCase{"de_DE", ".", ":", "dd.mm.yy", "dddd, d. mmmm yyyy", "hh:nn", "hh:nn:ss", "AM",
                   "PM", "März", "März", "Sonntag", "So.", "05.03.24", "05.03.24 13:07:09"},
        LocaleCase{"fr_FR", "/", ":", "dd/mm/yyyy", "dddd d mmmm yyyy", "hh:nn", "hh:nn:ss", "AM",
                   "PM", "mars", "mars", "dimanche", "dim.", "05/03/2024", "05/03/2024 13:07:09"},
        LocaleCase{"ja_JP", "/", ":", "yyyy/mm/dd", "yyyy年m月d日dddd", "h:nn", "h時nn分ss秒",
                   "午前", "午後", "3月", "3月", "日曜日", "日", "2024/03/05",
                   "2024/03/05 13時07分09秒"}));

TEST(LocaleFormat, CLocaleGivesTheEnglishDefaults) {
    const TFormatSettings s = TFormatSettings::FromLocale(QLocale::c());
    const TFormatSettings e = TFormatSettings::English();
    EXPECT_EQ(s.ShortDateFormat, QStringLiteral("m/d/yyyy"));
    EXPECT_EQ(s.LongDateFormat, QStringLiteral("dddd, mmmm d, yyyy"));
    EXPECT_EQ(s.ShortTimeFormat, QStringLiteral("h:nn ampm"));
    EXPECT_EQ(s.LongTimeFormat, QStringLiteral("h:nn:ss ampm"));
    EXPECT_EQ(s.DateSeparator, QStringLiteral("/"));
    EXPECT_EQ(s.TimeSeparator, QStringLiteral(":"));
    EXPECT_EQ(s.TimeAMString, QStringLiteral("AM"));
    EXPECT_EQ(s.TimePMString, QStringLiteral("PM"));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s.ShortMonthNames[i], e.ShortMonthNames[i]);
    EXPECT_EQ(s.LongMonthNames[11], QStringLiteral("December"));
    EXPECT_EQ(s.ShortDayNames[6], QStringLiteral("Sat"));
    EXPECT_EQ(s.LongDayNames[3], QStringLiteral("Wednesday"));
}

TEST(LocaleFormat, SystemSettingsFollowTheSystemLocale) {
    const TFormatSettings expected = TFormatSettings::FromLocale(QLocale::system());
    const TFormatSettings& s = SystemFormatSettings();
    EXPECT_EQ(s.ShortDateFormat, expected.ShortDateFormat);
    EXPECT_EQ(s.LongTimeFormat, expected.LongTimeFormat);
    EXPECT_EQ(s.LongDayNames[2], expected.LongDayNames[2]);
    EXPECT_EQ(&s, &SystemFormatSettings()); // read once
}

// The locale is the environment's: LC_ALL before LC_TIME before LANG.
TEST(LocaleFormat, EnvironmentChoosesTheSystemLocale) {
    const struct {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"", "", "de_DE.UTF-8", "dd.mm.yy|März|So.|05.03.24"},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", "dd/mm/yyyy|mars|dim.|05/03/2024"},
        {"en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "m/d/yy|March|Sun|3/5/24"},
        {"", "", "C", "m/d/yyyy|March|Sun|3/5/2024"},
        {"", "", "", "m/d/yyyy|March|Sun|3/5/2024"},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_TIME", "LANG", "LANGUAGE", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        const auto set = [&](const char* name, const char* value) {
            if (*value) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        };
        set("LC_ALL", c.lcAll);
        set("LC_TIME", c.lcTime);
        set("LANG", c.lang);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(LOCALE_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
                  QString::fromUtf8(c.expected))
            << c.lcAll << "/" << c.lcTime << "/" << c.lang;
    }
}

struct Conversion {
    const char* qt;
    const char* dateSeparator;
    const char* ours;
};

TEST(LocaleFormat, QtFormatsBecomeOurCodes) {
    const Conversion cases[] = {
        {"dddd, d 'de' MMMM 'de' yyyy", "/", "dddd, d \"de\" mmmm \"de\" yyyy"},
        {"h 'o''clock' AP", "/", "h \"o'clock\" ampm"},
        {"HH:mm:ss.zzz t", "/", "hh:nn:ss."},
        {"H:mm ap", "/", "h:nn ampm"},
        {"dd/MM/yy", "/", "dd/mm/yy"},
        // A slash that is not the date separator is literal text.
        {"dd/MM", ".", "dd\"/\"mm"},
        {"d MMM y", "/", "d mmm yy"},
        {"'\"'d", "/", "'\"'d"},
        {"MMMMM yyyyy ddddd", "/", "mmmm yyyy dddd"},
        {"", "/", ""},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(FormatFromQtFormat(QString::fromUtf8(c.qt), QString::fromUtf8(c.dateSeparator),
                                     QStringLiteral(":")),
                  QString::fromUtf8(c.ours))
            << c.qt;
    // The quoted forms give back the literal text.
    TFormatSettings s = TFormatSettings::English();
    s.DateSeparator = QStringLiteral(".");
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd\"/\"mm"), March5, s), QStringLiteral("05/03"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h \"o'clock\" ampm"), March5At1307, s),
              QStringLiteral("1 o'clock PM"));
}

} // namespace

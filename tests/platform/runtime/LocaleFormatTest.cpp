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
        EXPECT_EQ(s.LongMonthNames[i], locale.standaloneMonthName(i + 1)) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(s.LongDayNames[i], locale.standaloneDayName(i == 0 ? 7 : i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTable,
    ::testing::Values(
        LocaleCase{"en_US", "/", ":", "m/d/yy", "dddd, mmmm d, yyyy", "h:nn ampm", "h:nn:ss ampm",
                   "AM", "PM", "March", "Mar", "Sunday", "Sun", "3/5/24", "3/5/24 1:07:09 PM"},
        LocaleCase{"de_DE", ".", ":", "dd.mm.yy", "dddd, d. mmmm yyyy", "hh:nn", "hh:nn:ss", "AM",
                   "PM", "März", "Mär", "Sonntag", "So", "05.03.24", "05.03.24 13:07:09"},
        LocaleCase{"fr_FR", "/", ":", "dd/mm/yyyy", "dddd d mmmm yyyy", "hh:nn", "hh:nn:ss", "AM",
                   "PM", "mars", "mars", "dimanche", "dim.", "05/03/2024", "05/03/2024 13:07:09"},
        LocaleCase{"ja_JP", "/", ":", "yyyy/mm/dd", "yyyy年m月d日dddd", "h:nn", "h時nn分ss秒",
                   "午前", "午後", "3月", "3月", "日曜日", "日", "2024/03/05",
                   "2024/03/05 13時07分09秒"}));

// What a user of these locales gets, where the conversion has most to do: a
// time zone in brackets (es_ES), the day period before the hour (ko_KR),
// right-to-left marks beside the date separator (ar_EG), month names that
// carry a preposition (ca_ES) or a case ending (ru_RU) where a date uses them.
struct LocaleText {
    const char* locale;
    const char* format;
    TDateTime value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const LocaleText& c) {
    return os << c.locale << " \"" << c.format << "\" at " << c.value;
}

class LocaleTexts : public ::testing::TestWithParam<LocaleText> {};

TEST_P(LocaleTexts, AsTheLocaleWritesThem) {
    const LocaleText& c = GetParam();
    const TFormatSettings s = TFormatSettings::FromLocale(QLocale(QString::fromLatin1(c.locale)));
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), c.value, s),
              QString::fromUtf8(c.expected));
}

const TDateTime March5At130507 = March5 + EncodeTime(13, 5, 7, 0);
const TDateTime March5At080409 = March5 + EncodeTime(8, 4, 9, 0);

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTexts,
    ::testing::Values(LocaleText{"es_ES", "", March5At130507, "5/3/24 13:05:07"},
                      LocaleText{"es_ES", "tt", March5At130507, "13:05:07"},
                      LocaleText{"es_ES", "dddddd", March5, "martes, 5 de marzo de 2024"},
                      LocaleText{"es_ES", "mmm yyyy", March5, "mar 2024"},
                      LocaleText{"ko_KR", "", March5At130507, "24. 3. 5. 13시 5분 7초"},
                      LocaleText{"ko_KR", "", March5At080409, "24. 3. 5. 8시 4분 9초"},
                      LocaleText{"ko_KR", "t", March5At130507, "13:05"},
                      LocaleText{"ko_KR", "t", March5At080409, "8:04"},
                      LocaleText{"ko_KR", "h:nn am/pm", March5At130507, "1:05 pm"},
                      LocaleText{"ar_EG", "m/d/yy", March5, "3/5/24"},
                      LocaleText{"ar_EG", "ddddd", March5, "5\u200f/3\u200f/2024"},
                      LocaleText{"ar_EG", "", March5At130507, "5\u200f/3\u200f/2024 1:05:07 م"},
                      LocaleText{"ca_ES", "mmm yyyy", March5, "març 2024"},
                      LocaleText{"ca_ES", "mmmm yyyy", March5, "març 2024"},
                      LocaleText{"ca_ES", "mmmm yyyy", March5 + 30, "abril 2024"},
                      LocaleText{"ca_ES", "", March5At130507, "5/3/24 13:05:07"},
                      LocaleText{"ru_RU", "mmmm yyyy", March5, "март 2024"},
                      LocaleText{"ru_RU", "mmm yyyy", March5, "март 2024"},
                      LocaleText{"ru_RU", "dddd", March5, "вторник"},
                      LocaleText{"ru_RU", "", March5At130507, "05.03.2024 13:05:07"},
                      LocaleText{"fi_FI", "dddd", March5, "tiistai"}));

// The separators are the visible characters between fields: never a
// directional mark, white space or a word.
TEST(LocaleFormat, SeparatorsAreTheVisibleCharactersBetweenFields) {
    const struct {
        const char* locale;
        const char* date;
        const char* time;
    } cases[] = {
        {"ar_EG", "/", ":"}, {"he_IL", ".", ":"}, {"fa_IR", "/", ":"}, {"ko_KR", ".", ":"},
        {"fi_FI", ".", "."}, {"fr_CA", "-", ":"}, {"da_DK", ".", "."}, {"en_US", "/", ":"},
        {"bg_BG", ".", ":"}, {"lt_LT", "-", ":"}, {"zh_TW", "/", ":"},
    };
    for (const auto& c : cases) {
        const TFormatSettings s =
            TFormatSettings::FromLocale(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(s.DateSeparator, QString::fromUtf8(c.date)) << c.locale;
        EXPECT_EQ(s.TimeSeparator, QString::fromUtf8(c.time)) << c.locale;
    }
}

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
        {"", "", "de_DE.UTF-8", "dd.mm.yy|März|So|05.03.24"},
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
        // The time zone goes with its brackets, a comma before it and the
        // white space around it; text that is not its own stays.
        {"H:mm:ss (t)", "/", "h:nn:ss"},
        {"APh:mm:ss [t]", "/", "h:nn:ss"},
        {"HH:mm:ss, t", "/", "hh:nn:ss"},
        {"h:mm:ss AP, t", "/", "h:nn:ss ampm"},
        {"t HH:mm:ss", "/", "hh:nn:ss"},
        {"'Klock' H.mm:ss (t)", "/", "\"Klock\" h.nn:ss"},
        {"HH.mm:ss 'h' t", "/", "hh.nn:ss \"h\""},
        {"HH:mm (t) ss", "/", "hh:nn ss"},
        {"HH:mm t, ss", "/", "hh:nn, ss"},
        // A day period before the hour: the 24-hour form without it, and
        // without the text that ties it to the hour.
        {"AP h:mm", "/", "h:nn"},
        {"t APh:mm:ss", "/", "h:nn:ss"},
        {"AP h시 m분 s초 t", "/", "h시 n분 s초"},
        {"AP 'ga' h:mm", "/", "h:nn"},
        {"AP नि h:mm", "/", "h:nn"},
        {"'kl'. AP h:mm", "/", "\"kl\". h:nn"},
        {"d MMM, AP h:mm", "/", "d mmm, h:nn"},
        {"Bh:mm:ss [t]", "/", "h:nn:ss"},
        {"ཆུ་ཚོད་ h སྐར་མ་ mm AP", "/", "ཆུ་ཚོད་ h སྐར་མ་ nn ampm"},
        // Invisible marks stay where they are, quoted, and are no separator.
        {"d\u200f/M\u200f/yyyy", "/", "d\"\u200f\"/m\"\u200f\"/yyyy"},
        {"dddd\u060C d MMMM\u060C yyyy", "/", "dddd\u060C d mmmm\u060C yyyy"},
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

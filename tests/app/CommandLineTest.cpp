// The command line: what each line means, what is refused and why, and the
// formats a line may choose.

#include "app/CommandLine.h"
#include "app/FormatChoice.h"
#include "support/ScopedClock.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using TAction = TCommandLine::TAction;

// The parser takes the whole argument list with the program's name first, so the name is put in
// front here and the tables hold only what follows it. The list is taken by value, so the caller's
// words stay as written for the trace.
TCommandLine Parse(QStringList words) {
    words.prepend(QStringLiteral("tesserin"));
    return ParseCommandLine(words);
}

// One line and all that it must parse to. In Format, {} is no choice made on the line, {3, {}} is
// the table's code 3, and {0, "7"} is a format text with no code. Day stays empty unless the line
// has a --date.
struct TGoodLine {
    QStringList Words;
    TAction Action;
    TFormatChoice Format;
    std::optional<QDate> Day;
    bool Background;
    QStringList QtArguments; // after the program's name
};

// The rows fix where a code ends and a text begins: "6" is the last code, so "7" is taken as a
// format text. After "--" a word that starts with a dash is a text too, as "-dd-" shows. The
// --date option may stand before or after the action, and its value may follow a space or an
// equals sign.
TEST(CommandLine, EachGoodLineMeansOneThing) {
    // A day that exists only in a leap year, so a row passes only if the year is taken into
    // account.
    const QDate leap(2024, 2, 29);
    const TGoodLine lines[] = {
        {{}, TAction::Start, {}, {}, false, {}},
        {{"--background"}, TAction::Start, {}, {}, true, {}},
        {{"--help"}, TAction::Help, {}, {}, false, {}},
        {{"-h"}, TAction::Help, {}, {}, false, {}},
        {{"--version"}, TAction::Version, {}, {}, false, {}},
        {{"--show"}, TAction::Show, {}, {}, false, {}},
        {{"--quit"}, TAction::Quit, {}, {}, false, {}},
        {{"--copy"}, TAction::Copy, {}, {}, false, {}},
        {{"--copy", "3"}, TAction::Copy, {3, {}}, {}, false, {}},
        {{"--copy", "6"}, TAction::Copy, {6, {}}, {}, false, {}},
        {{"--copy", "7"}, TAction::Copy, {0, "7"}, {}, false, {}},
        {{"--copy", "yyyy-mm-dd"}, TAction::Copy, {0, "yyyy-mm-dd"}, {}, false, {}},
        {{"--type"}, TAction::Type, {}, {}, false, {}},
        {{"--type", "5"}, TAction::Type, {5, {}}, {}, false, {}},
        {{"--type", "--date", "2024-02-29", "'Ω' dddd"},
         TAction::Type,
         {0, "'Ω' dddd"},
         leap,
         false,
         {}},
        {{"--print", "--date", "2024-02-29", "1"}, TAction::Print, {1, {}}, leap, false, {}},
        {{"--date=2024-02-29", "--print"}, TAction::Print, {}, leap, false, {}},
        {{"--print", "--", "-dd-"}, TAction::Print, {0, "-dd-"}, {}, false, {}},
        {{"--print", "'Ω' \"q\" dddd"}, TAction::Print, {0, "'Ω' \"q\" dddd"}, {}, false, {}},
        // Qt's own options are set aside for the application object.
        {{"-platform", "offscreen", "--copy", "2"},
         TAction::Copy,
         {2, {}},
         {},
         false,
         {"-platform", "offscreen"}},
        {{"-style=fusion", "--reverse", "--show"},
         TAction::Show,
         {},
         {},
         false,
         {"-style=fusion", "--reverse"}},
        {{"--platform", "xcb", "-display", ":3"},
         TAction::Start,
         {},
         {},
         false,
         {"--platform", "xcb", "-display", ":3"}},
    };
    for (const TGoodLine& good : lines) {
        SCOPED_TRACE(good.Words.join(QLatin1Char(' ')).toStdString());
        const TCommandLine line = Parse(good.Words);
        // The parser's own error is printed with a mismatch, so a good line that was refused tells
        // why.
        EXPECT_EQ(line.Action, good.Action) << line.Error.toStdString();
        EXPECT_EQ(line.Format, good.Format);
        EXPECT_EQ(line.Day, good.Day);
        EXPECT_EQ(line.Background, good.Background);
        // The program's name leads the list even when the line has no Qt options, since a Qt
        // application object expects it as the first argument.
        EXPECT_EQ(line.QtArguments, QStringList{"tesserin"} + good.QtArguments);
    }
}

// --date reads a day relative to the clock's today, whatever its text starts
// with (a dash too) and wherever it stands on the line.
TEST(CommandLine, ADayIsReadRelativeToTheClocksToday) {
    // The clock must be set before any line is parsed, because the day is worked out during
    // parsing. One minute before midnight in mid-December, a step forward can cross into the next
    // year.
    TScopedClock clock(2026, 12, 15, 23, 59); // a Tuesday
    // From 15 December, "+1m-1d" goes first to 15 January 2027 and then back to the 14th. "Last
    // FRI" is the Friday before that Tuesday, the 11th, in any letter case. A text may bring its
    // own start: 2024-01-31 plus a month has no 31st to land on and stops at 29 February.
    const std::tuple<QStringList, TAction, QDate> lines[] = {
        {{"--print", "--date", "tomorrow"}, TAction::Print, {2026, 12, 16}},
        {{"--copy", "--date", "-2w"}, TAction::Copy, {2026, 12, 1}},
        {{"--date=+1m-1d", "--print"}, TAction::Print, {2027, 1, 14}},
        {{"--print", "--date", "Last FRI", "3"}, TAction::Print, {2026, 12, 11}},
        {{"--copy", "--date", "2024-01-31 +1m"}, TAction::Copy, {2024, 2, 29}},
        {{"--type", "--date", "yesterday"}, TAction::Type, {2026, 12, 14}},
    };
    for (const auto& [words, action, day] : lines) {
        SCOPED_TRACE(words.join(QLatin1Char(' ')).toStdString());
        const TCommandLine line = Parse(words);
        EXPECT_EQ(line.Action, action) << line.Error.toStdString();
        // Day is an optional, and an empty one never equals a date, so a line whose day was
        // dropped fails here as well.
        EXPECT_EQ(line.Day, day);
    }
}

// Each row pairs a refused line with a fragment its message must hold: the word, option or value
// at fault. Among the faults are days that don't exist or lack their leading zeros, a --date with
// no action that uses it, two actions at once, a word too many, and a format text one character
// over the limit.
TEST(CommandLine, AWrongLineIsOneMessageNamingTheFaultAndPointingToHelp) {
    const std::pair<QStringList, QString> lines[] = {
        {{"--bogus"}, "bogus"},
        {{"-x"}, "'x'"},
        {{"--date"}, "date"},
        {{"--print", "--date", "2024-02-30"}, "2024-02-30"},
        {{"--print", "--date", "2024-2-3"}, "2024-2-3"},
        {{"--print", "--date", "03/05/2024"}, "03/05/2024"},
        {{"--print", "--date", "someday"}, "'someday'"},
        {{"--copy", "--date", "+3x"}, "'+3x'"},
        {{"--print", "--date=last"}, "'last'"},
        {{"--date", "2024-03-05"}, "--date"},
        {{"--show", "--date", "2024-03-05"}, "--date"},
        {{"--show", "3"}, "'3'"},
        {{"stray"}, "'stray'"},
        {{"--print", "1", "2"}, "'2'"},
        {{"--copy", "--print"}, "--print"},
        {{"--type", "--copy"}, "--type"},
        {{"--type", "1", "2"}, "'2'"},
        {{"--type", "--date", "someday"}, "'someday'"},
        {{"--background", "--copy"}, "--background"},
        {{"--print", QString(MaxFormatTextLength + 1, QLatin1Char('d'))}, "longer"},
    };
    for (const auto& [words, named] : lines) {
        // Cut to 60 characters, as the row with the overlong format text would otherwise flood the
        // trace.
        SCOPED_TRACE(words.join(QLatin1Char(' ')).left(60).toStdString());
        const TCommandLine line = Parse(words);
        EXPECT_EQ(line.Action, TAction::Wrong);
        // Only the fragment is looked for, so the rest of the message may be reworded without
        // touching the table.
        EXPECT_TRUE(line.Error.contains(named)) << line.Error.toStdString();
        EXPECT_TRUE(line.Error.endsWith(QStringLiteral("see 'tesserin --help'")));
        EXPECT_FALSE(line.Error.contains(QLatin1Char('\n')));
    }
}

// Codes 1 to 6 are known and 7 is the first beyond them. An empty choice and a text with code 0
// count as known too, so a caller need not sort them out beforehand.
TEST(FormatChoice, OnlyTheTablesCodesNameAFormat) {
    EXPECT_TRUE(KnownFormat({}));
    EXPECT_TRUE(KnownFormat({0, "yy"}));
    EXPECT_TRUE(KnownFormat({1, {}}));
    EXPECT_TRUE(KnownFormat({6, {}}));
    EXPECT_FALSE(KnownFormat({7, {}}));
}

// An empty choice falls back to the state's chosen format, here code 4. A code from 1 to 5 would
// come from the table, while 6 stands for the state's own custom text, and a text given with code
// 0 is returned as it is.
TEST(FormatChoice, TheFormatOfAChoiceComesFromTheTableOrTheState) {
    TMainState state;
    state.CustomFormat = QStringLiteral("dd.mm");
    // Code 4 is chosen, not 6, so that the empty choice and code 6 must give different texts and
    // can't be mistaken for each other.
    state.ChooseFormat(4);
    EXPECT_EQ(FormatTextOf({}, state), QStringLiteral("d-mmm-yy"));
    EXPECT_EQ(FormatTextOf({1, {}}, state), QStringLiteral("m/d/yy"));
    EXPECT_EQ(FormatTextOf({6, {}}, state), QStringLiteral("dd.mm"));
    EXPECT_EQ(FormatTextOf({0, "yy"}, state), QStringLiteral("yy"));
}

} // namespace

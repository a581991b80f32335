// The key to the custom format codes, line by line as the options dialog shows it.

#include "app/CustomFormatHelp.h"
#include "support/QtPrinters.h"

#include <QFont>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The lines are compared exactly, so the spaces at their ends and the tab between a code and its
// explanation count. A line that starts with a tab continues the explanation above it.
TEST(CustomFormatHelp, HelpTextLines) {
    const QStringList& lines = CustomFormatHelpLines();
    const QStringList expected = {
        QStringLiteral("             Key for Custom String"),
        QString(63, u'-'),
        QStringLiteral("d\tDisplays the day number "),
        QStringLiteral("\twithout a leading zero (1-31)."),
        QStringLiteral("dd\tDisplays the day number "),
        QStringLiteral("\twith a leading zero (01-31)."),
        QStringLiteral("ddd\tDisplays the day of week as"),
        QStringLiteral("\tan abbreviation (Sun-Sat)"),
        QStringLiteral("dddd\tDisplays the day of week as "),
        QStringLiteral("\ta full name "),
        QStringLiteral("(Sunday-Saturday)"),
        QString(),
        QStringLiteral("m\tDisplays the month number "),
        QStringLiteral("\twithout a leading zero (1-12). "),
        QStringLiteral("mm\tDisplays the month number "),
        QStringLiteral("\twith a leading zero (01-12)."),
        QStringLiteral("mmm\tDisplays the month as an "),
        QStringLiteral("\tabbreviation (Jan-Dec)"),
        QStringLiteral("mmmm\tDisplays the month as a full "),
        QStringLiteral("\tname (January-December)"),
        QString(),
        QStringLiteral("yy\tDisplays the year as a two-"),
        QStringLiteral("\tdigit number (00-99)."),
        QStringLiteral("yyyy\tDisplays the year as a four-"),
        QStringLiteral("\tdigit number (0000-9999)."),
        QString(),
        QStringLiteral("h\tDisplays the hour without a "),
        QStringLiteral("\tleading zero (0-23)."),
        QStringLiteral("hh\tDisplays the hour with a "),
        QStringLiteral("\tleading zero (00-23)."),
        QString(),
        QStringLiteral("n\tDisplays the minute without a "),
        QStringLiteral("\tleading zero (0-59)."),
        QStringLiteral("nn\tDisplays the minute with a "),
        QStringLiteral("\tleading zero (00-59)."),
        QString(),
        QStringLiteral("s\tDisplays the second without a "),
        QStringLiteral("\tleading zero (0-59)."),
        QStringLiteral("ss\tDisplays the second with a "),
        QStringLiteral("\tleading zero (00-59)."),
        QString(),
        QStringLiteral("am/pm\tDisplays 'am' for morning or "),
        QStringLiteral("\t'pm' for afternoon."),
        QStringLiteral("a/p\tDisplays 'a' for morning or 'p' "),
        QStringLiteral("\tfor afternoon."),
        QString(),
        QStringLiteral("'<Text>'\twords enclosed in ' ' are "),
        QStringLiteral("\tdisplayed literally"),
    };
    EXPECT_EQ(lines, expected);
    // Without a width the text is just these lines joined: nothing is wrapped, the rule keeps its
    // 63 hyphens, and no newline follows the last line.
    EXPECT_EQ(CustomFormatHelpText(), expected.join(u'\n'));
}

} // namespace

namespace {

// The rule is as long as fits in the width given.
TEST(CustomFormatHelp, RuleFitsTheLineWidth) {
    // The braces matter: with round brackets this would declare a function instead of an object.
    const QFontMetrics metrics{QFont()};
    const int hyphen = metrics.horizontalAdvance(u'-');
    // With a hyphen of no width, one more would never be too wide, and the last check below could
    // not hold.
    ASSERT_GT(hyphen, 0);
    // Widths on both sides of a whole number of hyphens. If a hyphen takes 10 pixels, widths 0 and
    // 9 have room for none, 10 for one, 401 for 40 and 1999 for 199.
    for (const int width : {0, hyphen - 1, hyphen, 40 * hyphen + 1, 200 * hyphen - 1}) {
        // The rule is the second line, below the title. Where no hyphen fits it is an empty line,
        // which the checks below accept.
        const QString rule = CustomFormatHelpText(metrics, width, 8 * hyphen).split(u'\n').value(1);
        EXPECT_EQ(rule, QString(rule.size(), u'-'));
        EXPECT_LE(metrics.horizontalAdvance(rule), width) << width;
        // Together with the check above this pins the length: the rule fits, and one more hyphen
        // would not.
        EXPECT_GT(metrics.horizontalAdvance(rule + u'-'), width) << width;
    }
}

// An explanation too long for the box goes on under its own column: every
// line fits (bar a word wider than the column), the codes keep their lines,
// and no text is lost or moved.
TEST(CustomFormatHelp, LongLinesWrapUnderTheirColumn) {
    const QFontMetrics metrics{QFont()};
    const int tabStop = 8 * metrics.averageCharWidth();
    const QStringList original = CustomFormatHelpLines();
    // Three narrow widths, one of them not a whole number of tab stops, and one so wide that no
    // line has to wrap.
    for (const int width : {3 * tabStop, 4 * tabStop + 3, 5 * tabStop, 40 * tabStop}) {
        const QStringList lines = CustomFormatHelpText(metrics, width, tabStop).split(u'\n');
        QStringList codes;
        // The title and the rule are skipped, as the rule's length changes with the width.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const qsizetype tab = line.indexOf(u'\t');
            // Text before the tab is a code; a tab at the very start marks a continued
            // explanation, which must add no code. Lines without a tab, such as the blank ones,
            // have no column to check.
            if (tab > 0) codes << line.left(tab);
            if (tab < 0) continue;
            // A tab moves on to the next stop, even from a position exactly on one. With stops
            // every 80 pixels, a code 30 wide puts its explanation at 80, and one 80 wide puts it
            // at 160.
            const int column = (metrics.horizontalAdvance(line.left(tab)) / tabStop + 1) * tabStop;
            const QString text = line.mid(tab + 1).trimmed();
            // A single word can't be broken, so it may stick out of the box; only text with a
            // space in it must fit.
            if (text.contains(u' ')) {
                EXPECT_LE(column + metrics.horizontalAdvance(text), width)
                    << width << " " << line.toStdString();
            }
        }
        QStringList expectedCodes;
        for (const QString& line : original)
            if (line.indexOf(u'\t') > 0) expectedCodes << line.left(line.indexOf(u'\t'));
        // The same codes in the same order, so wrapping neither repeats a code on a continued line
        // nor drops one.
        EXPECT_EQ(codes, expectedCodes) << width;
        // Joined again, the lines give the key's text, in its order.
        const auto text = [](const QStringList& from) {
            // All white space is removed before comparing, because wrapping changes where the line
            // breaks, tabs and spaces fall but must leave the other characters alone.
            static const QRegularExpression space(QStringLiteral("\\s+"));
            return from.mid(2).join(QString()).remove(space);
        };
        EXPECT_EQ(text(lines), text(original)) << width;
        // At the widest setting the lines must come back unchanged, tabs and end spaces included,
        // which the comparison above can't see.
        if (width == 40 * tabStop) {
            EXPECT_EQ(lines.mid(2), original.mid(2)) << "nothing to wrap";
        }
    }
}

} // namespace

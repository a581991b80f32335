/*
 * Builds the key to the custom format codes, once as plain lines and once laid out for a given
 * font and width. A table of codes and explanations is turned into tabbed lines on the first call
 * and kept; the joined text is kept too. The laid-out form starts from the same lines, wraps each
 * under its column and redraws the rule, and is worked out anew on each call. As the lines are
 * kept, the translations have to be installed before the first call: a language set later does not
 * change them.
 */
#include "app/CustomFormatHelp.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

// The rule under the heading: a line of hyphens, sized to the box that shows it.
constexpr int RuleLine = 1;
// Used in the plain lines only; the laid-out text counts its own hyphens.
constexpr int RuleLength = 63;

// Looks the text up at run time. The literals are marked with QT_TRANSLATE_NOOP where they stand,
// since Qt's extraction tool cannot see them through this parameter.
QString Tr(const char* text) {
    return QCoreApplication::translate("CustomFormatHelp", text);
}

} // namespace

QString CustomFormatHelpTitle() {
    return Tr(QT_TRANSLATE_NOOP("CustomFormatHelp", "Key for Custom String"));
}

const QStringList& CustomFormatHelpLines() {
    static const QStringList lines = [] {
        // One code with its explanation in two halves, each a line and a translation of its own;
        // blankAfter closes a group of related codes.
        struct Entry {
            const char* code;
            const char* first;
            const char* second;
            bool blankAfter;
        };
        static const Entry entries[] = {
            {"d", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the day number "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "without a leading zero (1-31)."), false},
            {"dd", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the day number "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "with a leading zero (01-31)."), false},
            {"ddd", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the day of week as"),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "an abbreviation (Sun-Sat)"), false},
            {"dddd", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the day of week as "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "a full name "), true},
            {"m", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the month number "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "without a leading zero (1-12). "), false},
            {"mm", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the month number "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "with a leading zero (01-12)."), false},
            {"mmm", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the month as an "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "abbreviation (Jan-Dec)"), false},
            {"mmmm", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the month as a full "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "name (January-December)"), true},
            {"yy", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the year as a two-"),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "digit number (00-99)."), false},
            {"yyyy", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the year as a four-"),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "digit number (0000-9999)."), true},
            {"h", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the hour without a "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "leading zero (0-23)."), false},
            {"hh", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the hour with a "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "leading zero (00-23)."), true},
            {"n", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the minute without a "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "leading zero (0-59)."), false},
            {"nn", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the minute with a "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "leading zero (00-59)."), true},
            {"s", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the second without a "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "leading zero (0-59)."), false},
            {"ss", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays the second with a "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "leading zero (00-59)."), true},
            {"am/pm", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays 'am' for morning or "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "'pm' for afternoon."), false},
            {"a/p", QT_TRANSLATE_NOOP("CustomFormatHelp", "Displays 'a' for morning or 'p' "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "for afternoon."), true},
            {"'<Text>'", QT_TRANSLATE_NOOP("CustomFormatHelp", "words enclosed in ' ' are "),
             QT_TRANSLATE_NOOP("CustomFormatHelp", "displayed literally"), false},
        };
        // The heading and the rule come first, which puts the rule at index RuleLine.
        QStringList l;
        // The codes stay as they are written in a format; what they do is
        // told in the user's language.
        l << QString(13, u' ') + CustomFormatHelpTitle() << QString(RuleLength, u'-');
        // The entry for d gives "d<tab>Displays the day number " and "<tab>without a leading zero
        // (1-31).".
        for (const Entry& e : entries) {
            l << QLatin1String(e.code) + u'\t' + Tr(e.first);
            l << u'\t' + Tr(e.second);
            // A third line for this code alone. It has no tab, so it starts at the left edge and
            // Wrapped leaves it whole.
            if (QLatin1String(e.code) == QLatin1String("dddd"))
                l << Tr(QT_TRANSLATE_NOOP("CustomFormatHelp", "(Sunday-Saturday)"));
            if (e.blankAfter) l << QString();
        }
        return l;
    }();
    return lines;
}

const QString& CustomFormatHelpText() {
    static const QString text = CustomFormatHelpLines().join(u'\n');
    return text;
}

namespace {

// The line "code<tab>text" (or "<tab>text") as lines that each fit the width:
// what does not fit goes on to lines of its own under the text's column,
// broken where the language allows (between words, or between the
// characters of Chinese and Japanese). A piece wider than the column keeps a
// line to itself.
QStringList Wrapped(const QString& line, const QFontMetrics& metrics, int lineWidth, int tabStop) {
    // Lines with no tab (heading, rule, blank lines) pass through as they are. The test of tabStop
    // also keeps the division below from dividing by zero.
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0 || tabStop <= 0) return {line};
    const QString code = line.left(tab);
    const QString text = line.mid(tab + 1);
    // The text starts at the first tab stop after the code.
    const int column = (metrics.horizontalAdvance(code) / tabStop + 1) * tabStop;
    // With tab stops every 40 pixels, a code 30 wide puts the text at 40, and one exactly 40 wide
    // at 80; a line of 200 then leaves room for 160 or 120.
    const int room = lineWidth - column;
    // Trimmed both for measuring and for output, so a space at a break neither counts towards the
    // width nor starts a line.
    const auto piece = [&text](qsizetype from, qsizetype to) {
        return text.mid(from, to - from).trimmed();
    };
    const auto fits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(piece(from, to)) <= room;
    };
    // The line goes back unchanged, its trailing space included.
    if (fits(0, text.size())) return {line};
    QStringList lines;
    qsizetype start = 0;
    qsizetype end = 0; // the furthest break after start whose piece fits
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    // Takes as many pieces as fit before breaking. With room for two of three words, the first two
    // breaks only move end on; the third does not fit, so the first two words become a line and
    // the third starts the next.
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (fits(start, at)) {
            end = at;
            continue;
        }
        // False when nothing has been gathered since start, so no empty line is written.
        if (end > start) {
            lines << piece(start, end);
            start = end;
        }
        // Measured again, as start may have moved. A piece too wide even alone is written whole,
        // and start moves past it.
        if (!fits(start, at)) {
            lines << piece(start, at);
            start = at;
        }
        end = at;
    }
    // What is left after the last break written; nothing when the loop has already written the
    // final piece.
    if (!piece(start, text.size()).isEmpty()) lines << piece(start, text.size());
    lines[0] = code + u'\t' + lines[0];
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i] = u'\t' + lines[i];
    return lines;
}

} // namespace

QString CustomFormatHelpText(const QFontMetrics& metrics, int lineWidth, int tabStop) {
    QStringList lines;
    for (const QString& line : CustomFormatHelpLines())
        lines << Wrapped(line, metrics, lineWidth, tabStop);
    // Measures the whole string at each step, as its width need not be a multiple of one hyphen's.
    // At 5 pixels each, a width of 203 gives 40 hyphens; a width too small for one gives an empty
    // rule.
    int length = 0;
    while (metrics.horizontalAdvance(QString(length + 1, u'-')) <= lineWidth)
        ++length;
    // The index still holds after wrapping, because the heading above has no tab and so stays one
    // line.
    lines[RuleLine] = QString(length, u'-');
    return lines.join(u'\n');
}

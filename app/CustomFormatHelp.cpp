#include "app/CustomFormatHelp.h"

namespace {

// The rule under the heading: a line of hyphens, sized to the box that shows it.
constexpr int RuleLine = 1;
constexpr int RuleLength = 63;

} // namespace

const QStringList& CustomFormatHelpLines() {
    static const QStringList lines = [] {
        struct Entry {
            const char* code;
            const char* first;
            const char* second;
            bool blankAfter;
        };
        static const Entry entries[] = {
            {"d", "Displays the day number ", "without a leading zero (1-31).", false},
            {"dd", "Displays the day number ", "with a leading zero (01-31).", false},
            {"ddd", "Displays the day of week as", "an abbreviation (Sun-Sat)", false},
            {"dddd", "Displays the day of week as ", "a full name ", true},
            {"m", "Displays the month number ", "without a leading zero (1-12). ", false},
            {"mm", "Displays the month number ", "with a leading zero (01-12).", false},
            {"mmm", "Displays the month as an ", "abbreviation (Jan-Dec)", false},
            {"mmmm", "Displays the month as a full ", "name (January-December)", true},
            {"yy", "Displays the year as a two-", "digit number (00-99).", false},
            {"yyyy", "Displays the year as a four-", "digit number (0000-9999).", true},
            {"h", "Displays the hour without a ", "leading zero (0-23).", false},
            {"hh", "Displays the hour with a ", "leading zero (00-23).", true},
            {"n", "Displays the minute without a ", "leading zero (0-59).", false},
            {"nn", "Displays the minute with a ", "leading zero (00-59).", true},
            {"s", "Displays the second without a ", "leading zero (0-59).", false},
            {"ss", "Displays the second with a ", "leading zero (00-59).", true},
            {"am/pm", "Displays 'am' for morning or ", "'pm' for afternoon.", false},
            {"a/p", "Displays 'a' for morning or 'p' ", "for afternoon.", true},
            {"'<Text>'", "words enclosed in ' ' are ", "displayed literally", false},
        };
        QStringList l;
        l << QString(13, u' ') + QStringLiteral("Key for Custom String")
          << QString(RuleLength, u'-');
        for (const Entry& e : entries) {
            l << QLatin1String(e.code) + u'\t' + QLatin1String(e.first);
            l << u'\t' + QLatin1String(e.second);
            if (QLatin1String(e.code) == QLatin1String("dddd"))
                l << QStringLiteral("(Sunday-Saturday)");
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

QString CustomFormatHelpText(const QFontMetrics& metrics, int lineWidth) {
    QStringList lines = CustomFormatHelpLines();
    int length = 0;
    while (metrics.horizontalAdvance(QString(length + 1, u'-')) <= lineWidth)
        ++length;
    lines[RuleLine] = QString(length, u'-');
    return lines.join(u'\n');
}

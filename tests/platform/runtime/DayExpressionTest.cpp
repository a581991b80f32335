// Days named in words, against a fixed clock: month ends and leap years under
// month and year offsets, year ends, weekdays strictly after or before today,
// sums applied left to right, any case, and every malformed or out-of-range
// text refused with a message naming it.
#include "platform/runtime/DayExpression.h"
#include "support/QtPrinters.h"
#include "support/ScopedClock.h"

#include <gtest/gtest.h>

namespace {

struct TDayCase {
    QDate Today;
    const char* Text;
    QDate Expected;
};

// 15 December 2026 is a Tuesday.
const QDate Tuesday(2026, 12, 15);

const TDayCase DayCases[] = {
    // The words and calendar dates.
    {Tuesday, "today", Tuesday},
    {Tuesday, "tomorrow", {2026, 12, 16}},
    {Tuesday, "yesterday", {2026, 12, 14}},
    {Tuesday, "2024-02-29", {2024, 2, 29}},
    {Tuesday, "0001-01-01", {1, 1, 1}},
    {Tuesday, "9999-12-31", {9999, 12, 31}},
    // Year ends, both ways.
    {{2026, 12, 31}, "tomorrow", {2027, 1, 1}},
    {{2027, 1, 1}, "yesterday", {2026, 12, 31}},
    {{2026, 12, 31}, "+1d", {2027, 1, 1}},
    {{2026, 12, 28}, "+1w", {2027, 1, 4}},
    {{2027, 1, 3}, "-1w", {2026, 12, 27}},
    {{2026, 12, 15}, "+1m", {2027, 1, 15}},
    {{2027, 1, 31}, "-1m", {2026, 12, 31}},
    {{2026, 12, 31}, "+1y", {2027, 12, 31}},
    // Month ends: the day kept where the month has it, else its last day.
    {{2024, 1, 31}, "+1m", {2024, 2, 29}},
    {{2023, 1, 31}, "+1m", {2023, 2, 28}},
    {{2024, 1, 31}, "+2m", {2024, 3, 31}},
    {{2024, 3, 31}, "+1m", {2024, 4, 30}},
    {{2024, 3, 31}, "-1m", {2024, 2, 29}},
    {{2024, 5, 31}, "-3m", {2024, 2, 29}},
    {{2024, 1, 30}, "+1m", {2024, 2, 29}},
    {{2024, 1, 15}, "+1m", {2024, 2, 15}},
    {{2024, 1, 31}, "+13m", {2025, 2, 28}},
    {{2024, 1, 31}, "-11m", {2023, 2, 28}},
    // Leap years under year offsets: 2000 is one, 1900 and 2100 are not.
    {{2024, 2, 29}, "+1y", {2025, 2, 28}},
    {{2024, 2, 29}, "-1y", {2023, 2, 28}},
    {{2024, 2, 29}, "+4y", {2028, 2, 29}},
    {{2096, 2, 29}, "+4y", {2100, 2, 28}},
    {{2004, 2, 29}, "-4y", {2000, 2, 29}},
    {{1904, 2, 29}, "-4y", {1900, 2, 28}},
    {{2024, 2, 28}, "+1d", {2024, 2, 29}},
    {{2023, 2, 28}, "+1d", {2023, 3, 1}},
    {{2024, 3, 1}, "-1d", {2024, 2, 29}},
    // Sums, applied left to right: a month on from 31 January, less a day.
    {{2024, 1, 31}, "+1m-1d", {2024, 2, 28}},
    {{2024, 1, 31}, "+1m+1m", {2024, 3, 29}},
    {{2024, 3, 1}, "-1d+1m", {2024, 3, 29}},
    {{2024, 3, 1}, "+1m-1d", {2024, 3, 31}},
    {Tuesday, "+1y+1m+1w+1d", {2028, 1, 23}},
    {Tuesday, "+2w-14d", Tuesday},
    {Tuesday, "tomorrow+1w", {2026, 12, 23}},
    {Tuesday, "2024-01-31+1m", {2024, 2, 29}},
    {Tuesday, "2024-02-29 +1y", {2025, 2, 28}},
    {Tuesday, "+0d", Tuesday},
    {Tuesday, "+0000003d", {2026, 12, 18}},
    // Weekdays: the next one after today, or the last one before; never
    // today itself.
    {Tuesday, "wed", {2026, 12, 16}},
    {Tuesday, "fri", {2026, 12, 18}},
    {Tuesday, "friday", {2026, 12, 18}},
    {Tuesday, "next fri", {2026, 12, 18}},
    {Tuesday, "sun", {2026, 12, 20}},
    {Tuesday, "mon", {2026, 12, 21}},
    {Tuesday, "tue", {2026, 12, 22}},
    {Tuesday, "tuesday", {2026, 12, 22}},
    {Tuesday, "last tue", {2026, 12, 8}},
    {Tuesday, "last mon", {2026, 12, 14}},
    {Tuesday, "last wed", {2026, 12, 9}},
    {Tuesday, "last friday", {2026, 12, 11}},
    {Tuesday, "last sat", {2026, 12, 12}},
    {Tuesday, "thu", {2026, 12, 17}},
    {Tuesday, "sat", {2026, 12, 19}},
    {Tuesday, "fri+1w", {2026, 12, 25}},
    {Tuesday, "last fri -1w", {2026, 12, 4}},
    {{2026, 12, 28}, "fri", {2027, 1, 1}},
    {{2027, 1, 2}, "last thursday", {2026, 12, 31}},
    {{2024, 2, 26}, "thu", {2024, 2, 29}},
    {{2024, 3, 1}, "last thu", {2024, 2, 29}},
    // Any case, blanks between the parts.
    {Tuesday, "TODAY", Tuesday},
    {Tuesday, "ToMorrow", {2026, 12, 16}},
    {Tuesday, "FRI", {2026, 12, 18}},
    {Tuesday, "Friday", {2026, 12, 18}},
    {Tuesday, "Last FRIDAY", {2026, 12, 11}},
    {Tuesday, "  last   fri  ", {2026, 12, 11}},
    {{2024, 1, 31}, "+1M -1D", {2024, 2, 28}},
    {Tuesday, "+2W", {2026, 12, 29}},
    {{2024, 2, 29}, "+1Y", {2025, 2, 28}},
    // The ends of the years 1 to 9999 are still days.
    {{9999, 12, 30}, "tomorrow", {9999, 12, 31}},
    {{1, 1, 2}, "yesterday", {1, 1, 1}},
    {{1, 1, 1}, "+9998y", {9999, 1, 1}},
};

TEST(DayExpression, EachTextNamesItsDayFromTheClocksToday) {
    for (const TDayCase& c : DayCases) {
        SCOPED_TRACE(QStringLiteral("%1 from %2")
                         .arg(QLatin1String(c.Text), c.Today.toString(Qt::ISODate))
                         .toStdString());
        // Late in the day: the time of day never moves the day.
        TScopedClock clock(c.Today.year(), c.Today.month(), c.Today.day(), 23, 59, 59);
        QString error;
        const auto day = ReadDayExpression(QString::fromUtf8(c.Text), &error);
        ASSERT_TRUE(day.has_value()) << error.toStdString();
        EXPECT_EQ(*day, c.Expected) << day->toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
}

struct TWrongCase {
    QDate Today;
    const char* Text;
    const char* Why; // a word of the message besides the text itself
};

TEST(DayExpression, AWrongTextIsRefusedNamingIt) {
    const TWrongCase cases[] = {
        // Not these words or forms.
        {Tuesday, "", "YYYY-MM-DD"},
        {Tuesday, "   ", "YYYY-MM-DD"},
        {Tuesday, "someday", "YYYY-MM-DD"},
        {Tuesday, "todays", "YYYY-MM-DD"},
        {Tuesday, "fr", "YYYY-MM-DD"},
        {Tuesday, "fridays", "YYYY-MM-DD"},
        {Tuesday, "frid", "YYYY-MM-DD"},
        {Tuesday, "last", "YYYY-MM-DD"},
        {Tuesday, "next", "YYYY-MM-DD"},
        {Tuesday, "last today", "YYYY-MM-DD"},
        {Tuesday, "last +3d", "YYYY-MM-DD"},
        {Tuesday, "today tomorrow", "YYYY-MM-DD"},
        {Tuesday, "fri fri", "YYYY-MM-DD"},
        {Tuesday, "3d", "YYYY-MM-DD"},
        {Tuesday, "+3", "YYYY-MM-DD"},
        {Tuesday, "+d", "YYYY-MM-DD"},
        {Tuesday, "+3x", "YYYY-MM-DD"},
        {Tuesday, "+3days", "YYYY-MM-DD"},
        {Tuesday, "+ 3d", "YYYY-MM-DD"},
        {Tuesday, "++3d", "YYYY-MM-DD"},
        {Tuesday, "+-3d", "YYYY-MM-DD"},
        {Tuesday, "+3d+", "YYYY-MM-DD"},
        {Tuesday, "+1.5d", "YYYY-MM-DD"},
        {Tuesday, "tomorrow!", "YYYY-MM-DD"},
        {Tuesday, "+3d today", "YYYY-MM-DD"},
        {Tuesday, "2024-02-30", "YYYY-MM-DD"},
        {Tuesday, "2023-02-29", "YYYY-MM-DD"},
        {Tuesday, "2024-13-01", "YYYY-MM-DD"},
        {Tuesday, "2024-2-3", "YYYY-MM-DD"},
        {Tuesday, "02024-02-03", "YYYY-MM-DD"},
        {Tuesday, "03/05/2024", "YYYY-MM-DD"},
        {Tuesday, "0000-01-01", "YYYY-MM-DD"},
        {Tuesday, "2024-02-29x", "YYYY-MM-DD"},
        // Digits of other scripts, and letters that only look Latin.
        {Tuesday, "\u0662\u0660\u0662\u0664-01-01", "YYYY-MM-DD"},
        {Tuesday, "+\u0663d", "YYYY-MM-DD"},
        {Tuesday, "fr\u0456", "YYYY-MM-DD"},
        // Days outside the years 1 to 9999.
        {{9999, 12, 31}, "tomorrow", "9999"},
        {{9999, 12, 31}, "+1d", "9999"},
        {{9999, 12, 31}, "fri", "9999"},
        {{1, 1, 1}, "yesterday", "9999"},
        {{1, 1, 1}, "last sun", "9999"},
        {{1, 1, 1}, "-1m", "9999"},
        {Tuesday, "9999-12-31+1d", "9999"},
        {Tuesday, "+8000y", "9999"},
        {Tuesday, "-2026y", "9999"},
        {Tuesday, "+9999999d", "9999"},
        {Tuesday, "+99999999999999999999d", "9999"},
        {Tuesday, "-9999999w", "9999"},
        // Out and back in is still out: each step stays within the years.
        {Tuesday, "+8000y-8000y", "9999"},
    };
    for (const TWrongCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TScopedClock clock(c.Today.year(), c.Today.month(), c.Today.day());
        QString error;
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_FALSE(ReadDayExpression(text, &error).has_value());
        EXPECT_TRUE(error.contains(QStringLiteral("'%1'").arg(text))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.Why))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    }
}

} // namespace

#include "platform/runtime/DayExpression.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateTime.h"

#include <QCoreApplication>

#include <array>

namespace {

// Weekdays as Qt numbers them (1 = Monday): the full name, whose first three
// letters are its short form.
constexpr std::array<const char*, 7> WeekdayNames = {
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
};

// An offset's count has at most this many digits: more would leave the years
// 1 to 9999 in any unit.
constexpr int MaxCountDigits = 7;

class TReader {
public:
    explicit TReader(const QString& text) : text_(text.toLower()) {}

    bool AtEnd() {
        SkipBlanks();
        return at_ >= text_.size();
    }
    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
    }
    QChar Peek() const { return at_ < text_.size() ? text_[at_] : QChar(); }
    // A run of ASCII letters, or of ASCII digits, taken.
    QString Word() {
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] >= u'a' && text_[at_] <= u'z')
            ++at_;
        return text_.mid(start, at_ - start);
    }
    QString Digits() {
        const qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9')
            ++at_;
        return text_.mid(start, at_ - start);
    }
    bool Take(QChar c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

private:
    QString text_;
    qsizetype at_ = 0;
};

// 1 (Monday) .. 7 (Sunday) for a weekday's full name or its first three
// letters; 0 for any other word.
int WeekdayOf(const QString& word) {
    for (int i = 0; i < 7; ++i) {
        const QLatin1String name(WeekdayNames[static_cast<std::size_t>(i)]);
        if (word == name || (word.size() == 3 && name.startsWith(word))) return i + 1;
    }
    return 0;
}

QDate Today() {
    const TDateParts today = DecodeDate(Date());
    return QDate(today.Year, today.Month, today.Day);
}

bool InRange(const QDate& day) {
    return day.isValid() && day.year() >= 1 && day.year() <= 9999;
}

enum class TFault { None, Unread, OutOfRange };

// YYYY-MM-DD, its first digits already read.
TFault ReadCalendarDate(TReader& reader, const QString& year, QDate* day) {
    if (year.size() != 4 || !reader.Take(u'-')) return TFault::Unread;
    const QString month = reader.Digits();
    if (month.size() != 2 || !reader.Take(u'-')) return TFault::Unread;
    const QString date = reader.Digits();
    if (date.size() != 2) return TFault::Unread;
    const int y = year.toInt(), m = month.toInt(), d = date.toInt();
    if (!IsValidDate(y, m, d)) return TFault::Unread;
    *day = QDate(y, m, d);
    return TFault::None;
}

// The day a word starting the text names: today, tomorrow, yesterday, a
// weekday, or "last"/"next" and a weekday.
TFault ReadDayWord(TReader& reader, const QString& word, QDate* day) {
    const QDate today = Today();
    if (word == QLatin1String("today"))
        *day = today;
    else if (word == QLatin1String("tomorrow"))
        *day = today.addDays(1);
    else if (word == QLatin1String("yesterday"))
        *day = today.addDays(-1);
    else {
        int direction = 1;
        int weekday = WeekdayOf(word);
        if (!weekday && (word == QLatin1String("last") || word == QLatin1String("next"))) {
            direction = word == QLatin1String("last") ? -1 : 1;
            reader.SkipBlanks();
            weekday = WeekdayOf(reader.Word());
        }
        if (!weekday) return TFault::Unread;
        // Never today itself: the next one after it, or the last one before.
        const int ahead = (weekday - today.dayOfWeek() + 7) % 7;
        const int back = (today.dayOfWeek() - weekday + 7) % 7;
        *day = direction > 0 ? today.addDays(ahead ? ahead : 7) : today.addDays(-(back ? back : 7));
    }
    return InRange(*day) ? TFault::None : TFault::OutOfRange;
}

// A signed count and its unit, applied to day.
TFault ReadOffset(TReader& reader, QDate* day) {
    const bool forward = reader.Take(u'+');
    if (!forward && !reader.Take(u'-')) return TFault::Unread;
    const QString digits = reader.Digits();
    const QString unit = reader.Word();
    if (digits.isEmpty() || unit.size() != 1) return TFault::Unread;
    const QChar u = unit[0];
    if (u != u'd' && u != u'w' && u != u'm' && u != u'y') return TFault::Unread;
    if (digits.size() > MaxCountDigits) return TFault::OutOfRange;
    const int count = forward ? digits.toInt() : -digits.toInt();
    // Qt's month and year steps keep the day or take the month's last day.
    *day = u == u'd'   ? day->addDays(count)
           : u == u'w' ? day->addDays(qint64{count} * 7)
           : u == u'm' ? day->addMonths(count)
                       : day->addYears(count);
    return InRange(*day) ? TFault::None : TFault::OutOfRange;
}

TFault Read(const QString& text, QDate* day) {
    TReader reader(text);
    if (reader.AtEnd()) return TFault::Unread;
    bool based = false;
    if (reader.Peek().isDigit()) {
        if (const TFault fault = ReadCalendarDate(reader, reader.Digits(), day);
            fault != TFault::None)
            return fault;
        based = true;
    } else if (const QString word = reader.Word(); !word.isEmpty()) {
        if (const TFault fault = ReadDayWord(reader, word, day); fault != TFault::None)
            return fault;
        based = true;
    }
    if (!based) *day = Today();
    while (!reader.AtEnd())
        if (const TFault fault = ReadOffset(reader, day); fault != TFault::None) return fault;
    return TFault::None;
}

} // namespace

std::optional<QDate> ReadDayExpression(const QString& text, QString* error) {
    QDate day;
    switch (Read(text, &day)) {
    case TFault::None:
        return day;
    case TFault::Unread:
        // The words and forms stay in English, as they are typed.
        *error = QCoreApplication::translate(
                     "DayExpression",
                     "'%1' is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday "
                     "(fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)")
                     .arg(text);
        break;
    case TFault::OutOfRange:
        *error = QCoreApplication::translate("DayExpression",
                                             "'%1' is a day outside the years 1 to 9999")
                     .arg(text);
        break;
    }
    return std::nullopt;
}

#include "app/FormatChoice.h"

#include "app/DateFormats.h"
#include "platform/runtime/Clock.h"

#include <QCoreApplication>

std::optional<TFormatChoice> FormatChoiceOf(const QString& argument, QString* error) {
    bool isNumber = false;
    const int code = argument.toInt(&isNumber);
    if (isNumber && argument.size() == 1 && DateFormatOf(code)) return TFormatChoice{code, {}};
    if (argument.size() > MaxFormatTextLength) {
        if (error)
            *error = QCoreApplication::translate("FormatChoice",
                                                 "the format is longer than %1 characters")
                         .arg(MaxFormatTextLength);
        return std::nullopt;
    }
    return TFormatChoice{0, argument};
}

QString FormatTextOf(const TFormatChoice& choice, const TMainState& state) {
    if (choice.Code == CustomFormatCode) return state.CustomFormat;
    if (choice.Code >= 1 && choice.Code <= FixedFormatCount) return FixedFormat(choice.Code);
    return choice.Text.isEmpty() ? state.CopyFormat : choice.Text;
}

TDateTime MomentOf(const std::optional<QDate>& day) {
    const TDateTime now = Now();
    if (!day) return now;
    return ComposeDateTime(EncodeDate(day->year(), day->month(), day->day()), TimeOf(now));
}

bool KnownFormat(const TFormatChoice& choice) {
    return choice.Code == 0 || DateFormatOf(choice.Code) != nullptr;
}

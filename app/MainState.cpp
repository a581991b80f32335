#include "app/MainState.h"

#include "app/DateFormats.h"

bool* TMainState::FormatFlag(int code) {
    const TDateFormat* format = DateFormatOf(code);
    return format ? &(this->*format->Flag) : nullptr;
}

const bool* TMainState::FormatFlag(int code) const {
    return const_cast<TMainState*>(this)->FormatFlag(code);
}

int TMainState::ChosenFormatCode() const {
    for (const TDateFormat& format : DateFormats)
        if (this->*format.Flag) return format.Code;
    return 0;
}

void TMainState::ChooseFormat(int code) {
    if (!DateFormatOf(code)) return;
    for (const TDateFormat& format : DateFormats)
        this->*format.Flag = format.Code == code;
    CopyFormat = code == CustomFormatCode ? CustomFormat : FixedFormat(code);
}

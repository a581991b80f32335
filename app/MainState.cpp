#include "app/MainState.h"

#include "app/DateFormats.h"

int TMainState::ChosenFormatCode() const {
    return DateFormatOf(DateFormat) ? DateFormat : 0;
}

void TMainState::ChooseFormat(int code) {
    if (!DateFormatOf(code)) return;
    DateFormat = code;
    CopyFormat = code == CustomFormatCode ? CustomFormat : FixedFormat(code);
}

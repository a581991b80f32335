#include "app/ProgramWindows.h"

#include "app/TesserinOpts.h"
#include "app/TesserinUnit.h"

TProgramWindows::TProgramWindows()
    : main_(std::make_unique<TMainForm>()), options_(std::make_unique<TOptionsForm>(*main_)) {
    main_->OptionsForm = options_.get();
}

TProgramWindows::~TProgramWindows() {
    main_->OptionsForm = nullptr;
    options_.reset();
    // Takes the tray icon away.
    main_.reset();
}

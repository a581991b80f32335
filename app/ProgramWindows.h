#pragma once
// The program's two windows, made and ended as the program runs them: the
// main window first (it loads the settings and puts the icon in the tray),
// then the options dialog, which reads the settings the main window loaded.
// They end the other way round, the dialog first and the main window, which
// takes the tray icon away, last. The program body, the tests and the
// benchmark all make them here.

#include <memory>

class TMainForm;
class TOptionsForm;

class TProgramWindows {
public:
    TProgramWindows();
    ~TProgramWindows();
    TProgramWindows(const TProgramWindows&) = delete;
    TProgramWindows& operator=(const TProgramWindows&) = delete;

    TMainForm& Main() const { return *main_; }
    TOptionsForm& Options() const { return *options_; }

private:
    std::unique_ptr<TMainForm> main_;
    std::unique_ptr<TOptionsForm> options_;
};

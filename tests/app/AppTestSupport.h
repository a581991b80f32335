#pragma once
// The program's windows on the offscreen platform: a private registry folder,
// a recording shell in place of the tray, a clock that stands still, and the
// reports captured instead of shown.

#include "app/DateFormats.h"
#include "app/ProgramWindows.h"
#include "app/Settings.h"
#include "app/TesserinOpts.h"
#include "app/TesserinUnit.h"
#include "calendar/DrawCalendar.h"
#include "config/RegAppC.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/shell/ShellNotify.h"
#include "support/ErrorCapture.h"
#include "support/QtPrinters.h"
#include "support/RecordingNotifyIconService.h"
#include "support/ScopedClock.h"
#include "support/ScopedRegistryFolder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// The one message that start-up reports when these stored values, in this
// order, are of the wrong type.
inline QString InvalidTypes(std::initializer_list<Settings::TStoredValue> values) {
    QStringList lines;
    for (const Settings::TStoredValue& value : values)
        lines.append(QStringLiteral("Invalid data type for '%1'").arg(value.Name));
    return lines.join(QLatin1Char('\n'));
}

class ProgramTest : public ::testing::Test {
protected:
    // Tuesday 5 March 2024, 13:05:07.
    ProgramTest() : folder(dir.path()), clock(2024, 3, 5, 13, 5, 7) {}
    ~ProgramTest() override { Stop(); }

    // Creates the two windows as the program body does.
    void Start() {
        windows = std::make_unique<TProgramWindows>();
        main = &windows->Main();
        options = &windows->Options();
    }
    // Ends them as the program body does (the tray icon last).
    void Stop() {
        main = nullptr;
        options = nullptr;
        windows.reset();
    }

    // The settings key, as the program names it, for a test to fill or read.
    std::unique_ptr<TRegAppConfig> Store() {
        auto store = std::make_unique<TRegAppConfig>();
        Settings::NameKey(*store);
        return store;
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    // The options dialog with its controls made, as its first opening or
    // the first reading of its state makes them.
    TOptionsForm& Dialog() {
        options->HandleNeeded();
        return *options;
    }

    // Runs the options dialog, doing `inside` once it shows; returns its result.
    template <class Inside> TModalResult RunOptions(Inside inside) {
        QTimer::singleShot(0, [&] { inside(*options); });
        main->BtnOptionsClick(nullptr);
        return options->ModalResult();
    }

    QTemporaryDir dir;
    TScopedRegistryFolder folder;
    TScopedNotifyIconService shell;
    TScopedClock clock;
    TErrorCapture errors;
    std::unique_ptr<TProgramWindows> windows;
    TMainForm* main = nullptr;
    TOptionsForm* options = nullptr;
};

// The settings' load and save on their own, without the windows: the state
// record read from and written to the program's key in a temporary folder.

#include "app/Settings.h"
#include "app/MainState.h"
#include "config/RegAppC.h"
#include "support/ErrorCapture.h"
#include "support/ScopedRegistryFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

const QRect Screen(0, 0, 1280, 800);
const QRect PanelAtTop(0, 28, 1280, 772);
const QRect PanelAtBottom(0, 0, 1280, 764);

// What the screen tells the settings: a 1280 x 800 screen at 96 pixels per
// inch with the given work area.
Settings::TScreenFacts Facts(const QRect& workArea) {
    return {Screen, workArea, 96};
}

class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TScopedRegistryFolder folder{dir.path()};
    TErrorCapture errors;

    // The program's key, as the program names it.
    static std::unique_ptr<TRegAppConfig> Key() {
        auto key = std::make_unique<TRegAppConfig>();
        Settings::NameKey(*key);
        return key;
    }
    // A run's start: the state as the settings load it.
    static TMainState Loaded(const QRect& workArea) {
        TMainState state;
        Settings::Load(*Key(), state, Facts(workArea));
        return state;
    }
    // A run's exit: the state saved, with its custom format as the box's.
    static void Saved(const TMainState& state) {
        Settings::Save(*Key(), state, state.CustomFormat);
    }
    static std::optional<int> StoredLocation() {
        auto key = Key();
        if (!key->ValueExists(Settings::ValueLocation)) return std::nullopt;
        return key->ReadInteger(Settings::ValueLocation);
    }
};

// Until a place is chosen, each run opens in the corner nearest the panel
// as it is then: a run that ends stores no corner, so that moving the panel
// from the top to the bottom moves the window with it (before: the first
// exit stored the top corner, and every later run kept it).
TEST_F(SettingsTest, TheDefaultCornerFollowsThePanelFromRunToRun) {
    TMainState first = Loaded(PanelAtTop);
    EXPECT_EQ(first.Location, locTopRight);
    EXPECT_FALSE(first.LocationChosen);
    Saved(first);
    EXPECT_EQ(StoredLocation(), std::nullopt);

    TMainState second = Loaded(PanelAtBottom);
    EXPECT_EQ(second.Location, locBottomRight);
    EXPECT_FALSE(second.LocationChosen);

    // Chosen (as the options do), the corner is stored and kept.
    second.Location = locTopLeft;
    second.LocationChosen = true;
    Saved(second);
    EXPECT_EQ(StoredLocation(), locTopLeft);
    const TMainState third = Loaded(PanelAtTop);
    EXPECT_EQ(third.Location, locTopLeft);
    EXPECT_TRUE(third.LocationChosen);
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join('\n').toStdString();
}

// A "Location" written by an earlier version (which stored the corner at
// every exit), or chosen, stays as it is: read as chosen, whatever the
// panel, and written back unchanged, a code that places nothing too.
TEST_F(SettingsTest, AStoredLocationIsChosenAndKept) {
    for (const int stored : {int(locBottomRight), int(locTopRight), int(locCenter), 9}) {
        SCOPED_TRACE(stored);
        Key()->WriteInteger(Settings::ValueLocation, stored);
        const TMainState state = Loaded(PanelAtTop);
        EXPECT_EQ(state.Location, stored);
        EXPECT_TRUE(state.LocationChosen);
        Saved(state);
        EXPECT_EQ(StoredLocation(), stored);
    }
}

// Every value read back as it was saved, and each default where the key
// holds none; values of another type or out of range read as the default,
// each failure told once, in one message.
TEST_F(SettingsTest, LoadReadsWhatSaveWroteAndTheDefaultsWhereNothingIs) {
    const TMainState fresh = Loaded(PanelAtBottom);
    EXPECT_EQ(fresh.Reshuffle, Settings::DefaultReshuffle);
    EXPECT_EQ(fresh.Location, locBottomRight);
    EXPECT_EQ(fresh.ChosenFormatCode(), 2);
    EXPECT_EQ(fresh.CopyFormat, QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(fresh.CustomFormat, QString());
    EXPECT_EQ(fresh.FirstDayOfWeek, Settings::DefaultFirstDayOfWeek);
    EXPECT_FALSE(fresh.WeekNumbers);
    EXPECT_TRUE(fresh.SmallFonts); // 96 pixels per inch

    TMainState state = fresh;
    state.CustomFormat = QStringLiteral("d.m.yyyy");
    state.ChooseFormat(6);
    state.Reshuffle = 0;
    state.FirstDayOfWeek = 7;
    state.WeekNumbers = true;
    Saved(state);
    TMainState read;
    Settings::Load(*Key(), read, {Screen, PanelAtBottom, 120});
    EXPECT_EQ(read.CustomFormat, QStringLiteral("d.m.yyyy"));
    EXPECT_EQ(read.ChosenFormatCode(), 6);
    EXPECT_EQ(read.CopyFormat, QStringLiteral("d.m.yyyy"));
    EXPECT_EQ(read.Reshuffle, 0);
    EXPECT_EQ(read.FirstDayOfWeek, 7);
    EXPECT_TRUE(read.WeekNumbers);
    EXPECT_FALSE(read.SmallFonts);
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join('\n').toStdString();

    {
        auto key = Key();
        key->WriteString(Settings::ValueReshuffle, QStringLiteral("on"));
        key->WriteString(Settings::ValueLocation, QStringLiteral("top"));
        key->WriteInteger(Settings::ValueDateFormat, 8);
        key->WriteInteger(Settings::ValueFirstDayOfWeek, 8);
        key->WriteInteger(Settings::ValueWeekNumbers, 2);
    }
    const TMainState wrong = Loaded(PanelAtTop);
    EXPECT_EQ(wrong.Reshuffle, Settings::DefaultReshuffle);
    // Stored, if unreadable: the default, written back at exit.
    EXPECT_EQ(wrong.Location, locTopRight);
    EXPECT_TRUE(wrong.LocationChosen);
    EXPECT_EQ(wrong.ChosenFormatCode(), 2);
    EXPECT_EQ(wrong.FirstDayOfWeek, Settings::DefaultFirstDayOfWeek);
    EXPECT_FALSE(wrong.WeekNumbers);
    EXPECT_EQ(errors.Texts(), QStringList(QStringLiteral("Invalid data type for 'Reshuffle'\n"
                                                         "Invalid data type for 'Location'")));
}

} // namespace

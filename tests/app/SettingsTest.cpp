// The settings' load and save on their own, without the windows: the state
// record read from and written to the program's key in a temporary folder.

#include "AppTestSupport.h"

#include "app/MainState.h"
#include "app/Settings.h"
#include "config/RegAppC.h"
#include "support/ErrorCapture.h"
#include "support/ScopedRegistryFolder.h"

#include <QFile>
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
    // A run's exit: the state saved.
    static void Saved(const TMainState& state) { Settings::Save(*Key(), state); }
    static std::optional<int> StoredLocation() {
        auto key = Key();
        if (!key->ValueExists(Settings::Location.Name)) return std::nullopt;
        return key->ReadInteger(Settings::Location.Name);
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
        Key()->WriteInteger(Settings::Location.Name, stored);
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
    EXPECT_EQ(fresh.Reshuffle, Settings::Reshuffle.Default);
    EXPECT_EQ(fresh.Location, locBottomRight);
    EXPECT_EQ(fresh.ChosenFormatCode(), 2);
    EXPECT_EQ(fresh.CopyFormat, QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(fresh.CustomFormat, QString());
    EXPECT_EQ(fresh.FirstDayOfWeek, Settings::FirstDayOfWeek.Default);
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
        key->WriteString(Settings::Reshuffle.Name, QStringLiteral("on"));
        key->WriteString(Settings::Location.Name, QStringLiteral("top"));
        key->WriteInteger(Settings::DateFormat.Name, 8);
        key->WriteInteger(Settings::FirstDayOfWeek.Name, 8);
        key->WriteInteger(Settings::WeekNumbers.Name, 2);
    }
    const TMainState wrong = Loaded(PanelAtTop);
    EXPECT_EQ(wrong.Reshuffle, Settings::Reshuffle.Default);
    // Stored, if unreadable: the default, written back at exit.
    EXPECT_EQ(wrong.Location, locTopRight);
    EXPECT_TRUE(wrong.LocationChosen);
    EXPECT_EQ(wrong.ChosenFormatCode(), 2);
    EXPECT_EQ(wrong.FirstDayOfWeek, Settings::FirstDayOfWeek.Default);
    EXPECT_FALSE(wrong.WeekNumbers);
    EXPECT_EQ(errors.Texts(), QStringList(InvalidTypes({Settings::Reshuffle, Settings::Location})));
}

// The file a run writes, to the byte: the key's sections, then the values
// in their declared order, each in its kind's form (a file written this way
// by earlier versions must read back, and be written back, the same). A
// value declared later follows them, as its default.
TEST_F(SettingsTest, SaveWritesTheKeyAsEarlierVersionsDid) {
    TMainState state = Loaded(PanelAtBottom);
    state.CustomFormat = QStringLiteral("dddd \"the\" d");
    state.ChooseFormat(6);
    state.Location = locCenter;
    state.LocationChosen = true;
    state.FirstDayOfWeek = 7;
    state.WeekNumbers = true;
    Saved(state);
    // The six values below; any declared after them follow, each as its default.
    const std::size_t pinned = 6;
    QString later;
    for (std::size_t i = pinned; i < Settings::Values.size(); ++i) {
        const Settings::TStoredValue& value = *Settings::Values[i];
        ASSERT_NE(value.Kind, TStoredKind::Placement) << "stored only once chosen";
        later += value.Kind == TStoredKind::Text
                     ? QStringLiteral("\"%1\"=\"\"\n").arg(value.Name)
                     : QStringLiteral("\"%1\"=dword:%2\n")
                           .arg(value.Name)
                           .arg(quint32(value.Default), 8, 16, QLatin1Char('0'));
    }
    QFile file(dir.path() + QStringLiteral("/HKEY_LOCAL_MACHINE.reg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel\\Tesserin]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvel\\Tesserin\\v1.0a]\n"
              "\"CUSTOM\"=\"dddd \\\"the\\\" d\"\n"
              "\"Location\"=dword:00000005\n"
              "\"Reshuffle\"=dword:00000001\n"
              "\"Date Format\"=dword:00000006\n"
              "\"First Day Of Week\"=dword:00000007\n"
              "\"Week Numbers\"=dword:00000001\n" +
                  later.toStdString() + "\n");
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join('\n').toStdString();
}

// Start-up reads the values in the order earlier versions did (the placement
// after the re-shuffle): with every value of the wrong type, the one message
// names them in that order, and every default stands.
TEST_F(SettingsTest, LoadReadsInTheOrderEarlierVersionsDid) {
    {
        auto key = Key();
        key->WriteInteger(Settings::CustomFormat.Name, 1);
        for (const auto* value : {&Settings::Location, &Settings::Reshuffle, &Settings::DateFormat,
                                  &Settings::FirstDayOfWeek, &Settings::WeekNumbers})
            key->WriteString(value->Name, QStringLiteral("1"));
    }
    const TMainState state = Loaded(PanelAtTop);
    EXPECT_EQ(errors.Texts(),
              QStringList(InvalidTypes({Settings::CustomFormat, Settings::Reshuffle,
                                        Settings::Location, Settings::DateFormat,
                                        Settings::FirstDayOfWeek, Settings::WeekNumbers})));
    EXPECT_EQ(state.CustomFormat, QString());
    EXPECT_EQ(state.Reshuffle, Settings::Reshuffle.Default);
    EXPECT_EQ(state.Location, locTopRight);
    EXPECT_TRUE(state.LocationChosen);
    EXPECT_EQ(state.ChosenFormatCode(), Settings::DateFormat.Default);
    EXPECT_EQ(state.FirstDayOfWeek, Settings::FirstDayOfWeek.Default);
    EXPECT_FALSE(state.WeekNumbers);
}

} // namespace

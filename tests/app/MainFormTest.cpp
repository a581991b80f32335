// The main window: start-up and settings, placement, the tick, navigation,
// copying and the tray menu, on the offscreen platform.

#include "AppTestSupport.h"

#include "calendar/DrawCalendar.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/desktop/Clipboard.h"
#include "platform/runtime/FormatDateTime.h"
#include "platform/runtime/SuperTimer.h"
#include "support/ScopedClipboardWriter.h"
#include "tray/TrayIcon.h"

#include <QImage>
#include <QMenu>
#include <optional>
#include <string>

namespace {

TDateTime Day(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

QString Format(const char* format, TDateTime value) {
    return FormatDateTime(QString::fromLatin1(format), value);
}

} // namespace

// ---- start-up and settings

TEST_F(ProgramTest, FirstRunStartsParkedWithDefaultsAndTheDayIconInTheTray) {
    Start();
    EXPECT_TRUE(main->Parked);
    EXPECT_EQ(main->Reshuffle, 1);
    EXPECT_EQ(main->Location, 4);
    EXPECT_EQ(main->CustomFormat, QString());
    // The format exit stores is the one copies use from the start.
    EXPECT_EQ(main->CopyFormat, QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(main->ChosenFormatCode(), 2);
    // Parked: not shown, so nothing takes the focus at start-up.
    EXPECT_FALSE(main->Visible());
    EXPECT_TRUE(main->StartupReshufflePending);
    EXPECT_TRUE(main->Timer->Enabled());
    EXPECT_EQ(main->Timer->Interval(), 30000);
    EXPECT_EQ(main->Left(), -350);
    EXPECT_EQ(main->Top(), -350);
    EXPECT_EQ(main->Title->Caption(), Format("mmm yyyy", Day(2024, 3, 5)));
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join('\n').toStdString();

    // The icon is added once, with the weekday as tooltip and day 5's picture.
    ASSERT_EQ(shell.Operations(), std::vector<DWORD>{NIM_ADD});
    EXPECT_TRUE(main->TrayIcon->Active());
    EXPECT_EQ(main->TrayIcon->ToolTip(), Format("dddd", Day(2024, 3, 5)));
    const HICON expected = LoadIconA(HInstance, "N5");
    const QImage shown = main->TrayIcon->Icon()->Image().pixmap(32).toImage();
    EXPECT_EQ(shown, IconOfHandle(expected).pixmap(32).toImage());
    EXPECT_NE(shown, IconOfHandle(LoadIconA(HInstance, "N6")).pixmap(32).toImage());
}

TEST_F(ProgramTest, ExitWithNothingChangedStoresTheDefaultsAndTheNextRunLoadsThem) {
    Start();
    main->ItemExitClick(nullptr);
    EXPECT_FALSE(main->Visible());
    auto store = Store();
    EXPECT_EQ(store->ReadString(Settings::CustomFormat.Name), QString());
    EXPECT_EQ(store->ReadInteger(Settings::DateFormat.Name), 2);
    // No place chosen: none stored, the next run works out its corner anew.
    EXPECT_FALSE(store->ValueExists(Settings::Location.Name));
    EXPECT_EQ(store->ReadInteger(Settings::Reshuffle.Name), 1);

    Stop();
    Start();
    EXPECT_EQ(main->ChosenFormatCode(), 2);
    EXPECT_EQ(main->CopyFormat, QStringLiteral("mmmm d, yyyy"));
}

// The stored format code, the flags it sets and the copy format it gives.
TEST_F(ProgramTest, StoredDateFormatCodesSetTheirFlagAndCopyFormat) {
    const struct {
        int code;
        int flag;
        const char* copyFormat;
    } cases[] = {
        {1, 1, "m/d/yy"},
        {2, 2, "mmmm d, yyyy"},
        {3, 3, "dddd, mmmm d, yyyy"},
        {4, 4, "d-mmm-yy"},
        {5, 5, "dddd, d mmmm, yyyy"},
        {6, 6, "yyyy-mm-dd"},
        // A key that names no format (absent, or out of range) copies, and
        // at exit stores, the standard date.
        {0, 2, "mmmm d, yyyy"},
        {7, 2, "mmmm d, yyyy"},
        {-1, 2, "mmmm d, yyyy"},
    };
    for (const auto& c : cases) {
        {
            auto store = Store();
            store->WriteString(Settings::CustomFormat.Name, QStringLiteral("yyyy-mm-dd"));
            store->WriteInteger(Settings::DateFormat.Name, c.code);
        }
        Start();
        EXPECT_EQ(main->ChosenFormatCode(), c.flag) << c.code;
        EXPECT_EQ(main->CopyFormat, QString::fromLatin1(c.copyFormat)) << c.code;
        // What was copied is what exit stores.
        main->ItemExitClick(nullptr);
        EXPECT_EQ(Store()->ReadInteger(Settings::DateFormat.Name), c.flag) << c.code;
        Stop();
    }
}

TEST_F(ProgramTest, CustomCodeWithoutACustomValueCopiesTheShortDateAndLongTime) {
    Store()->WriteInteger(Settings::DateFormat.Name, 6);
    Start();
    EXPECT_EQ(main->ChosenFormatCode(), 6);
    EXPECT_EQ(main->CopyFormat, QString());
    main->ItemCopyClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("c", clock.Now()));
    // The menu's custom item copies the custom format, empty as it is, and
    // not the copy format, whatever that is.
    main->CopyFormat = QStringLiteral("yyyy");
    SetClipboard(QStringLiteral("before"));
    main->ItemDateCustomClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("c", clock.Now()));
}

TEST_F(ProgramTest, UnusualStoredValuesAreKeptAndWrittenBack) {
    {
        auto store = Store();
        store->WriteInteger(Settings::Reshuffle.Name, 2);
        store->WriteInteger(Settings::Location.Name, 9);
    }
    Start();
    EXPECT_EQ(main->Reshuffle, 2);
    EXPECT_EQ(main->Location, 9);
    // Location 9 places nothing: the first show stays at the parked place.
    main->TrayIconClick(nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_EQ(main->Left(), -350);
    EXPECT_EQ(main->Top(), -350);
    main->ItemExitClick(nullptr);
    EXPECT_EQ(Store()->ReadInteger(Settings::Reshuffle.Name), 2);
    EXPECT_EQ(Store()->ReadInteger(Settings::Location.Name), 9);
}

TEST_F(ProgramTest, AValueOfTheWrongTypeIsReportedOnceAndItsDefaultKept) {
    {
        auto store = Store();
        store->WriteString(Settings::Location.Name, QStringLiteral("top"));
        store->WriteString(Settings::Reshuffle.Name, QStringLiteral("yes"));
        store->WriteInteger(Settings::DateFormat.Name, 3);
    }
    Start();
    // One message tells of both, and the rest of the settings still load.
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_EQ(errors.Texts()[0], InvalidTypes({Settings::Reshuffle, Settings::Location}));
    EXPECT_EQ(main->Location, 4);
    EXPECT_EQ(main->Reshuffle, 1);
    EXPECT_EQ(main->ChosenFormatCode(), 3);
    EXPECT_FALSE(main->RegAppConfig->Active());
    // Start-up went on to the end.
    EXPECT_TRUE(main->TrayIcon->Active());
    EXPECT_TRUE(main->Timer->Enabled());
}

// The calendar's two values: what each stored value (or none) gives, and
// what exit stores back. Values outside their range read as the default
// and are replaced at exit.
TEST_F(ProgramTest, StoredFirstDayAndWeekNumbersReadTheirRangeAndOddValuesAsDefault) {
    const struct {
        std::optional<int> firstDay;
        std::optional<int> weekNumbers;
        int loadedFirstDay;
        bool loadedWeekNumbers;
    } cases[] = {
        {std::nullopt, std::nullopt, 0, false}, // first: later cases find exit's values

        {1, 1, 1, true},
        {6, 0, 6, false},
        {7, 1, 7, true},
        {3, 1, 3, true}, // a weekday the list does not offer still starts the week
        {8, 2, 0, false},
        {-1, -1, 0, false},
        {263, 257, 0, false}, // 7 and 1 in their lowest byte
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.firstDay.value_or(-99)) + "/" +
                                 std::to_string(c.weekNumbers.value_or(-99));
        {
            auto store = Store();
            if (c.firstDay) store->WriteInteger(Settings::FirstDayOfWeek.Name, *c.firstDay);
            if (c.weekNumbers) store->WriteInteger(Settings::WeekNumbers.Name, *c.weekNumbers);
        }
        Start();
        EXPECT_EQ(main->FirstDayOfWeek, c.loadedFirstDay) << name;
        EXPECT_EQ(main->WeekNumbers, c.loadedWeekNumbers) << name;
        EXPECT_EQ(main->Calendar->ShowWeekNumbers(), c.loadedWeekNumbers) << name;
        if (c.loadedFirstDay < 7) {
            EXPECT_EQ(main->Calendar->StartOfWeek(), c.loadedFirstDay) << name;
        }
        EXPECT_TRUE(errors.Texts().isEmpty()) << name;
        main->ItemExitClick(nullptr);
        EXPECT_EQ(Store()->ReadInteger(Settings::FirstDayOfWeek.Name), c.loadedFirstDay) << name;
        EXPECT_EQ(Store()->ReadInteger(Settings::WeekNumbers.Name), c.loadedWeekNumbers ? 1 : 0)
            << name;
        Stop();
    }
}

TEST_F(ProgramTest, CalendarValuesOfTheWrongTypeAreReportedAndTheirDefaultsKept) {
    {
        auto store = Store();
        store->WriteString(Settings::FirstDayOfWeek.Name, QStringLiteral("1"));
        store->WriteString(Settings::WeekNumbers.Name, QStringLiteral("yes"));
    }
    Start();
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_EQ(errors.Texts()[0], InvalidTypes({Settings::FirstDayOfWeek, Settings::WeekNumbers}));
    EXPECT_EQ(main->Calendar->StartOfWeek(), 0);
    EXPECT_FALSE(main->Calendar->ShowWeekNumbers());
    EXPECT_TRUE(main->Timer->Enabled());
}

// Stored week numbers make the window wide from the start, before its
// first show places it.
TEST_F(ProgramTest, AStartWithWeekNumbersPlacesTheWideWindow) {
    Start();
    const int narrow = main->width();
    Stop();
    Store()->WriteInteger(Settings::WeekNumbers.Name, 1);
    Start();
    EXPECT_EQ(main->width(), narrow + main->Calendar->DefaultColWidth() + 1);
    main->Location = 4;
    main->TrayIconClick(nullptr);
    EXPECT_EQ(main->Left(), GetSystemMetrics(SM_CXSCREEN) - main->Width() - 10);
}

// ---- show, hide and placement

TEST_F(ProgramTest, PlacementsFollowTheLocationCode) {
    Start();
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    const int sh = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_GT(sw, 0);
    const int room = main->SmallFonts ? 40 : 48;
    // The first show already places the outer frame, which the platform adds
    // only once the window is shown.
    main->Location = 4;
    main->TrayIconClick(nullptr);
    const int w = main->Width();
    const int h = main->Height();
    EXPECT_EQ(main->Left(), sw - w - 10);
    EXPECT_EQ(main->Top(), sh - h - room);
    const struct {
        int location;
        int left;
        int top;
    } cases[] = {
        {1, 10, 10},
        {2, sw - w - 10, 10},
        {3, 10, sh - h - room},
        {4, sw - w - 10, sh - h - room},
        {5, (sw - w) / 2, (sh - h) / 2},
    };
    for (const auto& c : cases) {
        main->Location = c.location;
        main->SetVisible(false);
        main->TrayIconClick(nullptr);
        ASSERT_TRUE(main->Visible()) << c.location;
        EXPECT_EQ(main->Left(), c.left) << c.location;
        EXPECT_EQ(main->Top(), c.top) << c.location;
    }
}

TEST_F(ProgramTest, ClicksToggleAndPutAMovedWindowBackEvenWhenHiding) {
    Start();
    EXPECT_FALSE(main->Visible()) << "not shown while parked";
    main->TrayIconClick(nullptr);
    EXPECT_TRUE(main->Visible());
    EXPECT_FALSE(main->Parked);
    const int left = main->Left();
    const int top = main->Top();

    main->SetLeft(100);
    main->SetTop(100);
    main->TrayIconClick(nullptr);
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(main->Left(), left);
    EXPECT_EQ(main->Top(), top);

    main->TrayIconClick(nullptr);
    EXPECT_TRUE(main->Visible());
    main->BtnToIconClick(nullptr);
    EXPECT_FALSE(main->Visible());
    EXPECT_FALSE(main->Parked);
}

TEST_F(ProgramTest, SmallFontsFollowsTheScreensDensity) {
    Start();
    EXPECT_EQ(main->SmallFonts, Screen.PixelsPerInch() <= 96);
}

// ---- the day icon and the tick

TEST_F(ProgramTest, StartupReshuffleRunsAtTheFirstTickThatFindsItOn) {
    Store()->WriteInteger(Settings::Reshuffle.Name, 0);
    Start();
    shell.Clear();
    main->Timer->Tick();
    // No re-shuffle: the tick only refreshes tooltip and icon.
    EXPECT_EQ(shell.Operations(), (std::vector<DWORD>{NIM_MODIFY, NIM_MODIFY}));
    EXPECT_TRUE(main->StartupReshufflePending);

    // Switched on later in the same run: the next tick re-shuffles, once.
    main->Reshuffle = 1;
    shell.Clear();
    main->Timer->Tick();
    EXPECT_EQ(shell.Operations(),
              (std::vector<DWORD>{NIM_DELETE, NIM_ADD, NIM_MODIFY, NIM_MODIFY}));
    EXPECT_FALSE(main->StartupReshufflePending);
    shell.Clear();
    main->Timer->Tick();
    EXPECT_EQ(shell.Operations(), (std::vector<DWORD>{NIM_MODIFY, NIM_MODIFY}));
}

// The stored setting is on when greater than 0, as the options dialog
// keeps a value other than 1 it did not touch: 2 re-shuffles too.
TEST_F(ProgramTest, TheStartupReshuffleRunsForEveryPositiveSetting) {
    const struct {
        int stored;
        bool reshuffles;
    } cases[] = {{1, true}, {2, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store()->WriteInteger(Settings::Reshuffle.Name, c.stored);
        Start();
        shell.Clear();
        main->Timer->Tick();
        const std::vector<DWORD> reshuffled{NIM_DELETE, NIM_ADD, NIM_MODIFY, NIM_MODIFY};
        const std::vector<DWORD> refreshed{NIM_MODIFY, NIM_MODIFY};
        EXPECT_EQ(shell.Operations(), c.reshuffles ? reshuffled : refreshed);
        EXPECT_EQ(main->StartupReshufflePending, !c.reshuffles);
        Stop();
    }
}

// A tray host that draws the menu itself loses it when the icon goes: the
// start-up re-shuffle waits while the host may be showing it.
TEST_F(ProgramTest, StartupReshuffleWaitsWhileAHostShowsTheMenu) {
    Start();
    QMenu* host = main->IconMenu->HostMenu();
    emit host->aboutToShow();
    shell.Clear();
    main->Timer->Tick();
    EXPECT_EQ(shell.Operations(), (std::vector<DWORD>{NIM_MODIFY, NIM_MODIFY}));
    EXPECT_TRUE(main->StartupReshufflePending);

    emit host->aboutToHide();
    shell.Clear();
    main->Timer->Tick();
    EXPECT_EQ(shell.Operations(),
              (std::vector<DWORD>{NIM_DELETE, NIM_ADD, NIM_MODIFY, NIM_MODIFY}));
    EXPECT_FALSE(main->StartupReshufflePending);
}

TEST_F(ProgramTest, ReshuffleCommandsWorkWhateverTheSetting) {
    Store()->WriteInteger(Settings::Reshuffle.Name, 0);
    Start();
    for (int via = 0; via < 2; ++via) {
        shell.Clear();
        if (via == 0)
            main->ItemReShuffleClick(nullptr);
        else
            main->TrayIconMidClick(nullptr, mbMiddle, 0, 0, 0);
        EXPECT_EQ(shell.Operations(), (std::vector<DWORD>{NIM_DELETE, NIM_ADD})) << via;
        EXPECT_EQ(TipOf(shell.Calls().back().data), main->TrayIcon->ToolTip());
    }
}

// The roll-over window runs from midnight up to 08:20:00 (30000 / 86400 of a day).
TEST_F(ProgramTest, TicksMarkTheRollOverUpTo0820) {
    Start();
    const struct {
        int hour, min, sec;
        bool marks;
    } cases[] = {
        {0, 0, 0, true},   {0, 0, 10, true},   {8, 19, 50, true}, {8, 20, 0, true},
        {8, 20, 1, false}, {8, 20, 30, false}, {15, 0, 0, false}, {23, 59, 59, false},
    };
    for (const auto& c : cases) {
        main->DayRolledOver = false;
        clock.Set(2024, 3, 6, c.hour, c.min, c.sec);
        main->Timer->Tick();
        EXPECT_EQ(main->DayRolledOver, c.marks) << c.hour << ":" << c.min << ":" << c.sec;
    }
    // A tick never clears the mark.
    main->DayRolledOver = true;
    clock.Set(2024, 3, 6, 15, 0, 0);
    main->Timer->Tick();
    EXPECT_TRUE(main->DayRolledOver);
}

TEST_F(ProgramTest, TheTickAfterMidnightShowsTheNewDayAndTheNextShowMovesTheCalendar) {
    clock.Set(2024, 3, 31, 23, 59, 50);
    Start();
    EXPECT_EQ(main->TrayIcon->ToolTip(), Format("dddd", Day(2024, 3, 31)));
    clock.Set(2024, 4, 1, 0, 0, 10);
    main->Timer->Tick();
    EXPECT_EQ(main->TrayIcon->ToolTip(), Format("dddd", Day(2024, 4, 1)));
    EXPECT_EQ(main->TrayIcon->Icon()->Image().pixmap(32).toImage(),
              IconOfHandle(LoadIconA(HInstance, "N1")).pixmap(32).toImage());
    EXPECT_TRUE(main->DayRolledOver);
    // The calendar still shows yesterday until the window is next toggled.
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2024, 3, 31));
    main->TrayIconClick(nullptr);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2024, 4, 1));
    EXPECT_EQ(main->Title->Caption(), Format("mmm yyyy", Day(2024, 4, 1)));
    EXPECT_FALSE(main->DayRolledOver);
}

TEST_F(ProgramTest, RollOverLeavesACalendarOnAnotherDayAlone) {
    Start();
    main->Calendar->SetDisplayDate(Day(2024, 1, 15));
    main->DayRolledOver = true;
    main->TrayIconClick(nullptr);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2024, 1, 15));
    EXPECT_TRUE(main->DayRolledOver);
}

// ---- navigation

TEST_F(ProgramTest, StepButtonsAndReturnToTodayRewriteTheTitle) {
    Start();
    const struct {
        TDateTime from;
        void (TMainForm::*click)(TComponent*);
        TDateTime to;
    } cases[] = {
        {Day(2024, 2, 29), &TMainForm::BtnDownYearClick, Day(2023, 2, 28)},
        {Day(2023, 1, 31), &TMainForm::BtnUpMonthClick, Day(2023, 2, 28)},
        {Day(2023, 3, 31), &TMainForm::BtnDownMonthClick, Day(2023, 2, 28)},
        {Day(2023, 12, 10), &TMainForm::BtnUpMonthClick, Day(2024, 1, 10)},
        {Day(2023, 6, 1), &TMainForm::BtnUpYearClick, Day(2024, 6, 1)},
        {Day(2023, 6, 1), &TMainForm::BtnCurrentClick, Day(2024, 3, 5)},
    };
    for (const auto& c : cases) {
        main->Calendar->SetDisplayDate(c.from);
        (main->*c.click)(nullptr);
        EXPECT_EQ(main->Calendar->DisplayDate(), c.to) << c.from;
        EXPECT_EQ(main->Title->Caption(), Format("mmm yyyy", c.to)) << c.from;
    }
    // Today again while showing today still reports a change.
    main->Title->SetCaption(QStringLiteral("stale"));
    main->BtnCurrentClick(nullptr);
    EXPECT_EQ(main->Title->Caption(), Format("mmm yyyy", Day(2024, 3, 5)));
}

TEST_F(ProgramTest, TitleDragStepsByTheWholeDistanceFromThePressPoint) {
    Start();
    main->Calendar->SetDisplayDate(Day(2023, 1, 15));
    main->TitleMouseMove(nullptr, 0, 40, 5);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 1, 15)) << "moves before a press do nothing";

    main->TitleMouseDown(nullptr, mbRight, 0, 30, 5);
    main->TitleMouseMove(nullptr, 0, 40, 5); // 10 pixels right: 60 days from 31 January
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 4, 15));
    main->TitleMouseMove(nullptr, 0, 31, 5); // 1 pixel right of the press: next month
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 5, 15));
    main->Title->SetCaption(QStringLiteral("stale"));
    main->TitleMouseMove(nullptr, 0, 30, 5); // the press point: same month, title rewritten
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 5, 15));
    EXPECT_EQ(main->Title->Caption(), Format("mmm yyyy", Day(2023, 5, 15)));
    main->TitleMouseMove(nullptr, 0, 20, 5); // 10 pixels left: 60 days before 1 May
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 3, 15));
    main->TitleMouseUp(nullptr, mbLeft, 0, 500, 5);
    main->TitleMouseMove(nullptr, 0, 90, 5);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 3, 15));
}

// ---- copying and the tray menu

TEST_F(ProgramTest, CopyCommandsPutTheirTextOnTheClipboard) {
    Store()->WriteInteger(Settings::DateFormat.Name, 6);
    Store()->WriteString(Settings::CustomFormat.Name, QStringLiteral("mmm d h:nn"));
    Start();
    main->Calendar->SetDisplayDate(Day(2024, 3, 5));
    main->BtnCopyClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("mmm d", Day(2024, 3, 5)) + QStringLiteral(" 0:00"));
    main->ItemCopyClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("mmm d", Day(2024, 3, 5)) + QStringLiteral(" 13:05"));
    // The custom item uses CustomFormat whatever the copy format is.
    main->CopyFormat = QStringLiteral("yyyy");
    main->ItemDateCustomClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("mmm d", Day(2024, 3, 5)) + QStringLiteral(" 13:05"));
    // An empty copy format copies the short date alone for a whole day.
    main->CopyFormat.clear();
    main->BtnCopyClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("ddddd", Day(2024, 3, 5)));
}

// The hidden edit box a copy goes through is made when the window is first
// shown (it would load the fonts at start-up); a copy before that puts on the
// clipboard what the box would, and the box then holds the last text copied.
TEST_F(ProgramTest, CopiesBeforeAndAfterTheFirstShowPutTheSameText) {
    const QString tooLong = QString(TMainForm::CopiedTextLimit + 5, u'x');
    const QString texts[] = {QStringLiteral("March 5, 2024"), QString(), tooLong};
    // Told by their lengths: the long text would fill pages.
    auto same = [](const QString& a, const QString& b) {
        return testing::AssertionResult(a == b) << a.size() << " and " << b.size() << " characters";
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.size());
        Start();
        EXPECT_EQ(main->StringHolder, nullptr) << "made at start-up";
        main->CopyTextToClipboard(text);
        const QString before = Clipboard();
        EXPECT_TRUE(same(before, text.left(TMainForm::CopiedTextLimit)));
        main->TrayIconClick(main);
        ASSERT_NE(main->StringHolder, nullptr) << "not made for the window shown";
        EXPECT_TRUE(same(main->StringHolder->Text(), before));
        SetClipboard(QStringLiteral("older"));
        main->CopyTextToClipboard(text);
        EXPECT_TRUE(same(Clipboard(), before)) << "through the box";
        Stop();
    }
}

TEST_F(ProgramTest, CopyingEmptyTextLeavesNoOlderTextOnTheClipboard) {
    Start();
    SetClipboard(QStringLiteral("older"));
    main->CopyFormat = QStringLiteral("''");
    main->BtnCopyClick(nullptr);
    EXPECT_EQ(Clipboard(), QString());
}

TEST_F(ProgramTest, ACopyTheClipboardRefusesIsReportedOnceEachTime) {
    Start();
    TScopedClipboardWriter clipboard;
    clipboard.Copies = false; // another program keeps the clipboard
    main->ItemCopyClick(nullptr);
    const QString now = FormatDateTime(main->CopyFormat, clock.Now());
    EXPECT_EQ(clipboard.Texts, QStringList({now}));
    EXPECT_EQ(errors.Texts(), QStringList({CopyFailedText(now)}));
    main->ItemDate2Click(nullptr);
    EXPECT_EQ(errors.Texts().size(), 2);
    clipboard.Copies = true;
    main->BtnCopyClick(nullptr);
    EXPECT_EQ(errors.Texts().size(), 2) << "a copy that was made is not reported";
}

TEST_F(ProgramTest, MenuCaptionsAreMadeWhenTheMenuOpensAndCopiedAsShown) {
    Start();
    main->IconMenuPopup(nullptr);
    EXPECT_EQ(main->ItemCalendar->Caption, QStringLiteral("Show Calendar")) << "parked";
    const char* formats[] = {"m/d/yy", "mmmm d, yyyy", "dddd, mmmm d, yyyy", "d-mmm-yy",
                             "dddd, d mmmm, yyyy"};
    TMenuItem* items[] = {main->ItemDate1, main->ItemDate2, main->ItemDate3, main->ItemDate4,
                          main->ItemDate5};
    void (TMainForm::*clicks[])(TComponent*) = {
        &TMainForm::ItemDate1Click, &TMainForm::ItemDate2Click, &TMainForm::ItemDate3Click,
        &TMainForm::ItemDate4Click, &TMainForm::ItemDate5Click};
    EXPECT_EQ(main->ItemDateCustom->Caption, QStringLiteral("Custom"));
    // Chosen after midnight, the items still copy the day the menu opened on.
    clock.Set(2024, 3, 6, 0, 0, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(FixedFormat(i + 1), QString::fromLatin1(formats[i]));
        EXPECT_EQ(items[i]->Caption, Format(formats[i], Day(2024, 3, 5))) << i;
        (main->*clicks[i])(nullptr);
        EXPECT_EQ(Clipboard(), items[i]->Caption) << i;
        EXPECT_FALSE(items[i]->ShowAccelChar) << "an & in a date is no access key";
    }

    main->TrayIconClick(nullptr);
    main->IconMenuPopup(nullptr);
    EXPECT_EQ(main->ItemCalendar->Caption, QStringLiteral("Hide Calendar"));
    main->TrayIconClick(nullptr);
    main->IconMenuPopup(nullptr);
    EXPECT_EQ(main->ItemCalendar->Caption, QStringLiteral("Show Calendar"));
}

TEST_F(ProgramTest, TrayMenuHoldsItsItemsInOrderWithTheirHandlers) {
    Start();
    TMenuItem* root = main->IconMenu->Items();
    const QStringList captions = {"Show Calendar",
                                  "Copy Current Date",
                                  "Copy With Other Format",
                                  "Options...",
                                  "-",
                                  "Re-Shuffle Icon",
                                  "-",
                                  "Exit"};
    ASSERT_EQ(root->Count(), captions.size());
    for (int i = 0; i < root->Count(); ++i)
        EXPECT_EQ(root->Items(i)->Caption, captions[i]) << i;
    EXPECT_TRUE(root->Items(0)->Default);
    EXPECT_EQ(main->IconMenu->Alignment, paRight);
    EXPECT_EQ(root->Items(2)->Count(), 6);
    EXPECT_EQ(main->TrayIcon->PopupMenu, main->IconMenu);
    // "Show Calendar" acts as a click on the icon.
    root->Items(0)->Click();
    EXPECT_FALSE(main->Parked);
    EXPECT_TRUE(main->Visible());
}

TEST_F(ProgramTest, DoubleClickOnTheIconCopiesNow) {
    Start();
    main->TrayIcon->OnDblClick(main->TrayIcon);
    EXPECT_EQ(Clipboard(), Format("mmmm d, yyyy", clock.Now()));
}

// The placement table on a 1280 x 800 screen for a 204 x 181 window; the
// centre truncates an odd half toward zero.
TEST(PlacementTest, EachCodePlacesTheWindowItsWayAndOtherCodesPlaceNothing) {
    const QRect screen(0, 0, 1280, 800);
    const QSize window(204, 181);
    const struct {
        int location;
        bool smallFonts;
        std::optional<QPoint> at;
    } cases[] = {
        {1, true, QPoint(10, 10)},   {2, true, QPoint(1066, 10)},  {3, true, QPoint(10, 579)},
        {3, false, QPoint(10, 571)}, {4, true, QPoint(1066, 579)}, {4, false, QPoint(1066, 571)},
        {5, true, QPoint(538, 309)}, {0, true, std::nullopt},      {6, true, std::nullopt},
        {-1, true, std::nullopt},    {9, false, std::nullopt},
    };
    const QRect whole = screen;
    for (const auto& c : cases) {
        EXPECT_EQ(PlacementOf(c.location, screen, whole, window, c.smallFonts), c.at)
            << c.location << " " << c.smallFonts;
        // No work area known counts as a bare screen.
        EXPECT_EQ(PlacementOf(c.location, screen, QRect(), window, c.smallFonts), c.at)
            << c.location << " " << c.smallFonts;
    }
    // A window larger than the screen: the halves go negative, still toward zero.
    EXPECT_EQ(PlacementOf(5, QRect(0, 0, 100, 100), QRect(0, 0, 100, 100), QSize(203, 181), true),
              QPoint(-51, -40));
}

// Where panels reserve room, every placement keeps the window inside the work
// area with the same margin on each side: a panel at the top no longer hides
// a top corner, and one at the bottom (or a dock at a side) covers no corner.
TEST(PlacementTest, PanelsKeepEveryPlacementInsideTheWorkArea) {
    const QRect screen(0, 0, 1280, 800);
    const QSize window(204, 181);
    const struct {
        const char* desktop;
        QRect workArea;
        int location;
        QPoint at;
    } cases[] = {
        {"panel at the top", QRect(0, 28, 1280, 772), 1, QPoint(10, 38)},
        {"panel at the top", QRect(0, 28, 1280, 772), 2, QPoint(1066, 38)},
        {"panel at the top", QRect(0, 28, 1280, 772), 3, QPoint(10, 609)},
        {"panel at the top", QRect(0, 28, 1280, 772), 4, QPoint(1066, 609)},
        {"panel at the top", QRect(0, 28, 1280, 772), 5, QPoint(538, 323)},
        {"panel at the bottom", QRect(0, 0, 1280, 764), 4, QPoint(1066, 573)},
        {"panel at the bottom", QRect(0, 0, 1280, 764), 3, QPoint(10, 573)},
        {"dock at the left", QRect(64, 0, 1216, 800), 1, QPoint(74, 10)},
        {"dock at the left", QRect(64, 0, 1216, 800), 5, QPoint(570, 309)},
        {"dock at the right", QRect(0, 0, 1216, 800), 2, QPoint(1002, 10)},
    };
    for (const auto& c : cases) {
        const auto at = PlacementOf(c.location, screen, c.workArea, window, true);
        EXPECT_EQ(at, c.at) << c.desktop << " " << c.location;
        ASSERT_TRUE(at.has_value());
        EXPECT_TRUE(c.workArea.contains(QRect(*at, window))) << c.desktop << " " << c.location;
    }
    EXPECT_EQ(PlacementOf(0, screen, QRect(0, 28, 1280, 772), window, true), std::nullopt);
}

// Until the user chooses a placement, the window opens in the corner nearest
// the panel that holds the tray.
TEST(PlacementTest, TheDefaultCornerIsTheOneNearestThePanel) {
    const QRect screen(0, 0, 1280, 800);
    const struct {
        const char* desktop;
        QRect workArea;
        int location;
    } cases[] = {
        {"bare screen", QRect(0, 0, 1280, 800), 4},
        {"no work area known", QRect(), 4},
        {"panel at the bottom", QRect(0, 0, 1280, 764), 4},
        {"panel at the top", QRect(0, 28, 1280, 772), 2},
        {"panels at top and bottom", QRect(0, 28, 1280, 736), 4},
        {"dock at the left", QRect(64, 0, 1216, 800), 3},
        {"panel at the top, dock at the left", QRect(64, 28, 1216, 772), 1},
        {"dock at the right", QRect(0, 0, 1216, 800), 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultLocation(screen, c.workArea), c.location) << c.desktop;
}

// With a second monitor left of or above the primary screen, the primary
// one does not start at 0, 0: the placements, the bare screen's room for a
// taskbar and the corner nearest the panel are worked out where it is on
// the desktop (before: from its size alone, a bare primary screen at
// x = 1920 was taken for one with panels, its bottom corners 10 pixels from
// the edge instead of 48, and the corner nearest a panel came out wrong).
TEST(PlacementTest, APrimaryScreenAnywhereOnTheDesktopIsPlacedWhereItIs) {
    const QSize window(204, 181);
    const struct {
        const char* desktop;
        QRect screen;
        QRect workArea; // the primary screen's
        int defaultCorner;
        QPoint topLeft, bottomRight, centre;
    } cases[] = {
        {"a monitor at the left, bare", QRect(1920, 0, 1280, 800), QRect(1920, 0, 1280, 800), 4,
         QPoint(1930, 10), QPoint(2986, 571), QPoint(2458, 309)},
        {"a monitor at the left, the panel on it", QRect(1920, 0, 1280, 800),
         QRect(1920, 0, 1280, 800), 4, QPoint(1930, 10), QPoint(2986, 571), QPoint(2458, 309)},
        {"a monitor at the left, a panel at the top", QRect(1920, 0, 1280, 800),
         QRect(1920, 28, 1280, 772), 2, QPoint(1930, 38), QPoint(2986, 609), QPoint(2458, 323)},
        {"a monitor at the left, a taskbar", QRect(1920, 0, 1280, 800), QRect(1920, 0, 1280, 764),
         4, QPoint(1930, 10), QPoint(2986, 573), QPoint(2458, 291)},
        {"a monitor at the left, a dock at the left", QRect(1920, 0, 1280, 800),
         QRect(1984, 0, 1216, 800), 3, QPoint(1994, 10), QPoint(2986, 609), QPoint(2490, 309)},
        {"a monitor above, bare", QRect(0, 1080, 1280, 800), QRect(0, 1080, 1280, 800), 4,
         QPoint(10, 1090), QPoint(1066, 1651), QPoint(538, 1389)},
        {"a monitor above, a panel at the top", QRect(0, 1080, 1280, 800),
         QRect(0, 1108, 1280, 772), 2, QPoint(10, 1118), QPoint(1066, 1689), QPoint(538, 1403)},
        {"a taller monitor at the left, lower", QRect(2560, 360, 1920, 1080),
         QRect(2560, 360, 1920, 1040), 4, QPoint(2570, 370), QPoint(4266, 1209), QPoint(3418, 789)},
        {"a monitor at the right, bare", QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800), 4,
         QPoint(10, 10), QPoint(1066, 571), QPoint(538, 309)},
        {"a monitor below, a panel at the top", QRect(0, 0, 1920, 1080), QRect(0, 32, 1920, 1048),
         2, QPoint(10, 42), QPoint(1706, 889), QPoint(858, 465)},
        {"a monitor right and above, left of the origin", QRect(-1280, 200, 1280, 800),
         QRect(-1280, 200, 1280, 764), 4, QPoint(-1270, 210), QPoint(-214, 773), QPoint(-742, 491)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(DefaultLocation(c.screen, c.workArea), c.defaultCorner);
        EXPECT_EQ(PlacementOf(locTopLeft, c.screen, c.workArea, window, false), c.topLeft);
        EXPECT_EQ(PlacementOf(locBottomRight, c.screen, c.workArea, window, false), c.bottomRight);
        EXPECT_EQ(PlacementOf(locCenter, c.screen, c.workArea, window, false), c.centre);
        for (int location = locTopLeft; location <= locCenter; ++location) {
            const auto at = PlacementOf(location, c.screen, c.workArea, window, false);
            ASSERT_TRUE(at.has_value());
            EXPECT_TRUE(c.screen.contains(QRect(*at, window))) << location;
        }
    }
}

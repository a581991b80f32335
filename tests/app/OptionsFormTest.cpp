// The options dialog: what it shows, confirm and cancel, and its modal run.

#include "AppTestSupport.h"

#include "app/CustomFormatHelp.h"

#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/runtime/FormatDateTime.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QString Format(const char* format, TDateTime value) {
    return FormatDateTime(QString::fromLatin1(format), value);
}

// A key pressed while the dialog has the focus: it goes to the focused
// control first and, when that does not take it, on to the dialog.
void PressKey(TOptionsForm& dialog, int key) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// The rows of a part of a picture that hold dark ink (text), as first and last.
std::pair<int, int> InkRows(const QImage& image, const QRect& part) {
    int first = -1, last = -1;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

TEST_F(ProgramTest, DialogShowsTheStartDateInEachFixedFormatAndTheStoredChoices) {
    Store()->WriteInteger(Settings::Location.Name, 2);
    Start();
    const TDateTime start = EncodeDate(2024, 3, 5);
    for (int code = 1; code <= 5; ++code)
        EXPECT_EQ(Dialog().FormatButton(code)->Caption(), FormatDateTime(FixedFormat(code), start));
    EXPECT_EQ(Dialog().BtnCustomDate->Caption(), QStringLiteral("Custom:"));
    EXPECT_TRUE(Dialog().RadioTopRight->Checked());
    EXPECT_EQ(Dialog().Memo1->Text(),
              CustomFormatHelpText(Dialog().Memo1->fontMetrics(), Dialog().Memo1->LineWidth(),
                                   Dialog().Memo1->TabStop()));

    // Days later the captions still show the start date.
    clock.Set(2024, 3, 9, 10, 0, 0);
    RunOptions([](TOptionsForm& dialog) { dialog.BtnCancel->click(); });
    EXPECT_EQ(Dialog().BtnShortDate->Caption(), Format("m/d/yy", start));
}

// The dialog's controls are made when it is first needed, which may be days
// after start-up: they must still show what start-up read, and a run that
// never opens the dialog must save the custom format it loaded.
TEST_F(ProgramTest, ADialogFirstNeededLaterShowsWhatStartUpRead) {
    Store()->WriteInteger(Settings::Location.Name, 2);
    Store()->WriteString(Settings::CustomFormat.Name, QStringLiteral("d.m."));
    Start();
    EXPECT_FALSE(options->HandleAllocated()) << "made at start-up";
    const TDateTime start = EncodeDate(2024, 3, 5);
    clock.Set(2024, 3, 9, 10, 0, 0);
    main->Location = 4; // as if set meanwhile

    RunOptions([&](TOptionsForm& dialog) {
        EXPECT_EQ(dialog.BtnShortDate->Caption(), Format("m/d/yy", start));
        EXPECT_TRUE(dialog.RadioTopRight->Checked());
        EXPECT_EQ(dialog.CustomString->Text(), QStringLiteral("d.m."));
        dialog.BtnCancel->click();
    });
}

TEST_F(ProgramTest, ARunThatNeverOpensTheDialogSavesTheCustomFormatItLoaded) {
    Store()->WriteString(Settings::CustomFormat.Name, QStringLiteral("d.m."));
    Start();
    main->ItemExitClick(nullptr);
    EXPECT_FALSE(options->HandleAllocated());
    EXPECT_EQ(Store()->ReadString(Settings::CustomFormat.Name), QStringLiteral("d.m."));
}

// Half of a surrogate pair cannot be written as UTF-8: it would be saved as
// something else than what was confirmed. The box mends it where the user
// sees it, and what is confirmed is saved and read back the same.
TEST_F(ProgramTest, AnUnpairedSurrogateIsMendedInTheBoxAndSavedAsShown) {
    const QString smile = QString::fromUcs4(U"\U0001F600"); // a whole pair stays
    const QString typed = QStringLiteral("d") + QChar(0xD800) + QStringLiteral(" mmm ") +
                          QChar(0xDC00) + smile + QChar(0xDBFF);
    const QString mended = QStringLiteral("d\uFFFD mmm \uFFFD") + smile + QChar(0xFFFD);
    Start();
    QString shown, preview;
    int cursor = -1;
    RunOptions([&](TOptionsForm& dialog) {
        dialog.BtnCustomDate->SetChecked(true);
        dialog.CustomString->SetText(QStringLiteral("mmm"));
        dialog.CustomString->setCursorPosition(1);
        dialog.CustomString->insert(typed); // as a paste does
        shown = dialog.CustomString->Text();
        preview = dialog.CustomPreview->Caption();
        cursor = dialog.CustomString->cursorPosition();
        dialog.BtnOK->click();
    });
    const QString expected = QStringLiteral("m") + mended + QStringLiteral("mm");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(cursor, 1 + mended.size()); // typing goes on where it was
    EXPECT_EQ(preview, FormatDateTime(expected, clock.Now()));
    EXPECT_EQ(main->CustomFormat, expected);
    main->ItemExitClick(nullptr);
    EXPECT_EQ(Store()->ReadString(Settings::CustomFormat.Name), expected);
    Stop();
    Start();
    EXPECT_EQ(Dialog().CustomString->Text(), expected);
}

TEST_F(ProgramTest, DialogOpensWithTheStandardDateCheckedWhenNoneIsStored) {
    Start();
    int checked = -1;
    const TModalResult result = RunOptions([&](TOptionsForm& dialog) {
        checked = dialog.CheckedFormatCode();
        EXPECT_TRUE(dialog.CheckReshuffle->Checked());
        dialog.BtnOK->click();
    });
    EXPECT_EQ(result, mrOk);
    // The format a double-click copies, and exit stores, from the first run.
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(main->ChosenFormatCode(), 2);
    EXPECT_EQ(main->CopyFormat, QStringLiteral("mmmm d, yyyy"));
}

TEST_F(ProgramTest, ConfirmAppliesPlacementFormatAndReshuffle) {
    Start();
    RunOptions([](TOptionsForm& dialog) {
        dialog.RadioTopLeft->SetChecked(true);
        dialog.BtnLongDate->SetChecked(true);
        dialog.CheckReshuffle->SetChecked(false);
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->Location, 1);
    EXPECT_EQ(main->Reshuffle, 0);
    EXPECT_EQ(main->ChosenFormatCode(), 3);
    EXPECT_EQ(main->ChosenFormatCode(), 3);
    EXPECT_EQ(main->CopyFormat, QStringLiteral("dddd, mmmm d, yyyy"));
    // The window does not move now; the next show puts it top left.
    main->TrayIconClick(nullptr);
    EXPECT_EQ(main->Left(), 10);
    EXPECT_EQ(main->Top(), 10);
}

// The corner the dialog shows before a place is chosen is the one nearest
// the panel: OK with it untouched chooses nothing, and exit stores no
// placement; a click on a corner, even the one shown, or another corner
// checked, is a choice, stored and kept.
TEST_F(ProgramTest, OnlyAPickedCornerIsAChosenPlace) {
    const struct {
        const char* name;
        void (*pick)(TOptionsForm&);
        std::optional<int> stored;
    } cases[] = {
        {"untouched", [](TOptionsForm&) {}, std::nullopt},
        {"the shown corner clicked", [](TOptionsForm& d) { d.RadioBottomRight->click(); }, 4},
        {"another corner clicked", [](TOptionsForm& d) { d.RadioTopLeft->click(); }, 1},
        {"another corner checked", [](TOptionsForm& d) { d.RadioCenter->SetChecked(true); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ASSERT_FALSE(main->LocationChosen);
        RunOptions([&](TOptionsForm& dialog) {
            c.pick(dialog);
            dialog.BtnOK->click();
        });
        EXPECT_EQ(main->LocationChosen, c.stored.has_value());
        EXPECT_EQ(main->Location, c.stored.value_or(4));
        main->ItemExitClick(nullptr);
        Stop();
        auto store = Store();
        EXPECT_EQ(store->ValueExists(Settings::Location.Name), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(store->ReadInteger(Settings::Location.Name), *c.stored);
        }
        QFile::remove(store->Registry().Folder() + "/" + HiveName(HKEY_LOCAL_MACHINE) + ".reg");
    }
}

// Before the first show the window is parked off-screen: a confirm, even one
// that widens it with the week numbers, leaves it parked and unplaced, and
// the first show places it.
TEST_F(ProgramTest, ConfirmWhileParkedLeavesTheWindowParked) {
    Start();
    RunOptions([](TOptionsForm& dialog) {
        dialog.RadioTopLeft->click();
        dialog.CheckWeekNumbers->SetChecked(true);
        dialog.BtnOK->click();
    });
    EXPECT_TRUE(main->Parked);
    EXPECT_FALSE(main->Visible());
    EXPECT_EQ(QPoint(main->Left(), main->Top()), QPoint(-350, -350));
    main->TrayIconClick(nullptr);
    EXPECT_FALSE(main->Parked);
    EXPECT_EQ(QPoint(main->Left(), main->Top()), QPoint(10, 10));
}

TEST_F(ProgramTest, ConfirmingTheCustomFormatTakesTheTypedText) {
    Start();
    RunOptions([](TOptionsForm& dialog) {
        dialog.BtnCustomDate->SetChecked(true);
        dialog.CustomString->SetText(QStringLiteral("mmm d"));
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->CustomFormat, QStringLiteral("mmm d"));
    EXPECT_EQ(main->CopyFormat, QStringLiteral("mmm d"));
    main->Calendar->SetDisplayDate(EncodeDate(2024, 3, 5));
    main->BtnCopyClick(nullptr);
    EXPECT_EQ(Clipboard(), Format("mmm d", EncodeDate(2024, 3, 5)));

    // An empty custom text confirmed makes both formats empty.
    RunOptions([](TOptionsForm& dialog) {
        dialog.CustomString->SetText(QString());
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->CustomFormat, QString());
    EXPECT_EQ(main->CopyFormat, QString());
}

TEST_F(ProgramTest, TextTypedWhileAnotherFormatIsConfirmedIsSavedButNotUsed) {
    Start();
    RunOptions([](TOptionsForm& dialog) {
        dialog.CustomString->SetText(QStringLiteral("yyyy"));
        dialog.BtnLongDate->SetChecked(true);
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->CustomFormat, QString());
    EXPECT_EQ(main->CopyFormat, QStringLiteral("dddd, mmmm d, yyyy"));
    EXPECT_EQ(Dialog().CustomString->Text(), QStringLiteral("yyyy"));
    main->ItemExitClick(nullptr);
    EXPECT_EQ(Store()->ReadString(Settings::CustomFormat.Name), QStringLiteral("yyyy"));
    EXPECT_EQ(Store()->ReadInteger(Settings::DateFormat.Name), 3);
}

TEST_F(ProgramTest, CancelRestoresTheDialogAndLeavesTheWindowAlone) {
    {
        auto store = Store();
        store->WriteInteger(Settings::Location.Name, 3);
        store->WriteInteger(Settings::DateFormat.Name, 4);
        store->WriteString(Settings::CustomFormat.Name, QStringLiteral("d/m"));
    }
    Start();
    const TModalResult result = RunOptions([](TOptionsForm& dialog) {
        dialog.RadioCenter->SetChecked(true);
        dialog.BtnCustomDate->SetChecked(true);
        dialog.CustomString->SetText(QStringLiteral("yyyy"));
        dialog.CheckReshuffle->SetChecked(false);
        dialog.BtnCancel->click();
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(main->Location, 3);
    EXPECT_EQ(main->Reshuffle, 1);
    EXPECT_EQ(main->CopyFormat, QStringLiteral("d-mmm-yy"));
    EXPECT_TRUE(Dialog().RadioBottomLeft->Checked());
    EXPECT_FALSE(Dialog().RadioCenter->Checked());
    EXPECT_FALSE(Dialog().BtnCustomDate->Checked());
    EXPECT_EQ(Dialog().CustomString->Text(), QStringLiteral("d/m"));
    EXPECT_EQ(Dialog().CustomPreview->Caption(), Format("d/m", clock.Now()));
    EXPECT_TRUE(Dialog().CheckReshuffle->Checked());
    // The next opening shows the format in use again.
    int shown = 0;
    RunOptions([&](TOptionsForm& dialog) {
        shown = dialog.CheckedFormatCode();
        dialog.BtnCancel->click();
    });
    EXPECT_EQ(shown, 4);
}

TEST_F(ProgramTest, EnterConfirmsAndEscAndTheCloseBoxCancel) {
    Start();
    const struct {
        const char* how;
        TModalResult expected;
    } cases[] = {{"enter", mrOk}, {"escape", mrCancel}, {"close", mrCancel}};
    for (const auto& c : cases) {
        const std::string how = c.how;
        const TModalResult result = RunOptions([&](TOptionsForm& dialog) {
            if (how == "enter") PressKey(dialog, Qt::Key_Return);
            if (how == "escape") PressKey(dialog, Qt::Key_Escape);
            if (how == "close") dialog.close();
        });
        EXPECT_EQ(result, c.expected) << how;
        EXPECT_FALSE(Dialog().Visible()) << how;
    }
}

TEST_F(ProgramTest, ReshuffleOtherThanOneShowsUncheckedAndConfirmStoresZero) {
    Store()->WriteInteger(Settings::Reshuffle.Name, 2);
    Start();
    bool shown = true;
    RunOptions([&](TOptionsForm& dialog) {
        shown = dialog.CheckReshuffle->Checked();
        dialog.BtnCancel->click();
    });
    EXPECT_FALSE(shown);
    EXPECT_EQ(main->Reshuffle, 2);
    RunOptions([](TOptionsForm& dialog) { dialog.BtnOK->click(); });
    EXPECT_EQ(main->Reshuffle, 0);
}

TEST_F(ProgramTest, ASecondModalRunIsRefusedAndChangesNothing) {
    Start();
    RunOptions([&](TOptionsForm& dialog) {
        // As the button's or menu item's event runs it: under the error report.
        ErrorReport::Guard([&] { main->BtnOptionsClick(nullptr); });
        EXPECT_TRUE(dialog.Visible());
        dialog.BtnCancel->click();
    });
    // The refusal reaches the error report; the open dialog went on.
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_EQ(errors.Texts()[0], QStringLiteral("Cannot make a visible window modal"));
    EXPECT_EQ(Dialog().ModalResult(), mrCancel);
}

TEST_F(ProgramTest, PreviewFollowsEveryChangeOfTheCustomText) {
    Start();
    // "mmm d" is the design text: setting it again fires no change.
    EXPECT_EQ(Dialog().CustomString->Text(), QString());
    EXPECT_EQ(Dialog().CustomPreview->Caption(), Format("c", clock.Now()));
    Dialog().CustomString->SetText(QStringLiteral("yyyy"));
    EXPECT_EQ(Dialog().CustomPreview->Caption(), QStringLiteral("2024"));
    clock.Set(2025, 1, 1, 0, 0, 0);
    Dialog().CustomString->SetText(QStringLiteral("yyyy"));
    EXPECT_EQ(Dialog().CustomPreview->Caption(), QStringLiteral("2024"))
        << "the same text again is no change";
}

TEST_F(ProgramTest, PreviewStaysEmptyWhenTheStoredCustomTextIsTheDesignText) {
    Store()->WriteString(Settings::CustomFormat.Name, QStringLiteral("mmm d"));
    Start();
    EXPECT_EQ(Dialog().CustomString->Text(), QStringLiteral("mmm d"));
    EXPECT_EQ(Dialog().CustomPreview->Caption(), QString());
}

// ---- the calendar's first day of the week and week numbers

namespace {

// The controls of the main window that its right-hand side holds.
struct TRightSide {
    int window, calendar, title, upMonth, upYear, toIcon;
};

TRightSide RightSide(const TMainForm& form) {
    return {form.width(),         form.Calendar->width(), form.Title->width(),
            form.BtnUpMonth->x(), form.BtnUpYear->x(),    form.BtnToIcon->x()};
}

} // namespace

TEST_F(ProgramTest, ConfirmedFirstDayAndWeekNumbersReachTheCalendarAtOnce) {
    Start();
    main->Calendar->SetDisplayDate(EncodeDate(2024, 9, 18)); // a Wednesday
    const TRightSide before = RightSide(*main);
    const int cell = main->Calendar->DefaultColWidth();
    EXPECT_EQ(Dialog().ChosenFirstDay(), 0);
    EXPECT_FALSE(Dialog().CheckWeekNumbers->Checked());

    RunOptions([](TOptionsForm& dialog) {
        dialog.ComboFirstDay->SetItemIndex(1); // Monday
        dialog.CheckWeekNumbers->SetChecked(true);
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->FirstDayOfWeek, 1);
    EXPECT_TRUE(main->WeekNumbers);
    EXPECT_EQ(main->Calendar->StartOfWeek(), 1);
    EXPECT_TRUE(main->Calendar->ShowWeekNumbers());
    EXPECT_EQ(main->Calendar->CellText(0, 4), "38");
    EXPECT_EQ(main->Calendar->CellText(main->Calendar->Col(), main->Calendar->Row()), "18");
    EXPECT_EQ(main->Calendar->Col(), 3);
    // One column wider, the cells as they were, the right side along.
    const int column = cell + main->Calendar->GridLineWidth();
    const TRightSide after = RightSide(*main);
    EXPECT_EQ(after.window, before.window + column);
    EXPECT_EQ(after.calendar, before.calendar + column);
    EXPECT_EQ(after.title, before.title + column);
    EXPECT_EQ(after.upMonth, before.upMonth + column);
    EXPECT_EQ(after.upYear, before.upYear + column);
    EXPECT_EQ(after.toIcon, before.toIcon + column);
    EXPECT_EQ(main->Calendar->DefaultColWidth(), cell);
    EXPECT_EQ(main->Title->Caption(), Format("mmm yyyy", EncodeDate(2024, 9, 18)));

    // Cancel leaves the calendar, and the dialog shows the confirmed choice again.
    RunOptions([](TOptionsForm& dialog) {
        dialog.ComboFirstDay->SetItemIndex(2);
        dialog.CheckWeekNumbers->SetChecked(false);
        dialog.BtnCancel->click();
    });
    EXPECT_EQ(main->Calendar->StartOfWeek(), 1);
    EXPECT_TRUE(main->Calendar->ShowWeekNumbers());
    EXPECT_EQ(Dialog().ChosenFirstDay(), 1);
    EXPECT_TRUE(Dialog().CheckWeekNumbers->Checked());
    EXPECT_EQ(RightSide(*main).window, after.window);

    // Off again: the window is back to its width, with Saturday first.
    RunOptions([](TOptionsForm& dialog) {
        dialog.ComboFirstDay->SetItemIndex(2);
        dialog.CheckWeekNumbers->SetChecked(false);
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->Calendar->StartOfWeek(), 6);
    EXPECT_FALSE(main->Calendar->ShowWeekNumbers());
    const TRightSide back = RightSide(*main);
    EXPECT_EQ(back.window, before.window);
    EXPECT_EQ(back.upYear, before.upYear);
    EXPECT_EQ(back.title, before.title);
    EXPECT_EQ(main->Calendar->CellText(main->Calendar->Col(), main->Calendar->Row()), "18");
}

TEST_F(ProgramTest, AsMyRegionTakesTheLocalesFirstDay) {
    const QLocale saved;
    Store()->WriteInteger(Settings::FirstDayOfWeek.Name, 7);
    const struct {
        QLocale locale;
        TDayOfWeek first;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), 1},
                 {QLocale(QLocale::English, QLocale::UnitedStates), 0}};
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        Start();
        EXPECT_EQ(main->FirstDayOfWeek, 7);
        EXPECT_EQ(main->Calendar->StartOfWeek(), c.first) << c.locale.name().toStdString();
        RunOptions([](TOptionsForm& dialog) {
            EXPECT_EQ(dialog.ComboFirstDay->currentText(), QStringLiteral("As my region"));
            dialog.BtnCancel->click();
        });
        Stop();
    }
    QLocale::setDefault(saved);
}

// A weekday the list does not offer (stored by hand) shows no choice, and
// a confirm without a choice keeps it.
TEST_F(ProgramTest, AStoredWeekdayTheListLacksIsKeptThroughAConfirm) {
    Store()->WriteInteger(Settings::FirstDayOfWeek.Name, 3);
    Start();
    EXPECT_EQ(main->Calendar->StartOfWeek(), 3);
    RunOptions([](TOptionsForm& dialog) {
        EXPECT_EQ(dialog.ComboFirstDay->ItemIndex(), -1);
        dialog.BtnOK->click();
    });
    EXPECT_EQ(main->FirstDayOfWeek, 3);
    EXPECT_EQ(main->Calendar->StartOfWeek(), 3);
}

// Placed after the week numbers came, the window keeps its margin with its
// new width, also when it is shown as they come.
TEST_F(ProgramTest, PlacementsUseTheWidthWithTheWeekNumbers) {
    Start();
    const int sw = GetSystemMetrics(SM_CXSCREEN);
    main->Location = 4;
    main->TrayIconClick(nullptr);
    const int narrow = main->Width();
    ASSERT_EQ(main->Left(), sw - narrow - 10);
    RunOptions([](TOptionsForm& dialog) {
        dialog.CheckWeekNumbers->SetChecked(true);
        dialog.BtnOK->click();
    });
    ASSERT_GT(main->Width(), narrow);
    EXPECT_EQ(main->Left(), sw - main->Width() - 10);
    main->SetVisible(false);
    main->TrayIconClick(nullptr);
    EXPECT_EQ(main->Left(), sw - main->Width() - 10);
}

// The key's rule is one line as wide as its box allows: not wrapped onto
// further lines, and not left short.
TEST_F(ProgramTest, TheKeysRuleFillsOneLineOfItsBox) {
    Start();
    RunOptions([](TOptionsForm& dialog) {
        TMemo* memo = dialog.Memo1;
        memo->grab(); // lays the shown lines out, as showing it on the screen does
        const QTextBlock rule = memo->document()->findBlockByNumber(1);
        ASSERT_TRUE(rule.text().startsWith(QStringLiteral("---"))) << rule.text().toStdString();
        ASSERT_TRUE(rule.layout());
        EXPECT_EQ(rule.layout()->lineCount(), 1);
        const int hyphen = memo->fontMetrics().horizontalAdvance(u'-');
        EXPECT_GT(rule.layout()->lineAt(0).naturalTextWidth(),
                  memo->viewport()->width() - 2 * memo->document()->documentMargin() - 2 * hyphen);
        dialog.BtnCancel->click();
    });
}

// "Web:" and "E-Mail:" stand on the text line of the addresses beside them.
TEST_F(ProgramTest, TheAddressCaptionsStandOnTheAddressesLine) {
    Start();
    RunOptions([](TOptionsForm& dialog) {
        const std::pair<TLabel*, TEdit*> pairs[] = {{dialog.Label1, dialog.LabelHP},
                                                    {dialog.Label2, dialog.Edit1}};
        for (const auto& [label, edit] : pairs) {
            // The same text on both sides: the same ink rows where the lines agree.
            const QString address = edit->Text();
            edit->SetText(label->Caption());
            const QImage image = dialog.grab().toImage();
            edit->SetText(address);
            const QRect labelPart(label->pos(), label->size());
            const QRect editPart(edit->pos(), edit->size());
            EXPECT_NE(InkRows(image, labelPart).first, -1);
            EXPECT_EQ(InkRows(image, labelPart), InkRows(image, editPart))
                << label->Caption().toStdString();
        }
        dialog.BtnCancel->click();
    });
}

#pragma once
// TOptionsForm: the options dialog. It chooses the window's placement, the
// copy format (five fixed formats or a custom format with a live preview and
// a key to its codes), whether the tray icon is re-shuffled after start-up,
// and the calendar's first day of the week and week numbers, and shows what
// the program is. It is made once at start-up,
// after the main window has loaded the settings (its controls when first
// needed), and keeps its controls' state between openings. It works on the
// main window's state record: Execute runs it, applies a confirm to the
// state and puts the controls back after a cancel.

#include "app/MainState.h"
#include "platform/controls/Forms.h"
#include "platform/runtime/DateTime.h"

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TRadioButton;

class TOptionsForm : public TForm {
    Q_OBJECT
public:
    // Reads Location and CustomFormat of the state, which must hold the
    // loaded settings, and today's date; the controls are made from them
    // when the dialog is first needed. The state must outlive the dialog.
    explicit TOptionsForm(TMainState& state, TComponent* owner = nullptr);
    ~TOptionsForm() override;

    // Makes the controls, once: on the first show, or before the dialog's
    // state is first read. Most runs never open the dialog, and its widgets
    // would otherwise hold about 1 MiB for the whole run.
    void HandleNeeded();
    bool HandleAllocated() const { return made_; }

    // The custom-format text the dialog holds: its edit box's once made,
    // until then the text read at creation.
    QString CustomText() const;

    // Runs the dialog. Confirmed, its choices go to the state in turn: the
    // re-shuffle, the placement, the format (with the custom format's text
    // when it is the one chosen), the first day of the week (when one of the
    // list's is chosen) and the switches. Cancelled, the controls are put
    // back as they were when it opened. Returns the result.
    TModalResult Execute();

    // ---- controls
    TImage* ImageIcon;
    TLabel* LabelName;
    TLabel* LabelCRight;
    TLabel* LabelRDate;
    TLabel* Label1;
    TEdit* LabelHP;
    TLabel* Label2;
    TEdit* Edit1;
    TGroupBox* StartGroup;
    TCheckBox* CheckReshuffle;
    TGroupBox* LocationGroup;
    TRadioButton* RadioTopLeft;
    TRadioButton* RadioTopRight;
    TRadioButton* RadioCenter;
    TRadioButton* RadioBottomLeft;
    TRadioButton* RadioBottomRight;
    TGroupBox* GroupFormat;
    TRadioButton* BtnShortDate;
    TRadioButton* BtnStandardDate;
    TRadioButton* BtnLongDate;
    TRadioButton* BtnIntlShort;
    TRadioButton* BtnIntlLong;
    TRadioButton* BtnCustomDate;
    TLabel* CustomPreview;
    TEdit* CustomString;
    TMemo* Memo1;
    TGroupBox* CalendarGroup;
    TLabel* LabelFirstDay;
    TComboBox* ComboFirstDay;
    TCheckBox* CheckWeekNumbers;
    TBitBtn* BtnOK;
    TBitBtn* BtnCancel;

    // The location button of a code 1..5; nullptr for any other code.
    TRadioButton* LocationButton(int code) const;
    // Checks the location button of a code; any other code touches none.
    void CheckLocationButton(int code);
    // The format button of a code 1..6; nullptr for any other code.
    TRadioButton* FormatButton(int code) const;
    // The code of the first checked format button in table order, 0 for none.
    int CheckedFormatCode() const;
    // Shows the stored first day of the week in the list; a value the list
    // does not offer (a weekday other than Sunday, Monday or Saturday) shows
    // none chosen.
    void ShowFirstDay(std::int32_t choice);
    // The stored value of the list's choice; -1 for none.
    std::int32_t ChosenFirstDay() const;

    void FormCreate(TComponent* Sender);
    void FormShow(TComponent* Sender);
    void CustomStringChange(TComponent* Sender);

protected:
    void setVisible(bool visible) override;

private:
    void CreateControls();
    void ShowChoices();
    void TakeChoices();

    TMainState& state_;
    // What creation read, for the controls made later.
    int createdLocation_;
    QString createdCustomFormat_;
    TDateTime createdDate_;
    bool made_ = false;
    // A placement button clicked (or reached with the arrow keys) since the
    // dialog last opened: a choice, even of the corner already shown.
    bool locationPicked_ = false;
    // The placement code checked when the dialog last opened (0 for none).
    int locationShown_ = 0;
    // The placement code checked (0 for none); what the dialog showed.
    int CheckedLocationCode() const;
};

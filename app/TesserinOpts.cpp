#include "app/TesserinOpts.h"

#include "app/CustomFormatHelp.h"
#include "app/DateFormats.h"
#include "app/KeyboardAccess.h"
#include "calendar/CalendarModel.h"
#include "platform/controls/Controls.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FormatDateTime.h"
#include "platform/runtime/Text.h"
#include "resources/Resources.h"

#include <app/Version.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// What the dialog's information block says of the program.
const QString ProductName = QStringLiteral("Tesserin v" TESSERIN_VERSION);
const QString NoticeLine = QStringLiteral("\u00A9 1996\u20132026 Quorvel");
const QString WebAddress = QStringLiteral("https://tesserin.quorvel.example/");
const QString MailAddress = QStringLiteral("tesserin@quorvel.example");

// The first days of the week the list offers, in its order: each as stored,
// with its caption.
constexpr struct {
    std::int32_t Choice;
    const char* Caption;
} FirstDayChoices[] = {
    {0, QT_TRANSLATE_NOOP("TOptionsForm", "Sunday")},
    {1, QT_TRANSLATE_NOOP("TOptionsForm", "Monday")},
    {6, QT_TRANSLATE_NOOP("TOptionsForm", "Saturday")},
    {CalendarModel::FirstDayOfRegion, QT_TRANSLATE_NOOP("TOptionsForm", "As my region")},
};

// The check boxes that show a switch of the settings, each beside the
// switch's field in the state: checked from it at each opening (and after a
// cancel), written to it on a confirm.
constexpr std::pair<TCheckBox * TOptionsForm::*, bool TMainState::*> SwitchBoxes[] = {
    {&TOptionsForm::CheckWeekNumbers, &TMainState::WeekNumbers},
};

template <class Control> Control* Make(QWidget* parent, int left, int top, int width, int height) {
    auto* control = new Control(parent);
    SetDesignBounds(control, left, top, width, height);
    return control;
}

TLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height,
                  const QString& caption) {
    auto* label = Make<TLabel>(parent, left, top, width, height);
    label->SetCaption(caption);
    // A translated line may run longer than the design's.
    FitWidthToText(label);
    return label;
}

// An address that can be selected and copied but not edited.
TEdit* MakeAddress(QWidget* parent, int left, int top, int width, int height, const QString& text) {
    auto* edit = Make<TEdit>(parent, left, top, width, height);
    edit->SetText(text);
    edit->SetReadOnly(true);
    edit->SetBorderStyle(bsNone);
    edit->SetColor(cl3DLight);
    edit->setCursorPosition(0);
    return edit;
}

// An address box moves right, as far as its caption's text now reaches,
// where a translated caption runs longer than the design's.
void FollowCaption(QWidget* box, const TLabel* caption) {
    const int reach = caption->x() + caption->sizeHint().width();
    if (reach > box->x()) box->move(reach, box->y());
}

// A caption beside an edit box writes its text on the box's text line; its
// own top edge would put it a few pixels higher, as the box centres its line.
void StandOnTextLine(TLabel* label, const TEdit* edit) {
    label->ensurePolished();
    const int top = edit->y() + edit->TextTop() - label->y();
    label->setContentsMargins(0, std::max(0, top), 0, 0);
}

TRadioButton* MakeRadio(QWidget* parent, int left, int top, int width, int height,
                        const QString& caption, TLeftRight alignment = taRightJustify) {
    auto* radio = Make<TRadioButton>(parent, left, top, width, height);
    radio->SetAlignment(alignment);
    radio->SetCaption(caption);
    return radio;
}

} // namespace

TOptionsForm::TOptionsForm(TMainState& state, TComponent* owner)
    : TForm(owner), state_(state), createdLocation_(state.Location),
      createdCustomFormat_(state.CustomFormat), createdDate_(Date()) {
    OnShow = [this](TComponent* sender) { FormShow(sender); };
}

void TOptionsForm::HandleNeeded() {
    if (made_) return;
    made_ = true;
    CreateControls();
    AddKeyboardAccess(*this);
    FormCreate(this);
}

void TOptionsForm::setVisible(bool visible) {
    if (visible) HandleNeeded();
    TForm::setVisible(visible);
}

QString TOptionsForm::CustomText() const {
    return made_ ? CustomString->Text() : createdCustomFormat_;
}

TOptionsForm::~TOptionsForm() = default;

void TOptionsForm::CreateControls() {
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu | biHelp);
    SetCaption(tr("Options"));
    SetPosition(poScreenCenter);
    // The calendar's group stands in a column of its own at the right, so
    // that everything else keeps its place.
    SetDesignClientSize(779, 341);
    ApplyFont(this, DesignFont(QStringLiteral("MS Sans Serif"), -14, clWindowText));

    ImageIcon = Make<TImage>(this, 10, 18, 39, 40);
    ImageIcon->SetPicture(LoadProgramIcon(QStringLiteral("MAINICON")), 32);
    LabelName = MakeLabel(this, 59, 9, 154, 19, ProductName);
    LabelCRight = MakeLabel(this, 59, 30, 272, 19, NoticeLine);
    LabelRDate = MakeLabel(this, 59, 50, 180, 16, tr("Released 14 December 2026"));
    Label1 = MakeLabel(this, 10, 71, 39, 20, tr("Web:"));
    LabelHP = MakeAddress(this, 49, 71, 228, 21, WebAddress);
    Label2 = MakeLabel(this, 10, 92, 50, 20, tr("E-Mail:"));
    Edit1 = MakeAddress(this, 58, 92, 178, 21, MailAddress);
    FollowCaption(LabelHP, Label1);
    FollowCaption(Edit1, Label2);
    StandOnTextLine(Label1, LabelHP);
    StandOnTextLine(Label2, Edit1);

    StartGroup = Make<TGroupBox>(this, 10, 118, 277, 54);
    StartGroup->SetCaption(tr("Auto Re-shuffle"));
    CheckReshuffle = Make<TCheckBox>(StartGroup, 10, 22, 237, 21);
    CheckReshuffle->SetCaption(tr("Re-Shuffle 30 seconds after Startup"));
    CheckReshuffle->SetChecked(true);

    LocationGroup = Make<TGroupBox>(this, 10, 177, 277, 120);
    LocationGroup->SetCaption(tr("Screen Location"));
    RadioTopLeft = MakeRadio(LocationGroup, 10, 20, 90, 21, tr("Top Left"));
    RadioTopRight = MakeRadio(LocationGroup, 180, 20, 83, 21, tr("Top Right"), taLeftJustify);
    RadioCenter = MakeRadio(LocationGroup, 98, 49, 71, 21, tr("Center"));
    RadioBottomLeft = MakeRadio(LocationGroup, 10, 89, 100, 21, tr("Bottom Left"));
    RadioBottomRight =
        MakeRadio(LocationGroup, 167, 89, 100, 21, tr("Bottom Right"), taLeftJustify);
    for (TRadioButton* radio :
         {RadioTopLeft, RadioTopRight, RadioCenter, RadioBottomLeft, RadioBottomRight})
        connect(radio, &QAbstractButton::clicked, this, [this] { locationPicked_ = true; });

    GroupFormat = Make<TGroupBox>(this, 295, 10, 287, 287);
    GroupFormat->SetCaption(tr("Date Format"));
    BtnShortDate = MakeRadio(GroupFormat, 20, 20, 198, 21, FixedFormat(1));
    BtnStandardDate = MakeRadio(GroupFormat, 20, 39, 198, 21, FixedFormat(2));
    BtnStandardDate->SetChecked(true);
    BtnLongDate = MakeRadio(GroupFormat, 20, 59, 218, 21, FixedFormat(3));
    BtnIntlShort = MakeRadio(GroupFormat, 20, 79, 158, 21, FixedFormat(4));
    BtnIntlLong = MakeRadio(GroupFormat, 20, 98, 198, 21, FixedFormat(5));
    BtnCustomDate = MakeRadio(GroupFormat, 20, 118, 75, 21, QString());
    const int designRight = BtnCustomDate->geometry().right();
    BtnCustomDate->SetCaption(tr("Custom:"));
    CustomPreview = Make<TLabel>(GroupFormat, 98, 119, 4, 20);
    // The preview follows a caption longer than the design's, never covering it.
    CustomPreview->move(CustomPreview->x() + BtnCustomDate->geometry().right() - designRight,
                        CustomPreview->y());
    CustomPreview->AutoSize = true;
    CustomString = Make<TEdit>(GroupFormat, 39, 138, 149, 24);
    // The design text: no preview until the text first changes.
    CustomString->SetText(QStringLiteral("mmm d"));
    CustomString->OnChange = [this](TComponent* sender) { CustomStringChange(sender); };
    Memo1 = Make<TMemo>(GroupFormat, 10, 172, 267, 105);
    Memo1->setReadOnly(true);
    Memo1->ensurePolished();
    Memo1->SetText(
        CustomFormatHelpText(Memo1->fontMetrics(), Memo1->LineWidth(), Memo1->TabStop()));

    CalendarGroup = Make<TGroupBox>(this, 590, 10, 180, 287);
    CalendarGroup->SetCaption(tr("Calendar"));
    LabelFirstDay = MakeLabel(CalendarGroup, 10, 24, 160, 20, tr("First day of week:"));
    ComboFirstDay = Make<TComboBox>(CalendarGroup, 10, 46, 160, 26);
    for (const auto& day : FirstDayChoices)
        ComboFirstDay->AddItem(tr(day.Caption));
    ComboFirstDay->SetItemIndex(0);
    CheckWeekNumbers = Make<TCheckBox>(CalendarGroup, 10, 86, 160, 21);
    CheckWeekNumbers->SetCaption(tr("Show week numbers"));
    // The calendar's column is the dialog's rightmost: where a translated
    // caption needs more room than the design gives, it widens, and the
    // dialog with it, keeping the group's inner margin at the right.
    const std::array<QWidget*, 3> column = {LabelFirstDay, ComboFirstDay, CheckWeekNumbers};
    int extra = 0;
    for (const QWidget* control : column)
        extra = std::max(extra,
                         2 * control->x() + control->sizeHint().width() - CalendarGroup->width());
    if (extra > 0) {
        CalendarGroup->resize(CalendarGroup->width() + extra, CalendarGroup->height());
        for (QWidget* control : column)
            control->resize(control->width() + extra, control->height());
        setFixedSize(width() + extra, height());
    }

    BtnOK = new TBitBtn(this);
    SetDesignBounds(BtnOK, 196, 305, 92, 31);
    BtnOK->SetCaption(tr("OK"));
    BtnOK->ModalResult = mrOk;
    BtnOK->SetDefault(true);
    BtnCancel = new TBitBtn(this);
    SetDesignBounds(BtnCancel, 304, 305, 92, 31);
    BtnCancel->SetCaption(tr("Cancel"));
    BtnCancel->ModalResult = mrCancel;
    BtnCancel->SetCancel(true);
}

TRadioButton* TOptionsForm::LocationButton(int code) const {
    switch (code) {
    case locTopLeft:
        return RadioTopLeft;
    case locTopRight:
        return RadioTopRight;
    case locBottomLeft:
        return RadioBottomLeft;
    case locBottomRight:
        return RadioBottomRight;
    case locCenter:
        return RadioCenter;
    default:
        return nullptr;
    }
}

void TOptionsForm::CheckLocationButton(int code) {
    if (TRadioButton* button = LocationButton(code)) button->SetChecked(true);
}

int TOptionsForm::CheckedLocationCode() const {
    for (int code = locTopLeft; code <= locCenter; ++code)
        if (LocationButton(code)->Checked()) return code;
    return 0;
}

TRadioButton* TOptionsForm::FormatButton(int code) const {
    TRadioButton* const buttons[] = {BtnShortDate, BtnStandardDate, BtnLongDate,
                                     BtnIntlShort, BtnIntlLong,     BtnCustomDate};
    return code >= 1 && code <= 6 ? buttons[code - 1] : nullptr;
}

int TOptionsForm::CheckedFormatCode() const {
    for (const TDateFormat& format : DateFormats)
        if (FormatButton(format.Code)->Checked()) return format.Code;
    return 0;
}

void TOptionsForm::ShowFirstDay(std::int32_t choice) {
    int index = -1;
    for (int i = 0; i < int(std::size(FirstDayChoices)); ++i)
        if (FirstDayChoices[i].Choice == choice) index = i;
    ComboFirstDay->SetItemIndex(index);
}

std::int32_t TOptionsForm::ChosenFirstDay() const {
    const int index = ComboFirstDay->ItemIndex();
    return index >= 0 && index < int(std::size(FirstDayChoices)) ? FirstDayChoices[index].Choice
                                                                 : -1;
}

void TOptionsForm::FormCreate(TComponent*) {
    CheckLocationButton(createdLocation_);
    CustomString->SetText(createdCustomFormat_);
    // The fixed formats show the day the program started in each format.
    const TDateTime today = createdDate_;
    for (int code = 1; code <= FixedFormatCount; ++code)
        FormatButton(code)->SetCaption(FormatDateTime(FixedFormat(code), today));
}

void TOptionsForm::FormShow(TComponent*) {
    ShowChoices();
}

// The choices that show the state anew at each opening, each control from its
// place in the state; the placement and the custom format's box keep what
// they last showed.
void TOptionsForm::ShowChoices() {
    CheckReshuffle->SetChecked(state_.Reshuffle == 1);
    for (const TDateFormat& format : DateFormats)
        FormatButton(format.Code)->SetChecked(format.Code == state_.ChosenFormatCode());
    ShowFirstDay(state_.FirstDayOfWeek);
    for (const auto& [box, place] : SwitchBoxes)
        (this->*box)->SetChecked(state_.*place);
}

// A confirm: each control's choice to its place in the state.
void TOptionsForm::TakeChoices() {
    state_.Reshuffle = CheckReshuffle->Checked() ? 1 : 0;
    // The corner shown until a place is chosen is no choice: confirmed
    // untouched, it goes on following the panel.
    const int location = CheckedLocationCode();
    if (location && (state_.LocationChosen || locationPicked_ || location != locationShown_)) {
        state_.Location = location;
        state_.LocationChosen = true;
    }
    const int code = CheckedFormatCode();
    if (code == CustomFormatCode) state_.CustomFormat = CustomString->Text();
    state_.ChooseFormat(code);
    // None chosen keeps a stored weekday the list does not offer.
    if (ChosenFirstDay() >= 0) state_.FirstDayOfWeek = ChosenFirstDay();
    for (const auto& [box, place] : SwitchBoxes)
        state_.*place = (this->*box)->Checked();
}

TModalResult TOptionsForm::Execute() {
    // Its state is read before it shows.
    HandleNeeded();
    locationShown_ = CheckedLocationCode();
    locationPicked_ = false;

    const TModalResult result = ShowModal();
    if (result == mrOk) {
        TakeChoices();
    } else if (result == mrCancel) {
        // The controls as they were when the dialog opened: the state is
        // what they showed.
        CheckLocationButton(state_.Location);
        CustomString->SetText(state_.CustomFormat);
        ShowChoices();
    }
    return result;
}

void TOptionsForm::CustomStringChange(TComponent*) {
    // Half of a surrogate pair (pasted, or typed through an input method)
    // cannot be stored as it is: it is replaced in the box, where the user
    // sees it, so that what is confirmed is what is saved and read back.
    const QString text = CustomString->Text();
    const QString mended = WithoutUnpairedSurrogates(text);
    if (mended != text) {
        const int cursor = CustomString->cursorPosition();
        CustomString->SetText(mended); // comes back here, mended
        CustomString->setCursorPosition(cursor);
        return;
    }
    CustomPreview->SetCaption(FormatDateTime(text, Now()));
}

#include "app/TesserinUnit.h"

#include "app/KeyboardAccess.h"
#include "app/TesserinOpts.h"
#include "calendar/DrawCalendar.h"
#include "config/RegAppC.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/FormatDateTime.h"
#include "platform/runtime/SuperTimer.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/shell/MessageWindow.h"
#include "resources/Resources.h"
#include "tray/TrayIcon.h"

#include <QStringList>

const char* const FixedDateFormats[FixedFormatCount] = {
    "m/d/yy",
    "mmmm d, yyyy",
    "dddd, mmmm d, yyyy",
    "d-mmm-yy",
    "dddd, d mmmm, yyyy",
};

namespace {

// The settings' value names.
const QString ValueCustom = QStringLiteral("CUSTOM");
const QString ValueReshuffle = QStringLiteral("Reshuffle");
const QString ValueLocation = QStringLiteral("Location");
const QString ValueDateFormat = QStringLiteral("Date Format");

// Distance of the window from the screen's edges, and the room left for the
// taskbar below it (less on a screen of small fonts).
constexpr int EdgeMargin = 10;
constexpr int TaskbarRoom = 48;
constexpr int TaskbarRoomSmallFonts = 40;

// Binds an event to a handler of the window.
template <class... Args>
std::function<void(Args...)> Handler(TMainForm* form, void (TMainForm::*method)(Args...)) {
    return [form, method](Args... args) { (form->*method)(args...); };
}

TSpeedButton* MakeSpeedButton(QWidget* parent, int left, int top, int width, int height,
                              const QString& hint, const char* glyph, int glyphSize = 16) {
    auto* button = new TSpeedButton(parent);
    SetDesignBounds(button, left, top, width, height);
    button->SetHint(hint);
    button->SetGlyph(LoadGlyph(QString::fromLatin1(glyph)), glyphSize);
    return button;
}

TMenuItem* MakeItem(TMenuItem* parent, const QString& caption) {
    auto* item = new TMenuItem;
    item->Caption = caption;
    parent->Add(item);
    return item;
}

// Runs each step, keeping the texts of those that fail, so that one message
// can tell of them all.
class TFailureList {
public:
    template <class Step> bool Attempt(Step&& step) {
        try {
            step();
            return true;
        } catch (...) {
            const QString text = ErrorReport::TextOf(std::current_exception());
            if (!texts_.contains(text)) texts_.append(text);
            return false;
        }
    }
    void Report() const {
        if (!texts_.isEmpty()) ErrorReport::Report(texts_.join(QLatin1Char('\n')));
    }

private:
    QStringList texts_;
};

} // namespace

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
    CreateControls();
    CreateMenu();

    TrayIcon = new TTrayIcon2(this);
    TrayIcon->OnClick = Handler(this, &TMainForm::TrayIconClick);
    TrayIcon->OnDblClick = Handler(this, &TMainForm::ItemCopyClick);
    TrayIcon->OnMidClick = Handler(this, &TMainForm::TrayIconMidClick);
    TrayIcon->PopupMenu = IconMenu;

    Timer = new TSuperTimer(this);
    Timer->SetInterval(30000);
    Timer->SetThreadPriority(tpLower);
    Timer->OnTimer = Handler(this, &TMainForm::TimerTimer);

    RegAppConfig = new TRegAppConfig(this);
    RegAppConfig->SetRootKey(rhMachine);
    RegAppConfig->SetCompany(QStringLiteral("Quorvel"));
    RegAppConfig->SetApplicationName(QStringLiteral("Tesserin"));
    RegAppConfig->SetVersion(QStringLiteral("v1.0a"));

    AddKeyboardAccess(*this);
    OnCloseQuery = Handler(this, &TMainForm::FormCloseQuery);
    ErrorReport::Guard([this] { FormCreate(this); });
}

TMainForm::~TMainForm() {
    Timer->SetEnabled(false);
    // The tray icon goes first (its menu must outlive it).
    TrayIcon->PopupMenu = nullptr;
    delete TrayIcon;
}

void TMainForm::CreateControls() {
    SetBorderStyle(bsToolWindow);
    SetBorderIcons(0);
    SetCaption(QStringLiteral("Tesserin"));
    SetDesignClientSize(255, 226);
    ApplyFont(this, DesignFont(QStringLiteral("MS Sans Serif"), -14, clWindowText));

    BtnDownYear = MakeSpeedButton(this, 5, 5, 31, 31, QStringLiteral("Last Year"), "DownYear");
    BtnDownYear->OnClick = Handler(this, &TMainForm::BtnDownYearClick);
    BtnDownMonth = MakeSpeedButton(this, 34, 5, 32, 31, QStringLiteral("Last Month"), "DownMonth");
    BtnDownMonth->OnClick = Handler(this, &TMainForm::BtnDownMonthClick);

    Title = new TPanel(this);
    SetDesignBounds(Title, 74, 5, 108, 31);
    Title->SetHint(QStringLiteral("Click and Drag to Add/Subtract Months Quickly"));
    ApplyFont(Title, DesignFont(QStringLiteral("Arial"), -15, clMenuText));
    Title->SetCaption(QStringLiteral("Aug 1996"));
    Title->OnMouseDown = Handler(this, &TMainForm::TitleMouseDown);
    Title->OnMouseMove = Handler(this, &TMainForm::TitleMouseMove);
    Title->OnMouseUp = Handler(this, &TMainForm::TitleMouseUp);

    BtnUpMonth = MakeSpeedButton(this, 190, 5, 30, 31, QStringLiteral("Next Month"), "UpMonth");
    BtnUpMonth->OnClick = Handler(this, &TMainForm::BtnUpMonthClick);
    BtnUpYear = MakeSpeedButton(this, 219, 5, 31, 31, QStringLiteral("Next Year"), "UpYear");
    BtnUpYear->OnClick = Handler(this, &TMainForm::BtnUpYearClick);

    Calendar = new TDrawCalendar(this);
    SetDesignBounds(Calendar, 5, 44, 246, 142);
    Calendar->SetStartOfWeek(0);
    Calendar->SetDefaultColWidth(ScaleFromDesign(33));
    Calendar->SetDefaultRowHeight(ScaleFromDesign(18));
    Calendar->SetHeaderFont(DesignFont(QStringLiteral("MS Sans Serif"), -11, clMenuText));
    Calendar->SetTextFont(DesignFont(QStringLiteral("MS Sans Serif"), -11, clBlue));
    Calendar->SetDateFont(DesignFont(QStringLiteral("Times New Roman"), -15, clBlack));
    Calendar->SetDateBox(false);
    for (int column = 0; column < 7; ++column)
        Calendar->SetColumnColor(column, clNone);
    Calendar->OnChange = Handler(this, &TMainForm::CalendarChange);

    StringHolder = new TEdit(this);
    SetDesignBounds(StringHolder, 187, 167, 41, 24);
    StringHolder->setVisible(false);

    BtnCurrent =
        MakeSpeedButton(this, 5, 192, 31, 31, QStringLiteral("Return to Current Date"), "Current");
    BtnCurrent->OnClick = Handler(this, &TMainForm::BtnCurrentClick);
    BtnCopy = MakeSpeedButton(this, 34, 192, 32, 31,
                              QStringLiteral("Copy Selected Date to Clipboard"), "Copy");
    BtnCopy->OnClick = Handler(this, &TMainForm::BtnCopyClick);
    BtnOptions = MakeSpeedButton(this, 74, 192, 31, 31, QStringLiteral("Set Options"), "Options");
    BtnOptions->OnClick = Handler(this, &TMainForm::BtnOptionsClick);
    BtnExit = MakeSpeedButton(this, 113, 192, 31, 31, QStringLiteral("Exit Tesserin"), "Exit", 18);
    BtnExit->OnClick = Handler(this, &TMainForm::ItemExitClick);
    BtnToIcon = MakeSpeedButton(this, 182, 192, 68, 31, QStringLiteral("Hide Calendar"), "ToIcon");
    BtnToIcon->SetCaption(QStringLiteral("OK"));
    BtnToIcon->OnClick = Handler(this, &TMainForm::BtnToIconClick);

    // Tab order: the calendar, the title, the hidden edit box.
    setTabOrder(Calendar, Title);
    setTabOrder(Title, StringHolder);
}

void TMainForm::CreateMenu() {
    IconMenu = new TPopupMenu(this);
    IconMenu->Alignment = paRight;
    IconMenu->OnPopup = Handler(this, &TMainForm::IconMenuPopup);
    TMenuItem* root = IconMenu->Items();

    ItemCalendar = MakeItem(root, QStringLiteral("Show Calendar"));
    ItemCalendar->Default = true;
    ItemCalendar->OnClick = Handler(this, &TMainForm::TrayIconClick);
    ItemCopy = MakeItem(root, QStringLiteral("Copy Current Date"));
    ItemCopy->OnClick = Handler(this, &TMainForm::ItemCopyClick);
    ItemCopyOther = MakeItem(root, QStringLiteral("Copy With Other Format"));
    ItemDate1 = MakeItem(ItemCopyOther, QStringLiteral("Date1"));
    ItemDate1->OnClick = Handler(this, &TMainForm::ItemDate1Click);
    ItemDate2 = MakeItem(ItemCopyOther, QStringLiteral("Date2"));
    ItemDate2->OnClick = Handler(this, &TMainForm::ItemDate2Click);
    ItemDate3 = MakeItem(ItemCopyOther, QStringLiteral("Date3"));
    ItemDate3->OnClick = Handler(this, &TMainForm::ItemDate3Click);
    ItemDate4 = MakeItem(ItemCopyOther, QStringLiteral("Date4"));
    ItemDate4->OnClick = Handler(this, &TMainForm::ItemDate4Click);
    ItemDate5 = MakeItem(ItemCopyOther, QStringLiteral("Date5"));
    ItemDate5->OnClick = Handler(this, &TMainForm::ItemDate5Click);
    ItemDateCustom = MakeItem(ItemCopyOther, QStringLiteral("DateCustom"));
    ItemDateCustom->OnClick = Handler(this, &TMainForm::ItemDateCustomClick);
    // A date's caption is shown and copied as it is: an "&" in a month name
    // is no access key.
    for (TMenuItem* item : {ItemDate1, ItemDate2, ItemDate3, ItemDate4, ItemDate5, ItemDateCustom})
        item->ShowAccelChar = false;
    ItemOptions = MakeItem(root, QStringLiteral("Options..."));
    ItemOptions->OnClick = Handler(this, &TMainForm::BtnOptionsClick);
    N1 = MakeItem(root, QStringLiteral("-"));
    ItemReShuffle = MakeItem(root, QStringLiteral("Re-Shuffle Icon"));
    ItemReShuffle->OnClick = Handler(this, &TMainForm::ItemReShuffleClick);
    N2 = MakeItem(root, QStringLiteral("-"));
    ItemExit = MakeItem(root, QStringLiteral("Exit"));
    ItemExit->OnClick = Handler(this, &TMainForm::ItemExitClick);
}

bool* TMainForm::FormatFlag(int code) {
    switch (code) {
    case 1:
        return &UseShortDate;
    case 2:
        return &UseStandardDate;
    case 3:
        return &UseLongDate;
    case 4:
        return &UseIntlShort;
    case 5:
        return &UseIntlLong;
    case 6:
        return &UseCustomDate;
    default:
        return nullptr;
    }
}

int TMainForm::ChosenFormatCode() const {
    const bool flags[] = {UseShortDate, UseStandardDate, UseLongDate,
                          UseIntlShort, UseIntlLong,     UseCustomDate};
    for (int code = 1; code <= 6; ++code)
        if (flags[code - 1]) return code;
    return 0;
}

// ---- start-up, show and hide, exit

void TMainForm::FormCreate(TComponent*) {
    Parked = true;
    // The application window would carry a taskbar button; this tool window
    // has none of its own, so the program shows none at all.
    ShowWindow(Application.Handle(), SW_HIDE);
    SetLeft(-350);
    SetTop(-350);
    LoadSettings();
    Title->SetCaption(FormatDateTime(QStringLiteral("mmm yyyy"), Calendar->DisplayDate()));
    UpdateDayIcon();
    TrayIcon->SetActive(true);
    StartupReshufflePending = true;
    Timer->SetEnabled(true);
}

void TMainForm::FormCloseQuery(TComponent*, bool& CanClose) {
    SaveSettings();
    CanClose = true;
}

void TMainForm::TrayIconClick(TComponent*) {
    const TDateTime today = Date();
    if (DayRolledOver && Calendar->DisplayDate() == today - 1) {
        Calendar->SetDisplayDate(today);
        DayRolledOver = false;
    }
    if (Parked) SetVisible(false);
    ApplyPlacement();
    SetVisible(!Visible());
    if (Visible()) {
        PlaceAgainForItsFrame();
        BringToFront();
    }
    Parked = false;
}

void TMainForm::PlaceAgainForItsFrame() {
    if (!placedSize_ || !Visible()) return;
    if (*placedSize_ == QSize(Width(), Height())) return;
    ApplyPlacement();
    // Once: a later move is the user's.
    placedSize_.reset();
}

void TMainForm::moveEvent(QMoveEvent* event) {
    TForm::moveEvent(event);
    // A window manager frames a new window after it is mapped, and moves it
    // by the frame's width and height.
    PlaceAgainForItsFrame();
}

std::optional<QPoint> PlacementOf(std::int32_t location, QSize screen, const QRect& workArea,
                                  QSize window, bool smallFonts) {
    // A bare screen (or no work area known): the taskbar's room below.
    const bool bare = !workArea.isValid() || workArea == QRect(QPoint(0, 0), screen);
    const QRect area = bare ? QRect(QPoint(0, 0), screen) : workArea;
    const int left = area.left() + EdgeMargin;
    const int right = area.left() + area.width() - window.width() - EdgeMargin;
    const int top = area.top() + EdgeMargin;
    const int bottomRoom =
        !bare ? EdgeMargin : smallFonts ? TaskbarRoomSmallFonts : TaskbarRoom;
    const int bottom = area.top() + area.height() - window.height() - bottomRoom;
    switch (location) {
    case locTopLeft:
        return QPoint(left, top);
    case locTopRight:
        return QPoint(right, top);
    case locBottomLeft:
        return QPoint(left, bottom);
    case locBottomRight:
        return QPoint(right, bottom);
    case locCenter:
        return QPoint(area.left() + (area.width() - window.width()) / 2,
                      area.top() + (area.height() - window.height()) / 2);
    default:
        return std::nullopt;
    }
}

std::int32_t DefaultLocation(QSize screen, const QRect& workArea) {
    if (!workArea.isValid()) return locBottomRight;
    // A panel along one edge only: the work area starts below (or beside) it
    // and still reaches the opposite edge.
    const bool panelAtTop = workArea.top() > 0 && workArea.bottom() >= screen.height() - 1;
    const bool panelAtLeft = workArea.left() > 0 && workArea.right() >= screen.width() - 1;
    if (panelAtTop) return panelAtLeft ? locTopLeft : locTopRight;
    return panelAtLeft ? locBottomLeft : locBottomRight;
}

void TMainForm::ApplyPlacement() {
    const QSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (const auto at = PlacementOf(Location, screen, Screen.WorkAreaRect(),
                                    QSize(Width(), Height()), SmallFonts)) {
        placedSize_ = QSize(Width(), Height());
        SetLeft(at->x());
        SetTop(at->y());
    }
}

void TMainForm::BtnToIconClick(TComponent*) {
    SetVisible(false);
}

void TMainForm::ItemExitClick(TComponent*) {
    Close();
}

// ---- settings

void TMainForm::LoadSettings() {
    TFailureList failures;
    Reshuffle = 1;
    Location = DefaultLocation(QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)),
                               Screen.WorkAreaRect());
    // Until a format is chosen, the one that exit stores: a double-click then
    // copies the same form in the first run as in every later one.
    ChooseFormat(DefaultDateFormat);
    // When the key cannot be opened, every read would fail the same way: the
    // defaults stand, and the one failure is told once.
    const bool open = failures.Attempt([this] { RegAppConfig->SetActive(true); });
    if (open) {
        failures.Attempt([this] { CustomFormat = RegAppConfig->ReadString(ValueCustom); });
        failures.Attempt([this] {
            if (RegAppConfig->ValueExists(ValueReshuffle))
                Reshuffle = RegAppConfig->ReadInteger(ValueReshuffle);
        });
        failures.Attempt([this] {
            if (RegAppConfig->ValueExists(ValueLocation))
                Location = RegAppConfig->ReadInteger(ValueLocation);
        });
    }
    SmallFonts = Screen.PixelsPerInch() <= 96;
    if (open) {
        failures.Attempt([this] {
            if (!RegAppConfig->ValueExists(ValueDateFormat)) return;
            const int code = RegAppConfig->ReadInteger(ValueDateFormat);
            if (code >= 1 && code <= 6) ChooseFormat(code);
        });
    }
    failures.Attempt([this] { RegAppConfig->SetActive(false); });
    failures.Report();
}

void TMainForm::ChooseFormat(int code) {
    for (int other = 1; other <= 6; ++other)
        *FormatFlag(other) = other == code;
    CopyFormat = code == 6 ? CustomFormat : QString::fromLatin1(FixedDateFormats[code - 1]);
}

void TMainForm::SaveSettings() {
    // Every value is attempted, whatever failed before it.
    TFailureList failures;
    const QString custom = OptionsForm ? OptionsForm->CustomText() : CustomFormat;
    failures.Attempt([&] { RegAppConfig->WriteString(ValueCustom, custom); });
    failures.Attempt([this] { RegAppConfig->WriteInteger(ValueLocation, Location); });
    failures.Attempt([this] { RegAppConfig->WriteInteger(ValueReshuffle, Reshuffle); });
    const int code = ChosenFormatCode();
    failures.Attempt(
        [&] { RegAppConfig->WriteInteger(ValueDateFormat, code ? code : DefaultDateFormat); });
    failures.Report();
}

// ---- the day icon and the tick

void TMainForm::UpdateDayIcon() {
    // One reading of the clock: two could fall on either side of midnight
    // and pair one day's name with the next day's number.
    const TDateTime today = Date();
    TrayIcon->SetToolTip(FormatDateTime(QStringLiteral("dddd"), today));
    const QString name = QStringLiteral("N") + FormatDateTime(QStringLiteral("d"), today);
    TIcon icon;
    icon.SetHandle(LoadIconA(HInstance, name.toLatin1().constData()));
    TrayIcon->SetIcon(&icon);
}

void TMainForm::ReshuffleIcon() {
    TrayIcon->SetActive(false);
    TrayIcon->SetActive(true);
}

void TMainForm::TimerTimer(TComponent*) {
    if (StartupReshufflePending && Reshuffle > 0) {
        ReshuffleIcon();
        StartupReshufflePending = false;
    }
    UpdateDayIcon();
    // The bound divides the interval's milliseconds by the seconds of a day,
    // so it reaches 08:20:00 with the 30-second interval: every tick of the
    // early morning marks the roll-over for the next show of the window.
    if (Time() <= Timer->Interval() / 86400.0) DayRolledOver = true;
}

void TMainForm::ItemReShuffleClick(TComponent*) {
    ReshuffleIcon();
}

void TMainForm::TrayIconMidClick(TComponent*, TMouseButton, TShiftState, int, int) {
    ReshuffleIcon();
}

// ---- navigation

void TMainForm::BtnDownYearClick(TComponent*) {
    Calendar->PreviousYear();
}

void TMainForm::BtnDownMonthClick(TComponent*) {
    Calendar->PreviousMonth();
}

void TMainForm::BtnUpMonthClick(TComponent*) {
    Calendar->NextMonth();
}

void TMainForm::BtnUpYearClick(TComponent*) {
    Calendar->NextYear();
}

void TMainForm::BtnCurrentClick(TComponent*) {
    Calendar->SetDisplayDate(Date());
}

void TMainForm::CalendarChange(TComponent*) {
    Title->SetCaption(FormatDateTime(QStringLiteral("mmm yyyy"), Calendar->DisplayDate()));
}

void TMainForm::TitleMouseDown(TComponent*, TMouseButton, TShiftState, int X, int) {
    TitleDragging = true;
    TitleDragStartX = X;
}

void TMainForm::TitleMouseMove(TComponent*, TShiftState, int X, int) {
    // Each move steps by the whole distance from the press point, six days
    // a pixel.
    if (TitleDragging) Calendar->StepMonth((X - TitleDragStartX) * 6);
}

void TMainForm::TitleMouseUp(TComponent*, TMouseButton, TShiftState, int, int) {
    TitleDragging = false;
}

// ---- copying

void TMainForm::CopyTextToClipboard(const QString& text) {
    StringHolder->SetText(text);
    StringHolder->SetSel(0, -1);
    StringHolder->CopyToClipboard();
}

void TMainForm::BtnCopyClick(TComponent*) {
    CopyTextToClipboard(FormatDateTime(CopyFormat, Calendar->DisplayDate()));
}

void TMainForm::ItemCopyClick(TComponent*) {
    CopyTextToClipboard(FormatDateTime(CopyFormat, Now()));
}

void TMainForm::ItemDate1Click(TComponent*) {
    CopyTextToClipboard(ItemDate1->Caption);
}
void TMainForm::ItemDate2Click(TComponent*) {
    CopyTextToClipboard(ItemDate2->Caption);
}
void TMainForm::ItemDate3Click(TComponent*) {
    CopyTextToClipboard(ItemDate3->Caption);
}
void TMainForm::ItemDate4Click(TComponent*) {
    CopyTextToClipboard(ItemDate4->Caption);
}
void TMainForm::ItemDate5Click(TComponent*) {
    CopyTextToClipboard(ItemDate5->Caption);
}

void TMainForm::ItemDateCustomClick(TComponent*) {
    CopyTextToClipboard(FormatDateTime(CustomFormat, Now()));
}

void TMainForm::IconMenuPopup(TComponent*) {
    ItemCalendar->Caption =
        Visible() ? QStringLiteral("Hide Calendar") : QStringLiteral("Show Calendar");
    // Parked, the window has not been shown yet.
    if (Parked) ItemCalendar->Caption = QStringLiteral("Show Calendar");
    const TDateTime today = Date();
    TMenuItem* const dates[FixedFormatCount] = {ItemDate1, ItemDate2, ItemDate3, ItemDate4,
                                                ItemDate5};
    for (int i = 0; i < FixedFormatCount; ++i)
        dates[i]->Caption = FormatDateTime(QString::fromLatin1(FixedDateFormats[i]), today);
    ItemDateCustom->Caption = QStringLiteral("Custom");
}

// ---- options

void TMainForm::BtnOptionsClick(TComponent*) {
    if (!OptionsForm) return;
    TOptionsForm& dialog = *OptionsForm;
    // Its state is read before it shows.
    dialog.HandleNeeded();
    const int formatSnapshot = dialog.CheckedFormatCode();
    const QString customSnapshot = CustomFormat;
    const std::int32_t reshuffleSnapshot = Reshuffle;

    const TModalResult result = dialog.ShowModal();
    if (result == mrOk) {
        Reshuffle = dialog.CheckReshuffle->Checked() ? 1 : 0;
        for (int code = locTopLeft; code <= locCenter; ++code)
            if (dialog.LocationButton(code)->Checked()) Location = code;
        const int code = dialog.CheckedFormatCode();
        if (code >= 1 && code <= FixedFormatCount) {
            CopyFormat = QString::fromLatin1(FixedDateFormats[code - 1]);
        } else if (code == 6) {
            CustomFormat = dialog.CustomString->Text();
            CopyFormat = CustomFormat;
        }
        for (int other = 1; other <= 6; ++other)
            *FormatFlag(other) = dialog.FormatButton(other)->Checked();
    } else if (result == mrCancel) {
        dialog.CheckLocationButton(Location);
        for (int other = 1; other <= 6; ++other)
            dialog.FormatButton(other)->SetChecked(other == formatSnapshot);
        dialog.CustomString->SetText(customSnapshot);
        dialog.CheckReshuffle->SetChecked(reshuffleSnapshot == 1);
    }
}

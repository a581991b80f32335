#include "app/TesserinUnit.h"

#include "app/DateFormats.h"
#include "app/FormatChoice.h"
#include "app/KeyboardAccess.h"
#include "app/Settings.h"
#include "app/TesserinOpts.h"
#include "calendar/CalendarModel.h"
#include "calendar/DrawCalendar.h"
#include "config/RegAppC.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/desktop/Clipboard.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/FormatDateTime.h"
#include "platform/runtime/SuperTimer.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/shell/MessageWindow.h"
#include "resources/Resources.h"
#include "tray/TrayIcon.h"

#include <QStringList>

#include <algorithm>

namespace {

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

// The tray menu's first item, and the hint of the window's button that
// hides it: what choosing it does to the calendar.
QString CalendarItemCaption(bool shown) {
    return shown ? TMainForm::tr("Hide Calendar") : TMainForm::tr("Show Calendar");
}

TMenuItem* MakeItem(TMenuItem* parent, const QString& caption) {
    auto* item = new TMenuItem;
    item->Caption = caption;
    parent->Add(item);
    return item;
}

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
    Settings::NameKey(*RegAppConfig);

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

    BtnDownYear = MakeSpeedButton(this, 5, 5, 31, 31, tr("Last Year"), "DownYear");
    BtnDownYear->OnClick = Handler(this, &TMainForm::BtnDownYearClick);
    BtnDownMonth = MakeSpeedButton(this, 34, 5, 32, 31, tr("Last Month"), "DownMonth");
    BtnDownMonth->OnClick = Handler(this, &TMainForm::BtnDownMonthClick);

    Title = new TPanel(this);
    SetDesignBounds(Title, 74, 5, 108, 31);
    Title->SetHint(tr("Click and Drag to Add/Subtract Months Quickly"));
    ApplyFont(Title, DesignFont(QStringLiteral("Arial"), -15, clMenuText));
    Title->SetCaption(QStringLiteral("Aug 1996"));
    Title->OnMouseDown = Handler(this, &TMainForm::TitleMouseDown);
    Title->OnMouseMove = Handler(this, &TMainForm::TitleMouseMove);
    Title->OnMouseUp = Handler(this, &TMainForm::TitleMouseUp);

    BtnUpMonth = MakeSpeedButton(this, 190, 5, 30, 31, tr("Next Month"), "UpMonth");
    BtnUpMonth->OnClick = Handler(this, &TMainForm::BtnUpMonthClick);
    BtnUpYear = MakeSpeedButton(this, 219, 5, 31, 31, tr("Next Year"), "UpYear");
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

    BtnCurrent = MakeSpeedButton(this, 5, 192, 31, 31, tr("Return to Current Date"), "Current");
    BtnCurrent->OnClick = Handler(this, &TMainForm::BtnCurrentClick);
    BtnCopy = MakeSpeedButton(this, 34, 192, 32, 31, tr("Copy Selected Date to Clipboard"), "Copy");
    BtnCopy->OnClick = Handler(this, &TMainForm::BtnCopyClick);
    BtnOptions = MakeSpeedButton(this, 74, 192, 31, 31, tr("Set Options"), "Options");
    BtnOptions->OnClick = Handler(this, &TMainForm::BtnOptionsClick);
    BtnExit = MakeSpeedButton(this, 113, 192, 31, 31, tr("Exit Tesserin"), "Exit", 18);
    BtnExit->OnClick = Handler(this, &TMainForm::ItemExitClick);
    BtnToIcon = MakeSpeedButton(this, 182, 192, 68, 31, CalendarItemCaption(true), "ToIcon");
    BtnToIcon->SetCaption(tr("OK"));
    BtnToIcon->OnClick = Handler(this, &TMainForm::BtnToIconClick);

    setTabOrder(Calendar, Title);
}

void TMainForm::MakeFontParts() {
    if (StringHolder) return;
    // A caption longer than "OK" widens the button toward the exit button
    // (it keeps its right edge), leaving the gap the other buttons keep; the
    // week numbers' column, where it is shown already, moves the button by
    // its width, as it does a button widened before.
    if (const int needed = BtnToIcon->sizeHint().width(); needed > BtnToIcon->width()) {
        QRect bounds = BtnToIcon->geometry();
        const int leftmost =
            BtnExit->geometry().right() + 1 + ScaleFromDesign(8) + weekColumnWidth_;
        bounds.setLeft(std::max(leftmost, bounds.right() + 1 - needed));
        BtnToIcon->setGeometry(bounds);
    }

    StringHolder = new TEdit(this);
    SetDesignBounds(StringHolder, 187, 167, 41, 24);
    StringHolder->setMaxLength(CopiedTextLimit);
    StringHolder->setVisible(false);
    StringHolder->SetText(copiedBeforeShown_);
    copiedBeforeShown_.clear();
    AddEditBoxAccess(*this);
    // Tab order: the calendar, the title, the hidden edit box.
    setTabOrder(Title, StringHolder);
}

void TMainForm::setVisible(bool visible) {
    if (visible) MakeFontParts();
    TForm::setVisible(visible);
}

void TMainForm::CreateMenu() {
    IconMenu = new TPopupMenu(this);
    IconMenu->Alignment = paRight;
    IconMenu->OnPopup = Handler(this, &TMainForm::IconMenuPopup);
    TMenuItem* root = IconMenu->Items();

    ItemCalendar = MakeItem(root, CalendarItemCaption(false));
    ItemCalendar->Default = true;
    ItemCalendar->OnClick = Handler(this, &TMainForm::TrayIconClick);
    ItemCopy = MakeItem(root, tr("Copy Current Date"));
    ItemCopy->OnClick = Handler(this, &TMainForm::ItemCopyClick);
    ItemCopyOther = MakeItem(root, tr("Copy With Other Format"));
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
    ItemOptions = MakeItem(root, tr("Options..."));
    ItemOptions->OnClick = Handler(this, &TMainForm::BtnOptionsClick);
    N1 = MakeItem(root, QStringLiteral("-"));
    ItemReShuffle = MakeItem(root, tr("Re-Shuffle Icon"));
    ItemReShuffle->OnClick = Handler(this, &TMainForm::ItemReShuffleClick);
    N2 = MakeItem(root, QStringLiteral("-"));
    ItemExit = MakeItem(root, tr("Exit"));
    ItemExit->OnClick = Handler(this, &TMainForm::ItemExitClick);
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
    ApplyCalendarSettings();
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
    } else {
        centred_ = false;
    }
    Parked = false;
}

void TMainForm::ShowCentred() {
    centred_ = true;
    if (!Visible() || Parked) TrayIconClick(this);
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

std::optional<QPoint> PlacementOf(std::int32_t location, const QRect& screen, const QRect& workArea,
                                  QSize window, bool smallFonts) {
    // A bare screen (or no work area known): the taskbar's room below.
    const bool bare = !workArea.isValid() || workArea == screen;
    const QRect area = bare ? screen : workArea;
    const int left = area.left() + EdgeMargin;
    const int right = area.left() + area.width() - window.width() - EdgeMargin;
    const int top = area.top() + EdgeMargin;
    const int bottomRoom = !bare ? EdgeMargin : smallFonts ? TaskbarRoomSmallFonts : TaskbarRoom;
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

void TMainForm::ApplyPlacement() {
    if (const auto at =
            PlacementOf(centred_ ? std::int32_t(locCenter) : Location, Screen.BoundsRect(),
                        Screen.WorkAreaRect(), QSize(Width(), Height()), SmallFonts)) {
        placedSize_ = QSize(Width(), Height());
        SetLeft(at->x());
        SetTop(at->y());
    }
}

void TMainForm::BtnToIconClick(TComponent*) {
    SetVisible(false);
    // Hidden, it is centred no more: the next show is at its placement.
    centred_ = false;
}

void TMainForm::ItemExitClick(TComponent*) {
    Close();
}

// ---- settings

void TMainForm::LoadSettings() {
    Settings::Load(*RegAppConfig, *this,
                   {Screen.BoundsRect(), Screen.WorkAreaRect(), Screen.PixelsPerInch()});
}

void TMainForm::ApplyCalendarSettings() {
    Calendar->SetStartOfWeek(
        CalendarModel::FirstDayOf(FirstDayOfWeek, CalendarModel::RegionFirstDay()));
    // The week column is as wide as a day's: the cells keep their size, and
    // the window grows by one column and its line, on the right, where the
    // controls on that side move along.
    const int L = Calendar->GridLineWidth();
    const int dayColumns = Calendar->ClientWidth() - weekColumnWidth_;
    const int column = WeekNumbers ? (dayColumns - 6 * L) / 7 + L : 0;
    Calendar->SetShowWeekNumbers(WeekNumbers);
    const int grow = column - weekColumnWidth_;
    if (grow == 0) return;
    weekColumnWidth_ = column;
    setFixedSize(width() + grow, height());
    Calendar->resize(Calendar->width() + grow, Calendar->height());
    Title->resize(Title->width() + grow, Title->height());
    for (QWidget* control : {static_cast<QWidget*>(BtnUpMonth), static_cast<QWidget*>(BtnUpYear),
                             static_cast<QWidget*>(BtnToIcon)})
        control->move(control->x() + grow, control->y());
    // Shown, it stays in its corner with its new width.
    if (Visible() && !Parked) ApplyPlacement();
}

void TMainForm::SaveSettings() {
    // The custom format is stored as the dialog's box holds it, also when a
    // fixed format was confirmed after it was edited.
    TMainState saved = *this;
    if (OptionsForm) saved.CustomFormat = OptionsForm->CustomText();
    Settings::Save(*RegAppConfig, saved);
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
    // Taking the icon away while a tray host shows its menu would take the
    // menu from under the user's pointer (and leave waybar 0.9 taking no more
    // clicks): the start-up re-shuffle waits for a tick without it.
    if (StartupReshufflePending && Reshuffle > 0 && !IconMenu->HostMenuShown()) {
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
    if (!StringHolder) {
        // What the box would select and copy: all the text it can hold.
        copiedBeforeShown_ = text.left(CopiedTextLimit);
        ::CopyToClipboard(copiedBeforeShown_);
        return;
    }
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

void TMainForm::CopyOnRequest(const TFormatChoice& format, const std::optional<QDate>& day,
                              std::function<void(const QString& error)> done) {
    if (!KnownFormat(format)) {
        done(tr("there is no date format %1").arg(format.Code));
        return;
    }
    const QString text = FormatDateTime(FormatTextOf(format, *this), MomentOf(day));
    ::CopyToClipboard(text, [text, done = std::move(done)](bool copied) {
        done(copied ? QString() : CopyFailedText(text));
    });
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
    ItemCalendar->Caption = CalendarItemCaption(Visible());
    // Parked, the window has not been shown yet.
    if (Parked) ItemCalendar->Caption = CalendarItemCaption(false);
    const TDateTime today = Date();
    TMenuItem* const dates[FixedFormatCount] = {ItemDate1, ItemDate2, ItemDate3, ItemDate4,
                                                ItemDate5};
    for (int code = 1; code <= FixedFormatCount; ++code)
        dates[code - 1]->Caption = FormatDateTime(FixedFormat(code), today);
    ItemDateCustom->Caption = tr("Custom");
}

// ---- options

void TMainForm::BtnOptionsClick(TComponent*) {
    if (OptionsForm && OptionsForm->Execute() == mrOk) ApplyCalendarSettings();
}

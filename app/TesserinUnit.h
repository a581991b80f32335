#pragma once
// TMainForm: the program's one permanent window, the small calendar that
// lives behind the tray icon. It owns the calendar, the tray icon, the
// periodic timer, the tray menu, the settings store and the hidden edit box
// that copies text to the clipboard, and keeps the state record the options
// dialog and the settings read and write.

#include "app/InstanceRequest.h"
#include "app/MainState.h"
#include "platform/controls/Forms.h"
#include "platform/runtime/Events.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class TDrawCalendar;
class TEdit;
class TMenuItem;
class TOptionsForm;
class TPanel;
class TPopupMenu;
class TRegAppConfig;
class TSpeedButton;
class TSuperTimer;
class TTrayIcon2;

// Where the window's outer frame goes on a screen for a placement code: near
// a corner or in the middle; nothing for any other code. On a screen that
// reserves nothing for panels (the work area is the whole screen) a bottom
// corner leaves room for a taskbar below the window; where the desktop
// reserves room, the window keeps within the work area. The screen and its
// work area are where they are on the desktop (a primary screen right of
// another monitor starts at its width), and so is the result, in pixels.
std::optional<QPoint> PlacementOf(std::int32_t location, const QRect& screen, const QRect& workArea,
                                  QSize window, bool smallFonts);

class TMainForm : public TForm, public TMainState {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate: the window is parked, the
    // settings are loaded, the tray icon is added and the timer started.
    explicit TMainForm(TComponent* owner = nullptr);
    ~TMainForm() override;

    // ---- state: TMainState, kept by inheritance

    // ---- controls and components
    TSpeedButton* BtnDownYear;
    TSpeedButton* BtnDownMonth;
    TPanel* Title;
    TSpeedButton* BtnUpMonth;
    TSpeedButton* BtnUpYear;
    TDrawCalendar* Calendar;
    // The hidden box a copy goes through; made with the window's other
    // parts that need the fonts, when the window is first shown (until then
    // a copy goes to the clipboard directly). Loading the fonts is most of
    // what start-up would otherwise cost, and most runs only copy from the
    // tray.
    TEdit* StringHolder = nullptr;
    TSpeedButton* BtnCurrent;
    TSpeedButton* BtnCopy;
    TSpeedButton* BtnOptions;
    TSpeedButton* BtnExit;
    TSpeedButton* BtnToIcon;

    TPopupMenu* IconMenu;
    TMenuItem* ItemCalendar;
    TMenuItem* ItemCopy;
    TMenuItem* ItemCopyOther;
    TMenuItem* ItemDate1;
    TMenuItem* ItemDate2;
    TMenuItem* ItemDate3;
    TMenuItem* ItemDate4;
    TMenuItem* ItemDate5;
    TMenuItem* ItemDateCustom;
    TMenuItem* ItemOptions;
    TMenuItem* N1;
    TMenuItem* ItemReShuffle;
    TMenuItem* N2;
    TMenuItem* ItemExit;

    TTrayIcon2* TrayIcon;
    TSuperTimer* Timer;
    TRegAppConfig* RegAppConfig;

    // The options dialog, made after this window (it reads the settings
    // loaded here); the program body sets it.
    TOptionsForm* OptionsForm = nullptr;

    // ---- start-up, show and hide, exit
    void FormCreate(TComponent* Sender);
    void FormCloseQuery(TComponent* Sender, bool& CanClose);
    void TrayIconClick(TComponent* Sender);
    void BtnToIconClick(TComponent* Sender);
    void ItemExitClick(TComponent* Sender);
    // Shows the calendar in the middle of the screen: a start with no tray
    // to put the icon in. Hiding it, by the icon, OK or Esc, ends that.
    void ShowCentred();

    // ---- settings
    void LoadSettings();
    void SaveSettings();
    // Gives the calendar the state's first day of the week and week numbers;
    // with the week numbers the window is one column wider.
    void ApplyCalendarSettings();

    // ---- the day icon and the tick
    void UpdateDayIcon();
    void TimerTimer(TComponent* Sender);
    void ItemReShuffleClick(TComponent* Sender);
    void TrayIconMidClick(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ReshuffleIcon();

    // ---- navigation
    void BtnDownYearClick(TComponent* Sender);
    void BtnDownMonthClick(TComponent* Sender);
    void BtnUpMonthClick(TComponent* Sender);
    void BtnUpYearClick(TComponent* Sender);
    void BtnCurrentClick(TComponent* Sender);
    void CalendarChange(TComponent* Sender);
    void TitleMouseDown(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TitleMouseMove(TComponent* Sender, TShiftState Shift, int X, int Y);
    void TitleMouseUp(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // ---- copying
    void CopyTextToClipboard(const QString& text);
    // A copy asked for from outside (tesserin --copy): the date in the
    // format chosen, and done told the error's text, empty once the text is
    // on the clipboard.
    void CopyOnRequest(const TFormatChoice& format, const std::optional<QDate>& day,
                       std::function<void(const QString& error)> done);
    void BtnCopyClick(TComponent* Sender);
    void ItemCopyClick(TComponent* Sender);
    void ItemDate1Click(TComponent* Sender);
    void ItemDate2Click(TComponent* Sender);
    void ItemDate3Click(TComponent* Sender);
    void ItemDate4Click(TComponent* Sender);
    void ItemDate5Click(TComponent* Sender);
    void ItemDateCustomClick(TComponent* Sender);
    void IconMenuPopup(TComponent* Sender);

    // ---- options
    void BtnOptionsClick(TComponent* Sender);

    // The longest text the hidden box holds, and so the longest a copy puts
    // on the clipboard (Qt's own limit of a line edit).
    static constexpr int CopiedTextLimit = 32767;

protected:
    void moveEvent(QMoveEvent* event) override;
    void setVisible(bool visible) override;

private:
    void CreateControls();
    // Makes the parts of the window that need the fonts: the hidden edit
    // box, and the OK button's width for its caption. Once, before the
    // window is first shown.
    void MakeFontParts();
    void CreateMenu();
    void ApplyPlacement();
    // Places the window again when its outer size is no longer the one it was
    // placed for: shown for the first time, the window manager's frame comes
    // only after the window is placed.
    void PlaceAgainForItsFrame();

    // The outer size the last placement was made for, while the window may
    // still gain its frame.
    std::optional<QSize> placedSize_;
    // Shown by ShowCentred, until hidden.
    bool centred_ = false;
    // The pixels the week numbers' column adds to the window's width.
    int weekColumnWidth_ = 0;
    // The last text copied while the hidden box was not made yet, for the
    // box to hold once it is.
    QString copiedBeforeShown_;
};

#pragma once
// Forms: the program's top-level windows, with the behaviour the program
// relies on: a border style (tool window, fixed dialog) and title-bar boxes,
// geometry of the outer frame in screen pixels, visibility and bringing to
// the front, a close query before closing, and a modal run that ends with a
// result. Also the screen as forms see it: its size and pixel density, and
// the scaling of layouts drawn at 120 pixels per inch.

#include "platform/controls/Graphics.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Exception.h"

#include <QRect>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QEventLoop;
class QPushButton;

// An operation the object's state does not allow ("Cannot make a visible window modal").
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// Results of a modal run.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

enum TBorderIcon : unsigned {
    biSystemMenu = 1u << 0,
    biMinimize = 1u << 1,
    biMaximize = 1u << 2,
    biHelp = 1u << 3,
};
using TBorderIcons = unsigned;

enum TPosition { poDesigned, poScreenCenter };

using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;

// ---- the screen and the design scale

// Window layouts are drawn in pixels of a screen of this density.
inline constexpr int DesignPixelsPerInch = 120;

class TScreen {
public:
    // The primary screen's pixel density: its logical dots per inch times the
    // device pixel ratio, so a screen that Qt scales by 1.25 from 96 counts
    // as 120. 96 where there is no screen.
    int PixelsPerInch() const;
    // Full size of the primary screen in pixels (not the work area).
    int Width() const;
    int Height() const;
    // The primary screen less the desktop's panels and docks (the work area
    // the window manager reports), in pixels; the whole screen where nothing
    // is reserved, and empty where there is no screen.
    QRect WorkAreaRect() const;
    // The whole primary screen where it is on the desktop, in pixels: with
    // another monitor left of or above it, it does not start at 0, 0. Empty
    // where there is no screen.
    QRect BoundsRect() const;
};
extern TScreen Screen;

// A length of the 120 pixels-per-inch design in the logical pixels that Qt
// lays widgets out in on this screen.
int ScaleFromDesign(int designPixels);
// Places a control by its design position and size within its parent.
void SetDesignBounds(QWidget* control, int left, int top, int width, int height);
// A font of the design (Height in design pixels, negative for the height of
// the characters) at this screen's scale.
TFont DesignFont(const QString& name, int height, TColor color, TFontStyles style = 0);
// Gives a widget a font and its colour (Windows colours resolved by the
// application's palette, and again whenever that changes).
void ApplyFont(QWidget* widget, const TFont& font);
// Sets palette roles of a widget to a colour, in every group, and keeps them
// so: a system colour is resolved again whenever the application's palette
// changes (the desktop turns dark or light), and a fixed colour is mended
// where it falls short of MinimumTextContrast against `behind` there.
void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                     TColor color, QPalette::ColorRole behind = QPalette::Window);

// ---- forms

class TForm : public QWidget, public TComponent {
    Q_OBJECT
public:
    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    // poScreenCenter centres the window on the primary screen each time it shows.
    void SetPosition(TPosition position) { position_ = position; }
    // The client area's size in design pixels.
    void SetDesignClientSize(int width, int height);

    // The outer frame in screen pixels: title bar and border included where
    // the window manager draws them.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int value);
    void SetTop(int value);

    bool Visible() const { return isVisible(); }
    void SetVisible(bool value) { setVisible(value); }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    // Raises the window above the others and gives it the input focus,
    // keeping its position and size.
    void BringToFront();

    // Asks to close: OnCloseQuery decides; a form allowed to close hides, and
    // the application's main form ends the application's event loop.
    void Close();
    // Whether the form may close now (OnCloseQuery's answer, true without one).
    bool CloseQuery();
    // The form whose closing ends the application (the first form created).
    static TForm* MainForm();

    // Shows the form modally and returns when ModalResult becomes non-zero:
    // set by a button with a ModalResult, by Esc (the cancel button), Enter
    // (the default button) or the close box (mrCancel). A form already
    // visible cannot be run modally: EInvalidOperation "Cannot make a visible
    // window modal".
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return loop_ != nullptr; }

    // The buttons that Enter and Esc press.
    void SetDefaultButton(QPushButton* button) { defaultButton_ = button; }
    void SetCancelButton(QPushButton* button) { cancelButton_ = button; }

    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyWindowFlags();

    TBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    TModalResult modalResult_ = mrNone;
    QEventLoop* loop_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

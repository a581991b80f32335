#include "platform/controls/Forms.h"

#include "platform/controls/Application.h"

#include "platform/runtime/ErrorReport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <cmath>
#include <vector>

TScreen Screen;

namespace {

QScreen* PrimaryScreen() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    return QGuiApplication::primaryScreen();
}

qreal ScreenRatio() {
    const QScreen* screen = PrimaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Screen pixels to Qt's logical pixels and back.
int ToLogical(int pixels) {
    return static_cast<int>(std::lround(pixels / ScreenRatio()));
}
int ToPixels(int logical) {
    return static_cast<int>(std::lround(logical * ScreenRatio()));
}

TForm* mainForm = nullptr;

} // namespace

int TScreen::PixelsPerInch() const {
    const QScreen* screen = PrimaryScreen();
    if (!screen) return 96;
    return qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio());
}

int TScreen::Width() const {
    const QScreen* screen = PrimaryScreen();
    return screen ? ToPixels(screen->geometry().width()) : 0;
}

int TScreen::Height() const {
    const QScreen* screen = PrimaryScreen();
    return screen ? ToPixels(screen->geometry().height()) : 0;
}

namespace {

QRect InPixels(const QRect& area) {
    return {QPoint(ToPixels(area.left()), ToPixels(area.top())),
            QSize(ToPixels(area.width()), ToPixels(area.height()))};
}

} // namespace

QRect TScreen::WorkAreaRect() const {
    const QScreen* screen = PrimaryScreen();
    return screen ? InPixels(screen->availableGeometry()) : QRect();
}

QRect TScreen::BoundsRect() const {
    const QScreen* screen = PrimaryScreen();
    return screen ? InPixels(screen->geometry()) : QRect();
}

int ScaleFromDesign(int designPixels) {
    return MulDiv(designPixels, ScreenPixelsPerInch(), DesignPixelsPerInch);
}

void SetDesignBounds(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(ScaleFromDesign(left), ScaleFromDesign(top), ScaleFromDesign(width),
                         ScaleFromDesign(height));
}

TFont DesignFont(const QString& name, int height, TColor color, TFontStyles style) {
    TFont font;
    font.SetName(name);
    font.SetHeight(ScaleFromDesign(height));
    font.SetColor(color);
    font.SetStyle(style);
    return font;
}

namespace {

// Holds the Windows colours given to a widget's palette roles and resolves
// them again from each new application palette: a colour resolved once would
// stay as the old scheme had it.
class TPaletteColors : public QObject {
public:
    explicit TPaletteColors(QWidget* widget) : QObject(widget), widget_(widget) {
        setObjectName(QStringLiteral("TPaletteColors"));
        Listener().Colors.push_back(this);
    }

    ~TPaletteColors() override { std::erase(Listener().Colors, this); }

    static TPaletteColors* Of(QWidget* widget) {
        auto* found = widget->findChild<TPaletteColors*>(QStringLiteral("TPaletteColors"),
                                                         Qt::FindDirectChildrenOnly);
        return found ? found : new TPaletteColors(widget);
    }

    void Set(std::initializer_list<QPalette::ColorRole> roles, TColor color,
             QPalette::ColorRole behind) {
        for (QPalette::ColorRole role : roles)
            colors_[role] = {color, behind};
        Apply();
    }

private:
    // The application hears of every new palette (its widgets only while its
    // event loop runs): one filter on it passes the news to every widget's
    // colours, rather than one filter per widget that each event in the
    // program would pass through.
    class TListener : public QObject {
    public:
        std::vector<TPaletteColors*> Colors;
        QPointer<QCoreApplication> On;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == QCoreApplication::instance() &&
                event->type() == QEvent::ApplicationPaletteChange)
                for (TPaletteColors* colors : Colors)
                    colors->Apply();
            return false;
        }
    };

    static TListener& Listener() {
        // Kept to the end of the process: widgets may outlive any static.
        static auto* listener = new TListener;
        if (QCoreApplication* app = QCoreApplication::instance(); app && listener->On != app) {
            app->installEventFilter(listener);
            listener->On = app;
        }
        return *listener;
    }

    struct TEntry {
        TColor Color;
        QPalette::ColorRole Behind;
    };

    void Apply() {
        // Resolved by the application's palette for this kind of widget, not
        // the widget's own, which holds the colours set before.
        const QPalette source = QApplication::palette(widget_);
        QPalette palette = widget_->palette();
        for (auto it = colors_.cbegin(); it != colors_.cend(); ++it) {
            const QColor color = ColorToQColor(it->Color, source);
            for (QPalette::ColorGroup group :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                // The disabled look of a system colour stays the desktop's.
                if ((it->Color & clSystemColor) && group == QPalette::Disabled) continue;
                palette.setColor(group, it.key(),
                                 TextColorOn(it->Color, color, source.color(group, it->Behind)));
            }
        }
        widget_->setPalette(palette);
    }

    QWidget* widget_;
    QMap<QPalette::ColorRole, TEntry> colors_;
};

} // namespace

void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                     TColor color, QPalette::ColorRole behind) {
    TPaletteColors::Of(widget)->Set(roles, color, behind);
}

void ApplyFont(QWidget* widget, const TFont& font) {
    widget->setFont(font.ToQFont());
    SetPaletteColor(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                    font.Color());
}

TForm::TForm(TComponent* owner) : QWidget(nullptr), TComponent(owner) {
    if (!mainForm) mainForm = this;
    ApplyWindowFlags();
}

TForm::~TForm() {
    if (mainForm == this) mainForm = nullptr;
}

TForm* TForm::MainForm() {
    return mainForm;
}

void TForm::SetBorderStyle(TBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags flags;
    switch (borderStyle_) {
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool;
        break;
    case bsDialog:
        flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
        break;
    default:
        flags = Qt::Window;
        break;
    }
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ != bsDialog && borderStyle_ != bsToolWindow) {
            if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
            if (borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
        }
        if (borderIcons_ & biHelp) flags |= Qt::WindowContextHelpButtonHint;
    }
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

void TForm::SetDesignClientSize(int width, int height) {
    setFixedSize(ScaleFromDesign(width), ScaleFromDesign(height));
}

int TForm::Left() const {
    return ToPixels(frameGeometry().x());
}
int TForm::Top() const {
    return ToPixels(frameGeometry().y());
}
int TForm::Width() const {
    return ToPixels(frameGeometry().width());
}
int TForm::Height() const {
    return ToPixels(frameGeometry().height());
}
void TForm::SetLeft(int value) {
    move(ToLogical(value), frameGeometry().y());
}
void TForm::SetTop(int value) {
    move(frameGeometry().x(), ToLogical(value));
}

void TForm::BringToFront() {
    raise();
    activateWindow();
}

bool TForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close() {
    if (Modal()) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    hide();
    // Closing the main form ends the application's event loop, and with it
    // any loop nested in it (a menu, a modal run). With no loop running
    // there is nothing to end, and telling Qt to exit then would make the
    // next loop end at once.
    if (this == mainForm && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TForm::closeEvent(QCloseEvent* event) {
    // The window manager's close request takes the same path as Close; the
    // form hides itself when it may close.
    event->ignore();
    ErrorReport::Guard([this] { Close(); });
}

TModalResult TForm::ShowModal() {
    if (isVisible() || loop_)
        throw EInvalidOperation(
            QCoreApplication::translate("TForm", "Cannot make a visible window modal"));
    modalResult_ = mrNone;
    // The window that was active gets the keyboard back when the run ends,
    // as an owner window does: without it, a person using the keyboard is
    // left with no focused window where no window manager steps in.
    QPointer<QWidget> previous = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    Show();
    BringToFront();
    QEventLoop loop;
    loop_ = &loop;
    QPointer<TForm> alive(this);
    if (modalResult_ == mrNone) loop.exec(QEventLoop::DialogExec);
    if (!alive) return mrCancel;
    loop_ = nullptr;
    Hide();
    setWindowModality(Qt::NonModal);
    if (previous && previous != this && previous->isVisible()) previous->activateWindow();
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (loop_ && result != mrNone) loop_->quit();
}

void TForm::showEvent(QShowEvent* event) {
    // Before the window is mapped, which follows this event.
    ApplyProgramIcon();
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    if (position_ == poScreenCenter) {
        if (const QScreen* screen = PrimaryScreen()) {
            const QRect area = screen->geometry();
            const QSize size = frameGeometry().size();
            move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
        }
    }
    if (OnShow) ErrorReport::Guard([this] { OnShow(this); });
}

void TForm::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    switch (event->key()) {
    case Qt::Key_Escape:
        button = cancelButton_;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button = qobject_cast<QPushButton*>(focusWidget());
        if (!button) button = defaultButton_;
        break;
    default:
        break;
    }
    if (button && button->isVisible() && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

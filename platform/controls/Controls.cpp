#include "platform/controls/Controls.h"

#include "platform/desktop/Clipboard.h"
#include "platform/runtime/ErrorReport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// A mouse position in the control's own pixels (device pixels, as the
// screen counts them).
int ToPixels(const QWidget* widget, qreal logical) {
    return static_cast<int>(std::floor(logical * widget->devicePixelRatioF()));
}

TShiftState ShiftOf(const QMouseEvent* event) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (keys & Qt::ShiftModifier) shift |= ssShift;
    if (keys & Qt::AltModifier) shift |= ssAlt;
    if (keys & Qt::ControlModifier) shift |= ssCtrl;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    if (event->type() == QEvent::MouseButtonDblClick) shift |= ssDouble;
    return shift;
}

TMouseButton ButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

} // namespace

void FitWidthToText(QWidget* control) {
    const int needed = control->sizeHint().width();
    QRect bounds = control->geometry();
    if (needed <= bounds.width()) return;
    const int room = control->parentWidget() ? control->parentWidget()->width() : needed;
    if (control->layoutDirection() == Qt::RightToLeft)
        bounds.setLeft(std::max(0, bounds.right() + 1 - needed));
    else
        bounds.setWidth(std::min(needed, std::max(bounds.width(), room - bounds.left())));
    control->setGeometry(bounds);
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick) ErrorReport::Guard([this] { OnClick(this); });
    });
}

void TSpeedButton::SetGlyph(const QIcon& glyph, int designSize) {
    setIcon(glyph);
    // Pictures keep their pixel size, as bitmaps do; the high-density twin of
    // the glyph serves screens that Qt scales.
    setIconSize(QSize(designSize, designSize));
}

void TSpeedButton::SetCaption(const QString& caption) {
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

// ---- TPanel

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    const int x = ToPixels(this, event->position().x());
    const int y = ToPixels(this, event->position().y());
    if (OnMouseDown)
        ErrorReport::Guard([&] { OnMouseDown(this, ButtonOf(event), ShiftOf(event), x, y); });
}

void TPanel::mouseMoveEvent(QMouseEvent* event) {
    const int x = ToPixels(this, event->position().x());
    const int y = ToPixels(this, event->position().y());
    if (OnMouseMove) ErrorReport::Guard([&] { OnMouseMove(this, ShiftOf(event), x, y); });
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    const int x = ToPixels(this, event->position().x());
    const int y = ToPixels(this, event->position().y());
    if (OnMouseUp)
        ErrorReport::Guard([&] { OnMouseUp(this, ButtonOf(event), ShiftOf(event), x, y); });
}

// ---- TEdit

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) ErrorReport::Guard([this] { OnChange(this); });
    });
}

void TEdit::SetText(const QString& value) {
    if (value == text()) return;
    setText(value);
}

void TEdit::SetColor(TColor color) {
    SetPaletteColor(this, {QPalette::Base}, color, QPalette::Text);
}

void TEdit::SetSel(int start, int end) {
    const int length = static_cast<int>(text().size());
    start = std::clamp(start, 0, length);
    end = end < 0 ? length : std::clamp(end, start, length);
    setSelection(start, end - start);
}

void TEdit::CopyToClipboard() {
    ::CopyToClipboard(selectedText());
}

int TEdit::TextTop() const {
    // As QLineEdit places its line: inside the style's contents rectangle
    // and the text margins, the line (the font's height, or the text's
    // where that is taller) centred with the odd pixel below.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                        .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int line = std::max(metrics.height(), metrics.boundingRect(text()).height());
    return r.y() + (r.height() - line + 1) / 2;
}

// ---- TMemo

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int TMemo::LineWidth() const {
    const int scrollBar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                              ? verticalScrollBar()->sizeHint().width()
                              : 0;
    const int margin = static_cast<int>(std::ceil(document()->documentMargin()));
    // The text cursor takes a pixel at the end of a line.
    return contentsRect().width() - scrollBar - 2 * margin - cursorWidth();
}

void TMemo::SetText(const QString& text) {
    setTabStopDistance(TabStop());
    setPlainText(text);
}

// ---- TLabel

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (AutoSize) adjustSize();
}

// ---- TGroupBox

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

// ---- TRadioButton

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {}

void TRadioButton::SetCaption(const QString& caption) {
    setText(caption);
    FitWidthToText(this);
}

void TRadioButton::SetChecked(bool value) {
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // Qt keeps one button of a group checked; the program may clear them all.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void TRadioButton::SetAlignment(TLeftRight alignment) {
    setLayoutDirection(alignment == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

// ---- TCheckBox

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {}

void TCheckBox::SetCaption(const QString& caption) {
    setText(caption);
    FitWidthToText(this);
}

// ---- TComboBox

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {}

// ---- TImage

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void TImage::SetPicture(const QIcon& picture, int designSize) {
    setPixmap(picture.pixmap(QSize(designSize, designSize), devicePixelRatioF()));
}

// ---- TBitBtn

TBitBtn::TBitBtn(TForm* form, QWidget* parent) : QPushButton(parent ? parent : form), form_(form) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) ErrorReport::Guard([this] { OnClick(this); });
        if (ModalResult != mrNone && form_) form_->SetModalResult(ModalResult);
    });
}

void TBitBtn::SetDefault(bool value) {
    setDefault(value);
    if (form_) form_->SetDefaultButton(value ? this : nullptr);
}

void TBitBtn::SetCancel(bool value) {
    if (form_) form_->SetCancelButton(value ? this : nullptr);
}

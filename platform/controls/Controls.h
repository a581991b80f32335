#pragma once
// The controls the program's windows are made of, each a thin Qt widget with
// the properties and events the program uses: speed buttons with a glyph and
// its greyed twin, panels with mouse events, edit boxes, memos, labels, group
// boxes, radio buttons, check boxes, drop-down lists, images and buttons that
// end a modal run.
// Positions and sizes are set in design pixels (SetDesignBounds, Forms.h).
// Controls with events are components too, so that they can be their
// events' Sender; their parent widget frees them.

#include "platform/controls/Forms.h"
#include "platform/controls/Graphics.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// A flat button that takes no focus, shows a glyph (and a caption beside it
// when it has one) and its hint when the mouse rests on it. The glyph's
// Disabled mode is the greyed twin shown while the button is disabled.
class TSpeedButton : public QToolButton, public TComponent {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);
    void SetGlyph(const QIcon& glyph, int designSize = 16);
    void SetCaption(const QString& caption);
    void SetHint(const QString& hint) { setToolTip(hint); }
    QString Hint() const { return toolTip(); }
    TNotifyEvent OnClick;
};

// A raised panel with a centred caption. It reports presses, moves and
// releases of any mouse button with the position in its own pixels; after a
// press it keeps receiving moves and the release while the mouse is outside
// it (the mouse is captured), so X may be negative or beyond its width.
class TPanel : public QFrame, public TComponent {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetHint(const QString& hint) { setToolTip(hint); }
    QString Hint() const { return toolTip(); }

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
};

// Layouts are drawn for the Windows faces; the faces that stand in for them
// here may run a little wider. A control whose caption would be cut widens to
// show it whole, away from its caption's anchored side (to the left for a
// caption that stands left of its button), within its parent.
void FitWidthToText(QWidget* control);

// A single-line edit box. OnChange fires on every change of its text, typed
// or set by the program, and not when the text set equals the text it holds.
class TEdit : public QLineEdit, public TComponent {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& value);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }
    // bsNone draws no frame.
    void SetBorderStyle(TBorderStyle style) { setFrame(style != bsNone); }
    void SetColor(TColor color);
    // Selects the characters from start up to end (-1: to the end of the text).
    void SetSel(int start, int end);
    // Puts the selected text on the clipboard as plain text; with nothing
    // selected the clipboard is emptied, so it never keeps an older text.
    // A copy that could not be made is reported (platform/desktop/Clipboard.h).
    void CopyToClipboard();
    // Where the box writes the top of its text's line, in its own
    // coordinates (Qt centres the line in the box), for a caption beside it
    // to stand on the same line.
    int TextTop() const;
    TNotifyEvent OnChange;
};

// A multi-line text, read-only here, with a vertical scroll bar.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const { return toPlainText(); }
    // How wide a line of text may be before it wraps, in pixels: inside the
    // frame, the scroll bar and the text's margins.
    int LineWidth() const;
    // The distance between tab stops, in pixels: every eight average
    // characters, as edit controls keep them.
    int TabStop() const { return 8 * fontMetrics().averageCharWidth(); }
};

// A caption. With AutoSize it takes the size of its text whenever the
// caption changes.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool AutoSize = false;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent);
    void SetCaption(const QString& caption) { setTitle(caption); }
};

enum TLeftRight { taLeftJustify, taRightJustify };

// Radio buttons with one parent form one group: checking one unchecks the
// others, and any of them can be unchecked by the program, leaving none
// checked.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent);
    QString Caption() const { return text(); }
    // Widens the button where the caption would not fit (FitWidthToText).
    void SetCaption(const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool value);
    // taLeftJustify puts the caption left of the button.
    void SetAlignment(TLeftRight alignment);
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent);
    // Widens the box where the caption would not fit (FitWidthToText).
    void SetCaption(const QString& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool value) { setChecked(value); }
};

// A drop-down list to choose one of its items from; the user cannot type.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent);
    void AddItem(const QString& caption) { addItem(caption); }
    // The chosen item, -1 for none.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
};

// A picture, centred in the control.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    void SetPicture(const QIcon& picture, int designSize);
};

// A push button that ends its form's modal run with its ModalResult. The
// form's default button answers Enter, its cancel button Esc.
class TBitBtn : public QPushButton, public TComponent {
    Q_OBJECT
public:
    TBitBtn(TForm* form, QWidget* parent = nullptr);
    void SetCaption(const QString& caption) { setText(caption); }
    TModalResult ModalResult = mrNone;
    void SetDefault(bool value);
    void SetCancel(bool value);
    TNotifyEvent OnClick;

private:
    TForm* form_;
};

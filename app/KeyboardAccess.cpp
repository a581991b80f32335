#include "app/KeyboardAccess.h"

#include "app/CustomFormatHelp.h"
#include "app/TesserinOpts.h"
#include "app/TesserinUnit.h"
#include "calendar/DrawCalendar.h"
#include "platform/controls/Controls.h"

#include <QEvent>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

namespace {

// The focus goes to the chosen format (the first one when none is chosen)
// each time the dialog opens, after its show handler has checked the
// buttons.
class TFocusChosenFormat : public QObject {
public:
    explicit TFocusChosenFormat(TOptionsForm& form) : QObject(&form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, &form_, [this] {
                const int code = form_.CheckedFormatCode();
                form_.FormatButton(code ? code : 1)->setFocus(Qt::TabFocusReason);
            });
        return false;
    }

private:
    TOptionsForm& form_;
};

// "Web:" names the box beside it as "Web".
QString NameOf(const TLabel* label) {
    QString name = label->Caption();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name;
}

} // namespace

QList<TCommandKey> MainFormCommandKeys() {
    return {
        {&TMainForm::BtnCopy, {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {&TMainForm::BtnDownMonth, {QKeySequence(Qt::CTRL | Qt::Key_PageUp)}},
        {&TMainForm::BtnUpMonth, {QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
        {&TMainForm::BtnDownYear, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp)}},
        {&TMainForm::BtnUpYear, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown)}},
        {&TMainForm::BtnCurrent, {QKeySequence(Qt::CTRL | Qt::Key_Home)}},
        {&TMainForm::BtnOptions, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {&TMainForm::BtnToIcon, {QKeySequence(Qt::Key_Escape)}},
        {&TMainForm::BtnExit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
    };
}

void AddKeyboardAccess(TMainForm& form) {
    for (TSpeedButton* button :
         {form.BtnDownYear, form.BtnDownMonth, form.BtnUpMonth, form.BtnUpYear, form.BtnCurrent,
          form.BtnCopy, form.BtnOptions, form.BtnExit, form.BtnToIcon})
        button->setAccessibleName(button->Hint().isEmpty() ? button->text() : button->Hint());
    form.Title->setAccessibleName(form.Title->Hint());
    form.Calendar->setAccessibleName(TMainForm::tr("Calendar"));

    for (const TCommandKey& command : MainFormCommandKeys()) {
        TSpeedButton* button = form.*command.button;
        QStringList names;
        for (const QKeySequence& key : command.keys) {
            // Also while the calendar has the focus: the window's shortcut
            // comes before the grid's own keys.
            auto* shortcut = new QShortcut(key, &form);
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
            names << key.toString(QKeySequence::NativeText);
        }
        button->setAccessibleDescription(
            TMainForm::tr("Shortcut: %1").arg(names.join(QStringLiteral(", "))));
    }
}

void AddEditBoxAccess(TMainForm& form) {
    form.StringHolder->setAccessibleName(TMainForm::tr("Copied text"));
}

void AddKeyboardAccess(TOptionsForm& form) {
    form.ImageIcon->setAccessibleName(QStringLiteral("Tesserin"));
    form.Label1->setBuddy(form.LabelHP);
    form.LabelHP->setAccessibleName(NameOf(form.Label1));
    form.Label2->setBuddy(form.Edit1);
    form.Edit1->setAccessibleName(NameOf(form.Label2));
    form.LabelFirstDay->setBuddy(form.ComboFirstDay);
    form.ComboFirstDay->setAccessibleName(NameOf(form.LabelFirstDay));
    form.CustomString->setAccessibleName(TOptionsForm::tr("Custom format"));
    form.CustomPreview->setAccessibleName(TOptionsForm::tr("Custom format preview"));
    form.Memo1->setAccessibleName(CustomFormatHelpTitle());
    // Tab leaves the key instead of being swallowed by it.
    form.Memo1->setTabChangesFocus(true);
    form.installEventFilter(new TFocusChosenFormat(form));
}

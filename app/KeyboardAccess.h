#pragma once
// The program's windows for people who use the keyboard or assistive
// technology.
//
// Every control has an accessible name: its hint, or its caption where it
// has no hint. The main window's speed buttons take no focus (its tab order
// is the calendar and the title), so each of its commands gets a keyboard
// shortcut instead, told in the button's accessible description (its hint
// stays the short text the mouse shows). The options dialog is used with
// Tab, the arrow keys, Enter (OK) and Esc (Cancel); it opens with the focus
// on the chosen date format.

#include <QKeySequence>
#include <QList>

class TMainForm;
class TOptionsForm;
class TSpeedButton;

struct TCommandKey {
    TSpeedButton* TMainForm::*button;
    QList<QKeySequence> keys;
};

// The main window's commands and their keys.
QList<TCommandKey> MainFormCommandKeys();

void AddKeyboardAccess(TMainForm& form);
// The main window's hidden edit box, made later than its other controls.
void AddEditBoxAccess(TMainForm& form);
void AddKeyboardAccess(TOptionsForm& form);

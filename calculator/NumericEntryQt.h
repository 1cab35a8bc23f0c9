#pragma once
// The numeric entry rules applied to Qt edit fields: call FilterNumericKey from the field's
// key handling before the edit inserts the character, and ReadNumericEntry to read it.

#include <QChar>
#include <QString>

#include <functional>

class QLineEdit;
class QMenu;
class QKeyEvent;

namespace dravenholm {

// Runs the filter on the edit's text and caret (selection start). A limit refusal shows its
// message in an information box. A refused key is set to QChar() (null).
void FilterNumericKey(QLineEdit* control, QChar& key, bool allowMinus, int preDecimalLimit,
                      int postDecimalLimit);

// Pastes text into the edit as if its characters were typed one by one (see PasteNumericText
// in NumericEntry.h): all of it or nothing. A refusal shows the message typing would give
// (a limit message, or the system's beep for a silent refusal). True when the text was taken.
bool PasteNumericText(QLineEdit* control, const QString& text, bool allowMinus, int preDecimalLimit,
                      int postDecimalLimit);

// The edit's standard context menu, its Paste (named "edit-paste") handing the clipboard's text
// to `paste` instead of inserting it raw. The caller owns the menu.
QMenu* NumericContextMenu(QLineEdit* control, const std::function<void(const QString&)>& paste);

// Reads the edit's text (a null control reads as an empty text); the edit is not changed.
double ReadNumericEntry(const QLineEdit* control, bool& valid, bool allowZero, bool allowNegative);

// The character a key press types, as the filter sees it: the event's text, or for keys that
// carry none the control character they stand for (Backspace, Tab, Enter, Escape, Ctrl+letter).
// QChar() for keys that type nothing (arrows, Home, Delete ...).
QChar TypedCharacter(const QKeyEvent* event);

} // namespace dravenholm

/*
 * Adapts Qt line edits to the plain numeric entry rules: each entry point copies the edit's text
 * and caret (the selection start when text is selected) into an EntryField, runs the matching
 * logic from NumericEntry.h, and turns its outcome back into Qt terms. Limit refusals become
 * information boxes; a silent paste refusal beeps. TypedCharacter and NumericContextMenu supply
 * the inputs.
 */
#include "NumericEntryQt.h"

#include "MessageBoxes.h"
#include "NumericEntry.h"
#include "Utf16Text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace dravenholm {

namespace {

// Only the two limit refusals carry a message; None and Silent show nothing here.
void ShowRefusal(KeyRefusal refusal) {
    if (refusal == KeyRefusal::PreDecimalLimit)
        platform::ShowInformation(platform::ToQString(PreDecimalLimitMessage));
    else if (refusal == KeyRefusal::PostDecimalLimit)
        platform::ShowInformation(platform::ToQString(PostDecimalLimitMessage));
}

} // namespace

void FilterNumericKey(QLineEdit* control, QChar& key, bool allowMinus, int preDecimalLimit,
                      int postDecimalLimit) {
    // A null control filters against an empty field with the caret at 0.
    EntryField field;
    if (control) {
        field.text = platform::ToU16String(control->text());
        field.caret =
            control->hasSelectedText() ? control->selectionStart() : control->cursorPosition();
    }
    char16_t c = key.unicode();
    const KeyRefusal refusal =
        FilterNumericKey(field, c, allowMinus, preDecimalLimit, postDecimalLimit);
    // A refusal has set c to 0, which writes back as the null QChar.
    key = QChar(c);
    ShowRefusal(refusal);
}

bool PasteNumericText(QLineEdit* control, const QString& text, bool allowMinus, int preDecimalLimit,
                      int postDecimalLimit) {
    if (!control || control->isReadOnly())
        return false;
    EntryField field;
    field.text = platform::ToU16String(control->text());
    field.caret =
        control->hasSelectedText() ? control->selectionStart() : control->cursorPosition();
    // The selection lies within the edit's text, which its maximum length (an int) bounds.
    const int selected =
        control->hasSelectedText() ? static_cast<int>(control->selectedText().size()) : 0;
    const std::u16string pasted = platform::ToU16String(text);
    // The outcome's field is the text as typing would leave it, so the span from the old caret to
    // the new caret is the text to insert: pasting "25" into "1.5" with the caret at 3 gives
    // "1.525" and caret 5, so mid(3, 2) is "25"; insert then replaces any selection itself.
    const PasteOutcome outcome =
        PasteNumericText(field, selected, pasted, allowMinus, preDecimalLimit, postDecimalLimit);
    // A silent refusal beeps instead of showing a box; the edit stays unchanged.
    if (outcome.refusal == KeyRefusal::Silent) {
        QApplication::beep();
        return false;
    }
    if (outcome.refusal != KeyRefusal::None) {
        ShowRefusal(outcome.refusal);
        return false;
    }
    // The edit inserts the text itself, so that undo knows the paste as one step.
    control->insert(platform::ToQString(outcome.field.text)
                        .mid(field.caret, outcome.field.caret - field.caret));
    return true;
}

double ReadNumericEntry(const QLineEdit* control, bool& valid, bool allowZero, bool allowNegative) {
    const std::u16string text = control ? platform::ToU16String(control->text()) : std::u16string();
    return ReadNumericEntry(text, valid, allowZero, allowNegative);
}

QChar TypedCharacter(const QKeyEvent* event) {
    const int key = event->key();
    // Ctrl plus a letter becomes that letter's control code: Ctrl+A is 1, and Ctrl+V is Key_V
    // minus Key_A (21) plus 1, so 22.
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(char16_t(0x08));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar(char16_t(0x09));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(char16_t(0x0D));
    case Qt::Key_Escape:
        return QChar(char16_t(0x1B));
    case Qt::Key_Delete: // an editing key, like the arrows: it types no character
        return QChar();
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return QChar();
    return text.at(0);
}

QMenu* NumericContextMenu(QLineEdit* control, const std::function<void(const QString&)>& paste) {
    QMenu* menu = control->createStandardContextMenu();
    // Newer Qt names the standard actions; older ones are known by their text.
    const QString pasteText = QLineEdit::tr("&Paste");
    // Paste is found by object name or by the translated text's prefix, then renamed so callers
    // can find it by "edit-paste" either way.
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") &&
            !action->text().startsWith(pasteText))
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        // Dropping the action's connections to the edit removes its raw paste, so triggering it
        // only calls the handler; the menu as context object ends the connection with the menu.
        QObject::disconnect(action, nullptr, control, nullptr);
        QObject::connect(action, &QAction::triggered, menu,
                         [paste] { paste(QGuiApplication::clipboard()->text()); });
    }
    return menu;
}

} // namespace dravenholm

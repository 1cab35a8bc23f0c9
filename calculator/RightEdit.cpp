/*
 * Right-aligns a line edit's text and, with selecting all on focus off, undoes a selection that
 * focusing made, restoring the previous caret.
 */
#include "RightEdit.h"

namespace dravenholm {

TRightEdit::TRightEdit(QWidget* owner) : QLineEdit(owner) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TRightEdit::focusInEvent(QFocusEvent* event) {
    const bool hadSelection = hasSelectedText();
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (!selectsAllOnFocus_ && !hadSelection && hasSelectedText()) {
        deselect();
        setCursorPosition(caret);
    }
}

} // namespace dravenholm

#include "RightEdit.h"

namespace dravenholm {

TRightEdit::TRightEdit(QWidget* owner) : QLineEdit(owner) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace dravenholm

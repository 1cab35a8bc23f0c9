#pragma once
// A single-line edit whose text stands at its right edge (the calculator display).

#include <QLineEdit>

namespace dravenholm {

class TRightEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TRightEdit(QWidget* owner = nullptr);
};

} // namespace dravenholm

#include "CalculatorPopUp.h"

#include "CalculatorKeys.h"
#include "NumberFormat.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace dravenholm;

namespace {

class CalculatorWindow : public ::testing::Test {
protected:
    CalculatorWindow() {
        ResetCalculatorState();
        form_ = FormCalculatorPopUp();
        form_->RightEditInputDisplay->setText(QStringLiteral("0"));
        form_->LabelNextCalcOperation->clear();
        form_->show();
    }
    ~CalculatorWindow() override {
        if (form_->isVisible())
            form_->close();
    }

    // Presses the middle of the key with this code.
    void press(int code) {
        const KeySpan& column = KeyPadColumns[static_cast<size_t>(code % 10)];
        const KeySpan& row = KeyPadRows[static_cast<size_t>(code / 10)];
        form_->ImageKeyPadMouseDown(Qt::LeftButton, (column.first + column.last) / 2,
                                    (row.first + row.last) / 2);
    }
    QString display() const { return form_->RightEditInputDisplay->text(); }

    ScopedNumberFormat format_{{u'.', u','}};
    testsupport::TempDataFolder data_;
    testsupport::BoxGuard boxes_;
    TFormCalculatorPopUp* form_ = nullptr;
};

} // namespace

TEST_F(CalculatorWindow, KeypadSumAcceptedWithOk) {
    press(22); // 2
    press(keycode::Add);
    press(23); // 3
    press(keycode::Equals);
    EXPECT_EQ(display(), "5");
    form_->ImageOKbuttonMouseDown(Qt::LeftButton, 5, 5);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(CalculatorAccepted);
    EXPECT_EQ(CalculatorResult, 5);
    EXPECT_EQ(CalculatorResultText(CalculatorResult), "5");
}

TEST(CalculatorOpener, StandsInForTheModalSession) {
    int calls = 0;
    ScopedCalculatorOpener opener([&](int x, int y) {
        ++calls;
        EXPECT_EQ(x, 10);
        EXPECT_EQ(y, 20);
        CalculatorAccepted = true;
        CalculatorResult = 2.5;
    });
    openCalculator(10, 20);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(CalculatorAccepted);
    EXPECT_EQ(CalculatorResultText(CalculatorResult), "2.5");
}

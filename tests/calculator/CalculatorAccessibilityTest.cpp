// What assistive tools see of the calculator, read in the process through QAccessible: every
// control named, the keypad's 27 keys as buttons with press actions that act as clicks, and
// the keypad within reach of the keyboard.
#include "AccessibilityTestSupport.h"
#include "CalculatorKeys.h"
#include "CalculatorPopUp.h"
#include "NumberFormat.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace dravenholm;
using testsupport::describeAccessible;

namespace {

class CalculatorAccessibility : public ::testing::Test {
protected:
    CalculatorAccessibility() {
        form_ = FormCalculatorPopUp();
        form_->ResetCalculatorState();
        form_->RightEditInputDisplay->setText(QStringLiteral("0"));
        form_->LabelNextCalcOperation->clear();
        form_->show();
        QCoreApplication::processEvents();
    }
    ~CalculatorAccessibility() override { form_->close(); }

    QAccessibleInterface* keyPad() const {
        return QAccessible::queryAccessibleInterface(form_->ImageKeyPad);
    }
    QAccessibleInterface* key(const QString& spokenName) const {
        QAccessibleInterface* pad = keyPad();
        for (int i = 0; i < pad->childCount(); ++i)
            if (pad->child(i)->text(QAccessible::Name) == spokenName)
                return pad->child(i);
        ADD_FAILURE() << "no key named " << spokenName.toStdString();
        return nullptr;
    }
    QString display() const { return form_->RightEditInputDisplay->text(); }

    ScopedNumberFormat format_{{u'.', u','}};
    testsupport::TempDataFolder data_;
    testsupport::BoxGuard boxes_;
    TFormCalculatorPopUp* form_ = nullptr;
};

} // namespace

TEST_F(CalculatorAccessibility, TheKeypadIsAGroupOfTwentySevenNamedButtons) {
    QAccessibleInterface* pad = keyPad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->role(), QAccessible::Grouping);
    EXPECT_EQ(pad->text(QAccessible::Name), "Keypad");
    ASSERT_EQ(pad->childCount(), 27);

    const QRect padOnScreen(form_->ImageKeyPad->mapToGlobal(QPoint(0, 0)),
                            form_->ImageKeyPad->size());
    QStringList names;
    for (int i = 0; i < pad->childCount(); ++i) {
        QAccessibleInterface* child = pad->child(i);
        ASSERT_NE(child, nullptr);
        SCOPED_TRACE(describeAccessible(child).toStdString());
        EXPECT_EQ(child->role(), QAccessible::Button);
        EXPECT_EQ(child->parent(), pad);
        EXPECT_EQ(pad->indexOfChild(child), i);
        EXPECT_FALSE(child->state().invisible);
        // The key's place on the screen is where it is drawn, and points back to it.
        const QRect rect = child->rect();
        EXPECT_TRUE(padOnScreen.contains(rect));
        EXPECT_EQ(pad->childAt(rect.center().x(), rect.center().y()), child);
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_EQ(child->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        names << child->text(QAccessible::Name);
    }
    // In reading order, row by row, as a person would say them.
    EXPECT_EQ(names.join(u','), "memory clear,seven,eight,nine,clear entry,clear,"
                                "memory recall,four,five,six,multiply,divide,"
                                "memory store,one,two,three,plus,minus,"
                                "memory add,zero,decimal separator,change sign,backspace,equals,"
                                "pi,square root,reciprocal");
    // A gap and the memory field hold no key.
    const QPoint gap = form_->ImageKeyPad->mapToGlobal(QPoint(35, 10));
    const QPoint memoryField = form_->ImageKeyPad->mapToGlobal(QPoint(60, 140));
    EXPECT_EQ(pad->childAt(gap.x(), gap.y()), nullptr);
    EXPECT_EQ(pad->childAt(memoryField.x(), memoryField.y()), nullptr);
}

TEST_F(CalculatorAccessibility, APressActionDoesWhatAClickOnTheKeyDoes) {
    // The same keys, once clicked with the mouse and once pressed through the accessibility
    // action, from the same start, leave the same display, labels and state after every key.
    const QStringList keys =
        QStringLiteral("seven,decimal separator,five,multiply,two,equals,memory store,"
                       "square root,change sign,memory add,memory recall,reciprocal,"
                       "clear entry,nine,backspace,pi,minus,one,equals,memory clear,clear")
            .split(u',');
    struct Seen {
        QString display, memory, operation, pendingName;
        CalcState state;
        double result;
        bool operator==(const Seen&) const = default;
    };
    const auto look = [&] {
        return Seen{display(),
                    form_->LabelMemoryContent->text(),
                    form_->LabelNextCalcOperation->text(),
                    form_->LabelNextCalcOperation->accessibleName(),
                    form_->CalculatorState,
                    form_->CalculatorResult};
    };
    std::vector<Seen> clicked, pressed;
    for (const bool byAction : {false, true}) {
        form_->ResetCalculatorState();
        form_->RightEditInputDisplay->setText(QStringLiteral("0"));
        form_->LabelNextCalcOperation->clear();
        for (const QString& name : keys) {
            QAccessibleInterface* k = key(name);
            ASSERT_NE(k, nullptr);
            if (byAction) {
                k->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                pressed.push_back(look());
            } else {
                const QPoint centre = form_->ImageKeyPad->mapFromGlobal(k->rect().center());
                QTest::mouseClick(form_->ImageKeyPad, Qt::LeftButton, {}, centre);
                clicked.push_back(look());
            }
        }
    }
    ASSERT_EQ(clicked.size(), pressed.size());
    for (size_t i = 0; i < clicked.size(); ++i) {
        SCOPED_TRACE(keys[static_cast<qsizetype>(i)].toStdString());
        EXPECT_EQ(pressed[i].display, clicked[i].display);
        EXPECT_TRUE(pressed[i] == clicked[i]);
    }
    // And they did something: 7.5 x 2 = 15, stored, ...
    EXPECT_EQ(clicked[5].display, "15");
    EXPECT_EQ(clicked[6].memory, "15");
    EXPECT_EQ(clicked[3].pendingName, "Last operation: multiply");
    EXPECT_EQ(form_->ImageKeyPad->pressedKey(), -1); // no key left drawn pressed
}

TEST_F(CalculatorAccessibility, EveryControlIsNamedAndTheOkPictureIsAButton) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Calculator");
    int seen = 0;
    testsupport::forEachAccessible(window, [&](QAccessibleInterface* iface) {
        if (iface->state().invisible)
            return;
        ++seen;
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
            << describeAccessible(iface).toStdString();
    });
    EXPECT_GE(seen, 1 + 27 + 6);

    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    } controls[] = {
        {form_->RightEditInputDisplay, QAccessible::EditableText, "Display"},
        {form_->ImageOKbutton, QAccessible::Button, "OK"},
        {form_->ImageSignOutline, QAccessible::Button, "Operation sign"},
        {form_->LabelMemoryContent, QAccessible::StaticText, "Memory: 0"},
        {form_->LabelNextCalcOperation, QAccessible::StaticText, "Last operation: none"},
    };
    for (const auto& c : controls) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.widget);
        EXPECT_EQ(iface->role(), c.role) << c.name;
        EXPECT_EQ(iface->text(QAccessible::Name), c.name);
    }
    for (QWidget* picture : {static_cast<QWidget*>(form_->ImageOKbutton),
                             static_cast<QWidget*>(form_->ImageSignOutline)})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(picture)
                         ->text(QAccessible::Description)
                         .isEmpty());

    // The OK picture's press action closes the window as a click does.
    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(form_->ImageOKbutton);
    key(QStringLiteral("four"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    key(QStringLiteral("equals"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(form_->CalculatorAccepted);
    EXPECT_EQ(form_->CalculatorResult, 4);
}

TEST_F(CalculatorAccessibility, TheKeyboardReachesTheKeypadAndItsKeys) {
    form_->activateWindow();
    form_->RightEditInputDisplay->setFocus();
    QWidget* edit = form_->RightEditInputDisplay;
    CalculatorKeyPad* pad = form_->ImageKeyPad;
    pad->setCurrentKey(keycode::MemoryClear);

    // Tab goes from the display to the keypad, on its first key, and back.
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(pad->hasFocus());
    EXPECT_EQ(keyPad()->focusChild(), key(QStringLiteral("memory clear")));
    EXPECT_TRUE(key(QStringLiteral("memory clear"))->state().focused);

    // The arrows walk the keys, over the gap under the memory field.
    const struct {
        Qt::Key key;
        const char* lands;
    } walk[] = {{Qt::Key_Right, "seven"},
                {Qt::Key_Down, "four"},
                {Qt::Key_Down, "one"},
                {Qt::Key_Down, "zero"},
                {Qt::Key_Down, "zero"},
                {Qt::Key_End, "equals"},
                {Qt::Key_Down, "reciprocal"},
                {Qt::Key_Home, "pi"},
                {Qt::Key_Left, "pi"},
                {Qt::Key_Up, "change sign"},
                {Qt::Key_Left, "decimal separator"}};
    for (const auto& step : walk) {
        QTest::keyClick(pad, step.key);
        EXPECT_EQ(keyPad()->focusChild()->text(QAccessible::Name), step.lands);
    }
    // Space presses the key; typed digits and Enter work as they do in the display.
    QTest::keyClick(pad, Qt::Key_Left); // zero
    QTest::keyClick(pad, Qt::Key_Space);
    QTest::keyClick(pad, Qt::Key_Right); // decimal separator
    QTest::keyClick(pad, Qt::Key_Space);
    EXPECT_EQ(display().right(2), "0.");
    QTest::keyClicks(pad, QStringLiteral("5+1"));
    QTest::keyClick(pad, Qt::Key_Return);
    EXPECT_EQ(display(), "1.5");
    EXPECT_TRUE(pad->hasFocus());
    QTest::keyClick(pad, Qt::Key_Escape);
    EXPECT_TRUE(form_->isVisible());
    // Keys the display leaves end there: a modifier pressed alone (Shift comes before Tab on
    // its way back), F1.
    for (const Qt::Key alone : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_F1})
        QTest::keyClick(pad, alone);
    EXPECT_TRUE(pad->hasFocus());
    EXPECT_EQ(display(), "1.5");

    QTest::keyClick(pad, Qt::Key_Backtab);
    EXPECT_TRUE(edit->hasFocus());
    // A click on a key leaves the focus in the display.
    QTest::mouseClick(pad, Qt::LeftButton, {}, CalculatorKeyPad::keyRect(1).center());
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(display(), "7");
}

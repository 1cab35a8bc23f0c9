/*
 * Tests the Qt side of numeric entry. FilterNumericKey takes its caret from the QLineEdit's
 * selection start, sets a refused key to null, and shows an Information box only for limit
 * refusals; the BoxGuard records these boxes. ReadNumericEntry parses the edit's text but leaves
 * it as it is. TypedCharacter turns key events into the characters the filter expects.
 */
#include "NumericEntryQt.h"

#include "NumberFormat.h"
#include "NumericEntry.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>

using namespace dravenholm;
using platform::BoxKind;

TEST(NumericEntryQt, FilterUsesTheSelectionStartAndExplainsLimitRefusals) {
    ScopedNumberFormat format({u'.', u','});
    testsupport::BoxGuard boxes;
    QLineEdit edit;
    edit.setText(QStringLiteral("-12345678901"));

    // The whole text selected: the digit would replace it, but the limit still applies.
    edit.selectAll();
    // The guard fails on any box that was not announced, so each refusal that should show a box is
    // announced first.
    boxes.expect();
    QChar key(u'5');
    // The selection starts at 0. "-12345678901" already has 12 pre-decimal characters, counting
    // the minus, so a limit of 12 refuses the digit even though it would replace the selection.
    FilterNumericKey(&edit, key, true, 12, 10);
    EXPECT_TRUE(key.isNull());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, BoxKind::Information);
    EXPECT_EQ(boxes.shown()[0].title, "Information");
    EXPECT_EQ(boxes.shown()[0].text.toStdU16String(), PreDecimalLimitMessage);
    EXPECT_EQ(edit.text(), "-12345678901"); // the field is untouched

    boxes.clear();
    edit.setText(QStringLiteral("1.12345678"));
    edit.setCursorPosition(10);
    boxes.expect();
    key = QChar(u'9');
    // With the caret at 10, after eight post-decimal digits, a limit of 8 refuses the digit.
    FilterNumericKey(&edit, key, false, 12, 8);
    EXPECT_TRUE(key.isNull());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text.toStdU16String(), PostDecimalLimitMessage);

    // Silent refusals and accepted keys show nothing (the guard fails on any box).
    boxes.clear();
    // Caret 1 lies before the separator, where the pre-decimal part holds only one character, so
    // "9" passes unchanged. The "," is not the separator and is refused silently.
    edit.setCursorPosition(1);
    key = QChar(u'9');
    FilterNumericKey(&edit, key, false, 12, 8);
    EXPECT_EQ(key, QChar(u'9'));
    key = QChar(u',');
    FilterNumericKey(&edit, key, false, 12, 8);
    EXPECT_TRUE(key.isNull());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(NumericEntryQt, ReadsTheEditWithoutChangingIt) {
    ScopedNumberFormat format({u'.', u','});
    QLineEdit edit;
    edit.setText(QStringLiteral("3,5"));
    bool valid = false;
    // The other separator is accepted once in place of ".", so "3,5" reads as 3.5.
    EXPECT_EQ(ReadNumericEntry(&edit, valid, true, true), 3.5);
    EXPECT_TRUE(valid);
    EXPECT_EQ(edit.text(), "3,5");
    // A null edit gives -1 and is invalid.
    EXPECT_EQ(ReadNumericEntry(nullptr, valid, true, true), -1);
    EXPECT_FALSE(valid);
}

TEST(NumericEntryQt, TypedCharacterOfKeyEvents) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QChar expected;
    } cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", QChar(u'5')},
        {Qt::Key_Backspace, Qt::NoModifier, "", QChar(u'\b')},
        {Qt::Key_Return, Qt::NoModifier, "", QChar(u'\r')},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", QChar(u'\r')},
        {Qt::Key_Escape, Qt::NoModifier, "", QChar(char16_t(0x1B))},
        {Qt::Key_V, Qt::ControlModifier, "", QChar(char16_t(0x16))},
        {Qt::Key_Delete, Qt::NoModifier, QString(QChar(char16_t(0x7F))), QChar()},
        {Qt::Key_Left, Qt::NoModifier, "", QChar()},
        {Qt::Key_X, Qt::ShiftModifier, "X", QChar(u'X')},
    };
    // Backspace, Return, Escape and Ctrl+V carry empty text yet map to their control codes. Delete
    // and the arrow keys give a null character.
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(TypedCharacter(&event), c.expected) << c.key;
    }
}

// Conversion tables and pasted values: the lines they add to the results log are the lines
// "Add to Results Log" writes for the same values, refused values get a line saying so, and the
// clipboard changes only when columns are asked for.
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"

#include "ChooseUnits.h"
#include "ConversionTableDialog.h"
#include "CurrentSpelling.h"
#include "Dravenholm_Branding_001.h"
#include "LogControl.h"
#include "NumberFormat.h"
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace dravenholm;
using platform::BoxKind;

namespace {

// Drives the main window through its conversion-table dialog and its pasted-values commands, and
// checks the results-log lines and the clipboard. Each test builds a fresh form with Europe
// spelling and "." as the decimal separator, picks units by name, then compares the batch output
// with lines made one value at a time by AddedByHand. Announced message boxes are recorded by the
// BoxGuard and checked in TearDown. The table dialog is modal, so RunTableDialog queues its work
// on a zero-delay timer before triggering the menu item. Expected lines must be collected before
// the run under test, because AddedByHand clears the log.
constexpr int AnglesRow = CategoryRow(Category::Angles);
constexpr int LengthRow = CategoryRow(Category::Length);
constexpr int TemperatureRow = CategoryRow(Category::Temperature);

class ConversionBatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateFormDravenholmBranding(); }

    void SetUp() override {
        // Spelling is set globally before the form is built, and on the form afterwards. The tests
        // find units by their Europe names, such as "m (metre)".
        SetCurrentSpelling(Spelling::Europe);
        form = std::make_unique<TFormDravenholm>();
        form->show();
        QApplication::setActiveWindow(form.get());
        form->SetSpelling(Spelling::Europe);
        // Every test starts with an empty log and no recorded boxes, so Log() holds only what the
        // test itself adds.
        resultslog::ClearLog(form->MemoResultsLog);
        boxes.clear();
    }

    void TearDown() override {
        // The form goes before the fixture's other members, such as the number format and the
        // temporary data folder.
        EXPECT_TRUE(boxes.allExpectedShown()) << "an expected message box did not appear";
        form.reset();
    }

    void ChooseUnits(int category, const QString& from, const QString& to) {
        testsupport::ChooseUnits(*form, category, from, to);
        // Boxes raised while picking the category and units are dropped, so they never count
        // toward a test's checks.
        boxes.clear();
    }

    QStringList Log() const { return resultslog::LogLines(form->MemoResultsLog); }

    // The line "Add to Results Log" writes after the user typed the value and converted.
    QString AddedByHand(const QString& entry) {
        const QStringList before = Log();
        form->EditFromValue->setText(entry);
        form->CalculateResult();
        EXPECT_TRUE(form->BitBtnAddToResultsLog->isEnabled()) << entry.toStdString();
        QTest::mouseClick(form->BitBtnAddToResultsLog, Qt::LeftButton);
        const QStringList after = Log();
        EXPECT_EQ(after.size(), before.size() + 1);
        // value() returns an empty string when the log is empty, instead of reading out of range.
        const QString line = after.value(after.size() - 1);
        resultslog::ClearLog(form->MemoResultsLog);
        return line;
    }

    // Runs the table dialog from its menu item; fill sets its fields before OK.
    void RunTableDialog(const std::function<void(ConversionTableDialog&)>& fill,
                        bool accept = true) {
        bool seen = false;
        // trigger() blocks inside the modal dialog's event loop, and this timer fires there. If
        // the ASSERT fails it leaves only the lambda, and the unset flag is then reported by
        // EXPECT_TRUE(seen).
        QTimer::singleShot(0, form.get(), [&] {
            auto* dialog = qobject_cast<ConversionTableDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            fill(*dialog);
            if (accept)
                QTest::mouseClick(dialog->ButtonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else
                dialog->reject();
            // OK may be disabled, and then the click closes nothing; this queued reject still lets
            // trigger() return. Because the timer is tied to the dialog, it is dropped if the
            // dialog object is deleted first.
            QTimer::singleShot(0, dialog, &QDialog::reject); // never left hanging
        });
        form->Conversiontable1->trigger();
        EXPECT_TRUE(seen);
    }

    static void SetTable(ConversionTableDialog& dialog, const QString& start, const QString& step,
                         const QString& count, bool heading) {
        dialog.EditStart->setText(start);
        dialog.EditStep->setText(step);
        // Choosing the count button makes the row count, not an end value, bound the table.
        dialog.RadioButtonCount->setChecked(true);
        dialog.EditCount->setText(count);
        dialog.CheckBoxHeading->setChecked(heading);
    }

    testsupport::TempDataFolder data;
    ScopedNumberFormat numberFormat{{u'.', u','}};
    testsupport::BoxGuard boxes;
    ScopedSplashSession noSplash{[](TFormDravenholmSplash&) {}};
    std::unique_ptr<TFormDravenholm> form;
};

// The refusal text a row carries for a value its from-unit cannot hold.
QString NotValid(const QString& unit) {
    return QStringLiteral("The \"") + unit + QStringLiteral("\" value is not valid.");
}

} // namespace

TEST_F(ConversionBatch, TableLinesAreTheLinesAddToResultsLogWrites) {
    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    // The hand-made lines and the table lines share these display settings; the assert below shows
    // their effect as two decimals and "," between thousands.
    form->ComboBoxDecimalPlaces->setCurrentIndex(2);
    form->Usethousandsseparator1->trigger(); // results with thousands separators
    // These are the table's rows: -40 with step 500, four times. They are typed with one decimal
    // because the table writes every row that way once the step is "500.0", even though the start
    // is "-40".
    const QStringList values = {"-40.0", "460.0", "960.0", "1460.0"};
    QStringList expected = {QStringLiteral("Conversion table: °Celsius to °Fahrenheit")};
    for (const QString& value : values)
        expected << AddedByHand(value);
    // 1460 °C is 1460 × 9/5 + 32 = 2628 + 32 = 2660 °F.
    ASSERT_EQ(expected.at(4), QStringLiteral("1460.0 °Celsius = 2,660.00 °Fahrenheit"));

    // With column copying unchecked, the table must leave this text on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    RunTableDialog([](ConversionTableDialog& dialog) {
        SetTable(dialog, QStringLiteral("-40"), QStringLiteral("500.0"), QStringLiteral("4"), true);
        // The preview shows the lines as they will be written.
        EXPECT_EQ(dialog.MemoPreview->toPlainText().split(QLatin1Char('\n')).size(), 5);
    });
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(ConversionBatch, RefusedValuesGetALineSayingSo) {
    struct Case {
        int category;
        QString from;
        QString to;
        QString start;
        QString step;
        QStringList lines;
    };
    const QString celsius = QStringLiteral("°Celsius");
    // Each case runs three rows from start by step. -473.15 and -373.15 °C lie below absolute
    // zero, -273.15 °C is 0 K, a sine of 1.5 lies outside [-1, 1], the tangent of 90° is refused,
    // and a length of -1 m is refused.
    const Case cases[] = {
        {TemperatureRow,
         celsius,
         QStringLiteral("°Kelvin"),
         "-473.15",
         "100",
         {"-473.15 °Celsius: " + NotValid(celsius), "-373.15 °Celsius: " + NotValid(celsius),
          "-273.15 °Celsius = 0.000000 °Kelvin"}},
        {AnglesRow,
         QStringLiteral("sine of angle"),
         QStringLiteral("degrees (angle)"),
         "0.5",
         "0.5",
         {"0.5 sine of angle = 30.000000 degrees (angle)",
          "1.0 sine of angle = 90.000000 degrees (angle)",
          "1.5 sine of angle: " + NotValid(QStringLiteral("sine of angle")) +
              " (Input range -1.0 to +1.0)"}},
        {AnglesRow,
         QStringLiteral("degrees (angle)"),
         QStringLiteral("tangent of angle"),
         "45",
         "45",
         {"45 degrees (angle) = 1.000000 tangent of angle",
          "90 degrees (angle): " + NotValid(QStringLiteral("degrees (angle)")) + " (Error)",
          "135 degrees (angle) = -1.000000 tangent of angle"}},
        {LengthRow,
         QStringLiteral("m (metre)"),
         QStringLiteral("km (kilometre)"),
         "-1",
         "1",
         {"-1 m (metre): " + NotValid(QStringLiteral("m (metre)")),
          "0 m (metre) = 0.000000 km (kilometre)", "1 m (metre) = 0.001000 km (kilometre)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toStdString());
        ChooseUnits(c.category, c.from, c.to);
        // The log still holds the previous case's lines, since cases share one form.
        resultslog::ClearLog(form->MemoResultsLog);
        RunTableDialog([&](ConversionTableDialog& dialog) {
            SetTable(dialog, c.start, c.step, QStringLiteral("3"), false);
        });
        EXPECT_EQ(Log(), c.lines);
    }
}

TEST_F(ConversionBatch, TheDialogRefusesTooManyRowsAndCopiesColumnsWhenAsked) {
    ChooseUnits(LengthRow, QStringLiteral("m (metre)"), QStringLiteral("km (kilometre)"));
    form->EditFromValue->setText(QStringLiteral("5"));
    RunTableDialog(
        [](ConversionTableDialog& dialog) {
            // The dialog opens with the value in the from-entry as its start.
            EXPECT_EQ(dialog.EditStart->text(), QStringLiteral("5")); // the value on show
            // Rows 0 to 10000 make 10001, one more than the limit.
            SetTable(dialog, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10001"),
                     false);
            EXPECT_FALSE(dialog.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
            EXPECT_TRUE(dialog.LabelProblem->text().contains(QStringLiteral("at most 10,000")))
                << dialog.LabelProblem->text().toStdString();
            dialog.RadioButtonEnd->setChecked(true);
            // From 0 by step 1 the rows never reach an end of -3, so OK stays disabled.
            dialog.EditEnd->setText(QStringLiteral("-3"));
            EXPECT_FALSE(dialog.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
            dialog.EditStep->setText(QStringLiteral("abc"));
            EXPECT_EQ(dialog.LabelProblem->text(),
                      QStringLiteral("The step \"abc\" is not a number."));
        },
        false);
    EXPECT_TRUE(Log().isEmpty());

    // This run sets its fields one by one instead of through SetTable. From 0 to 500 by 250 gives
    // 0, 250 and 500: three rows.
    RunTableDialog([](ConversionTableDialog& dialog) {
        dialog.EditStart->setText(QStringLiteral("0"));
        dialog.EditStep->setText(QStringLiteral("250"));
        dialog.RadioButtonEnd->setChecked(true);
        dialog.EditEnd->setText(QStringLiteral("500"));
        dialog.CheckBoxHeading->setChecked(false);
        dialog.CheckBoxCopyColumns->setChecked(true);
    });
    EXPECT_EQ(Log(), (QStringList{"0 m (metre) = 0.000000 km (kilometre)",
                                  "250 m (metre) = 0.250000 km (kilometre)",
                                  "500 m (metre) = 0.500000 km (kilometre)"}));
    // With column copying checked, each row goes to the clipboard as value, unit, result and unit,
    // separated by tabs and ending in CRLF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("0\tm (metre)\t0.000000\tkm (kilometre)\r\n"
                             "250\tm (metre)\t0.250000\tkm (kilometre)\r\n"
                             "500\tm (metre)\t0.500000\tkm (kilometre)\r\n"));
}

// A table of centimetres in feet and inches: the results in units typed into the dialog,
// the last one as the nearest eighth.
TEST_F(ConversionBatch, ATableWritesItsResultsInTheUnitsChosen) {
    ChooseUnits(LengthRow, QStringLiteral("cm (centimetre)"), QStringLiteral("m (metre)"));
    RunTableDialog([](ConversionTableDialog& dialog) {
        SetTable(dialog, QStringLiteral("150"), QStringLiteral("10"), QStringLiteral("3"), false);
        // Every result unit must be a unit of the category; "kg" is refused for Length.
        dialog.EditResultUnits->setText(QStringLiteral("ft kg"));
        EXPECT_EQ(dialog.LabelProblem->text(),
                  QStringLiteral("Results in: \"kg\" is no unit of Length."));
        EXPECT_FALSE(dialog.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
        dialog.EditResultUnits->setText(QStringLiteral("in ft"));
        // "in ft" also leaves OK disabled, while "ft in" is taken.
        EXPECT_FALSE(dialog.ButtonBox->button(QDialogButtonBox::Ok)->isEnabled());
        dialog.EditResultUnits->setText(QStringLiteral("ft in"));
        dialog.ComboBoxFraction->setCurrentIndex(dialog.ComboBoxFraction->findData(8));
        EXPECT_TRUE(dialog.MemoPreview->toPlainText().startsWith(
            QStringLiteral("150 cm (centimetre) = 4 ft 11 in\n")));
    });
    // 150 cm is 59.055 in, or 4 ft 11.055 in, and 11.055 × 8 = 88.4 rounds to 88/8, giving 11 in.
    // 160 cm is 5 ft 2.992 in, and 23.9 eighths round to 24, giving 5 ft 3 in. 170 cm is 5 ft
    // 6.929 in, and 55.4 eighths round to 55, giving 6 7/8 in.
    EXPECT_EQ(Log(),
              (QStringList{"150 cm (centimetre) = 4 ft 11 in", "160 cm (centimetre) = 5 ft 3 in",
                           "170 cm (centimetre) = 5 ft 6 7/8 in"}));

    // A fraction alone writes the to-unit with it.
    ChooseUnits(LengthRow, QStringLiteral("mm (millimetre)"), QStringLiteral("inch"));
    RunTableDialog([](ConversionTableDialog& dialog) {
        SetTable(dialog, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"), false);
        dialog.ComboBoxFraction->setCurrentIndex(dialog.ComboBoxFraction->findData(16));
    });
    // 10 mm is 0.3937 in, and 0.3937 × 16 = 6.3 rounds to 6/16, written 3/8.
    EXPECT_EQ(Log().back(), QStringLiteral("10 mm (millimetre) = 3/8 inch"));
}

TEST_F(ConversionBatch, PastedValuesConvertLineByLineAndLeaveTheClipboardAlone) {
    ChooseUnits(LengthRow, QStringLiteral("m (metre)"), QStringLiteral("km (kilometre)"));
    // Each line shows its value as read: "2,5" is 2.5 and "1,234.5" is 1234.5, where "." is
    // the decimal separator.
    const QString pasted = QStringLiteral("1500\r\n2,5\r\nabc\r\n\r\n-3\r\n1,234.5\r\n");
    // Made before the clipboard is filled, because AddedByHand clears the log.
    const QStringList expectedByHand = {AddedByHand(QStringLiteral("1500")),
                                        AddedByHand(QStringLiteral("2.5"))};
    QGuiApplication::clipboard()->setText(pasted);
    // A value in the entry that must survive the paste.
    form->EditFromValue->setText(QStringLiteral("7"));

    boxes.expect();
    form->setFocus();
    form->EditFromValue->setFocus();
    // Focus goes to the form first and then the entry, so Ctrl+Shift+V reaches the entry's
    // shortcut.
    QTest::keyClick(form->EditFromValue, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);

    // The blank fourth line is skipped and adds nothing. Only refused lines carry their line
    // number.
    EXPECT_EQ(Log(), (QStringList{expectedByHand.at(0), expectedByHand.at(1),
                                  "Line 3: \"abc\" is not a number.",
                                  "Line 5: -3 m (metre): " + NotValid(QStringLiteral("m (metre)")),
                                  "1234.5 m (metre) = 1.234500 km (kilometre)"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().kind, BoxKind::Information);
    // 1500, 2.5 and 1234.5 convert; "abc" and -3 do not. The blank line is counted in neither.
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("3 converted, 2 not valid."));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), pasted);
    EXPECT_EQ(form->EditFromValue->text(), QStringLiteral("7")); // nothing pasted into the entry
}

TEST_F(ConversionBatch, PastedValuesAsColumnsAndAnEmptyClipboard) {
    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    QGuiApplication::clipboard()->setText(QStringLiteral("100\n-300\nx"));
    boxes.expect();
    // 100 °C is 212 °F, -300 °C lies below absolute zero, and "x" is not a number. The columns
    // keep a row for each of them.
    form->Convertpastedvaluesascolumns1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("100\t°Celsius\t212.000000\t°Fahrenheit\r\n"
                             "-300\t°Celsius\t") +
                  NotValid(QStringLiteral("°Celsius")) +
                  QStringLiteral("\t°Fahrenheit\r\n"
                                 "x\t°Celsius\tnot a number\t°Fahrenheit\r\n"));
    EXPECT_EQ(boxes.shown().back().text,
              QStringLiteral("1 converted, 2 not valid; the columns are on the clipboard."));
    // Column mode still writes one log line per value, three in all.
    EXPECT_EQ(Log().size(), 3);

    // Nothing to convert: a box says so and the log is unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("\r\n  \r\n"));
    boxes.expect();
    // A clipboard holding only line breaks and spaces counts as no values at all.
    form->Convertpastedvalues1->trigger();
    EXPECT_TRUE(
        boxes.shown().back().text.startsWith(QStringLiteral("The clipboard holds no values")));
    EXPECT_EQ(Log().size(), 3);
}

TEST_F(ConversionBatch, ALongPasteIsConvertedWhole) {
    ChooseUnits(LengthRow, QStringLiteral("m (metre)"), QStringLiteral("km (kilometre)"));
    constexpr int Count = 25000; // enough to go through the progress window
    QString pasted;
    for (int i = 0; i < Count; ++i)
        pasted += QString::number(i) + QStringLiteral("\n");
    QGuiApplication::clipboard()->setText(pasted);
    boxes.expect();
    form->Convertpastedvalues1->trigger();
    // The log is read before AddedByHand, which clears it.
    const QStringList log = Log();
    ASSERT_EQ(log.size(), Count);
    // The last value pasted is 24999, and its line must match the one written by hand.
    EXPECT_EQ(log.back(), AddedByHand(QString::number(Count - 1)));
    EXPECT_EQ(boxes.shown().back().text, QStringLiteral("25000 converted, 0 not valid."));
}

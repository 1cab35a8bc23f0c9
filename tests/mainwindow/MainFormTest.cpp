// The main window on the offscreen platform: choosing categories and units, the conversion
// step with its unit checks and messages, the entry buttons, the calculator, the branding and
// the general error report.
#include "Dravenholm_MainForm.h"

#include "CalculatorPopUp.h"
#include "ChooseUnits.h"
#include "CurrentSpelling.h"
#include "Dravenholm_Branding_001.h"
#include "EngineErrors.h"
#include "LinkAddresses.h"
#include "NoSplash.h"
#include "NumberFormat.h"
#include "OpenExternal.h"
#include "Picture.h"
#include "QtTestSupport.h"
#include "QuickConvert.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace dravenholm;
using platform::BoxAnswer;
using platform::BoxKind;

namespace {

// Rows of the category list for the categories the tests name; CategoryRow maps a category to its
// row at compile time.
constexpr int AnglesRow = CategoryRow(Category::Angles);
constexpr int LiquidRow = CategoryRow(Category::LiquidMeasure);
constexpr int TemperatureRow = CategoryRow(Category::Temperature);
constexpr int TimeRow = CategoryRow(Category::Time);
// The row of "full circle", the first circle fraction, in the Angles lists.
constexpr int FullCircleRow = unit::FirstCircleFraction - unit::Degrees;

// UnitName returns a string_view, which need not end in a null, so the conversion takes its data
// and size rather than a C string.
QString NameOf(int unit, Spelling spelling) {
    const std::string_view name = UnitName(static_cast<UnitIndex>(unit), spelling);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Reads each row's shown text in order, so a list can be compared whole with an expected
// QStringList.
QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// The message a refused entry produces, quoting the from-unit's name.
QString NotValidText(const QString& unit) {
    return QStringLiteral("The \"") + unit + QStringLiteral("\" value is not valid.");
}

// Each test starts from the same window: European spelling, the first category chosen, '.' as
// decimal and ',' as thousands separator, no splash, and no boxes left over from set-up.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is made, so it is made under European spelling; the form's own
        // setting is forced again after the show.
        SetCurrentSpelling(Spelling::Europe);
        form = std::make_unique<TFormDravenholm>();
        form->show();
        // Focus and key preview need the window to be the active one.
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(QApplication::activeWindow(), form.get());
        // Whatever the first show chose, start every test from the same state.
        form->SetSpelling(Spelling::Europe);
        ChooseCategory(0);
        // Drops the boxes the set-up steps may have recorded, so each test counts only its own.
        boxes.clear();
    }

    void TearDown() override {
        // Expectations armed with boxes.expect() but never met fail here rather than pass
        // silently.
        EXPECT_TRUE(boxes.allExpectedShown()) << "an expected message box did not appear";
        form.reset();
        // The spelling is global, so it is put back for the next test whatever this one set.
        SetCurrentSpelling(Spelling::Europe);
    }

    // The user clicks a category.
    void ChooseCategory(int row) {
        TFormDravenholm::SelectRow(form->ListBoxConvertCategory, row);
        form->ListBoxConvertCategoryClick();
    }

    // Chooses the two units by name without raising clicks, as the labels record them.
    void ChooseUnits(int category, const QString& from, const QString& to) {
        // Goes through the shared helper, so the from and to rows are picked by their names
        // without raising the click handlers.
        testsupport::ChooseUnits(*form, category, from, to);
    }

    QString Entry() const { return form->EditFromValue->text(); }
    QString Result() const { return form->EditToValue->text(); }
    // Empty lines are skipped, so back() is the last line that holds text.
    QStringList LogLines() const {
        return form->MemoResultsLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    testsupport::TempDataFolder data;
    // The first character is the decimal separator and the second the thousands separator, as the
    // "1,234,567.00" result below shows.
    ScopedNumberFormat numberFormat{{u'.', u','}};
    testsupport::BoxGuard boxes;
    testsupport::NoSplash noSplash;
    // Declared last, so the form is destroyed before the guards and the data folder, members going
    // in reverse order.
    std::unique_ptr<TFormDravenholm> form;
};

// --- Categories and unit lists -----------------------------------------------------------------

TEST_F(MainWindow, EveryCategoryFillsBothListsInUnitOrderWithItsDefaultValue) {
    for (int category = 0; category < CategoryCount; ++category) {
        SCOPED_TRACE(category);
        ChooseCategory(category);
        // CategoryRanges gives each category's first unit and its count; the lists hold those
        // units in index order.
        const CategoryRange range = CategoryRanges[static_cast<std::size_t>(category)];
        QStringList expected;
        for (int k = 0; k < range.count; ++k)
            expected << NameOf(range.first + k, Spelling::Europe);
        EXPECT_EQ(Rows(form->ListBoxConvertFromUnit), expected);
        EXPECT_EQ(Rows(form->ListBoxConvertToUnit), expected);
        // Choosing a category makes the first unit the from-unit and the second the to-unit, so
        // the two differ.
        EXPECT_EQ(form->ListBoxConvertFromUnit->currentRow(), 0);
        EXPECT_EQ(form->ListBoxConvertToUnit->currentRow(), 1);
        EXPECT_EQ(form->LabelFromUnit->text(), expected.at(0));
        EXPECT_EQ(form->LabelToUnit->text(), expected.at(1));
        // Defaults: 100 for temperature, 60 for time and 1 for the rest, written with three
        // decimals in the current separator.
        const QString value = category == TemperatureRow ? QStringLiteral("100.000")
                              : category == TimeRow      ? QStringLiteral("60.000")
                                                         : QStringLiteral("1.000");
        EXPECT_EQ(Entry(), value);
        EXPECT_FALSE(Result().isEmpty()) << "the category's default value converts";
    }
}

TEST_F(MainWindow, TemperatureAndDefaultsFollowTheUsersDecimalSeparator) {
    // A comma decimal separator for this test; the fixture's format comes back when comma goes out
    // of scope.
    const ScopedNumberFormat comma({u',', u'.'});
    ChooseCategory(TemperatureRow);
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("°Celsius"));
    EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("°Fahrenheit"));
    EXPECT_EQ(Entry(), QStringLiteral("100,000"));
    // 100 °C is 212 °F; results carry six decimals and use the comma too.
    EXPECT_EQ(Result(), QStringLiteral("212,000000"));

    form->EditFromValue->setText(QStringLiteral("-40"));
    form->CalculateResult();
    // -40 °C is -40 °F, so the minus is read and written with the comma format as well.
    EXPECT_EQ(Result(), QStringLiteral("-40,000000"));
}

TEST_F(MainWindow, SwitchingTheSpellingRenamesRowsButKeepsTheirOrderAndSelection) {
    ChooseCategory(LiquidRow);
    const CategoryRange range = CategoryRanges[LiquidRow];
    // Row 1 of the liquid measure list is litre, whose name differs between the spellings.
    TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, 1); // litre
    form->UpdateFromUnitLabel();

    // The handler renames the rows in place; the current row and the entry stay and the pair is
    // converted again.
    form->USAspelling1Click();
    QStringList usa;
    for (int k = 0; k < range.count; ++k)
        usa << NameOf(range.first + k, Spelling::USA);
    EXPECT_EQ(Rows(form->ListBoxConvertFromUnit), usa);
    EXPECT_EQ(Rows(form->ListBoxConvertToUnit), usa);
    EXPECT_EQ(form->ListBoxConvertFromUnit->currentRow(), 1);
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("liter"));
    EXPECT_EQ(Entry(), QStringLiteral("1.000"));
    EXPECT_FALSE(Result().isEmpty());
    // The two spelling items behave as a pair of check marks.
    EXPECT_TRUE(form->USAspelling1->isChecked());
    EXPECT_FALSE(form->Englishspelling1->isChecked());

    form->Englishspelling1Click();
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("litre"));
}

TEST_F(MainWindow, EachUnitRowCarriesItsUnitAndChoosingItPutsThatUnitOnShow) {
    // Names alone are a poor key ("litre" of liquid measure, "litre   " of volume, and names
    // change with the spelling); the rows carry their unit.
    for (const Spelling spelling : {Spelling::Europe, Spelling::USA}) {
        form->SetSpelling(spelling);
        for (int category = 0; category < CategoryCount; ++category) {
            ChooseCategory(category);
            EXPECT_EQ(form->Conversion().category(), category);
            const CategoryRange range = CategoryRanges[static_cast<std::size_t>(category)];
            ASSERT_EQ(form->ListBoxConvertToUnit->count(), range.count);
            for (int row = 0; row < range.count; ++row) {
                const auto unit = static_cast<UnitIndex>(range.first + row);
                // The to-unit walks the list backwards, so each unit is tried as both from and to;
                // for an odd count the middle row meets itself.
                const auto other = static_cast<UnitIndex>(range.first + range.count - 1 - row);
                TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, row);
                TFormDravenholm::SelectRow(form->ListBoxConvertToUnit, range.count - 1 - row);
                // SelectRow raises no click, so the label updates are called by hand to carry the
                // rows' units into Conversion().
                form->UpdateFromUnitLabel();
                form->UpdateToUnitLabel();
                ASSERT_EQ(form->Conversion().from(), unit);
                ASSERT_EQ(form->Conversion().to(), other);
                EXPECT_EQ(form->LabelFromUnit->text().toStdString(), UnitName(unit, spelling));
                EXPECT_EQ(form->LabelToUnit->text().toStdString(), UnitName(other, spelling));
            }
        }
    }
}

TEST_F(MainWindow, ASpellingChangeOnItsOwnKeepsThePairNamesItAndConvertsIt) {
    // As a settings file applies it, without the menu's handler around it.
    ChooseUnits(LiquidRow, QStringLiteral("litre"), QStringLiteral("gallon UK"));
    const UnitIndex litre = form->Conversion().from();
    // SetSpelling alone, without the menu handler, must rename, keep the selection and convert
    // again.
    form->SetSpelling(Spelling::USA);
    EXPECT_EQ(form->Conversion().from(), litre);
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("liter"));
    EXPECT_EQ(form->LabelFromUnit->text(), form->ListBoxConvertFromUnit->currentItem()->text());
    EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("gallon UK"));
    EXPECT_EQ(Result(), QStringLiteral("0.219969")); // 1 liter in UK gallons
    EXPECT_TRUE(form->Conversion().converted());
}

TEST_F(MainWindow, SelectingRowsFromCodeRaisesNoClickButTheUsersChoiceDoes) {
    ChooseCategory(AnglesRow);
    form->EditFromValue->setText(QStringLiteral("2"));
    // "full circle" selected from code: nothing is asked.
    TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, FullCircleRow);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("degrees (angle)"));

    // The user's click on the row asks.
    TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, 0);
    // Answering No keeps the typed entry, yet the clicked unit still becomes the from-unit.
    boxes.expect(BoxAnswer::No);
    QListWidget* list = form->ListBoxConvertFromUnit;
    // The click goes to the viewport at the centre of the row's rectangle, where a QListWidget
    // takes its mouse input.
    const QRect rect = list->visualItemRect(list->item(FullCircleRow));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("full circle"));

    // Clicking the chosen row again is a click too.
    boxes.expect(BoxAnswer::No);
    // Same row, same point: the handler runs again and asks a second time.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(MainWindow, CircleFractionAsksForAValueOfOne) {
    // entry is typed before choosing the fraction, asks says whether a confirmation must come,
    // answer is the reply given and entryAfter the entry that must stand afterwards.
    struct Case {
        QString entry;
        bool asks;
        BoxAnswer answer;
        QString entryAfter;
    };
    const Case cases[] = {
        {QStringLiteral("1.000"), false, BoxAnswer::No, QStringLiteral("1.000")},
        {QStringLiteral("1"), false, BoxAnswer::No, QStringLiteral("1")},
        {QStringLiteral("2"), true, BoxAnswer::Yes, QStringLiteral("1.000")},
        {QStringLiteral("2"), true, BoxAnswer::No, QStringLiteral("2")},
        {QStringLiteral("0"), true, BoxAnswer::Yes, QStringLiteral("1.000")},
        {QString(), true, BoxAnswer::Yes, QStringLiteral("1.000")}, // reads as -1
    };
    for (int fraction = unit::FirstCircleFraction; fraction <= unit::LastCircleFraction;
         ++fraction) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry.toStdString() + " unit " + std::to_string(fraction));
            ChooseCategory(AnglesRow);
            form->EditFromValue->setText(c.entry);
            // Rows in the Angles lists start at unit::Degrees, so a unit's row is its index minus
            // that.
            TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, fraction - unit::Degrees);
            // Only the click's box is looked at; anything recorded while choosing the category is
            // dropped.
            boxes.clear();
            if (c.asks)
                boxes.expect(c.answer);
            form->ListBoxConvertFromUnitClick();
            const QString name = NameOf(fraction, Spelling::Europe);
            // In these cases entries reading as 1 go unasked; Yes writes 1 with three decimals and
            // No leaves the entry as typed.
            if (c.asks) {
                ASSERT_FALSE(boxes.shown().empty());
                EXPECT_EQ(boxes.shown().front().kind, BoxKind::Confirmation);
                EXPECT_EQ(boxes.shown().front().text,
                          QStringLiteral("Do you wish to use a value equal to a ") + name +
                              QStringLiteral("?"));
            } else {
                EXPECT_TRUE(boxes.shown().empty());
            }
            EXPECT_EQ(Entry(), c.entryAfter);
        }
    }
}

TEST_F(MainWindow, CircleFractionAsToUnitNeverAsks) {
    ChooseCategory(AnglesRow);
    form->EditFromValue->setText(QStringLiteral("2"));
    TFormDravenholm::SelectRow(form->ListBoxConvertToUnit, FullCircleRow);
    form->ListBoxConvertToUnitClick();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("full circle"));
    // 2 degrees is 2/360 of a full circle, 0.0055556, shown as 0.005556 with six decimals.
    EXPECT_EQ(Result(), QStringLiteral("0.005556"));
}

TEST_F(MainWindow, CategoryRowIsDrawnWithIconAtFourAndNameAtThirtySeven) {
    // The category list's rows are 20 pixels high, and the image is made that tall.
    const int height = TFormDravenholm::ListItemHeight(form->ListBoxConvertCategory);
    EXPECT_EQ(height, 20);
    // The row is drawn from x = 30, so anything drawn at the canvas edge shows up as outside the
    // row.
    const int left = 30; // the row's rectangle does not start at the canvas edge
    QImage image(260, height, QImage::Format_ARGB32);
    const QColor base = form->ListBoxConvertCategory->palette().color(QPalette::Base);
    // Magenta marks pixels the drawing never touched; the list's base colour marks the filled row.
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        form->ListBoxConvertCategoryDrawItem(&painter, 0, QRect(left, 0, 201, height),
                                             QStyle::State_Enabled);
    }
    // A column counts as drawn when any of its pixels differs from the base colour.
    auto columnDrawn = [&](int x) {
        for (int y = 0; y < height; ++y)
            if (image.pixelColor(x, y) != base)
                return true;
        return false;
    };
    auto firstDrawn = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            if (columnDrawn(x))
                return x;
        return -1;
    };
    EXPECT_EQ(image.pixelColor(left - 1, 5), QColor(Qt::magenta)) << "drawn outside its row";
    EXPECT_EQ(image.pixelColor(left, 0), base) << "the row is filled first";
    // The icon's first drawn column must sit 4 to 6 pixels into the row, here x 34 to 36.
    const int icon = firstDrawn(left, left + 24);
    EXPECT_GE(icon, left + 4);
    EXPECT_LE(icon, left + 6);
    // From 21 to 35 pixels into the row must stay base colour; the text then starts 37 to 39
    // pixels in, here x 67 to 69.
    EXPECT_EQ(firstDrawn(left + 21, left + 36), -1) << "nothing between icon and name";
    const int text = firstDrawn(left + 36, left + 60);
    EXPECT_GE(text, left + 37);
    EXPECT_LE(text, left + 39);
}

// --- The conversion step -------------------------------------------------------------------------

TEST_F(MainWindow, UnitChecksRefuseValuesTheUnitsCannotTake) {
    // result is the result field's text after the step, and refused whether the step must show the
    // not-valid box and leave the add button off.
    struct Case {
        int category;
        QString from;
        QString to;
        QString entry;
        QString result; // the result field afterwards
        bool refused;
    };
    const QString celsius = QStringLiteral("°Celsius");
    const QString fahrenheit = QStringLiteral("°Fahrenheit");
    const QString kelvin = QStringLiteral("°Kelvin");
    const QString degrees = QStringLiteral("degrees (angle)");
    const QString sine = QStringLiteral("sine of angle");
    const QString tangent = QStringLiteral("tangent of angle");
    // One case per way the step can end; the checks themselves are tested in the engine.
    const Case cases[] = {
        {TemperatureRow, celsius, fahrenheit, QStringLiteral("-40"), QStringLiteral("-40.000000"),
         false},
        {TemperatureRow, celsius, fahrenheit, QStringLiteral("-300"), QString(), true},
        {TemperatureRow, kelvin, celsius, QStringLiteral("-1"), QString(), true},
        {TemperatureRow, celsius, fahrenheit, QString(), QString(), true},
        {TemperatureRow, celsius, fahrenheit, QStringLiteral("-"), QString(), true},
        {0, QStringLiteral("cm/sec²"), QStringLiteral("m/sec²"), QString(), QString(), true},
        {0, QStringLiteral("cm/sec²"), QStringLiteral("m/sec²"), QStringLiteral("-5"), QString(),
         true},
        {0, QStringLiteral("cm/sec²"), QStringLiteral("m/sec²"), QStringLiteral("0"),
         QStringLiteral("0.000000"), false},
        {AnglesRow, sine, degrees, QStringLiteral("1.5"),
         QStringLiteral("Input range -1.0 to +1.0"), true},
        {AnglesRow, sine, degrees, QStringLiteral("1"), QStringLiteral("90.000000"), false},
        {AnglesRow, degrees, tangent, QStringLiteral("450"), QStringLiteral("Error"), true},
        {AnglesRow, degrees, tangent, QStringLiteral("45"), QStringLiteral("1.000000"), false},
        {AnglesRow, tangent, degrees, QStringLiteral("90"), QStringLiteral("89.363406"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + " -> " + c.to + " : " + c.entry).toStdString());
        ChooseUnits(c.category, c.from, c.to);
        boxes.clear();
        // The add button is set to the state the case ends with and must still hold it after the
        // step.
        form->BitBtnAddToResultsLog->setEnabled(!c.refused);
        form->EditFromValue->setText(c.entry);
        if (c.refused)
            boxes.expect();
        // The box is shown during the call, so shown() already holds it when the call returns.
        form->CalculateResult();
        EXPECT_EQ(Result(), c.result);
        EXPECT_EQ(form->BitBtnAddToResultsLog->isEnabled(), !c.refused);
        if (c.refused) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown().front().kind, BoxKind::Information);
            EXPECT_EQ(boxes.shown().front().title, QStringLiteral("Information"));
            // The box names the from-unit, whatever the reason the value was refused.
            EXPECT_EQ(boxes.shown().front().text, NotValidText(c.from));
            EXPECT_TRUE(form->EditFromValue->hasFocus()) << "the entry takes the focus first";
        } else {
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

TEST_F(MainWindow, ResultFormatFollowsTheCheckMarksAndTheDecimals) {
    struct Case {
        bool thousands;
        bool scientific;
        int decimals;
        ResultFormat format;
        QString result;
    };
    // 12345.67 m/sec² is 1234567 cm/sec²; the combo index is the number of decimals, and a
    // scientific check mark wins over the thousands separator.
    const Case cases[] = {
        {false, false, 6, ResultFormat::Fixed, QStringLiteral("1234567.000000")},
        {false, false, 0, ResultFormat::Fixed, QStringLiteral("1234567")},
        {true, false, 2, ResultFormat::Number, QStringLiteral("1,234,567.00")},
        {true, true, 2, ResultFormat::Scientific, QStringLiteral("1.23456700000000E+0006")},
        {false, true, 0, ResultFormat::Scientific, QStringLiteral("1.23456700000000E+0006")},
    };
    ChooseUnits(0, QStringLiteral("m/sec²"), QStringLiteral("cm/sec²"));
    for (const Case& c : cases) {
        form->Usethousandsseparator1->setChecked(c.thousands);
        form->Scientificformat1->setChecked(c.scientific);
        form->ComboBoxDecimalPlaces->setCurrentIndex(c.decimals);
        EXPECT_EQ(form->ChosenResultFormat(), c.format);
        form->EditFromValue->setText(QStringLiteral("12345.67"));
        // Changing the decimals runs the conversion again with the new format.
        form->ComboBoxDecimalPlacesClick();
        EXPECT_EQ(Result(), c.result);
    }
}

TEST_F(MainWindow, AResultWiderThanItsFieldShowsItsLeadingDigitsAndAllOfItInTheTooltip) {
    // 123456789012 m is 123456789012000 mm; with 16 decimals the text has 32 characters, more than
    // the field shows.
    ChooseUnits(11, QStringLiteral("m (metre)"), QStringLiteral("mm (millimetre)"));
    form->ComboBoxDecimalPlaces->setCurrentIndex(16);
    form->EditFromValue->setText(QStringLiteral("123456789012"));
    form->CalculateResult();
    const QString whole = QStringLiteral("123456789012000.0000000000000000");
    ASSERT_EQ(Result(), whole);
    QLineEdit* field = form->EditToValue;
    ASSERT_GT(field->fontMetrics().horizontalAdvance(whole), field->width()) << "does not fit";
    // The caret decides which part a line edit shows: at the start, the leading digits.
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_TRUE(field->toolTip().contains(whole)) << field->toolTip().toStdString();

    // A short result, an empty field and the range text keep the start in view too.
    form->EditFromValue->setText(QStringLiteral("1"));
    form->CalculateResult();
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_TRUE(field->toolTip().contains(Result()));
    form->EditFromValue->setText(QStringLiteral("2"));
    // Typing into the entry clears the result, and its tooltip with it.
    EXPECT_TRUE(field->toolTip().isEmpty()) << "no tooltip for a result that was emptied";
}

TEST_F(MainWindow, TypingEmptiesTheResultUntilTheNextConversion) {
    ChooseCategory(0);
    ASSERT_FALSE(Result().isEmpty());
    form->EditFromValue->setFocus();
    // The entry starts as "1.000"; End then 5 gives "1.0005", and category 0's default pair scales
    // by 0.01, giving 0.010005.
    QTest::keyClick(form->EditFromValue, Qt::Key_End);
    QTest::keyClick(form->EditFromValue, Qt::Key_5);
    EXPECT_EQ(Entry(), QStringLiteral("1.0005"));
    EXPECT_TRUE(Result().isEmpty());
    // Only the Convert button fills the result again here.
    form->BitBtnCalulateResultClick();
    EXPECT_EQ(Result(), QStringLiteral("0.010005"));
}

TEST_F(MainWindow, MinusIsTypedOnlyForTemperatureUnits) {
    struct Case {
        int category;
        int fromRow;
        QString entry;
    };
    // fromRow picks the from-unit; in the temperature list rows 0 and 2 take a minus, elsewhere
    // the minus key is dropped and only the 5 stays.
    const Case cases[] = {
        {TemperatureRow, 0, QStringLiteral("-5")},
        {TemperatureRow, 2, QStringLiteral("-5")},
        {0, 0, QStringLiteral("5")},
        {AnglesRow, 0, QStringLiteral("5")},
        {LiquidRow, 1, QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        ChooseCategory(c.category);
        TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, c.fromRow);
        form->UpdateFromUnitLabel();
        // Cleared first, so the typed text is the whole entry.
        form->EditFromValue->clear();
        form->EditFromValue->setFocus();
        QTest::keyClicks(form->EditFromValue, QStringLiteral("-5"));
        EXPECT_EQ(Entry(), c.entry);
    }
}

TEST_F(MainWindow, EntryDigitLimitsAreTwelveBeforeAndTenAfterTheSeparator) {
    form->EditFromValue->clear();
    form->EditFromValue->setFocus();
    // Twelve digits before the separator are taken; the thirteenth key is refused with a message
    // and the entry stays.
    QTest::keyClicks(form->EditFromValue, QStringLiteral("123456789012"));
    boxes.expect();
    QTest::keyClick(form->EditFromValue, Qt::Key_3);
    EXPECT_EQ(Entry(), QStringLiteral("123456789012"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(
        boxes.shown().front().text.startsWith(QStringLiteral("Maximum number of pre-decimal")));

    // Ten digits after the separator are taken; the eleventh is refused as well, the test's second
    // box.
    QTest::keyClicks(form->EditFromValue, QStringLiteral(".1234567890"));
    boxes.expect();
    QTest::keyClick(form->EditFromValue, Qt::Key_1);
    EXPECT_EQ(Entry(), QStringLiteral("123456789012.1234567890"));
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(MainWindow, PasteIntoTheEntryFollowsTheTypingRulesByKeysAndByTheContextMenu) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Ctrl+V and the context menu's Paste: the same rules.
    const std::function<void()> pastes[] = {
        [&] { QTest::keyClick(form->EditFromValue, Qt::Key_V, Qt::ControlModifier); },
        [&] {
            // The menu is returned for the caller to own, here the unique_ptr, which deletes it
            // when the lambda ends.
            const std::unique_ptr<QMenu> menu(form->EditFromValueContextMenu());
            // The paste action is found by its object name, not by its shown text.
            QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            ASSERT_NE(paste, nullptr);
            paste->trigger();
        },
    };
    for (const auto& paste : pastes) {
        ChooseCategory(0);
        form->EditFromValue->setFocus();
        // Selecting all makes the paste replace the entry rather than insert into it.
        form->EditFromValue->selectAll();
        clipboard->setText(QStringLiteral("12.5"));
        paste();
        EXPECT_EQ(Entry(), QStringLiteral("12.5"));

        // Letters, a minus sign outside the temperatures: refused, the entry as it was.
        for (const QString& refused : {QStringLiteral("abc"), QStringLiteral("-3")}) {
            clipboard->setText(refused);
            paste();
            EXPECT_EQ(Entry(), QStringLiteral("12.5")) << refused.toStdString();
        }
        // Beyond the digit limit: refused with the message typing gives.
        clipboard->setText(QStringLiteral("1234567890123"));
        form->EditFromValue->selectAll();
        boxes.expect();
        paste();
        EXPECT_EQ(Entry(), QStringLiteral("12.5"));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(
            boxes.shown().front().text.startsWith(QStringLiteral("Maximum number of pre-decimal")));
        // Drops the recorded box so the temperature paste below must show none.
        boxes.clear();

        // A temperature takes a minus sign.
        ChooseCategory(TemperatureRow);
        form->EditFromValue->setFocus();
        form->EditFromValue->selectAll();
        clipboard->setText(QStringLiteral("-40"));
        paste();
        EXPECT_EQ(Entry(), QStringLiteral("-40"));
    }
}

TEST_F(MainWindow, EnteringTheEntrySelectsItsWholeText) {
    form->MemoResultsLog->setFocus();
    form->EditFromValue->setText(QStringLiteral("12.5"));
    // Without the deselect the text might already be selected, and the check would not show what
    // the focus change did.
    form->EditFromValue->deselect();
    // A focus change that QLineEdit itself does not answer with a selection.
    form->EditFromValue->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(form->EditFromValue->selectedText(), QStringLiteral("12.5"));
}

// --- The entry buttons ---------------------------------------------------------------------------

TEST_F(MainWindow, MultiplyDivideAndReciprocalWriteSixDecimalsAndConvert) {
    struct Case {
        QPushButton* TFormDravenholm::*button;
        QString entry;
        QString after;
    };
    const Case cases[] = {
        {&TFormDravenholm::BitBtnMultiplyBy2, QStringLiteral("2.5"), QStringLiteral("5.000000")},
        {&TFormDravenholm::BitBtnMultiplyBy3, QStringLiteral("2"), QStringLiteral("6.000000")},
        {&TFormDravenholm::BitBtnMultiplyBy4, QStringLiteral("0.25"), QStringLiteral("1.000000")},
        {&TFormDravenholm::BitBtnMultiplyBy5, QStringLiteral("0"), QStringLiteral("0.000000")},
        {&TFormDravenholm::BitBtnMultiplyBy10, QStringLiteral("1.5"), QStringLiteral("15.000000")},
        {&TFormDravenholm::BitBtnReciprocal, QStringLiteral("4"), QStringLiteral("0.250000")},
        {&TFormDravenholm::BitBtnDivideBy2, QStringLiteral("5"), QStringLiteral("2.500000")},
        {&TFormDravenholm::BitBtnDivideBy3, QStringLiteral("1"), QStringLiteral("0.333333")},
        {&TFormDravenholm::BitBtnDivideBy4, QStringLiteral("1"), QStringLiteral("0.250000")},
        {&TFormDravenholm::BitBtnDivideBy5, QStringLiteral("1"), QStringLiteral("0.200000")},
        {&TFormDravenholm::BitBtnDivideBy10, QStringLiteral("7"), QStringLiteral("0.700000")},
    };
    ChooseUnits(0, QStringLiteral("m/sec²"), QStringLiteral("cm/sec²"));
    for (const Case& c : cases) {
        // Pointer-to-member access picks each button from the window under test.
        QPushButton* button = (*form).*(c.button);
        SCOPED_TRACE(button->objectName().toStdString());
        form->EditFromValue->setText(c.entry);
        // Each button changes the entry, writes it with six decimals and converts the new value.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(Entry(), c.after);
        EXPECT_FALSE(Result().isEmpty()) << "the new value is converted";

        // A reading that is not valid changes nothing and reports nothing.
        for (const QString& invalid : {QString(), QStringLiteral("-3")}) {
            form->EditFromValue->setText(invalid);
            // The handler takes the button it is called for and runs that button's operation, so
            // calling it with each button covers all of them.
            form->BitBtnMultiplyBy2Click(button);
            EXPECT_EQ(Entry(), invalid);
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

TEST_F(MainWindow, ReciprocalOfZeroReachesTheGeneralErrorReportAndChangesNothing) {
    ChooseUnits(0, QStringLiteral("m/sec²"), QStringLiteral("cm/sec²"));
    form->EditFromValue->setText(QStringLiteral("0"));
    // Converts 0 first, so the result kept below is a shown one.
    form->CalculateResult();
    const QString result = Result();

    // Called directly, the division error leaves the handler as an exception before the entry or
    // result change.
    EXPECT_THROW(form->BitBtnMultiplyBy2Click(form->BitBtnReciprocal), DivisionByZeroError);
    EXPECT_EQ(Entry(), QStringLiteral("0"));
    EXPECT_EQ(Result(), result);

    boxes.expect();
    // Through a mouse click the same exception ends in the general error report: one error box
    // with the division message.
    QTest::mouseClick(form->BitBtnReciprocal, Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().kind, BoxKind::Error);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("Floating point division by zero"));
    EXPECT_EQ(Entry(), QStringLiteral("0"));
    EXPECT_EQ(Result(), result);

    // The program carries on.
    QTest::mouseClick(form->BitBtnMultiplyBy2, Qt::LeftButton);
    EXPECT_EQ(Entry(), QStringLiteral("0.000000"));
}

TEST_F(MainWindow, EngineErrorReachesTheGeneralErrorReportWithTheResultEmpty) {
    // A row that stands for no unit.
    form->ListBoxConvertToUnit->currentItem()->setData(Qt::UserRole, 0xFFFF);
    // The label update reads the row's data into the conversion, so the engine is asked for the
    // changed pair.
    form->UpdateToUnitLabel();
    // Off before the step, to show that an engine error does not switch the add button.
    form->BitBtnAddToResultsLog->setEnabled(false);
    boxes.expect();
    QTest::mouseClick(form->BitBtnCalulateResult, Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().kind, BoxKind::Error);
    EXPECT_EQ(boxes.shown().front().text,
              QStringLiteral("Conversions failed : routine does not exist"));
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_FALSE(form->BitBtnAddToResultsLog->isEnabled()) << "the add button keeps its state";
}

TEST_F(MainWindow, AddButtonFollowsTheLastConversionNotTheTyping) {
    // -1 is refused for category 0's default pair, so the step leaves the add button off.
    form->EditFromValue->setText(QStringLiteral("-1"));
    boxes.expect();
    form->CalculateResult();
    EXPECT_FALSE(form->BitBtnAddToResultsLog->isEnabled());

    form->EditFromValue->setText(QStringLiteral("3"));
    // Only the conversion step switches the add button; typing does not.
    EXPECT_FALSE(form->BitBtnAddToResultsLog->isEnabled()) << "typing changes nothing";
    form->CalculateResult();
    EXPECT_TRUE(form->BitBtnAddToResultsLog->isEnabled());
}

TEST_F(MainWindow, CalculatorValueReplacesTheEntryOnlyWhenAccepted) {
    ChooseUnits(0, QStringLiteral("m/sec²"), QStringLiteral("cm/sec²"));
    struct Case {
        bool accepted;
        double value;
        QString entry;
        QString result;
    };
    // An accepted 1/3 goes into the entry with eight decimals; a declined calculator leaves 7,
    // which converts to 700 cm/sec².
    const Case cases[] = {
        {true, 2.5, QStringLiteral("2.5"), QStringLiteral("250.000000")},
        {true, 1.0 / 3, QStringLiteral("0.33333333"), QStringLiteral("33.333333")},
        {false, 9, QStringLiteral("7"), QStringLiteral("700.000000")},
    };
    for (const Case& c : cases) {
        form->EditFromValue->setText(QStringLiteral("7"));
        form->CalculateResult();
        QPoint openedAt;
        {
            // For this block the opener gets the screen point the calculator opens at and returns
            // a value, or nothing when the user declines.
            const ScopedCalculatorOpener opener([&](int x, int y) -> std::optional<double> {
                openedAt = QPoint(x, y);
                if (!c.accepted)
                    return std::nullopt;
                return c.value;
            });
            QTest::mouseClick(form->BitBtnCalculateEntry, Qt::LeftButton);
        }
        // The calculator opens at a fixed offset of 210, 410 from the window frame's top-left.
        EXPECT_EQ(openedAt, form->frameGeometry().topLeft() + QPoint(210, 410));
        EXPECT_EQ(Entry(), c.entry);
        EXPECT_EQ(Result(), c.result);
    }
}

// --- Window-wide triggers ------------------------------------------------------------------------

TEST_F(MainWindow, EnterAnywhereAndAPressOnTheFreeAreaRunTheConversion) {
    // With the focus away from the entry, Return must still run the conversion anywhere in the
    // window.
    form->MemoResultsLog->setFocus();
    form->EditFromValue->setText(QStringLiteral("2"));
    ASSERT_TRUE(Result().isEmpty());
    // 2 cm/sec² is 0.02 m/sec².
    QTest::keyClick(form->MemoResultsLog, Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("0.020000"));

    form->EditFromValue->setText(QStringLiteral("3"));
    QWidget* client = form->centralWidget();
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(210, 100)); // between the lists
    EXPECT_EQ(Result(), QStringLiteral("0.030000"));

    form->EditFromValue->setText(QStringLiteral("4"));
    // A press on a label is taken by that control, so no conversion runs and the result stays
    // empty.
    QTest::mouseClick(form->LabelConvertFromUnit, Qt::LeftButton);
    EXPECT_TRUE(Result().isEmpty()) << "a press on a control is not the window's";
}

TEST_F(MainWindow, OneEnterOrOnePressRunsTheConversionOnce) {
    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    form->EditFromValue->setText(QStringLiteral("-300"));
    boxes.clear();
    // The entry has the focus; each refusal is one box, so a second run shows as a second box.
    form->EditFromValue->setFocus();
    boxes.expect();
    QTest::keyClick(form->EditFromValue, Qt::Key_Return);
    EXPECT_EQ(boxes.shown().size(), 1u);

    boxes.clear();
    form->MemoResultsLog->setFocus();
    boxes.expect();
    // The keypad's Enter counts the same as Return.
    QTest::keyClick(form->MemoResultsLog, Qt::Key_Enter);
    EXPECT_EQ(boxes.shown().size(), 1u);

    boxes.clear();
    boxes.expect();
    QTest::mouseClick(form->centralWidget(), Qt::LeftButton, {}, QPoint(210, 100));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// --- Quick convert, swap, copy, convert while typing
// ----------------------------------------------

TEST_F(MainWindow, SwapUnitsExchangesFromAndToAndConvertsAgain) {
    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    form->EditFromValue->setText(QStringLiteral("100"));
    // The shortcut is only read here; the action is triggered directly.
    EXPECT_EQ(form->Swapunits1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    form->Swapunits1->trigger();
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("°Fahrenheit"));
    EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("°Celsius"));
    // The rows swap with the labels: Fahrenheit is row 1 of the temperature list and Celsius row
    // 0.
    EXPECT_EQ(form->ListBoxConvertFromUnit->currentRow(), 1);
    EXPECT_EQ(form->ListBoxConvertToUnit->currentRow(), 0);
    // 100 °F is (100 − 32) × 5/9 = 37.777778 °C.
    EXPECT_EQ(Result(), QStringLiteral("37.777778"));
}

TEST_F(MainWindow, CopyResultPutsTheLogLineOnTheClipboardOnlyForAShownResult) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    form->EditFromValue->setText(QStringLiteral("100"));
    form->CalculateResult();
    EXPECT_EQ(form->Copyresult1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    form->Copyresult1->trigger();
    // The line quotes the entry as typed, "100", then the from-unit, "=", the result with its
    // decimals and the to-unit.
    EXPECT_EQ(clipboard->text(), QStringLiteral("100 °Celsius = 212.000000 °Fahrenheit"));
    form->BitBtnAddToResultsLogClick();
    EXPECT_EQ(
        form->MemoResultsLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).last(),
        clipboard->text())
        << "the copied line reads as the log line";

    // A refused value leaves no result: the clipboard keeps what it held.
    clipboard->setText(QStringLiteral("kept"));
    form->EditFromValue->setText(QStringLiteral("-500"));
    boxes.expect();
    // -500 °C lies below absolute zero, so the value is refused and the result left empty.
    form->CalculateResult();
    form->Copyresult1->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
}

TEST_F(MainWindow, TheFactorOrFormulaStandsUnderTheResultAndInItsTooltip) {
    // 75 W is 0.000075 MW.
    ChooseUnits(15, QStringLiteral("Watt"), QStringLiteral("MW (Megawatt)"));
    form->EditFromValue->setText(QStringLiteral("75"));
    form->CalculateResult();
    EXPECT_EQ(Result(), QStringLiteral("0.000075"));
    const QString tip = form->EditToValue->toolTip();
    // The tooltip starts with the result on its own line and then gives the factor.
    EXPECT_TRUE(tip.startsWith(QStringLiteral("0.000075\n"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("1 Watt = 0.000001 MW (Megawatt)")))
        << tip.toStdString();
    EXPECT_TRUE(form->LabelExplanation->text().startsWith(QStringLiteral("1 Watt = ")));

    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    // For the temperatures a formula stands in the tooltip; it names °F.
    EXPECT_TRUE(form->EditToValue->toolTip().contains(QStringLiteral("°F")));
    // A refused value explains nothing.
    ChooseUnits(AnglesRow, QStringLiteral("sine of angle"), QStringLiteral("degrees (angle)"));
    form->EditFromValue->setText(QStringLiteral("2"));
    boxes.expect();
    form->CalculateResult();
    // A refused value leaves no factor line.
    EXPECT_TRUE(form->LabelExplanation->text().isEmpty());
}

// The factor line fits its room under the buttons: its first line whole, or cut short with the
// whole of it in the tooltip; so in every category, for its first and last units.
TEST_F(MainWindow, TheFactorLineFitsOrIsCutWithTheWholeInItsTooltip) {
    for (int category = 0; category < CategoryCount; ++category) {
        const CategoryRange range = CategoryRanges[static_cast<std::size_t>(category)];
        ChooseCategory(category);
        TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, 0);
        TFormDravenholm::SelectRow(form->ListBoxConvertToUnit, range.count - 1);
        form->ListBoxConvertToUnitClick();
        form->EditFromValue->setText(QStringLiteral("1"));
        form->CalculateResult();
        QTextDocument shown;
        // The label holds rich text, so its plain lines are read through a QTextDocument; the line
        // separators a <br> gives are turned into newlines before splitting.
        shown.setHtml(form->LabelExplanation->text());
        const QStringList rows = shown.toPlainText()
                                     .replace(QChar::LineSeparator, QLatin1Char('\n'))
                                     .split(QLatin1Char('\n'));
        if (rows.front().isEmpty())
            continue; // nothing to explain (a refused value)
        const QFontMetrics metrics = form->LabelExplanation->fontMetrics();
        for (const QString& row : rows)
            EXPECT_LE(metrics.horizontalAdvance(row), form->LabelExplanation->width())
                << category << ": " << row.toStdString();
        const QString first = rows.front();
        // A first line ending in an ellipsis was cut; the part before the ellipsis must appear in
        // the tooltip.
        if (first.endsWith(QChar(0x2026))) {
            const QString whole = first.chopped(1);
            EXPECT_TRUE(form->LabelExplanation->toolTip().contains(whole))
                << category << ": " << first.toStdString();
        } else {
            EXPECT_TRUE(form->LabelExplanation->toolTip().contains(first))
                << category << ": " << first.toStdString();
        }
        // All rows together may not be taller than the label, with 2 pixels to spare.
        EXPECT_LE(metrics.height() * rows.size(), form->LabelExplanation->height() + 2) << category;
    }
}

struct StatusCase {
    int category;
    const char* from;
    const char* to;
    const char* word;
    int fromUnit;
    // fromUnit is the index the definition link's fragment carries after "u".
    const char* definition; // of the from-unit, as the tooltips give it
};

// Under the factor stands how exact it is, in a word, with the link to the from-unit's
// definition; the tooltips give both units' definitions and sources.
TEST_F(MainWindow, TheFactorLineSaysHowExactItIsAndWhereItComesFrom) {
    // kg-force appears twice: to Newton the factor is exact by convention, to lb-force exact; in
    // the second case only the start of its definition is checked.
    const StatusCase cases[] = {
        {LiquidRow, "gallon UK", "litre", "exact", 188,
         "gallon UK: 4.54609 litre (exact by definition; Weights and Measures Act 1985)"},
        {CategoryRow(Category::Force), "kg-force", "Newton", "by convention", 126,
         "kg-force: 1 kg under standard gravity = 9.80665 Newton (exact by convention (standard "
         "gravity, 9.80665 m/s²); CGPM 1901)"},
        {CategoryRow(Category::Force), "kg-force", "lb-force", "exact", 126, "kg-force: "},
        {CategoryRow(Category::Velocity), "Mach (sea level)", "km/hour", "approximate", 296,
         "Mach (sea level): the speed of sound at sea level, rounded = 340.3 m/sec (approximate; "
         "ICAO standard atmosphere); the standard atmosphere gives 340.294 m/sec"},
        {TemperatureRow, "°Fahrenheit", "°Celsius", "exact", unit::Fahrenheit,
         "°Fahrenheit: K = (°F − 32) × 5/9 + 273.15 (exact by definition; NIST SP 811 App. B)"},
    };
    for (const StatusCase& c : cases) {
        ChooseUnits(c.category, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        form->EditFromValue->setText(QStringLiteral("1"));
        form->CalculateResult();
        const std::string what = std::string(c.from) + " -> " + c.to;
        const QString text = form->LabelExplanation->text();
        // %1 takes the exactness word and %2 the from-unit's index.
        EXPECT_TRUE(text.contains(QStringLiteral("<br>%1 &middot; <a href=\"definitions.html#u%2\"")
                                      .arg(QString::fromUtf8(c.word))
                                      .arg(c.fromUnit)))
            << what << ": " << text.toStdString();
        // Both tooltips must carry the from-unit's definition.
        for (const QString& tip : {form->LabelExplanation->toolTip(), form->EditToValue->toolTip()})
            EXPECT_TRUE(tip.contains(QString::fromUtf8(c.definition))) << what << ":\n"
                                                                       << tip.toStdString();
    }
    // The mended UK gallon, as the window shows it.
    ChooseUnits(LiquidRow, QStringLiteral("gallon UK"), QStringLiteral("litre"));
    form->EditFromValue->setText(QStringLiteral("1"));
    form->CalculateResult();
    EXPECT_EQ(Result(), QStringLiteral("4.546090"));
}

TEST_F(MainWindow, QuickConvertDrivesTheMainWindowFromOneLine) {
    // Quick convert and find unit open the same pop-up, FormQuickConvert.
    EXPECT_EQ(form->Quickconvert1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(form->Findunit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    form->Quickconvert1->trigger();
    TFormQuickConvert* popUp = form->FormQuickConvert;
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->isVisible());

    // While typing, the list shows the reading.
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("350 °F to °C"));
    ASSERT_EQ(popUp->ListSuggestions->count(), 1);
    EXPECT_EQ(popUp->ListSuggestions->item(0)->text(),
              QStringLiteral("°Fahrenheit (Temperature)  →  °Celsius (Temperature)"));
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(form->ListBoxConvertCategory->currentRow(), TemperatureRow);
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("°Fahrenheit"));
    EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("°Celsius"));
    EXPECT_EQ(Entry(), QStringLiteral("350"));
    // 350 °F is (350 − 32) × 5/9 = 176.666667 °C.
    EXPECT_EQ(Result(), QStringLiteral("176.666667"));

    // A value the main window refuses is refused with its text.
    form->Quickconvert1->trigger();
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("-500 °F to °C"));
    boxes.expect();
    // The refused value reaches the main window's own check and its box.
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text, NotValidText(QStringLiteral("°Fahrenheit")));
    boxes.clear();

    // An unknown unit: the problem is shown in the pop-up, which stays open.
    form->Quickconvert1->trigger();
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("5 furlongz to m"));
    // An unknown unit keeps the pop-up open and sets its problem text instead of showing a box.
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_FALSE(popUp->LabelQueryProblem->text().isEmpty());

    // Esc closes it and changes nothing.
    QTest::keyClick(popUp->EditQuery, Qt::Key_Escape);
    EXPECT_FALSE(popUp->isVisible());
    // The -500 the refused line put in the entry stays; Esc undoes nothing.
    EXPECT_EQ(Entry(), QStringLiteral("-500"));
}

// What the desktop's search hands over opens quick convert with the line, read as typed;
// Enter then converts in the main window.
TEST_F(MainWindow, QuickConvertOpensWithTheTextTheSearchHandsOver) {
    // Not before the start-up splash has been.
    ASSERT_TRUE(form->TimerSplashShow->isActive());
    // While the start-up timer runs the hand-over makes no pop-up; once the timer is stopped it
    // comes within 5000 ms.
    form->QuickConvertWith(QStringLiteral("350 °F to °C"));
    EXPECT_EQ(form->FormQuickConvert, nullptr);
    form->TimerSplashShow->stop();
    QTRY_VERIFY_WITH_TIMEOUT(form->FormQuickConvert && form->FormQuickConvert->isVisible(), 5000);
    TFormQuickConvert* popUp = form->FormQuickConvert;
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->EditQuery->text(), QStringLiteral("350 °F to °C"));
    ASSERT_EQ(popUp->ListSuggestions->count(), 1);
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("176.666667"));

    // A second hand-over replaces the line.
    form->QuickConvertWith(QStringLiteral("1 MPa to psi"));
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->EditQuery->text(), QStringLiteral("1 MPa to psi"));
    QTest::keyClick(popUp->EditQuery, Qt::Key_Escape);
}

// A candidate chosen from the list takes the place of the name the message is about, never of
// another unit of the line; the value goes into the entry as it was read.
TEST_F(MainWindow, QuickConvertPutsTheChosenCandidateWhereTheProblemIs) {
    form->Quickconvert1->trigger();
    TFormQuickConvert* popUp = form->FormQuickConvert;
    ASSERT_NE(popUp, nullptr);
    const struct {
        const char* typed;
        const char* chosen; // Down, Enter
    } cases[] = {
        {"5 gal to l", "5 gallon USA to l"},
        {"5 l to  gal", "5 l to  gallon USA"},
        {"5 furlongz to m", "5 furlong to m"},
        {"1 Mpsi to Pa", "1 lbf/in² (psi) to Pa"},
    };
    for (const auto& c : cases) {
        popUp->EditQuery->clear();
        QTest::keyClicks(popUp->EditQuery, QString::fromUtf8(c.typed));
        // The parsed line lists the units the message is about; the suggestions must be those, one
        // row each.
        const ParsedQuery before = ParseQuery(c.typed);
        ASSERT_GE(popUp->ListSuggestions->count(), 1) << c.typed;
        // The list is the message's list, each unit once.
        ASSERT_EQ(static_cast<std::size_t>(popUp->ListSuggestions->count()),
                  before.problemUnits.size())
            << c.typed;
        // Down selects the first suggestion and Enter writes it in place of the problem name,
        // keeping the spacing and the rest of the line as typed.
        QTest::keyClick(popUp->EditQuery, Qt::Key_Down);
        QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
        EXPECT_EQ(popUp->EditQuery->text(), QString::fromUtf8(c.chosen)) << c.typed;
    }

    popUp->EditQuery->clear();
    // "1,000" is read with the fixture's ',' thousands separator as 1000, and 1000 m is 1 km.
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("1,000 m to km"));
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(Entry(), QStringLiteral("1000"));
    EXPECT_EQ(Result(), QStringLiteral("1.000000"));
}

// A line beyond the main window's lists (a prefixed unit, units to split into) or with a
// fraction chosen is converted in the pop-up; Enter adds its line to the log, and the main
// window's lists and entry stay as they were.
TEST_F(MainWindow, QuickConvertConvertsBeyondTheListsInItsOwnWindow) {
    form->EditFromValue->setText(QStringLiteral("7"));
    const QString entry = Entry();
    const int category = form->ListBoxConvertCategory->currentRow();
    form->Quickconvert1->trigger();
    TFormQuickConvert* popUp = form->FormQuickConvert;
    ASSERT_NE(popUp, nullptr);

    QTest::keyClicks(popUp->EditQuery, QStringLiteral("1 MPa to psi"));
    // The pop-up shows the result itself, and Enter adds that line to the log and closes.
    EXPECT_EQ(popUp->LabelQuickResult->text(), QStringLiteral("1 MPa = 145.037738 psi"));
    EXPECT_TRUE(popUp->ButtonAddToLog->isEnabled());
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(LogLines().back(), QStringLiteral("1 MPa = 145.037738 psi"));

    form->Quickconvert1->trigger();
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("160.02 cm to ft in"));
    // One unit into two: 160.02 cm is 63 in, so 5 ft and 3 in.
    EXPECT_EQ(popUp->LabelQuickResult->text(), QStringLiteral("160.02 cm = 5 ft 3.000000 in"));
    // Choosing the fraction entry whose data is 8 writes the remainder as a fraction, here the
    // whole 3.
    popUp->ComboBoxFraction->setCurrentIndex(popUp->ComboBoxFraction->findData(8));
    EXPECT_EQ(popUp->LabelQuickResult->text(), QStringLiteral("160.02 cm = 5 ft 3 in"));
    // Ctrl+Shift+C in the pop-up copies the shown line.
    QTest::keyClick(popUp->EditQuery, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("160.02 cm = 5 ft 3 in"));
    QTest::mouseClick(popUp->ButtonAddToLog, Qt::LeftButton);
    EXPECT_EQ(LogLines().back(), QStringLiteral("160.02 cm = 5 ft 3 in"));

    // Composed units convert here, written as typed; a line of units no category holds all
    // says so and leaves the program running.
    form->Quickconvert1->trigger();
    // The fraction is reset so the composed units below are shown with decimals.
    popUp->ComboBoxFraction->setCurrentIndex(0);
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("0.6 W/m·K to Btu/(h·ft·°F)"));
    EXPECT_EQ(popUp->LabelQuickResult->text(),
              QStringLiteral("0.6 W/m·K = 0.346674 Btu/(h·ft·°F)"));
    ASSERT_GE(popUp->ListSuggestions->count(), 1);
    EXPECT_EQ(popUp->ListSuggestions->item(0)->text(), QStringLiteral("W/(m·K)  →  Btu/(h·ft·°F)"));
    popUp->EditQuery->clear();
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("1 l to barrel mm³"));
    // No category holds litre, barrel and mm³ all, so no result is shown and Enter reports the
    // problem.
    EXPECT_TRUE(popUp->LabelQuickResult->text().isEmpty());
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_TRUE(popUp->LabelQueryProblem->text().contains(QStringLiteral("different categories")))
        << popUp->LabelQueryProblem->text().toStdString();
    QTest::keyClick(popUp->EditQuery, Qt::Key_Escape);

    // A fraction chosen: a conversion in the lists is converted here too.
    form->Quickconvert1->trigger();
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("7.5 in to in"));
    popUp->ComboBoxFraction->setCurrentIndex(popUp->ComboBoxFraction->findData(16));
    // 7.5 in to in is in the lists, but with a fraction chosen the pop-up converts it: 7 1/2.
    EXPECT_EQ(popUp->LabelQuickResult->text(), QStringLiteral("7.5 in = 7 1/2 in"));
    popUp->ComboBoxFraction->setCurrentIndex(0);
    // With no fraction this line is left to the main window: no result here and the add button
    // goes off.
    EXPECT_TRUE(popUp->LabelQuickResult->text().isEmpty());
    EXPECT_FALSE(popUp->ButtonAddToLog->isEnabled());
    QTest::keyClick(popUp->EditQuery, Qt::Key_Escape);

    // None of the pop-up's own conversions touched the entry or the category.
    EXPECT_EQ(Entry(), entry);
    EXPECT_EQ(form->ListBoxConvertCategory->currentRow(), category);
}

TEST_F(MainWindow, FindUnitSuggestsWhileTypingAndJumpsToTheUnit) {
    form->Findunit1->trigger();
    TFormQuickConvert* popUp = form->FormQuickConvert;
    ASSERT_NE(popUp, nullptr);
    // Part of a name suggests the units it matches, each with its category.
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("fahr"));
    ASSERT_GE(popUp->ListSuggestions->count(), 1);
    EXPECT_EQ(popUp->ListSuggestions->item(0)->text(), QStringLiteral("°Fahrenheit (Temperature)"));
    // Down chooses the suggestion, Enter takes it into the line, Enter again jumps.
    QTest::keyClick(popUp->EditQuery, Qt::Key_Down);
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_EQ(popUp->EditQuery->text(), QStringLiteral("°Fahrenheit"));
    QTest::keyClick(popUp->EditQuery, Qt::Key_Return);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(form->ListBoxConvertCategory->currentRow(), TemperatureRow);
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("°Fahrenheit"));
    // The jump sets the from-unit; the to-unit is another unit of the category, so a result is
    // shown.
    EXPECT_NE(form->LabelToUnit->text(), QStringLiteral("°Fahrenheit"));
    EXPECT_FALSE(Result().isEmpty());
}

TEST_F(MainWindow, ConvertWhileTypingFollowsTheEntryQuietlyAndIsKeptApartFromTheSettingsFile) {
    EXPECT_FALSE(form->Convertwhiletyping1->isChecked()) << "off by default";
    ChooseUnits(TemperatureRow, QStringLiteral("°Celsius"), QStringLiteral("°Fahrenheit"));
    form->EditFromValue->setText(QStringLiteral("5"));
    // With the option off, setting the text clears the result and nothing converts it.
    EXPECT_TRUE(Result().isEmpty());

    form->Convertwhiletyping1->trigger();
    ASSERT_TRUE(form->Convertwhiletyping1->isChecked());
    form->EditFromValue->clear();
    form->EditFromValue->setFocus();
    QTest::keyClicks(form->EditFromValue, QStringLiteral("-4"));
    // -4 °C is 24.8 °F.
    EXPECT_EQ(Result(), QStringLiteral("24.800000"));
    // Incomplete or refused values as they are typed: no result and no box.
    form->EditFromValue->setText(QStringLiteral("-"));
    EXPECT_TRUE(Result().isEmpty());
    form->EditFromValue->setText(QStringLiteral("-300"));
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());

    // Kept in a file of its own; the settings file keeps its nine lines.
    form->close();
    EXPECT_TRUE(QFile::exists(data.file(QStringLiteral("DravenholmOptions.ini"))));
    QFile settings(data.file(QStringLiteral("Dravenholm.ini")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Dravenholm.ini uses CRLF line ends, so nine of them mean nine lines.
    EXPECT_EQ(settings.readAll().count("\r\n"), 9);
    // A second window on the same data folder reads the option back checked.
    TFormDravenholm again;
    EXPECT_TRUE(again.Convertwhiletyping1->isChecked());
}

// --- Branding and the menu -----------------------------------------------------------------------

TEST_F(MainWindow, BrandingValuesArePutInPlaceAtCreation) {
    const QString supplier = QString::fromLatin1(SupplierWebAddress);
    EXPECT_EQ(form->SupplierLinkAddress, supplier);
    EXPECT_EQ(form->LabelProvidedByWebAddress->text(), supplier);
    EXPECT_EQ(form->ImageSupplier_MainForm->toolTip(), supplier);
    EXPECT_FALSE(form->LabelGiveAwayYourOwn->isVisible());
    EXPECT_EQ(form->GiveAwaySpacing->isVisible(), ShowGiveAway);
    EXPECT_EQ(form->GiveAwayYourOwnBrandedVersion1->isVisible(), ShowGiveAway);
    EXPECT_FALSE(form->GiveAwaySpacing->isEnabled());

    QStringList links;
    // The handler records each URL and returns true, reporting each open as done, so no box
    // appears.
    const platform::ScopedOpenHandler open([&](const QString& url) {
        links << url;
        return true;
    });
    QTest::mouseClick(form->ImageSupplier_MainForm, Qt::LeftButton);
    QTest::mouseClick(form->LabelProvidedByWebAddress, Qt::LeftButton);
    EXPECT_EQ(links, QStringList({QStringLiteral("https://") + supplier,
                                  QStringLiteral("https://") + supplier}));
}

TEST_F(MainWindow, FirstShowDrawsTheBannerCutToTheWindowAndTheSupplierLogo) {
    const TFormDravenholmBranding* branding = FormDravenholmBranding();
    // The branding form holds the full pictures; the main window shows copies of them.
    const QImage banner = branding->ImageDravenholmBanner->pixmap().toImage();
    ASSERT_EQ(platform::Picture::logicalSize(branding->ImageDravenholmBanner->pixmap()),
              QSize(578, 81));
    ASSERT_EQ(platform::Picture::logicalSize(branding->ImageSupplierBranding->pixmap()),
              QSize(350, 65));

    const QImage shown = form->ImageDravenholmBanner->pixmap().toImage();
    // The 578 pixel banner is cut to 574, the central widget's width, with its height unchanged.
    EXPECT_EQ(platform::Picture::logicalSize(form->ImageDravenholmBanner->pixmap()),
              QSize(574, 81));
    const qreal ratio = form->ImageDravenholmBanner->pixmap().devicePixelRatio();
    // The cut is made in device pixels, so the logical 574 × 81 is scaled by the pixmap's ratio.
    const QRect cut(0, 0, qRound(574 * ratio), qRound(81 * ratio));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              banner.copy(cut).convertToFormat(QImage::Format_ARGB32));

    // The supplier logo is shown whole at 350 × 65.
    EXPECT_EQ(form->ImageSupplier_MainForm->size(), QSize(350, 65));
    EXPECT_EQ(
        form->ImageSupplier_MainForm->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
        branding->ImageSupplierBranding->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));

    // Real pictures: neither is empty or of one colour.
    for (const QImage& image : {banner, branding->ImageSupplierBranding->pixmap().toImage()}) {
        QSet<QRgb> colours;
        // Every third pixel in each direction is sampled; more than 50 colours rule out a blank or
        // single-colour picture.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 50);
    }
}

TEST_F(MainWindow, ControlsAndMenuItemsCarryTheirNamesCaptionsAndHints) {
    struct Named {
        const char* name;
        QString text;
    };
    const Named buttons[] = {
        {"BitBtnMultiplyBy2", QStringLiteral("x2")},
        {"BitBtnMultiplyBy10", QStringLiteral("x10")},
        {"BitBtnReciprocal", QStringLiteral("1/x")},
        {"BitBtnDivideBy2", QStringLiteral("÷2")},
        {"BitBtnDivideBy10", QStringLiteral("÷10")},
        {"BitBtnCalulateResult", QStringLiteral("Convert")},
        {"BitBtnAddToResultsLog", QStringLiteral("Add to Results Log")},
    };
    for (const Named& b : buttons) {
        auto* button = form->findChild<QPushButton*>(QLatin1String(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.text);
    }
    // Hints are the widgets' tooltips.
    const Named hints[] = {
        {"BitBtnCalculateEntry", QStringLiteral("Calculate value for entry")},
        {"BitBtnCalulateResult", QStringLiteral("Calculate conversion result")},
        {"BitBtnOpenLogFile", QStringLiteral("Open Results Log file")},
        {"BitBtnSaveLogFile", QStringLiteral("Save Results Log file")},
        {"BitBtnEmailLog", QStringLiteral("Email Results Log")},
        {"BitBtnPrintLog", QStringLiteral("Print Results Log")},
        {"BitBtnNewLog", QStringLiteral("Clear Results Log")},
        {"BitBtnCopyLogToClipboard", QStringLiteral("Copy Results Log to clipboard")},
        {"BitBtnDeleteLogLine", QStringLiteral("Delete selected text")},
        {"BitBtnCalculatorStringToLog", QStringLiteral("Calculate entry for Results Log")},
        {"BitBtnAddNoteToLog", QStringLiteral("Edit Results Log")},
    };
    for (const Named& h : hints) {
        auto* widget = form->findChild<QWidget*>(QLatin1String(h.name));
        ASSERT_NE(widget, nullptr) << h.name;
        EXPECT_EQ(widget->toolTip(), h.text);
    }
    // Menu items are found by their object names.
    const Named items[] = {
        {"Openresultslogfile1", QStringLiteral("Open Results Log file")},
        {"Savelresultsogfile1", QStringLiteral("Save Results Log file")},
        {"Clearresultslog1", QStringLiteral("Clear Results log")},
        {"Deleteselecteditemsinresultslog1", QStringLiteral("Delete selected text in Results Log")},
        {"Usethousandsseparator1", QStringLiteral("Use thousands separator in results")},
        {"Englishspelling1", QStringLiteral("European spelling")},
        {"Contents1", QStringLiteral("Contents ...     ")},
        {"GiveAwayYourOwnBrandedVersion1",
         QStringLiteral("Add-Your-Logo-And-Give-Away-Dravenholm-For-Free!")},
    };
    for (const Named& i : items) {
        auto* action = form->findChild<QAction*>(QLatin1String(i.name));
        ASSERT_NE(action, nullptr) << i.name;
        // As shown: an access key's "&" is no letter of the text.
        EXPECT_EQ(QString(action->text()).remove(QLatin1Char('&')), i.text);
    }
    EXPECT_EQ(form->Contents1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dravenholm"));
    EXPECT_EQ(form->centralWidget()->size(), QSize(574, 572));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->LabelScientificFormat->y(), TFormDravenholm::DecimalsRowTop);
    // 17 entries, for 0 to 16 decimals.
    EXPECT_EQ(form->ComboBoxDecimalPlaces->count(), 17);
}

} // namespace

// "Why?" in Quick convert shows what stands behind the line, as the command line's --explain
// writes it, and follows the line as it changes; a line that names no unit says what to type.
TEST_F(MainWindow, QuickConvertSaysWhyOnAsking) {
    form->Quickconvert1->trigger();
    TFormQuickConvert* popUp = form->FormQuickConvert;
    ASSERT_NE(popUp, nullptr);
    // The answer stays hidden until asked for.
    EXPECT_FALSE(popUp->LabelWhy->isVisible());
    QTest::keyClicks(popUp->EditQuery, QStringLiteral("1 gallon UK to litre"));
    // The mnemonic reaches only the active window, so the pop-up is made active first.
    QApplication::setActiveWindow(popUp);
    QTest::keyClick(popUp->EditQuery, Qt::Key_W, Qt::AltModifier); // the button's mnemonic
    ASSERT_TRUE(QTest::qWaitFor([popUp] { return popUp->LabelWhy->isVisible(); }, 2000));
    const QStringList lines = popUp->LabelWhy->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("factor: 1 gallon UK = 4.54609 litre"));
    EXPECT_TRUE(lines.contains(QStringLiteral("from-source: Weights and Measures Act 1985")));
    // With the answer shown the pop-up must be at least as tall as its size hint.
    EXPECT_GE(popUp->height(), popUp->sizeHint().height()) << "the answer has its room";

    // The answer follows the line: a single unit gives its definition, and text naming no unit
    // gives a prompt.
    popUp->EditQuery->setText(QStringLiteral("kcal"));
    EXPECT_TRUE(popUp->LabelWhy->text().contains(
        QStringLiteral("unit-definition: 1000 IT calories (4.1868 J each) = 4186.8 Joule")));
    popUp->EditQuery->setText(QStringLiteral("xyzzy"));
    EXPECT_TRUE(popUp->LabelWhy->text().startsWith(QStringLiteral("Type a conversion")));
    EXPECT_TRUE(popUp->isVisible()) << "asking loses nothing";
    EXPECT_EQ(popUp->EditQuery->text(), QStringLiteral("xyzzy"));

    // A second press hides the answer again.
    popUp->ButtonWhy->click();
    EXPECT_FALSE(popUp->LabelWhy->isVisible());
}

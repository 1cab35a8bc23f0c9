// The conversion part at work: the category and unit lists, and the conversion step with the
// entry field and its buttons.
#include "ConversionPanel.h"

#include "MainMenuActions.h"

#include "CalculatorPopUp.h"
#include "CheckedArithmetic.h"
#include "CurrentSpelling.h"
#include "EntryChecks.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "Glyphs.h"
#include "MessageBoxes.h"
#include "NumericEntryQt.h"
#include "Utf16Text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dravenholm {

using platform::FromUtf8;

namespace {

// Holds the name of the widget property in which SetListItemHeight keeps a list's row height;
// ListItemHeight reads it back.
const char* const ItemHeightProperty = "dravenholmItemHeight";

// Each category's value for the entry field when it is chosen.
double CategoryDefaultValue(int category) {
    // Temperature starts at 100 and Time at 60; every other category starts at 1. FillUnitLists
    // writes the value with three decimals.
    switch (static_cast<Category>(category)) {
    case Category::Temperature:
        return 100;
    case Category::Time:
        return 60;
    default:
        return 1;
    }
}

// The unit a list row stands for, carried as the row's data; NoUnit for no row.
UnitIndex UnitOfItem(const QListWidgetItem* item) {
    if (item == nullptr)
        return NoUnit;
    bool valid = false;
    const uint unit = item->data(Qt::UserRole).toUInt(&valid);
    // A row whose data is missing, is not an unsigned number, or is NoUnit or above reads as
    // NoUnit, so only indexes below NoUnit reach the model.
    return valid && unit < NoUnit ? static_cast<UnitIndex>(unit) : NoUnit;
}

QString EntryText(double value, int decimals) {
    // The text is always fixed format. The entry field never gets the scientific or
    // thousands-separated forms that ChosenResultFormat may pick for results.
    return QString::fromStdString(FormatResult(value, decimals, ResultFormat::Fixed));
}

} // namespace
ConversionPanel::ConversionPanel(const MainMenuActions& menu, QWidget* window)
    : menu_(menu), window_(window) {}

ConversionPanel::~ConversionPanel() = default;

// --- Lists ------------------------------------------------------------------------------------

void ConversionPanel::SelectRow(QListWidget* list, int row) {
    // The signals are blocked so that setting the row by program does not fire the list's
    // handlers; callers update the labels and convert on their own.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

int ConversionPanel::ListFontPoints(const QListWidget* list) {
    return platform::PointsOf(list->font());
}

void ConversionPanel::SetListItemHeight(QListWidget* list, int height) {
    list->setProperty(ItemHeightProperty, height);
    // Laying the items out again and repainting the viewport make a new height show at once.
    list->doItemsLayout();
    list->viewport()->update();
}

int ConversionPanel::ListItemHeight(const QListWidget* list) {
    const QVariant height = list->property(ItemHeightProperty);
    // Without a stored height, a row is the font's line height plus 4 pixels, for example 16 + 4 =
    // 20.
    return height.isValid() ? height.toInt() : list->fontMetrics().height() + 4;
}

void ConversionPanel::ListBoxConvertCategoryDrawItem(QPainter* canvas, int index, const QRect& rect,
                                                     QStyle::State state) {
    const QPalette& palette = ListBoxConvertCategory->palette();
    const bool selected = state & QStyle::State_Selected;
    canvas->save();
    canvas->fillRect(rect, selected ? palette.highlight() : palette.base());
    // Icons are drawn only for indexes that ImageList1 covers, and names only for indexes below
    // CategoryCount. Any other row is only filled with its ground colour.
    if (index >= 0 && index < ImageList1.size()) {
        const QRectF icon(rect.left() + 4, rect.top() + 2, 16, 16);
        // The icons are drawn for a light ground; a dark scheme gives them a light tile.
        if (platform::IsDarkGround(palette, QPalette::Base)) {
            canvas->setRenderHint(QPainter::Antialiasing);
            canvas->setPen(Qt::NoPen);
            canvas->setBrush(QColor(0xf4, 0xf6, 0xf8));
            canvas->drawRoundedRect(icon.adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);
        }
        DrawCategoryIcon(*canvas, index, icon);
    }
    canvas->setFont(ListBoxConvertCategory->font());
    canvas->setPen(selected ? palette.color(QPalette::HighlightedText)
                            : palette.color(QPalette::Text));
    // The text starts 37 pixels in, past the 16-pixel icon placed 4 pixels from the edge, and 3
    // pixels down.
    if (index >= 0 && index < CategoryCount)
        canvas->drawText(
            QRect(rect.left() + 37, rect.top() + 3, rect.width() - 39, rect.height() - 3),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            FromUtf8(CategoryNames[static_cast<std::size_t>(index)]));
    // Restoring undoes the pen, brush, font and antialiasing set here, so the next row draws from
    // the painter's earlier state.
    canvas->restore();
}

void ConversionPanel::ListBoxConvertCategoryClick() {
    // The viewport is repainted first, so the selected rows redraw even when the row is out of
    // range and nothing else happens.
    ListBoxConvertCategory->viewport()->update();
    const int row = ListBoxConvertCategory->currentRow();
    if (row < 0 || row >= CategoryCount)
        return;
    ShowCategory(row);
    // ShowCategory has just put the category's default value in the entry, so the result is filled
    // in for it straight away.
    CalculateResult();
}

void ConversionPanel::ShowCategory(int category) {
    // The category must already be checked: the range table is indexed before the model sees the
    // value.
    const CategoryRange& range = CategoryRanges[static_cast<std::size_t>(category)];
    model_.SetCategory(category);
    FillUnitLists(range.first, range.count, CategoryDefaultValue(category));
}

void ConversionPanel::FillUnitLists(int first, int count, double value) {
    {
        // Signals are blocked only while the lists are rebuilt; the selections and labels below
        // are set by hand instead.
        const QSignalBlocker fromBlocker(ListBoxConvertFromUnit);
        const QSignalBlocker toBlocker(ListBoxConvertToUnit);
        ListBoxConvertFromUnit->clear();
        ListBoxConvertToUnit->clear();
        const Spelling spelling = CurrentSpelling();
        // Both lists get the same rows in unit order, and each row carries its unit index. A row
        // number is therefore the unit's offset from range.first, which RowOfUnit relies on.
        for (int unit = first; unit < first + count; ++unit) {
            const QString name = FromUtf8(UnitName(static_cast<UnitIndex>(unit), spelling));
            for (QListWidget* list : {ListBoxConvertFromUnit, ListBoxConvertToUnit}) {
                auto* item = new QListWidgetItem(name, list);
                item->setData(Qt::UserRole, unit);
            }
        }
    }
    SelectRow(ListBoxConvertFromUnit, 0);
    // Rows 0 and 1 match the pair that ConversionModel::SetCategory chose; the two label updates
    // then read the units back from the selected items.
    SelectRow(ListBoxConvertToUnit, 1);
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    SetEntryText(EntryText(value, 3));
}

void ConversionPanel::UpdateFromUnitLabel() {
    model_.SetFrom(UnitOfItem(ListBoxConvertFromUnit->currentItem()));
    LabelFromUnit->setText(FromUnitName());
}

void ConversionPanel::UpdateToUnitLabel() {
    model_.SetTo(UnitOfItem(ListBoxConvertToUnit->currentItem()));
    LabelToUnit->setText(ToUnitName());
}

void ConversionPanel::SelectUnits(UnitIndex from, UnitIndex to) {
    model_.SetFrom(from);
    model_.SetTo(to);
    // The model and the lists both follow the given units. A unit outside the category gets row
    // -1, which leaves that list with no current row.
    SelectRow(ListBoxConvertFromUnit, RowOfUnit(from));
    SelectRow(ListBoxConvertToUnit, RowOfUnit(to));
    LabelFromUnit->setText(FromUnitName());
    LabelToUnit->setText(ToUnitName());
}

int ConversionPanel::RowOfUnit(UnitIndex unit) const {
    const int category = model_.category();
    if (category < 0 || category >= CategoryCount || CategoryOfUnit(unit) != category)
        return -1;
    // For example, in a category whose range starts at unit 40, unit 43 is row 3.
    return unit - CategoryRanges[static_cast<std::size_t>(category)].first;
}

void ConversionPanel::SetEntryText(const QString& text) {
    // The caller converts next: convert-while-typing has nothing to do.
    const QScopedValueRollback<bool> setting(settingEntry_, true);
    EditFromValue->setText(text);
}

QString ConversionPanel::FromUnitName() const {
    return FromUtf8(model_.fromName(CurrentSpelling()));
}

QString ConversionPanel::ToUnitName() const {
    return FromUtf8(model_.toName(CurrentSpelling()));
}

void ConversionPanel::ListBoxConvertFromUnitClick() {
    UpdateFromUnitLabel();
    // For circle-fraction units the entry is offered a value of exactly 1; a yes replaces the
    // entry before the conversion below.
    if (IsCircleFraction(model_.from())) {
        bool valid = false;
        // A text that is not a number reads as -1, so it is asked about too.
        const double value = ReadNumericEntry(EditFromValue, valid, true, false);
        if (value != 1 &&
            platform::AskConfirmation(QStringLiteral("Do you wish to use a value equal to a ") +
                                      FromUnitName() + QStringLiteral("?")))
            SetEntryText(EntryText(1, 3));
    }
    CalculateResult();
}

void ConversionPanel::ListBoxConvertToUnitClick() {
    UpdateToUnitLabel();
    CalculateResult();
}

// --- Conversion -------------------------------------------------------------------------------

ResultFormat ConversionPanel::ChosenResultFormat() const {
    // Scientific wins over the thousands separator when both menu items are checked.
    if (menu_.Scientificformat1->isChecked())
        return ResultFormat::Scientific;
    if (menu_.Usethousandsseparator1->isChecked())
        return ResultFormat::Number;
    return ResultFormat::Fixed;
}

bool ConversionPanel::IsDegreeUnitName(const QString& name) {
    // A name that starts with the degree sign, U+00B0, changes which keys and pasted text the
    // entry field accepts.
    return !name.isEmpty() && name.at(0) == QChar(0x00B0);
}

EntryConversion ConversionPanel::ConvertWithCurrentPair(double value) const {
    // The combo box's row index is used as the number of decimals, so row 0 means none.
    return model_.ConvertValue(value, ComboBoxDecimalPlaces->currentIndex(), ChosenResultFormat());
}

void ConversionPanel::CalculateResult() {
    bool valid = false;
    // Negative values read here; the pair decides whether it takes them.
    const double value = ReadNumericEntry(EditFromValue, valid, true, true);
    // An unreadable entry is passed on as no value. That clears the result and leads to the
    // refusal message.
    ConvertAndShow(valid ? std::optional<double>(value) : std::nullopt);
}

void ConversionPanel::ConvertAndShow(std::optional<double> value) {
    // The result is cleared before anything is shown, so a refusal never leaves an earlier number
    // in the field.
    model_.ClearResult();
    EditToValue->clear();
    if (value) {
        model_.Convert(*value, ComboBoxDecimalPlaces->currentIndex(), ChosenResultFormat());
        // A refusal that has a text, such as an input range, is written to the field here too,
        // even though it does not count as converted.
        EditToValue->setText(FromUtf8(model_.resultText()));
    }

    if (model_.converted()) {
        BitBtnAddToResultsLog->setEnabled(true);
        return;
    }

    // Anything that did not convert disables adding to the log, puts the focus back in the entry
    // and explains the refusal for the from unit.
    BitBtnAddToResultsLog->setEnabled(false);
    EditFromValue->setFocus();
    platform::ShowInformation(
        QString::fromStdString(EntryRefusalText(model_.fromName(CurrentSpelling()))));
}

void ConversionPanel::ListPressed(QObject* viewport) {
    // Only a press on the viewport of one of the three lists resets rowChangedByPress_.
    if (viewport == ListBoxConvertCategory->viewport() ||
        viewport == ListBoxConvertFromUnit->viewport() ||
        viewport == ListBoxConvertToUnit->viewport())
        rowChangedByPress_ = false;
}

void ConversionPanel::EditFromValueChange() {
    // What the result field showed belonged to the text before.
    model_.SetEntry(EditFromValue->text().toStdString());
    // The model has already dropped its result, so the field is cleared to match it.
    EditToValue->clear();
}

void ConversionPanel::EditFromValueEnter() {
    EditFromValue->selectAll();
}

void ConversionPanel::EditFromValueExit() {}

void ConversionPanel::EditFromValueKeyPress(QChar& key) {
    // Key filtering and pasting pass the same degree flag and the same limits, so typed and pasted
    // text follow one rule.
    FilterNumericKey(EditFromValue, key, IsDegreeUnitName(FromUnitName()), 12, 10);
}

void ConversionPanel::BitBtnCalulateResultClick() {
    CalculateResult();
}

void ConversionPanel::ComboBoxDecimalPlacesClick() {
    CalculateResult();
}

void ConversionPanel::BitBtnMultiplyBy2Click(QObject* sender) {
    bool valid = false;
    const double value = ReadNumericEntry(EditFromValue, valid, true, false);
    // An unreadable entry leaves every arithmetic button without effect.
    if (!valid)
        return;

    enum class Operation { Multiply, Divide, Reciprocal };
    struct ButtonOperation {
        QPushButton* button;
        Operation operation;
        double operand;
    };
    const ButtonOperation operations[] = {
        {BitBtnMultiplyBy2, Operation::Multiply, 2},   {BitBtnMultiplyBy3, Operation::Multiply, 3},
        {BitBtnMultiplyBy4, Operation::Multiply, 4},   {BitBtnMultiplyBy5, Operation::Multiply, 5},
        {BitBtnMultiplyBy10, Operation::Multiply, 10}, {BitBtnReciprocal, Operation::Reciprocal, 1},
        {BitBtnDivideBy2, Operation::Divide, 2},       {BitBtnDivideBy3, Operation::Divide, 3},
        {BitBtnDivideBy4, Operation::Divide, 4},       {BitBtnDivideBy5, Operation::Divide, 5},
        {BitBtnDivideBy10, Operation::Divide, 10},
    };
    // One handler serves all eleven buttons. The sender picks its row from the table, and a sender
    // that is not in the table does nothing.
    for (const ButtonOperation& entry : operations) {
        if (sender != entry.button)
            continue;
        double result = value;
        switch (entry.operation) {
        case Operation::Multiply:
            result = CheckedMultiply(value, entry.operand);
            break;
        case Operation::Divide:
            result = CheckedDivide(value, entry.operand);
            break;
        case Operation::Reciprocal:
            // The reciprocal divides 1 by the entry, so 4 gives 0.25; the operand stored for it is
            // not used.
            result = CheckedDivide(1, value);
            break;
        }
        // The result goes back into the entry with six decimals, one place more than the decimals
        // combo box offers, and is then converted.
        SetEntryText(EntryText(result, 6));
        CalculateResult();
        return;
    }
}

void ConversionPanel::BitBtnCalculateEntryClick() {
    const QRect frame = window_->frameGeometry();
    // The calculator opens at a fixed offset from the window's frame, 210 pixels right and 410
    // down.
    const std::optional<double> result = openCalculator(frame.left() + 210, frame.top() + 410);
    // Cancelling the calculator leaves the entry and the result as they are.
    if (!result)
        return;
    SetEntryText(CalculatorResultText(*result));
    CalculateResult();
}

// The result field shows the start of its text, where the leading digits are, and holds the
// whole text in its tooltip for a result wider than the field.
void ConversionPanel::EditToValueChange() {
    // Clearing or filling the field also refreshes the explanation, so the explanation always
    // follows the field's current text.
    EditToValue->setCursorPosition(0);
    UpdateExplanation();
}

bool ConversionPanel::EditFromValuePaste(const QString& text) {
    return PasteNumericText(EditFromValue, text, IsDegreeUnitName(FromUnitName()), 12, 10);
}

QMenu* ConversionPanel::EditFromValueContextMenu() {
    return NumericContextMenu(EditFromValue, [this](const QString& text) {
        platform::RunReported([&] { EditFromValuePaste(text); });
    });
}

} // namespace dravenholm

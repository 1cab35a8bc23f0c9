// The main window at work: its window events, the category and unit lists, and the conversion
// step with the entry field and its buttons. Its construction is in Dravenholm_MainFormBuild.cpp.
#include "Dravenholm_MainForm.h"

#include "CalculatorPopUp.h"
#include "CheckedArithmetic.h"
#include "ClickFilter.h"
#include "CurrentSpelling.h"
#include "Dravenholm_Branding_001.h"
#include "EntryChecks.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "Glyphs.h"
#include "LinkAddresses.h"
#include "MessageBoxes.h"
#include "NumericEntryQt.h"
#include "Picture.h"
#include "RightEdit.h"
#include "Utf16Text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace dravenholm {

using platform::FromUtf8;

namespace {

const char* const ItemHeightProperty = "dravenholmItemHeight";

// Each category's value for the entry field when it is chosen.
double CategoryDefaultValue(int category) {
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
    return valid && unit < NoUnit ? static_cast<UnitIndex>(unit) : NoUnit;
}

QString EntryText(double value, int decimals) {
    return QString::fromStdString(FormatResult(value, decimals, ResultFormat::Fixed));
}

} // namespace

// --- Window events ----------------------------------------------------------------------------

bool TFormDravenholm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The entry takes no typed character for these keys (it has no undo of its own): they
        // reach the results log's Undo and Redo.
        if (watched != EditFromValue)
            break;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        const QList<QKeySequence> logKeys = Undo1->shortcuts() + Redo1->shortcuts();
        if (logKeys.contains(pressed)) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        if (!watched->isWidgetType())
            break;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // Key preview: once per key press, when it reaches the control that has the focus.
        if (widget->window() != this || (widget != focus && !(focus == nullptr && widget == this)))
            break;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        platform::RunReported([&] { FormKeyDown(keyEvent->key(), keyEvent->modifiers()); });
        if (widget == EditFromValue && keyEvent->matches(QKeySequence::Paste)) {
            platform::RunReported(
                [&] { EditFromValuePaste(QGuiApplication::clipboard()->text()); });
            return true;
        }
        if (widget == EditFromValue && !keyEvent->matches(QKeySequence::Copy) &&
            !keyEvent->matches(QKeySequence::SelectAll)) {
            QChar key = TypedCharacter(keyEvent);
            if (key.isNull())
                break;
            const QChar typed = key;
            bool swallow = false;
            platform::RunReported([&] {
                EditFromValueKeyPress(key);
                if (key.isNull()) {
                    swallow = true;
                } else if (key != typed) {
                    EditFromValue->insert(QString(key));
                    swallow = true;
                }
            });
            if (swallow)
                return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (watched == EditFromValue) {
            platform::RunReported([&] { EditFromValueEnter(); });
            // A mouse press that gave the focus places the caret after this; select again
            // once it has been handled.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, EditFromValue, [this] { EditFromValueEnter(); });
        }
        break;
    case QEvent::ContextMenu:
        if (watched == EditFromValue) {
            const std::unique_ptr<QMenu> menu(EditFromValueContextMenu());
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::Drop:
        if (watched == EditFromValue) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasText()) {
                EditFromValue->setCursorPosition(
                    EditFromValue->cursorPositionAt(drop->position().toPoint()));
                platform::RunReported([&] { EditFromValuePaste(drop->mimeData()->text()); });
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        break;
    case QEvent::FocusOut:
        if (watched == EditFromValue)
            platform::RunReported([&] { EditFromValueExit(); });
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A new press on a list: whether it changes the row is decided afresh.
        if (watched == ListBoxConvertCategory->viewport() ||
            watched == ListBoxConvertFromUnit->viewport() ||
            watched == ListBoxConvertToUnit->viewport())
            rowChangedByPress_ = false;
        if (watched == LabelProvidedByWebAddress) {
            platform::RunReported([&] { LabelProvidedByWebAddressMouseDown(); });
            return true;
        }
        if (watched == client_) {
            QWidget* child = client_->childAt(mouse->position().toPoint());
            if (child == nullptr || child == Bevel1)
                platform::RunReported([&] {
                    FormMouseDown(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
                });
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // A middle click pastes the selection where the desktop has one.
        if (watched == EditFromValue &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            platform::RunReported([&] {
                EditFromValue->setCursorPosition(EditFromValue->cursorPositionAt(
                    static_cast<QMouseEvent*>(event)->position().toPoint()));
                EditFromValuePaste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            });
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormDravenholm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // A box about the saved entry comes up over the window, once that is on the screen.
    const platform::BoxesAfterShow boxesAfterShow(this);
    platform::RunReported([this] { FormShow(); });
}

void TFormDravenholm::closeEvent(QCloseEvent* event) {
    platform::RunReported([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

// --- Creation ---------------------------------------------------------------------------------

void TFormDravenholm::FormCreate() {
    SupplierLinkAddress = QString::fromLatin1(SupplierWebAddress);
    LabelGiveAwayYourOwn->hide();
    GiveAwayYourOwnBrandedVersion1->setVisible(ShowGiveAway);
    GiveAwaySpacing->setVisible(ShowGiveAway);
    LabelProvidedByWebAddress->setText(QString::fromLatin1(SupplierWebAddress));
    LabelScientificFormat->move(LabelScientificFormat->x(), DecimalsRowTop);
    ImageSupplier_MainForm->setToolTip(SupplierLinkAddress);

    ListBoxConvertCategory->clear();
    for (std::string_view name : CategoryNames)
        ListBoxConvertCategory->addItem(FromUtf8(name));

    BitBtnDivideBy2->setText(QStringLiteral("÷2"));
    BitBtnDivideBy3->setText(QStringLiteral("÷3"));
    BitBtnDivideBy4->setText(QStringLiteral("÷4"));
    BitBtnDivideBy5->setText(QStringLiteral("÷5"));
    BitBtnDivideBy10->setText(QStringLiteral("÷10"));

    SetListItemHeight(ListBoxConvertCategory, ListFontPoints(ListBoxConvertCategory) + 12);
    ComboBoxDecimalPlaces->setCurrentIndex(6);

    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(255, 255, 168));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

void TFormDravenholm::DrawBrandingPictures() {
    const TFormDravenholmBranding* branding = FormDravenholmBranding();

    // The banner: a picture of the image's own size (the width of the client area), onto
    // which the wider branding banner is drawn and so cut at the right edge.
    const QPixmap& banner = branding->ImageDravenholmBanner->pixmap();
    const qreal ratio = banner.isNull() ? qApp->devicePixelRatio() : banner.devicePixelRatio();
    QPixmap bannerPicture(ImageDravenholmBanner->size() * ratio);
    bannerPicture.setDevicePixelRatio(ratio);
    bannerPicture.fill(Qt::transparent);
    {
        QPainter painter(&bannerPicture);
        painter.drawPixmap(0, 0, banner);
    }
    ImageDravenholmBanner->setPixmap(bannerPicture);

    // The supplier logo over the placeholder picture, which keeps its size.
    QPixmap logo = ImageSupplier_MainForm->pixmap();
    if (logo.isNull()) {
        logo = QPixmap(SupplierLogoSize * ratio);
        logo.setDevicePixelRatio(ratio);
        logo.fill(Qt::transparent);
    }
    {
        QPainter painter(&logo);
        painter.drawPixmap(0, 0, branding->ImageSupplierBranding->pixmap());
    }
    ImageSupplier_MainForm->setPixmap(logo);
    ImageSupplier_MainForm->setAutoSize(true);
}

// --- Lists ------------------------------------------------------------------------------------

void TFormDravenholm::SelectRow(QListWidget* list, int row) {
    const QSignalBlocker blocker(list);
    list->setCurrentRow(row);
}

int TFormDravenholm::ListFontPoints(const QListWidget* list) {
    return platform::PointsOf(list->font());
}

void TFormDravenholm::SetListItemHeight(QListWidget* list, int height) {
    list->setProperty(ItemHeightProperty, height);
    list->doItemsLayout();
    list->viewport()->update();
}

int TFormDravenholm::ListItemHeight(const QListWidget* list) {
    const QVariant height = list->property(ItemHeightProperty);
    return height.isValid() ? height.toInt() : list->fontMetrics().height() + 4;
}

void TFormDravenholm::ListBoxConvertCategoryDrawItem(QPainter* canvas, int index, const QRect& rect,
                                                     QStyle::State state) {
    const QPalette& palette = ListBoxConvertCategory->palette();
    const bool selected = state & QStyle::State_Selected;
    canvas->save();
    canvas->fillRect(rect, selected ? palette.highlight() : palette.base());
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
    if (index >= 0 && index < CategoryCount)
        canvas->drawText(
            QRect(rect.left() + 37, rect.top() + 3, rect.width() - 39, rect.height() - 3),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            FromUtf8(CategoryNames[static_cast<std::size_t>(index)]));
    canvas->restore();
}

void TFormDravenholm::ListBoxConvertCategoryClick() {
    ListBoxConvertCategory->viewport()->update();
    const int row = ListBoxConvertCategory->currentRow();
    if (row < 0 || row >= CategoryCount)
        return;
    const CategoryRange& range = CategoryRanges[static_cast<std::size_t>(row)];
    model_.SetCategory(row);
    FillUnitLists(range.first, range.count, CategoryDefaultValue(row));
}

void TFormDravenholm::FillUnitLists(int first, int count, double value) {
    {
        const QSignalBlocker fromBlocker(ListBoxConvertFromUnit);
        const QSignalBlocker toBlocker(ListBoxConvertToUnit);
        ListBoxConvertFromUnit->clear();
        ListBoxConvertToUnit->clear();
        const Spelling spelling = CurrentSpelling();
        for (int unit = first; unit < first + count; ++unit) {
            const QString name = FromUtf8(UnitName(static_cast<UnitIndex>(unit), spelling));
            for (QListWidget* list : {ListBoxConvertFromUnit, ListBoxConvertToUnit}) {
                auto* item = new QListWidgetItem(name, list);
                item->setData(Qt::UserRole, unit);
            }
        }
    }
    SelectRow(ListBoxConvertFromUnit, 0);
    SelectRow(ListBoxConvertToUnit, 1);
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    SetEntryText(EntryText(value, 3));
    CalculateResult();
}

void TFormDravenholm::UpdateFromUnitLabel() {
    model_.SetFrom(UnitOfItem(ListBoxConvertFromUnit->currentItem()));
    LabelFromUnit->setText(FromUnitName());
}

void TFormDravenholm::UpdateToUnitLabel() {
    model_.SetTo(UnitOfItem(ListBoxConvertToUnit->currentItem()));
    LabelToUnit->setText(ToUnitName());
}

void TFormDravenholm::SelectUnits(UnitIndex from, UnitIndex to) {
    model_.SetFrom(from);
    model_.SetTo(to);
    SelectRow(ListBoxConvertFromUnit, RowOfUnit(from));
    SelectRow(ListBoxConvertToUnit, RowOfUnit(to));
    LabelFromUnit->setText(FromUnitName());
    LabelToUnit->setText(ToUnitName());
}

int TFormDravenholm::RowOfUnit(UnitIndex unit) const {
    const int category = model_.category();
    if (category < 0 || category >= CategoryCount || CategoryOfUnit(unit) != category)
        return -1;
    return unit - CategoryRanges[static_cast<std::size_t>(category)].first;
}

void TFormDravenholm::SetEntryText(const QString& text) {
    // The caller converts next: convert-while-typing has nothing to do.
    const QScopedValueRollback<bool> setting(settingEntry_, true);
    EditFromValue->setText(text);
}

QString TFormDravenholm::FromUnitName() const {
    return FromUtf8(model_.fromName(CurrentSpelling()));
}

QString TFormDravenholm::ToUnitName() const {
    return FromUtf8(model_.toName(CurrentSpelling()));
}

void TFormDravenholm::ListBoxConvertFromUnitClick() {
    UpdateFromUnitLabel();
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

void TFormDravenholm::ListBoxConvertToUnitClick() {
    UpdateToUnitLabel();
    CalculateResult();
}

// --- Conversion -------------------------------------------------------------------------------

ResultFormat TFormDravenholm::ChosenResultFormat() const {
    if (Scientificformat1->isChecked())
        return ResultFormat::Scientific;
    if (Usethousandsseparator1->isChecked())
        return ResultFormat::Number;
    return ResultFormat::Fixed;
}

bool TFormDravenholm::AboveAbsoluteZero(UnitIndex unit, double value) {
    return dravenholm::AboveAbsoluteZero(unit, value);
}

bool TFormDravenholm::IsDegreeUnitName(const QString& name) {
    return !name.isEmpty() && name.at(0) == QChar(0x00B0);
}

TFormDravenholm::PairConversion TFormDravenholm::ConvertWithCurrentPair(double value) const {
    PairConversion conversion;
    const EntryConversion converted =
        model_.ConvertValue(value, ComboBoxDecimalPlaces->currentIndex(), ChosenResultFormat());
    conversion.valid = converted.converted();
    conversion.check = converted.check;
    conversion.result = FromUtf8(converted.result);
    return conversion;
}

void TFormDravenholm::CalculateResult() {
    bool valid = false;
    // Negative values read here; the pair decides whether it takes them.
    const double value = ReadNumericEntry(EditFromValue, valid, true, true);
    ConvertValue(valid ? std::optional<double>(value) : std::nullopt);
}

void TFormDravenholm::ConvertValue(std::optional<double> value) {
    model_.ClearResult();
    EditToValue->clear();
    if (value) {
        model_.Convert(*value, ComboBoxDecimalPlaces->currentIndex(), ChosenResultFormat());
        EditToValue->setText(FromUtf8(model_.resultText()));
    }

    if (model_.converted()) {
        BitBtnAddToResultsLog->setEnabled(true);
        return;
    }

    BitBtnAddToResultsLog->setEnabled(false);
    EditFromValue->setFocus();
    platform::ShowInformation(
        QString::fromStdString(EntryRefusalText(model_.fromName(CurrentSpelling()))));
}

void TFormDravenholm::EditFromValueChange() {
    // What the result field showed belonged to the text before.
    model_.SetEntry(EditFromValue->text().toStdString());
    EditToValue->clear();
}

void TFormDravenholm::EditFromValueEnter() {
    EditFromValue->selectAll();
}

void TFormDravenholm::EditFromValueExit() {}

void TFormDravenholm::EditFromValueKeyPress(QChar& key) {
    FilterNumericKey(EditFromValue, key, IsDegreeUnitName(FromUnitName()), 12, 10);
}

void TFormDravenholm::BitBtnCalulateResultClick() {
    CalculateResult();
}

void TFormDravenholm::ComboBoxDecimalPlacesClick() {
    CalculateResult();
}

void TFormDravenholm::BitBtnMultiplyBy2Click(QObject* sender) {
    bool valid = false;
    const double value = ReadNumericEntry(EditFromValue, valid, true, false);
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
            result = CheckedDivide(1, value);
            break;
        }
        SetEntryText(EntryText(result, 6));
        CalculateResult();
        return;
    }
}

void TFormDravenholm::BitBtnCalculateEntryClick() {
    const QRect frame = frameGeometry();
    const std::optional<double> result = openCalculator(frame.left() + 210, frame.top() + 410);
    if (!result)
        return;
    SetEntryText(CalculatorResultText(*result));
    CalculateResult();
}

// The result field shows the start of its text, where the leading digits are, and holds the
// whole text in its tooltip for a result wider than the field.
void TFormDravenholm::EditToValueChange() {
    EditToValue->setCursorPosition(0);
    UpdateExplanation();
}

bool TFormDravenholm::EditFromValuePaste(const QString& text) {
    return PasteNumericText(EditFromValue, text, IsDegreeUnitName(FromUnitName()), 12, 10);
}

QMenu* TFormDravenholm::EditFromValueContextMenu() {
    return NumericContextMenu(EditFromValue, [this](const QString& text) {
        platform::RunReported([&] { EditFromValuePaste(text); });
    });
}

} // namespace dravenholm

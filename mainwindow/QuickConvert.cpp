/*
 * Builds the quick-convert pop-up, reparses its line on every edit and decides through
 * ConvertsHere whether a query is converted inside the pop-up or handed on Enter to the apply_
 * callback from the main window. EditQueryChange is the hub: it keeps the UTF-8 text and its parse
 * in parsedText_ and parsed_, refreshes result_ through ShowResultHere and fills the suggestion
 * list, whose items carry unit indices that ListSuggestionsChoose splices back into the line.
 * Because the list and the buttons never take focus, the event filter on the line routes Enter,
 * the arrow keys and Ctrl+Shift+C. Results shown here need SetResultHandlers: without options_
 * nothing is converted here, and without addLine_ Add to Results Log stays disabled.
 */
#include "QuickConvert.h"

#include "Clipboard.h"
#include "ConversionTableDialog.h"
#include "CurrentSpelling.h"
#include "ErrorReport.h"
#include "Explain.h"
#include "Fonts.h"
#include "UnitAliases.h"
#include "Utf16Text.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dravenholm {

using platform::FromUtf8;

namespace {

// The item data role that carries a suggestion's unit index as an int; ListSuggestionsChoose reads
// it back to find the unit's name.
constexpr int SuggestionUnitRole = Qt::UserRole;

// One list line: the unit's name with its category, in the spelling chosen in the main window.
QString UnitLine(UnitIndex unit) {
    return FromUtf8(UnitWithCategory(unit, CurrentSpelling()));
}

} // namespace

// apply_ is only called from EditQueryEnter, after the pop-up has hidden itself.
TFormQuickConvert::TFormQuickConvert(QueryHandler apply, QWidget* owner)
    : QDialog(owner), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("FormQuickConvert"));
    setWindowTitle(QStringLiteral("Quick convert"));
    // CustomizeWindowHint with only the title and close hints leaves the frame without minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));

    EditQuery = new QLineEdit(this);
    EditQuery->setObjectName(QStringLiteral("EditQuery"));
    EditQuery->setAccessibleName(QStringLiteral("Conversion or unit name"));
    EditQuery->setClearButtonEnabled(true);
    ListSuggestions = new QListWidget(this);
    ListSuggestions->setObjectName(QStringLiteral("ListSuggestions"));
    ListSuggestions->setAccessibleName(QStringLiteral("Readings and suggestions"));
    // Without focus the list never takes the keys, so typing always goes to the line; the event
    // filter moves the current row with Up and Down instead.
    ListSuggestions->setFocusPolicy(Qt::NoFocus);
    LabelQueryProblem = new QLabel(this);
    LabelQueryProblem->setObjectName(QStringLiteral("LabelQueryProblem"));
    LabelQueryProblem->setWordWrap(true);
    LabelQueryProblem->setTextFormat(Qt::PlainText);

    LabelQuickResult = new QLabel(this);
    LabelQuickResult->setObjectName(QStringLiteral("LabelQuickResult"));
    LabelQuickResult->setAccessibleName(QStringLiteral("Result"));
    LabelQuickResult->setWordWrap(true);
    LabelQuickResult->setTextFormat(Qt::PlainText);
    LabelQuickResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ComboBoxFraction = MakeFractionChoice(this);
    // Click focus keeps Tab from landing on the fraction box, while the mouse can still open it.
    ComboBoxFraction->setFocusPolicy(Qt::ClickFocus);
    ButtonAddToLog = new QPushButton(QStringLiteral("Add to Results Log"), this);
    ButtonAddToLog->setObjectName(QStringLiteral("ButtonAddToLog"));
    // Not auto-default and without focus, so Enter never presses this button through the dialog;
    // Enter is handled in the event filter, which adds the line only when ConvertsHere holds.
    ButtonAddToLog->setAutoDefault(false);
    ButtonAddToLog->setFocusPolicy(Qt::NoFocus);
    // Disabled until ShowResultHere finds a converted result and a line sink.
    ButtonAddToLog->setEnabled(false);
    auto* hint =
        new QLabel(QStringLiteral("Enter converts in the main window, Esc closes. Examples: "
                                  "350 °F to °C, 75 W MW, 1 MPa to psi, 5 ft 3 in to cm, "
                                  "160 cm to ft in, fahrenheit"),
                   this);
    hint->setObjectName(QStringLiteral("LabelQueryHint"));
    hint->setWordWrap(true);
    // Kept so that ApplyColours can recolour the hint when the palette changes.
    hint_ = hint;
    // Both LabelQueryProblem and hint_ must exist before this call, which reads them.
    ApplyColours();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(EditQuery);
    layout->addWidget(ListSuggestions);
    layout->addWidget(LabelQueryProblem);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(LabelQuickResult, 1);
    resultRow->addWidget(ComboBoxFraction);
    resultRow->addWidget(ButtonAddToLog);
    layout->addLayout(resultRow);
    layout->addWidget(hint);
    ButtonWhy = new QPushButton(QStringLiteral("&Why?"), this);
    ButtonWhy->setObjectName(QStringLiteral("ButtonWhy"));
    ButtonWhy->setToolTip(QStringLiteral("What stands behind the conversion: the factor, how "
                                         "exact it is, each unit's definition and source"));
    ButtonWhy->setAutoDefault(false);
    ButtonWhy->setFocusPolicy(Qt::NoFocus);
    LabelWhy = new QLabel(this);
    LabelWhy->setObjectName(QStringLiteral("LabelWhy"));
    LabelWhy->setAccessibleName(QStringLiteral("Why"));
    LabelWhy->setWordWrap(true);
    LabelWhy->setTextFormat(Qt::PlainText);
    LabelWhy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden at the start; ButtonWhyClick toggles it, and ShowWhy does nothing while it is hidden.
    LabelWhy->hide();
    layout->addWidget(ButtonWhy, 0, Qt::AlignLeft);
    layout->addWidget(LabelWhy);
    resize(520, 250);

    // Keys typed in the line reach eventFilter first.
    EditQuery->installEventFilter(this);
    connect(EditQuery, &QLineEdit::textChanged, this,
            [this] { platform::RunReported([this] { EditQueryChange(); }); });
    connect(ListSuggestions, &QListWidget::itemActivated, this,
            [this] { platform::RunReported([this] { ListSuggestionsChoose(); }); });
    connect(ListSuggestions, &QListWidget::itemClicked, this,
            [this] { platform::RunReported([this] { ListSuggestionsChoose(); }); });
    // The fraction takes part in ConvertsHere, so a new choice reruns the whole parse and result,
    // and a query may move between the pop-up and the main window.
    connect(ComboBoxFraction, &QComboBox::currentIndexChanged, this,
            [this] { platform::RunReported([this] { EditQueryChange(); }); });
    connect(ButtonAddToLog, &QPushButton::clicked, this,
            [this] { platform::RunReported([this] { ButtonAddToLogClick(); }); });
    // After EditQueryChange, which reads the line.
    connect(EditQuery, &QLineEdit::textChanged, this,
            [this] { platform::RunReported([this] { ShowWhy(); }); });
    connect(ButtonWhy, &QPushButton::clicked, this,
            [this] { platform::RunReported([this] { ButtonWhyClick(); }); });
}

void TFormQuickConvert::ApplyColours() {
    // The colours are derived from the dialog's current palette, so calling this again after a
    // palette change gives colours that match the new scheme.
    platform::SetTextColour(LabelQueryProblem, platform::ProblemTextColour(palette()));
    platform::SetTextColour(hint_, platform::SecondaryTextColour(palette()));
}

void TFormQuickConvert::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A new colour scheme: the problem's red and the hint's grey follow it.
    if (event->type() == QEvent::PaletteChange)
        ApplyColours();
}

// Either function may be empty; ShowResultHere and ButtonAddToLogClick test them before use.
void TFormQuickConvert::SetResultHandlers(OptionsSource options, LineSink addLine) {
    options_ = std::move(options);
    addLine_ = std::move(addLine);
}

// A query converts here only when it parsed without problem and holds a value, and either reaches
// beyond the main window's lists or is a plain conversion with a fraction entry chosen (item data
// above zero). A plain conversion with the first fraction entry goes to the main window instead.
bool TFormQuickConvert::ConvertsHere() const {
    return parsed_.ok() && parsed_.hasValue &&
           (parsed_.beyondTheLists() ||
            (parsed_.kind == QueryKind::Conversion && ComboBoxFraction->currentData().toInt() > 0));
}

void TFormQuickConvert::ShowResultHere() {
    // Cleared first on every call, so a result from an earlier line can never be logged or copied
    // for the current one.
    result_ = {};
    if (ConvertsHere() && options_) {
        QueryResultOptions options = options_();
        // The fraction always comes from this pop-up's box, overriding whatever the options source
        // gives.
        options.fraction = ComboBoxFraction->currentData().toInt();
        result_ = ConvertParsedQuery(parsed_, options);
    }
    const bool converted = result_.status == QueryResultStatus::Converted;
    LabelQuickResult->setText(converted ? FromUtf8(result_.line) : QString());
    ButtonAddToLog->setEnabled(converted && static_cast<bool>(addLine_));
    // Only a refusal writes to the problem label, which EditQueryChange has just cleared; any
    // other status leaves it empty.
    if (result_.status == QueryResultStatus::Refused)
        LabelQueryProblem->setText(FromUtf8(result_.message));
}

void TFormQuickConvert::ButtonAddToLogClick() {
    // Enter reaches here too through EditQueryEnter, so a query that converts here but failed to
    // convert is ignored without a message.
    if (result_.status != QueryResultStatus::Converted || !addLine_)
        return;
    addLine_(FromUtf8(result_.line));
    hide();
}

void TFormQuickConvert::OpenQuickConvert(bool findOnly) {
    setWindowTitle(findOnly ? QStringLiteral("Find unit") : QStringLiteral("Quick convert"));
    EditQuery->setPlaceholderText(findOnly ? QStringLiteral("Unit name, e.g. fahrenheit or psi")
                                           : QStringLiteral("e.g. 350 °F to °C"));
    // Clearing an already empty line emits no textChanged, so EditQueryChange is also called
    // directly below to refresh the list, labels and result after the visibility changes.
    EditQuery->clear();
    ComboBoxFraction->setVisible(!findOnly);
    ButtonAddToLog->setVisible(!findOnly);
    LabelQuickResult->setVisible(!findOnly);
    EditQueryChange();
    if (QWidget* owner = parentWidget()) {
        // Over the owner's lists, inside the screen.
        const QRect frame = owner->frameGeometry();
        // Example: an owner frame at x 100, y 50 and 800 wide, with the pop-up 520 wide, gives x =
        // 100 + 400 − 260 = 240 and y = 50 + 90 = 140, before PlaceOnScreen adjusts the point.
        platform::PlaceOnScreen(this,
                                frame.topLeft() + QPoint(frame.width() / 2 - width() / 2, 90));
    }
    // Showing, raising and activating the window, then focusing the line, lets the user type at
    // once even when the pop-up was already open behind another window.
    show();
    raise();
    activateWindow();
    EditQuery->setFocus();
}

void TFormQuickConvert::EditQueryChange() {
    // The UTF-8 copy is kept because the spans in parsed_ are byte offsets into this text;
    // PositionOf turns them back into positions in the line.
    parsedText_ = EditQuery->text().toUtf8();
    parsed_ = ParseQuery(
        std::string_view(parsedText_.constData(), static_cast<std::size_t>(parsedText_.size())));
    ListSuggestions->clear();
    LabelQueryProblem->clear();
    ShowResultHere();
    // An empty line or a bare value gets no list; the result shown by ShowResultHere still
    // applies.
    if (parsed_.kind == QueryKind::Empty || parsed_.kind == QueryKind::Value)
        return;

    // Constructing the item with the list as parent adds it to the end of the list.
    auto add = [this](const QString& line, UnitIndex unit) {
        auto* item = new QListWidgetItem(line, ListSuggestions);
        item->setData(SuggestionUnitRole, static_cast<int>(unit));
    };
    if (parsed_.problem == QueryProblem::None && parsed_.composed()) {
        // The units as the line reads them, with their parentheses.
        QString line = FromUtf8(parsed_.parts.front().unit.composed->reading);
        if (!parsed_.targets.empty())
            line += QStringLiteral("  →  ") + FromUtf8(parsed_.targets.front().composed->reading);
        // NoUnit is never inserted into the line, because ListSuggestionsChoose returns at once
        // while the parse has no problem.
        add(line, NoUnit);
        return;
    }
    // A query beyond the lists gives one line: the first part's unit with its category, then every
    // target name, comma-separated, after the arrow.
    if (parsed_.problem == QueryProblem::None && parsed_.beyondTheLists()) {
        // The units as the line reads them, the first part's and the result's.
        QString line = UnitLine(parsed_.parts.front().unit.unit.unit);
        QStringList targets;
        for (const QueryUnit& target : parsed_.targets)
            targets << FromUtf8(TrimmedUnitName(target.unit.unit, CurrentSpelling()));
        if (!targets.isEmpty())
            line += QStringLiteral("  →  ") + targets.join(QStringLiteral(", "));
        add(line, parsed_.parts.front().unit.unit.unit);
        return;
    }
    if (parsed_.problem == QueryProblem::None) {
        for (const QueryReading& reading : parsed_.readings) {
            QString line = UnitLine(reading.from);
            if (reading.to != NoUnit)
                line += QStringLiteral("  →  ") + UnitLine(reading.to);
            // The item carries the target unit when the reading has one, else the unit it converts
            // from.
            add(line, reading.to != NoUnit ? reading.to : reading.from);
        }
        // The first reading is made current so that the arrows start from it.
        if (!parsed_.readings.empty())
            ListSuggestions->setCurrentRow(0);
        return;
    }
    // An ambiguous name: its candidates; a name not (yet) known: the same suggestions as the
    // message names; two units that do not convert: units for the second.
    std::vector<UnitIndex> units = parsed_.problemUnits;
    // For two units of different categories, problemUnits is replaced by up to
    // QuerySuggestionCount suggestions for the text of the second unit.
    if (parsed_.problem == QueryProblem::DifferentCategories)
        units = SuggestUnits(parsed_.toText, QuerySuggestionCount);
    for (UnitIndex unit : units)
        add(UnitLine(unit), unit);
}

void TFormQuickConvert::ListSuggestionsChoose() {
    const QListWidgetItem* item = ListSuggestions->currentItem();
    // Only a line with a problem is edited; for a valid line the suggestions are for reading only.
    if (!item || parsed_.problem == QueryProblem::None)
        return;
    // The chosen unit's name takes the place of the name the problem is about: the ambiguous or
    // unknown one, else of two units that do not convert the one under the caret, else the
    // second.
    TextSpan span = parsed_.problemSpan;
    if (parsed_.problem == QueryProblem::DifferentCategories) {
        // The caret is measured in UTF-8 bytes so that it compares with the byte spans. Example:
        // in "350 °F to m" with the caret after "°F", the six UTF-16 characters "350 °F" make
        // seven bytes, because ° takes two in UTF-8, so the caret is at byte 7.
        const auto caret = static_cast<std::size_t>(
            EditQuery->text().left(EditQuery->cursorPosition()).toUtf8().size());
        const TextSpan from = parsed_.fromSpan;
        // Both ends count as inside, so a caret just after the first unit's name replaces that
        // name.
        const bool inFrom = caret >= from.offset && caret <= from.offset + from.length;
        span = inFrom ? from : parsed_.toSpan;
    }
    const auto unit = static_cast<UnitIndex>(item->data(SuggestionUnitRole).toInt());
    const QString name = FromUtf8(TrimmedUnitName(unit, CurrentSpelling()));
    QString text = EditQuery->text();
    qsizetype caretAfter = 0;
    // An empty span means there is no name to replace, so the name is appended, with a space
    // unless the line is empty or already ends in one: "350 " becomes "350 kelvin".
    if (!span.empty()) {
        const qsizetype at = PositionOf(span.offset);
        text.replace(at, PositionOf(span.offset + span.length) - at, name);
        caretAfter = at + name.size();
    } else {
        text +=
            (text.isEmpty() || text.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ")) +
            name;
        caretAfter = text.size();
    }
    // Setting the text emits textChanged, which reparses the line and rebuilds this list.
    EditQuery->setText(text);
    EditQuery->setCursorPosition(static_cast<int>(caretAfter));
    EditQuery->setFocus();
}

qsizetype TFormQuickConvert::PositionOf(std::size_t byteOffset) const {
    // Decodes the first byteOffset bytes of the parsed text and counts the UTF-16 units. Example:
    // in "350 °F", byte 7 gives position 6. This holds only while parsedText_ matches the line,
    // which EditQueryChange keeps true on every change.
    return QString::fromUtf8(parsedText_.left(static_cast<qsizetype>(byteOffset))).size();
}

void TFormQuickConvert::EditQueryEnter() {
    if (parsed_.kind == QueryKind::Empty)
        return;
    // A problem is shown in full text only on Enter; while typing, the suggestions alone point to
    // it.
    if (!parsed_.ok()) {
        LabelQueryProblem->setText(FromUtf8(QueryProblemText(parsed_, CurrentSpelling())));
        return;
    }
    if (ConvertsHere()) {
        ButtonAddToLogClick();
        return;
    }
    // The pop-up closes first, so that a box of the main window stands over it.
    hide();
    // When the main window cannot use the query, the pop-up comes back with the line as it was.
    if (!apply_(parsed_))
        show();
}

bool TFormQuickConvert::eventFilter(QObject* watched, QEvent* event) {
    // Copy result (Ctrl+Shift+C) copies the line of a result shown here, not the main window's.
    auto copiesResult = [this](const QKeyEvent* key) {
        return key->key() == Qt::Key_C &&
               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
               result_.status == QueryResultStatus::Converted;
    };
    // Accepting the shortcut override makes Qt deliver Ctrl+Shift+C to the line as a key press
    // instead of firing the main window's shortcut.
    if (watched == EditQuery && event->type() == QEvent::ShortcutOverride &&
        copiesResult(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (watched == EditQuery && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Counted once for the arrow keys below; the filter itself does not change the list.
        const int count = ListSuggestions->count();
        if (copiesResult(key)) {
            platform::SetClipboardText(FromUtf8(result_.line));
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With a problem and a current suggestion, Enter inserts that suggestion; otherwise it
            // converts or hands the query on.
            platform::RunReported([this] {
                // Enter on a suggestion for a name not known yet takes the suggestion.
                if (parsed_.problem != QueryProblem::None && ListSuggestions->currentItem())
                    ListSuggestionsChoose();
                else
                    EditQueryEnter();
            });
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // The row is clamped to the list. Example: with three rows and none current (row −1),
            // Up gives clamp(−2, 0, 2) = 0; Down on the last row stays at 2.
            if (count > 0) {
                const int step = key->key() == Qt::Key_Down ? 1 : -1;
                ListSuggestions->setCurrentRow(
                    std::clamp(ListSuggestions->currentRow() + step, 0, count - 1));
            }
            // Consumed even when the list is empty, so the line never sees Up or Down.
            return true;
        default:
            break;
        }
    }
    // Every other key and event goes on to the line's normal handling.
    return QDialog::eventFilter(watched, event);
}

void TFormQuickConvert::ButtonWhyClick() {
    // Toggled first, so that ShowWhy, which skips a hidden label, fills it only when it has just
    // been shown.
    LabelWhy->setVisible(!LabelWhy->isVisible());
    ShowWhy();
    // Room for the answer below the line, the window growing rather than the lines squeezing.
    if (LabelWhy->isVisible())
        resize(width(), std::max(height(), sizeHint().height()));
}

void TFormQuickConvert::ShowWhy() {
    // While hidden nothing is built; the textChanged connection calls this again on every edit.
    if (!LabelWhy->isVisible())
        return;
    QStringList text;
    for (const std::string& line : ExplanationLines(parsed_, CurrentSpelling()))
        text << FromUtf8(line);
    // With no explanation for the line as read, the label shows an example of what to type instead
    // of staying empty.
    if (text.isEmpty())
        text << QStringLiteral("Type a conversion such as \"gallon UK to litre\" or a unit's name "
                               "to see what stands behind it.");
    LabelWhy->setText(text.join(QLatin1Char('\n')));
}

} // namespace dravenholm

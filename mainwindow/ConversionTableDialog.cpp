/*
 * Builds a conversion table from a start value, a step, and either a number of rows or an end
 * value. Each value is written as text and passed, with its value and the chosen result units, to
 * the line maker given at construction. TableRows reads and checks every field and returns the row
 * texts, their values and the split, or else one problem text. UpdatePreview runs TableRows after
 * each change to a field, a radio button, the heading box or the fraction choice. It then shows
 * the first lines or the problem, and enables the Add to Results Log button only when there is no
 * problem.
 */
#include "ConversionTableDialog.h"

#include "ConversionTable.h"
#include "Fonts.h"
#include "LogControl.h"
#include "NumberReading.h"
#include "NumberText.h"
#include "QueryResult.h"
#include "Utf16Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dravenholm {

namespace {

// The most decimals a row's value is written with (the entry field takes no more).
constexpr int MaxValueDecimals = 10;

QLineEdit* MakeNumberEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(120);
    return edit;
}

// A field is read as every typed number is: "1,000" may be a thousand.
bool ReadField(const QLineEdit* edit, double& value) {
    // The text is trimmed first, so spaces around a number still read. On failure `value` is left
    // untouched and only the returned flag tells the caller.
    const std::optional<TypedNumber> number =
        ReadTypedNumber(platform::ToU16String(edit->text().trimmed()));
    if (number)
        value = number->value;
    return number.has_value();
}

// "The step "1,2,3" is not a number.", the field's text shown (an empty one says so).
QString NotANumber(const QString& field, const QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    // An empty field gets its own wording, so it is not quoted as a pair of empty quotes.
    if (text.isEmpty())
        return field + QStringLiteral(" is empty.");
    return field + QStringLiteral(" \"%1\" is not a number.").arg(text);
}

} // namespace

QComboBox* MakeFractionChoice(QWidget* parent) {
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("ComboBoxFraction"));
    choice->setAccessibleName(QStringLiteral("Last unit as"));
    // The item data is the denominator, with 0 meaning plain decimals. TableRows reads it straight
    // into the split's fraction.
    choice->addItem(QStringLiteral("Decimals"), 0);
    for (const int denominator : FractionDenominators)
        choice->addItem(QStringLiteral("Nearest 1/%1").arg(denominator), denominator);
    return choice;
}

ConversionTableDialog::ConversionTableDialog(const QString& pairName, const QString& heading,
                                             LineMaker lineFor, int category, QWidget* parent)
    : QDialog(parent), heading_(heading), lineFor_(std::move(lineFor)), category_(category) {
    setObjectName(QStringLiteral("ConversionTableDialog"));
    setWindowTitle(QStringLiteral("Conversion table"));
    setFont(platform::PlatformFont(platform::FontRole::MsSansSerif, 11));

    LabelPair = new QLabel(pairName, this);
    LabelPair->setObjectName(QStringLiteral("LabelPair"));
    LabelPair->setWordWrap(true);

    EditStart = MakeNumberEdit(this, "EditStart", QStringLiteral("0"));
    EditStep = MakeNumberEdit(this, "EditStep", QStringLiteral("1"));
    RadioButtonCount = new QRadioButton(QStringLiteral("Number of rows:"), this);
    RadioButtonCount->setObjectName(QStringLiteral("RadioButtonCount"));
    EditCount = MakeNumberEdit(this, "EditCount", QStringLiteral("11"));
    RadioButtonEnd = new QRadioButton(QStringLiteral("End value:"), this);
    RadioButtonEnd->setObjectName(QStringLiteral("RadioButtonEnd"));
    EditEnd = MakeNumberEdit(this, "EditEnd", QStringLiteral("10"));
    // The group makes the two radio buttons exclusive, so exactly one of count and end decides the
    // rows.
    auto* rowsChoice = new QButtonGroup(this);
    rowsChoice->addButton(RadioButtonCount);
    rowsChoice->addButton(RadioButtonEnd);
    RadioButtonCount->setChecked(true);

    EditResultUnits = new QLineEdit(this);
    EditResultUnits->setObjectName(QStringLiteral("EditResultUnits"));
    EditResultUnits->setPlaceholderText(QStringLiteral("to-unit, or e.g. ft in"));
    EditResultUnits->setMaximumWidth(240);
    ComboBoxFraction = MakeFractionChoice(this);

    CheckBoxHeading =
        new QCheckBox(QStringLiteral("Begin with a heading line naming the units"), this);
    CheckBoxHeading->setObjectName(QStringLiteral("CheckBoxHeading"));
    CheckBoxHeading->setChecked(true);
    CheckBoxCopyColumns =
        new QCheckBox(QStringLiteral("Also copy the table to the clipboard as columns"), this);
    CheckBoxCopyColumns->setObjectName(QStringLiteral("CheckBoxCopyColumns"));

    MemoPreview = new QPlainTextEdit(this);
    MemoPreview->setObjectName(QStringLiteral("MemoPreview"));
    MemoPreview->setReadOnly(true);
    MemoPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoPreview->setFont(resultslog::LogFont());
    MemoPreview->setFocusPolicy(Qt::NoFocus);
    MemoPreview->setMinimumSize(360, 150);

    LabelProblem = new QLabel(this);
    LabelProblem->setObjectName(QStringLiteral("LabelProblem"));
    LabelProblem->setWordWrap(true);

    ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ButtonBox->setObjectName(QStringLiteral("ButtonBox"));
    // Only the label changes. The button still emits accepted, which closes the dialog through
    // accept.
    ButtonBox->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Add to Results Log"));

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Start value:"), this), 0, 0);
    fields->addWidget(EditStart, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Step:"), this), 1, 0);
    fields->addWidget(EditStep, 1, 1);
    fields->addWidget(RadioButtonCount, 2, 0);
    fields->addWidget(EditCount, 2, 1);
    fields->addWidget(RadioButtonEnd, 3, 0);
    fields->addWidget(EditEnd, 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("Results in:"), this), 4, 0);
    auto* resultIn = new QHBoxLayout;
    resultIn->addWidget(EditResultUnits, 1);
    resultIn->addWidget(ComboBoxFraction);
    fields->addLayout(resultIn, 4, 1, 1, 2);
    fields->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelPair);
    layout->addLayout(fields);
    layout->addWidget(CheckBoxHeading);
    layout->addWidget(CheckBoxCopyColumns);
    layout->addWidget(
        new QLabel(QStringLiteral("Preview of the lines for the Results Log:"), this));
    layout->addWidget(MemoPreview, 1);
    layout->addWidget(LabelProblem);
    layout->addWidget(ButtonBox);

    connect(ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every input that changes the rows or their lines rebuilds the preview. The copy-columns box
    // is not connected, as the preview never reads it.
    for (QLineEdit* edit : {EditStart, EditStep, EditCount, EditEnd, EditResultUnits})
        connect(edit, &QLineEdit::textChanged, this, &ConversionTableDialog::UpdatePreview);
    connect(ComboBoxFraction, &QComboBox::currentIndexChanged, this,
            &ConversionTableDialog::UpdatePreview);
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{RadioButtonCount, RadioButtonEnd, CheckBoxHeading})
        connect(button, &QAbstractButton::toggled, this, &ConversionTableDialog::UpdatePreview);
    // Typing in a field chooses it.
    connect(EditCount, &QLineEdit::textEdited, RadioButtonCount,
            [this] { RadioButtonCount->setChecked(true); });
    // textEdited fires only for the user's typing and not for setText, so setting a field from
    // code does not switch the mode.
    connect(EditEnd, &QLineEdit::textEdited, RadioButtonEnd,
            [this] { RadioButtonEnd->setChecked(true); });
    // Fills the preview, the row count and the state of the OK button before the dialog is first
    // shown.
    UpdatePreview();
}

ConversionTableDialog::Rows ConversionTableDialog::TableRows() const {
    Rows rows;
    double start = 0;
    double step = 0;
    double end = 0;
    // The fields are checked in order: start, step, then count or end. Only the first problem is
    // reported.
    if (!ReadField(EditStart, start)) {
        rows.problem = NotANumber(QStringLiteral("The start value"), EditStart);
        return rows;
    }
    if (!ReadField(EditStep, step)) {
        rows.problem = NotANumber(QStringLiteral("The step"), EditStep);
        return rows;
    }
    dravenholm::TableRows table;
    if (RadioButtonCount->isChecked()) {
        const QString text = EditCount->text().trimmed();
        bool whole = false;
        // toLongLong fails both for text that is not a whole number and for more digits than a
        // qlonglong holds. The digitsOnly check separates the second case, so
        // "99999999999999999999" goes on as the largest int64_t instead of being refused.
        const qlonglong count = text.toLongLong(&whole);
        const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                               [](QChar c) { return c.isDigit(); });
        if (!whole && !digitsOnly) {
            rows.problem = QStringLiteral("The number of rows must be a whole number.");
            return rows;
        }
        // A count too long to hold is far too many rows.
        table =
            TableRowsByCount(start, step, whole ? count : std::numeric_limits<std::int64_t>::max());
    } else {
        if (!ReadField(EditEnd, end)) {
            rows.problem = NotANumber(QStringLiteral("The end value"), EditEnd);
            return rows;
        }
        table = TableRowsToEnd(start, step, end);
    }
    // A problem found while the rows are built is worded by TableProblemText and ends the table
    // here, before the result units are read.
    if (table.problem != TableProblem::None) {
        rows.problem = QString::fromStdString(TableProblemText(table));
        return rows;
    }

    // The units the results are written in.
    const QByteArray unitsText = EditResultUnits->text().trimmed().toUtf8();
    std::string unitsProblem;
    // The units are read for the dialog's category. Any text left in unitsProblem refuses the
    // whole table.
    rows.split.units = ReadResultUnits(
        std::string_view(unitsText.constData(), static_cast<std::size_t>(unitsText.size())),
        category_, unitsProblem);
    if (!unitsProblem.empty()) {
        rows.problem = QStringLiteral("Results in: %1.").arg(QString::fromStdString(unitsProblem));
        return rows;
    }
    // This is 0 for the Decimals item and the chosen denominator otherwise.
    rows.split.fraction = ComboBoxFraction->currentData().toInt();

    // Each value is written with the decimals typed for the start, the step and the end, and
    // converted as it is written, as the entry field would hold it.
    int decimals = std::max(TypedDecimals(platform::ToU16String(EditStart->text())),
                            TypedDecimals(platform::ToU16String(EditStep->text())));
    if (RadioButtonEnd->isChecked())
        decimals = std::max(decimals, TypedDecimals(platform::ToU16String(EditEnd->text())));
    // For example, a start of "0.5" and a step of "0.25" give 2 decimals for every row. In end
    // mode an end typed "10" adds none. A longer fraction is cut back to MaxValueDecimals.
    decimals = std::min(decimals, MaxValueDecimals);
    rows.values.reserve(table.values.size());
    for (const double value : table.values) {
        const std::string text = FormatResult(value, decimals, ResultFormat::Fixed);
        const QString entry = QString::fromStdString(text);
        bool valid = false;
        // The written text is read back and that value is converted, so the value matches what the
        // row shows. A sum such as 0.30000000000000004, written with one decimal as 0.3, is
        // converted as 0.3. Text that cannot be read back keeps the computed value.
        const double written = ReadNumericEntry(platform::ToU16String(entry), valid, true, true);
        // Entries and values are pushed together, so index i in one always belongs to index i in
        // the other.
        rows.entries.push_back(entry);
        rows.values.push_back(valid ? written : value);
    }
    return rows;
}

void ConversionTableDialog::UpdatePreview() {
    // Only the field of the checked mode can be edited. The other stays visible but disabled.
    EditCount->setEnabled(RadioButtonCount->isChecked());
    EditEnd->setEnabled(RadioButtonEnd->isChecked());
    // The whole table is built on every change, though only the first PreviewRows lines are shown.
    // So the row count below counts every row.
    const Rows rows = TableRows();
    QStringList preview;
    if (rows.problem.isEmpty()) {
        if (CheckBoxHeading->isChecked())
            preview.push_back(heading_);
        const qsizetype shown = std::min<qsizetype>(rows.entries.size(), PreviewRows);
        for (qsizetype i = 0; i < shown; ++i)
            preview.push_back(
                lineFor_(rows.entries.at(i), rows.values.at(std::size_t(i)), rows.split));
        // A closing "..." line marks rows left out of the preview.
        if (rows.entries.size() > shown)
            preview.push_back(QStringLiteral("..."));
        LabelProblem->setText(rows.entries.size() == 1
                                  ? QStringLiteral("1 row.")
                                  : QStringLiteral("%1 rows.").arg(rows.entries.size()));
        // A default palette removes the problem colour that an earlier refusal set.
        LabelProblem->setPalette(QPalette());
    } else {
        LabelProblem->setText(rows.problem);
        platform::SetTextColour(LabelProblem, platform::ProblemTextColour(palette()));
    }
    // On a problem the list is still empty, so the preview is cleared rather than left stale.
    MemoPreview->setPlainText(preview.join(QLatin1Char('\n')));
    // The OK button, labelled Add to Results Log, can be pressed only for a table with no problem.
    ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(rows.problem.isEmpty());
}

} // namespace dravenholm

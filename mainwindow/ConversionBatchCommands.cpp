// Conversion tables and pasted values: many values of the current pair into the results log at
// once, each line made as "Add to Results Log" makes it, and on request also to the clipboard
// as tab-separated columns.
#include "Dravenholm_MainForm.h"

#include "ConversionTable.h"
#include "ConversionTableDialog.h"
#include "LogControl.h"
#include "MessageBoxes.h"
#include "NumberReading.h"
#include "Utf16Text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>

#include <memory>

namespace dravenholm {

using namespace resultslog;

namespace {

// Lines between two updates of the progress.
constexpr qsizetype ProgressStride = 2048;
// Batches shorter than this finish before a progress window would be worth showing.
constexpr qsizetype ProgressFrom = 20000;

// A column of the clipboard table: no tab or line break may split a cell.
QString Cell(const QString& text) {
    QString cell = text.trimmed();
    for (QChar& c : cell)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return cell;
}

// Collects the log lines and the clipboard columns of a batch.
class BatchLines {
public:
    BatchLines(const ConversionPanel& window, bool columns)
        : window_(window), columns_(columns), fromUnit_(Cell(window.FromUnitName())),
          toUnit_(Cell(window.ToUnitName())) {}

    void reserve(qsizetype count) { lines_.reserve(count + 1); }
    void addText(const QString& line) { lines_.push_back(line); }

    // The value's line; true when it converted.
    bool addValue(const QString& entry, double value, const QString& prefix = {},
                  const ResultSplit& split = {}) {
        const ConversionPanel::ValueLogLine line = window_.LogLineForValue(entry, value, split);
        lines_.push_back(line.converted ? line.line : prefix + line.line);
        addColumns(entry, line.result);
        return line.converted;
    }

    // A line that holds no number.
    void addNotANumber(std::size_t lineNumber, const QString& text) {
        const QString reason = QStringLiteral("not a number");
        lines_.push_back(
            QStringLiteral("Line %1: \"%2\" is %3.").arg(lineNumber).arg(text, reason));
        addColumns(text, reason);
    }

    const QStringList& lines() const { return lines_; }

    void copyColumns() const {
        if (columns_)
            QGuiApplication::clipboard()->setText(table_);
    }

private:
    void addColumns(const QString& entry, const QString& result) {
        if (!columns_)
            return;
        table_ += Cell(entry) + QLatin1Char('\t') + fromUnit_ + QLatin1Char('\t') + Cell(result) +
                  QLatin1Char('\t') + toUnit_ + QStringLiteral("\r\n");
    }

    const ConversionPanel& window_;
    bool columns_;
    QString fromUnit_;
    QString toUnit_;
    QStringList lines_;
    QString table_;
};

} // namespace

QString TFormDravenholm::ConversionTableHeading() const {
    return QStringLiteral("Conversion table: ") + FromUnitName().trimmed() +
           QStringLiteral(" to ") + ToUnitName().trimmed();
}

ConversionTableDialog* TFormDravenholm::MakeConversionTableDialog() {
    auto* dialog = new ConversionTableDialog(
        QStringLiteral("From %1 to %2, with the decimals and format of the main window.")
            .arg(FromUnitName().trimmed(), ToUnitName().trimmed()),
        ConversionTableHeading(),
        [this](const QString& entry, double value, const ResultSplit& split) {
            return LogLineForValue(entry, value, split).line;
        },
        Conversion().category(), this);
    // Starting at the value on show is the likeliest table.
    const QString entry = platform::FromUtf8(Conversion().entry());
    bool valid = false;
    ReadNumericEntry(platform::ToU16String(entry), valid, true, true);
    if (valid)
        dialog->EditStart->setText(entry);
    return dialog;
}

void TFormDravenholm::Conversiontable1Click() {
    const std::unique_ptr<ConversionTableDialog> owned(MakeConversionTableDialog());
    ConversionTableDialog& dialog = *owned;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ConversionTableDialog::Rows rows = dialog.TableRows();
    if (!rows.problem.isEmpty())
        return; // OK is only enabled for a table
    AddConversionTable(rows.entries, rows.values, rows.split, dialog.CheckBoxHeading->isChecked(),
                       dialog.CheckBoxCopyColumns->isChecked());
}

void TFormDravenholm::AddConversionTable(const QStringList& entries,
                                         const std::vector<double>& values,
                                         const ResultSplit& split, bool heading, bool copyColumns) {
    BatchLines batch(*this, copyColumns);
    batch.reserve(entries.size());
    if (heading)
        batch.addText(ConversionTableHeading());
    for (qsizetype i = 0; i < entries.size() && std::size_t(i) < values.size(); ++i)
        batch.addValue(entries.at(i), values[std::size_t(i)], {}, split);
    appendToLog(CommandName(Conversiontable1->text()), batch.lines());
    batch.copyColumns();
}

void TFormDravenholm::Convertpastedvalues1Click() {
    ConvertPastedValues(false);
}

void TFormDravenholm::Convertpastedvaluesascolumns1Click() {
    ConvertPastedValues(true);
}

void TFormDravenholm::ConvertPastedValues(bool copyColumns) {
    // The clipboard's text is read once and left as it is.
    const QString pasted = QGuiApplication::clipboard()->text();
    const std::vector<PastedValue> values = ReadPastedValues(platform::ToU16String(pasted));
    if (values.empty()) {
        platform::ShowInformation(
            QStringLiteral("The clipboard holds no values to convert: copy a column of numbers, "
                           "one value a line, and try again."));
        return;
    }

    const auto count = static_cast<qsizetype>(values.size());
    std::unique_ptr<QProgressDialog> progress;
    if (count >= ProgressFrom) {
        progress = std::make_unique<QProgressDialog>(
            QStringLiteral("Converting %1 pasted values...").arg(count), QStringLiteral("Cancel"),
            0, int(count), this);
        progress->setWindowTitle(QStringLiteral("Convert pasted values"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(300);
        progress->setValue(0);
    }

    BatchLines batch(*this, copyColumns);
    batch.reserve(count);
    qsizetype converted = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const PastedValue& value = values[std::size_t(i)];
        // A value's line shows it as it was read ("1,000" may be a thousand).
        if (!value.isNumber)
            batch.addNotANumber(value.line, platform::ToQString(value.text));
        else if (batch.addValue(platform::ToQString(value.entry), value.value,
                                QStringLiteral("Line %1: ").arg(value.line)))
            ++converted;
        if (progress && i % ProgressStride == 0) {
            progress->setValue(int(i));
            if (progress->wasCanceled())
                return; // nothing written: the log stays as it was
        }
    }
    if (progress)
        progress->setLabelText(QStringLiteral("Adding %1 lines to the Results Log...").arg(count));
    appendToLog(
        CommandName((copyColumns ? Convertpastedvaluesascolumns1 : Convertpastedvalues1)->text()),
        batch.lines());
    batch.copyColumns();
    progress.reset();

    const qsizetype refused = count - converted;
    QString summary = QStringLiteral("%1 converted, %2 not valid").arg(converted).arg(refused);
    if (copyColumns)
        summary += QStringLiteral("; the columns are on the clipboard");
    platform::ShowInformation(summary + QLatin1Char('.'));
}

} // namespace dravenholm

// The results-log commands of the main window: adding conversions and calculator values,
// clearing, deleting, amending, files, printing, the clipboard and mail; Undo and Redo of the
// commands that change the log.
#include "Dravenholm_MainForm.h"

#include "CalculatorPopUp.h"
#include "ConversionTableDialog.h"
#include "CurrentSpelling.h"
#include "Dravenholm_AddLogText.h"
#include "EntryChecks.h"
#include "LogControl.h"
#include "LogFileDialogs.h"
#include "LogFiles.h"
#include "LogPrinting.h"
#include "LogProgressDialog.h"
#include "LogUndo.h"
#include "MessageBoxes.h"
#include "QueryResult.h"
#include "SendEmail.h"
#include "Utf16Text.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

#include <memory>
#include <optional>

#include <exception>
#include <string_view>

namespace dravenholm {

using namespace resultslog;

QString TFormDravenholm::ConversionLogLine(const QString& entry, const QString& fromUnit,
                                           const QString& equalSign, const QString& result,
                                           const QString& toUnit) {
    // Nothing trimmed: unit names keep the trailing spaces of their catalogue entries.
    return QStringList{entry, fromUnit, equalSign, result, toUnit}.join(QLatin1Char(' '));
}

TFormDravenholm::ValueLogLine TFormDravenholm::LogLineForValue(const QString& entry,
                                                               double value) const {
    ValueLogLine line;
    const QString fromUnit = FromUnitName();
    try {
        const PairConversion conversion = ConvertWithCurrentPair(value);
        if (conversion.valid) {
            line.converted = true;
            line.result = conversion.result;
            line.line = ConversionLogLine(entry, fromUnit, LabelEqualSign->text(),
                                          conversion.result, ToUnitName());
            return line;
        }
        line.result = QString::fromStdString(EntryRefusalText(model_.fromName(CurrentSpelling())));
        if (!conversion.result.isEmpty())
            line.result += QStringLiteral(" (") + conversion.result + QLatin1Char(')');
    } catch (const std::exception& error) {
        // A value the engine cannot convert is written with the engine's reason.
        line.result = QString::fromUtf8(error.what());
    }
    line.line = entry + QLatin1Char(' ') + fromUnit + QStringLiteral(": ") + line.result;
    return line;
}

TFormDravenholm::ValueLogLine TFormDravenholm::LogLineForValue(const QString& entry, double value,
                                                               const ResultSplit& split) const {
    if (!split.chosen())
        return LogLineForValue(entry, value);
    // The window's checks first: a value they refuse, or that the engine cannot take, gets the
    // line the pair gives it.
    const UnitIndex from = model_.from();
    const UnitIndex to = model_.to();
    try {
        if (CheckSignedEntry(from, to, value) != EntryCheck::Valid)
            return LogLineForValue(entry, value);
    } catch (const std::exception&) {
        return LogLineForValue(entry, value);
    }
    // The result in the units chosen, as quick convert writes it.
    const Spelling spelling = CurrentSpelling();
    std::vector<QueryUnit> units = split.units;
    if (units.empty())
        units = {{{to, 0, 1}, std::string(TrimmedUnitName(to, spelling))}};
    QueryResultOptions options;
    options.decimals = ComboBoxDecimalPlaces->currentIndex();
    options.format = ChosenResultFormat();
    options.fraction = split.fraction;
    options.spelling = spelling;
    const QueryResult result = ConvertIntoUnits(from, value, {}, units, options);
    if (result.status != QueryResultStatus::Converted)
        return LogLineForValue(entry, value); // too large to split: the result in the to-unit
    ValueLogLine line;
    line.converted = true;
    line.result = QString::fromStdString(result.result);
    line.line = entry + QLatin1Char(' ') + FromUnitName() + QLatin1Char(' ') +
                LabelEqualSign->text() + QLatin1Char(' ') + line.result;
    return line;
}

QString TFormDravenholm::CommandName(const QString& caption) {
    QString name = caption;
    // "&&" shows one "&"; a lone "&" marks the access key.
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    name.remove(QLatin1Char('&'));
    name.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    name = name.trimmed();
    for (const QString& dots : {QStringLiteral("\u2026"), QStringLiteral("...")})
        if (name.endsWith(dots))
            name.chop(dots.size());
    return name.trimmed();
}

void TFormDravenholm::UpdateUndoItems() {
    const auto item = [](QAction* action, const QString& verb, std::u16string_view name) {
        QString text = verb;
        if (!name.empty())
            text += QLatin1Char(' ') +
                    platform::ToQString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
        action->setText(text);
        action->setEnabled(!name.empty());
    };
    item(Undo1, QStringLiteral("&Undo"), logHistory_->undoName());
    item(Redo1, QStringLiteral("&Redo"), logHistory_->redoName());
}

bool TFormDravenholm::appendToLog(const QString& name, const std::function<bool()>& append) {
    const bool result = AppendStep(*logHistory_, MemoResultsLog, name, append);
    UpdateUndoItems();
    return result;
}

void TFormDravenholm::appendToLog(const QString& name, const QStringList& lines) {
    appendToLog(name, [&] {
        AppendLogLines(MemoResultsLog, lines);
        return true;
    });
}

void TFormDravenholm::Undo1Click() {
    UndoLogStep(*logHistory_, MemoResultsLog);
    UpdateUndoItems();
}

void TFormDravenholm::Redo1Click() {
    RedoLogStep(*logHistory_, MemoResultsLog);
    UpdateUndoItems();
}

void TFormDravenholm::BitBtnAddToResultsLogClick() {
    appendToLog(CommandName(BitBtnAddToResultsLog->text()), QStringList{ResultLogLine()});
}

void TFormDravenholm::BitBtnCalculatorStringToLogClick() {
    const QRect frame = frameGeometry();
    const std::optional<double> result = openCalculator(frame.left() + 210, frame.top() + 235);
    if (!result)
        return;
    const QString value = CalculatorResultText(*result);
    if (!value.isEmpty())
        appendToLog(CommandName(CalculateentryforResultsLog1->text()), QStringList{value});
}

void TFormDravenholm::BitBtnNewLogClick() {
    if (platform::AskConfirmation(
            QStringLiteral("Are your sure you wish to clear the results log?"))) {
        // The text goes into the history, packed, and Undo brings it back.
        RemoveStep(*logHistory_, MemoResultsLog, CommandName(Clearresultslog1->text()), 0,
                   LogEnd(MemoResultsLog));
        ClearLog(MemoResultsLog);
        UpdateUndoItems();
    }
}

void TFormDravenholm::BitBtnDeleteLogLineClick() {
    // Exactly the selection goes, into the history; nothing without one.
    const QTextCursor selection = MemoResultsLog->textCursor();
    if (!selection.hasSelection())
        return;
    RemoveStep(*logHistory_, MemoResultsLog, CommandName(Deleteselecteditemsinresultslog1->text()),
               selection.selectionStart(), selection.selectionEnd());
    UpdateUndoItems();
}

void TFormDravenholm::BitBtnAddNoteToLogClick() {
    TFormDravenholm_LogText* dialog = FormDravenholm_LogText();
    dialog->Memo_TextToResultsLog->clear();
    SetLogText(dialog->Memo_TextToResultsLog, LogText(MemoResultsLog));
    const QRect frame = frameGeometry();
    const std::optional<QString> amended =
        dialog->OpenTextToLogForm(frame.left() + 220, frame.top() + 310);
    if (!amended)
        return; // the edits stay in the dialog until it is opened again
    ReplaceStep(*logHistory_, MemoResultsLog, CommandName(AddnotetoResultsLog1->text()), [&] {
        ClearLog(MemoResultsLog);
        SetLogText(MemoResultsLog, *amended);
    });
    UpdateUndoItems();
}

void TFormDravenholm::BitBtnOpenLogFileClick() {
    const QString file = ChooseLogFile(LogFileDialog::Open, this, OpenDialog1);
    if (file.isEmpty())
        return;
    // The whole file is read and held apart before the log is touched: a failure leaves the
    // log as it was, and so does Cancel (the lines appended so far are taken out again).
    ListBoxLoadLogEntries->clear();
    LogProgressDialog progress(this, QStringLiteral("Opening the results log file..."));
    const std::optional<LogFileText> text = ReadLogFileText(file, progress.phase(0, 30));
    if (!text)
        return;
    // One step that only says where the file's lines begin: Undo takes them off the end.
    appendToLog(CommandName(Openresultslogfile1->text()), [&] {
        return AppendLogText(MemoResultsLog, text->joinedLines, text->lineCount,
                             progress.phase(30, 100));
    });
    // The text of the program's files ends at a byte 26 (Ctrl+Z): what follows it is not read,
    // and a save over the file would leave it out. Say so, so that saving is a choice.
    if (text->bytesNotRead > 0)
        platform::ShowInformation(
            QStringLiteral("The text of \"%1\" ends at a Ctrl+Z (byte 26): the %2 bytes after it "
                           "were not read. Saving over the file would leave them out.")
                .arg(QDir::toNativeSeparators(file))
                .arg(text->bytesNotRead));
}

void TFormDravenholm::BitBtnSaveLogFileClick() {
    const QString file = ChooseLogFile(LogFileDialog::Save, this, SaveDialog1);
    if (file.isEmpty())
        return;
    // Cancel keeps the earlier file as it was.
    LogProgressDialog progress(this, QStringLiteral("Saving the results log file..."));
    SaveLogFile(file, MemoResultsLog, progress.phase(0, 100));
}

void TFormDravenholm::BitBtnPrintLogClick() {
    // The progress starts with the first page, once the print dialog has closed.
    std::unique_ptr<LogProgressDialog> progress;
    LogProgress pages;
    PrintLog(*RichEditResultsLogCopy, LinesAsDisplayed(MemoResultsLog), this, PrintDialog1,
             [&](qint64 done, qint64 total) {
                 if (!progress) {
                     progress = std::make_unique<LogProgressDialog>(
                         this, QStringLiteral("Printing the results log..."));
                     pages = progress->phase(0, 100);
                 }
                 return pages(done, total);
             });
}

void TFormDravenholm::BitBtnCopyLogToClipboardClick() {
    CopyLinesToClipboard(*RichEditResultsLogCopy, LinesAsDisplayed(MemoResultsLog));
}

void TFormDravenholm::BitBtnEmailLogClick() {
    const QString body = QStringLiteral("\r\r") + LogText(MemoResultsLog);
    // A pause of one second before the hand-over, as the mail command has always made; the
    // windows go on painting meanwhile and take no input.
    QEventLoop pause;
    QTimer::singleShot(1000, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
    MailParameters parameters;
    parameters.SetValue(u"to", u""); // no recipient
    parameters.SetValue(u"subject", u"DRAVENHOLM - Results Log");
    parameters.SetValue(u"body", platform::ToU16String(body));
    SendEmail(this, parameters); // the result is not looked at; failures have shown their box
}

} // namespace dravenholm

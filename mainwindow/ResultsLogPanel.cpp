// The results-log part at work: calculator values, clearing, deleting, amending, files,
// printing, the clipboard and mail; Undo and Redo of the commands that change the log.
#include "ResultsLogPanel.h"

#include "LogHistory.h"
#include "MainMenuActions.h"

#include "CalculatorPopUp.h"
#include "Dravenholm_AddLogText.h"
#include "LogControl.h"
#include "LogFileDialogs.h"
#include "LogFiles.h"
#include "LogPrinting.h"
#include "LogProgressDialog.h"
#include "LogUndo.h"
#include "MessageBoxes.h"
#include "SendEmail.h"
#include "Utf16Text.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

#include <memory>
#include <optional>

namespace dravenholm {

using namespace resultslog;

ResultsLogPanel::ResultsLogPanel(MainMenuActions& menu, QWidget* window)
    : menu_(menu), window_(window), logHistory_(std::make_unique<LogHistory>()) {}

ResultsLogPanel::~ResultsLogPanel() = default;

QString ResultsLogPanel::CommandName(const QString& caption) {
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

void ResultsLogPanel::UpdateUndoItems() {
    const auto item = [](QAction* action, const QString& verb, std::u16string_view name) {
        QString text = verb;
        if (!name.empty())
            text += QLatin1Char(' ') +
                    platform::ToQString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
        action->setText(text);
        action->setEnabled(!name.empty());
    };
    item(menu_.Undo1, QStringLiteral("&Undo"), logHistory_->undoName());
    item(menu_.Redo1, QStringLiteral("&Redo"), logHistory_->redoName());
}

bool ResultsLogPanel::appendToLog(const QString& name, const std::function<bool()>& append) {
    const bool result = AppendStep(*logHistory_, MemoResultsLog, name, append);
    UpdateUndoItems();
    return result;
}

void ResultsLogPanel::appendToLog(const QString& name, const QStringList& lines) {
    appendToLog(name, [&] {
        AppendLogLines(MemoResultsLog, lines);
        return true;
    });
}

void ResultsLogPanel::Undo1Click() {
    UndoLogStep(*logHistory_, MemoResultsLog);
    UpdateUndoItems();
}

void ResultsLogPanel::Redo1Click() {
    RedoLogStep(*logHistory_, MemoResultsLog);
    UpdateUndoItems();
}

void ResultsLogPanel::BitBtnCalculatorStringToLogClick() {
    const QRect frame = window_->frameGeometry();
    const std::optional<double> result = openCalculator(frame.left() + 210, frame.top() + 235);
    if (!result)
        return;
    const QString value = CalculatorResultText(*result);
    if (!value.isEmpty())
        appendToLog(CommandName(menu_.CalculateentryforResultsLog1->text()), QStringList{value});
}

void ResultsLogPanel::BitBtnNewLogClick() {
    if (platform::AskConfirmation(
            QStringLiteral("Are you sure you wish to clear the results log?"))) {
        // The text goes into the history, packed, and Undo brings it back.
        RemoveStep(*logHistory_, MemoResultsLog, CommandName(menu_.Clearresultslog1->text()), 0,
                   LogEnd(MemoResultsLog));
        ClearLog(MemoResultsLog);
        keptLines_ = LogLinesDigest(MemoResultsLog);
        UpdateUndoItems();
    }
}

void ResultsLogPanel::BitBtnDeleteLogLineClick() {
    // Exactly the selection goes, into the history; nothing without one.
    const QTextCursor selection = MemoResultsLog->textCursor();
    if (!selection.hasSelection())
        return;
    RemoveStep(*logHistory_, MemoResultsLog,
               CommandName(menu_.Deleteselecteditemsinresultslog1->text()),
               selection.selectionStart(), selection.selectionEnd());
    UpdateUndoItems();
}

void ResultsLogPanel::BitBtnAddNoteToLogClick() {
    TFormDravenholm_LogText* dialog = FormDravenholm_LogText();
    dialog->Memo_TextToResultsLog->clear();
    SetLogText(dialog->Memo_TextToResultsLog, LogText(MemoResultsLog));
    const QRect frame = window_->frameGeometry();
    const std::optional<QString> amended =
        dialog->OpenTextToLogForm(frame.left() + 220, frame.top() + 310);
    if (!amended)
        return; // the edits stay in the dialog until it is opened again
    ReplaceStep(*logHistory_, MemoResultsLog, CommandName(menu_.AddnotetoResultsLog1->text()), [&] {
        ClearLog(MemoResultsLog);
        SetLogText(MemoResultsLog, *amended);
    });
    UpdateUndoItems();
}

void ResultsLogPanel::BitBtnOpenLogFileClick() {
    const QString file = ChooseLogFile(LogFileDialog::Open, window_, OpenDialog1);
    if (file.isEmpty())
        return;
    // The whole file is read and held apart before the log is touched: a failure leaves the
    // log as it was, and so does Cancel (the lines appended so far are taken out again).
    ListBoxLoadLogEntries->clear();
    LogProgressDialog progress(window_, QStringLiteral("Opening the results log file..."));
    const std::optional<LogFileText> text = ReadLogFileText(file, progress.phase(0, 30));
    if (!text)
        return;
    // One step that only says where the file's lines begin: Undo takes them off the end.
    const bool intoEmptyLog = LogEnd(MemoResultsLog) == 0;
    const bool opened = appendToLog(CommandName(menu_.Openresultslogfile1->text()), [&] {
        return AppendLogText(MemoResultsLog, text->joinedLines, text->lineCount,
                             progress.phase(30, 100));
    });
    // The log is the file only when the file went into an empty log; added to other lines,
    // the whole is in no file.
    if (opened)
        keptLines_ = intoEmptyLog ? std::optional(LogLinesDigest(MemoResultsLog)) : std::nullopt;
    // The text of the program's files ends at a byte 26 (Ctrl+Z): what follows it is not read,
    // and a save over the file would leave it out. Say so, so that saving is a choice.
    if (text->bytesNotRead > 0)
        platform::ShowInformation(
            QStringLiteral("The text of \"%1\" ends at a Ctrl+Z (byte 26): the %2 bytes after it "
                           "were not read. Saving over the file would leave them out.")
                .arg(QDir::toNativeSeparators(file))
                .arg(text->bytesNotRead));
}

void ResultsLogPanel::BitBtnSaveLogFileClick() {
    SaveLogToChosenFile();
}

bool ResultsLogPanel::SaveLogToChosenFile() {
    const QString file = ChooseLogFile(LogFileDialog::Save, window_, SaveDialog1);
    if (file.isEmpty())
        return false;
    // Cancel keeps the earlier file as it was.
    LogProgressDialog progress(window_, QStringLiteral("Saving the results log file..."));
    if (!SaveLogFile(file, MemoResultsLog, progress.phase(0, 100)))
        return false;
    keptLines_ = LogLinesDigest(MemoResultsLog);
    return true;
}

bool ResultsLogPanel::LogChangedSinceKept() const {
    if (LogEnd(MemoResultsLog) == 0)
        return false;
    return !keptLines_ || *keptLines_ != LogLinesDigest(MemoResultsLog);
}

void ResultsLogPanel::KeepLogAsItIs() {
    keptLines_ = LogLinesDigest(MemoResultsLog);
}

bool ResultsLogPanel::SaveChangedLogBeforeClosing() {
    if (!LogChangedSinceKept())
        return true;
    switch (platform::AskSaveChanges(QStringLiteral("Save changes to the results log?"))) {
    case platform::BoxAnswer::Save:
        return SaveLogToChosenFile();
    case platform::BoxAnswer::Discard:
        return true;
    default:
        return false;
    }
}

void ResultsLogPanel::BitBtnPrintLogClick() {
    // The progress starts with the first page, once the print dialog has closed.
    std::unique_ptr<LogProgressDialog> progress;
    LogProgress pages;
    PrintLog(*RichEditResultsLogCopy, LinesAsDisplayed(MemoResultsLog), window_, PrintDialog1,
             [&](qint64 done, qint64 total) {
                 if (!progress) {
                     progress = std::make_unique<LogProgressDialog>(
                         window_, QStringLiteral("Printing the results log..."));
                     pages = progress->phase(0, 100);
                 }
                 return pages(done, total);
             });
}

void ResultsLogPanel::BitBtnCopyLogToClipboardClick() {
    CopyLinesToClipboard(*RichEditResultsLogCopy, LogLines(MemoResultsLog));
}

void ResultsLogPanel::BitBtnEmailLogClick() {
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
    SendEmail(window_, parameters); // the result is not looked at; failures have shown their box
}

} // namespace dravenholm

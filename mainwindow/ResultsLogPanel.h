#pragma once
// The main window's results-log part: the log, its row of buttons, and the commands that
// change, keep, print and send it, with Undo and Redo of the commands that change it.
//   ResultsLogPanel.cpp            the commands and their history
//   Dravenholm_MainFormBuild.cpp   the controls and their layout

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QFrame;
class QLabel;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPrintDialog;
class QPushButton;
class QTextDocument;
class QWidget;

namespace dravenholm {

namespace resultslog {
class LogHistory;
}
struct MainMenuActions;

class ResultsLogPanel {
public:
    QFrame* Bevel1 = nullptr;
    QLabel* LabelResultsLog = nullptr;
    QPushButton* BitBtnOpenLogFile = nullptr;
    QPushButton* BitBtnSaveLogFile = nullptr;
    QPushButton* BitBtnEmailLog = nullptr;
    QPushButton* BitBtnPrintLog = nullptr;
    QPushButton* BitBtnNewLog = nullptr;
    QPushButton* BitBtnCopyLogToClipboard = nullptr;
    QPushButton* BitBtnDeleteLogLine = nullptr;
    QPushButton* BitBtnCalculatorStringToLog = nullptr;
    QPushButton* BitBtnAddNoteToLog = nullptr;
    QPlainTextEdit* MemoResultsLog = nullptr;

    // A command's name as the Undo and Redo items show it: the text of its menu item or button
    // without access key, "…" or trailing blanks.
    static QString CommandName(const QString& caption);

protected:
    // `menu` holds the Undo and Redo items and the commands' names; `window` is the window the
    // part's dialogs belong to.
    ResultsLogPanel(MainMenuActions& menu, QWidget* window);
    ~ResultsLogPanel();
    ResultsLogPanel(const ResultsLogPanel&) = delete;
    ResultsLogPanel& operator=(const ResultsLogPanel&) = delete;

    void CreateLogControls(QWidget* client);
    // Connects the buttons to their handlers, with `context` as the receiver.
    void ConnectLogHandlers(QObject* context);

    // The commands, shared by the buttons and the menu items.
    void BitBtnOpenLogFileClick();
    void BitBtnSaveLogFileClick();
    void BitBtnEmailLogClick();
    void BitBtnPrintLogClick();
    void BitBtnNewLogClick();
    void BitBtnCopyLogToClipboardClick();
    void BitBtnDeleteLogLineClick();
    void BitBtnCalculatorStringToLogClick();
    void BitBtnAddNoteToLogClick();
    // Edit > Undo and Redo: one step of the log's history back or forth.
    void Undo1Click();
    void Redo1Click();
    // The Undo and Redo items' texts ("Undo Clear Results log") and whether they are enabled.
    void UpdateUndoItems();

    // Asks for a file and saves the log in it; true once it is saved.
    bool SaveLogToChosenFile();
    // True when the log holds lines that are not those last saved, opened into an empty log,
    // or left by clearing it.
    bool LogChangedSinceKept() const;
    // Before the window closes: asks "Save changes to the results log?" when the log has
    // changed. Save goes through the Save dialog. True when the window may close (saved,
    // discarded, or nothing to ask); false on Cancel, here or in the Save dialog.
    bool SaveChangedLogBeforeClosing();
    // The log as it stands needs no question at closing (the user has answered for it).
    void KeepLogAsItIs();

    // Runs a command that appends to the log as one step of its history.
    bool appendToLog(const QString& name, const std::function<bool()>& append);
    void appendToLog(const QString& name, const QStringList& lines);

private:
    MainMenuActions& menu_;
    QWidget* window_;
    QListWidget* ListBoxLoadLogEntries = nullptr;    // hidden
    QTextDocument* RichEditResultsLogCopy = nullptr; // hidden rich-text copy of the log
    QFileDialog* OpenDialog1 = nullptr;              // made by the open command on first use
    QFileDialog* SaveDialog1 = nullptr;              // made by the save command on first use
    QPrintDialog* PrintDialog1 = nullptr;            // made by the print command on first use
    // The log's Undo and Redo history; the log control's document keeps none of its own.
    std::unique_ptr<resultslog::LogHistory> logHistory_;
    // The fingerprint of the lines last saved, opened into an empty log or left by clearing;
    // nothing while no such lines are known.
    std::optional<QByteArray> keptLines_;
};

} // namespace dravenholm

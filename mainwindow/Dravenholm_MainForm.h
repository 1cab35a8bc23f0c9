#pragma once
// The main window: the category list, the two unit lists, the entry and result fields with
// their buttons, the results log and the menu bar. Every control is a public member named as
// its objectName; every event handler is a public method, so other windows and the tests can
// call them. The handlers are split by concern:
//   Dravenholm_MainFormBuild.cpp  the controls, their layout, the menus and their wiring
//   Dravenholm_MainForm.cpp       window events, selection and conversion
//   ResultsLogCommands.cpp        the results-log commands
//   SettingsCommands.cpp          first show, close, the Settings menu, window-wide keys and mouse
//   LinkCommands.cpp              the Help menu, About and the supplier and give-away links
//   QuickCommands.cpp             quick convert, find unit, swap, copy result, convert while typing

#include "ConversionModel.h"
#include "Dravenholm_Units.h"
#include "EntryChecks.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QStyle>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPrintDialog;
class QPushButton;
class QTextDocument;
class QTimer;

namespace dravenholm {

namespace platform {
class Picture;
}
namespace resultslog {
class LogHistory;
}
class ConversionTableDialog;
struct ResultSplit;
struct SavedSettings;
struct ParsedQuery;
class TFormQuickConvert;

class TFormDravenholm : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormDravenholm(QWidget* parent = nullptr);
    ~TFormDravenholm() override;

    // The client area (below the menu bar).
    static constexpr int ClientWidth = 574;
    static constexpr int ClientHeight = 572;
    // The row of the decimals controls, which the scientific-format label shares.
    static constexpr int DecimalsRowTop = 380;

    // The address that the supplier logo and the supplier address label open and show as their
    // hint (SupplierWebAddress, set at creation); the splash is handed it each time it comes up.
    QString SupplierLinkAddress;

    // --- Controls, top to bottom, left to right --------------------------------------------
    platform::Picture* ImageDravenholmBanner;
    platform::Picture* ImageSupplier_MainForm;
    QLabel* LabelProvidedByWebAddress;
    QLabel* LabelGiveAwayYourOwn;
    QListWidget* ListBoxConvertCategory;
    QLabel* LabelConvertFromUnit;
    QListWidget* ListBoxConvertFromUnit;
    QLabel* LabelConvertToUnit;
    QListWidget* ListBoxConvertToUnit;
    QLabel* LabelFromUnit;
    QLabel* LabelToUnit;
    QLabel* LabelScientificFormat;
    QLabel* LabelExplanation; // the factor or formula behind the result on show
    QLineEdit* EditFromValue;
    QLabel* LabelEqualSign;
    QLineEdit* EditToValue;
    QPushButton* BitBtnCalculateEntry;
    QPushButton* BitBtnMultiplyBy2;
    QPushButton* BitBtnMultiplyBy3;
    QPushButton* BitBtnMultiplyBy4;
    QPushButton* BitBtnMultiplyBy5;
    QPushButton* BitBtnMultiplyBy10;
    QPushButton* BitBtnReciprocal;
    QPushButton* BitBtnDivideBy2;
    QPushButton* BitBtnDivideBy3;
    QPushButton* BitBtnDivideBy4;
    QPushButton* BitBtnDivideBy5;
    QPushButton* BitBtnDivideBy10;
    QPushButton* BitBtnCalulateResult;
    QLabel* LabelDecimalPlaces;
    QComboBox* ComboBoxDecimalPlaces;
    QPushButton* BitBtnAddToResultsLog;
    QFrame* Bevel1;
    QLabel* LabelResultsLog;
    QPushButton* BitBtnOpenLogFile;
    QPushButton* BitBtnSaveLogFile;
    QPushButton* BitBtnEmailLog;
    QPushButton* BitBtnPrintLog;
    QPushButton* BitBtnNewLog;
    QPushButton* BitBtnCopyLogToClipboard;
    QPushButton* BitBtnDeleteLogLine;
    QPushButton* BitBtnCalculatorStringToLog;
    QPushButton* BitBtnAddNoteToLog;
    QPlainTextEdit* MemoResultsLog;
    QListWidget* ListBoxLoadLogEntries;    // hidden
    QTextDocument* RichEditResultsLogCopy; // hidden rich-text copy of the log
    QList<QIcon> ImageList1;               // icon i belongs to category i
    QFileDialog* OpenDialog1 = nullptr;    // made by the open command on first use
    QFileDialog* SaveDialog1 = nullptr;    // made by the save command on first use
    QPrintDialog* PrintDialog1 = nullptr;  // made by the print command on first use
    QTimer* TimerSplashShow;

    // --- Menu bar ---------------------------------------------------------------------------
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Openresultslogfile1;
    QAction* Savelresultsogfile1;
    QAction* N1;
    QAction* Emailresultslog1;
    QAction* Printresultslog1;
    QAction* N4;
    QAction* Exit1;
    QMenu* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QAction* N10;
    QAction* Clearresultslog1;
    QAction* Copyresultslogtoclipboard1;
    QAction* Deleteselecteditemsinresultslog1;
    QAction* N3;
    QAction* AddnotetoResultsLog1;
    QAction* CalculateentryforResultsLog1;
    QAction* N8;
    QAction* Quickconvert1;
    QAction* Findunit1;
    QAction* Swapunits1;
    QAction* Copyresult1;
    QAction* Conversiontable1;
    QAction* Convertpastedvalues1;
    QAction* Convertpastedvaluesascolumns1;
    QMenu* Settings1;
    QAction* Smallfontsize1;
    QAction* Mediumfontsize1;
    QAction* Largefontsize1;
    QAction* N7;
    QAction* Usethousandsseparator1;
    QAction* Scientificformat1;
    QAction* N5;
    QAction* Englishspelling1;
    QAction* USAspelling1;
    QAction* N6;
    QAction* Restoredefaultsettings1;
    QAction* N9;
    QAction* Convertwhiletyping1;
    QMenu* Help1;
    QAction* Contents1;
    QAction* Index1;
    QAction* N2;
    QAction* About1;
    QAction* GiveAwaySpacing;
    QAction* GiveAwayYourOwnBrandedVersion1;

    // --- Creation, selection and conversion (Dravenholm_MainForm.cpp) -----------------------
    void FormCreate();
    void ListBoxConvertCategoryDrawItem(QPainter* canvas, int index, const QRect& rect,
                                        QStyle::State state);
    void ListBoxConvertCategoryClick();
    void ListBoxConvertFromUnitClick();
    void ListBoxConvertToUnitClick();
    void FillUnitLists(int first, int count, double value);
    // Takes the list's chosen unit into the conversion on show and names it in the label.
    void UpdateFromUnitLabel();
    void UpdateToUnitLabel();
    // The conversion on show: its category, units, entry and result.
    const ConversionModel& Conversion() const { return model_; }
    // The pair's names as the lists show them.
    QString FromUnitName() const;
    QString ToUnitName() const;
    // Chooses the pair (units of the category on show) in the model, the lists and the labels.
    void SelectUnits(UnitIndex from, UnitIndex to);
    // A unit's row in the unit lists, -1 for a unit outside the category on show.
    int RowOfUnit(UnitIndex unit) const;
    // Puts a text into the entry for a conversion that follows at once.
    void SetEntryText(const QString& text);

    void CalculateResult();
    // The conversion step for a value read from the entry (none: the entry is not a number),
    // shown with the box for a refused value.
    void ConvertValue(std::optional<double> value);
    // The conversion step for one value of the current pair and decimals, the controls left
    // alone: the result text, or a refusal with the text the result field then shows.
    struct PairConversion {
        bool valid = false;
        EntryCheck check = EntryCheck::Valid;
        QString result;
    };
    PairConversion ConvertWithCurrentPair(double value) const;
    ResultFormat ChosenResultFormat() const;
    static bool AboveAbsoluteZero(UnitIndex unit, double value);
    static bool IsDegreeUnitName(const QString& name);
    void EditFromValueChange();
    void EditToValueChange();
    void EditFromValueEnter();
    void EditFromValueExit();
    void EditFromValueKeyPress(QChar& key);
    // Text pasted, dropped or middle-clicked into the entry: taken only when the entry would
    // take it typed, key by key. True when taken.
    bool EditFromValuePaste(const QString& text);
    // The entry's context menu, its Paste going through EditFromValuePaste. The caller owns it.
    QMenu* EditFromValueContextMenu();
    void BitBtnCalulateResultClick();
    void ComboBoxDecimalPlacesClick();
    void BitBtnMultiplyBy2Click(QObject* sender);
    void BitBtnCalculateEntryClick();

    // Draws the branding form's banner and supplier logo into the window (first show).
    void DrawBrandingPictures();

    // Selects a row of a list without raising its click handler.
    static void SelectRow(QListWidget* list, int row);
    // A list's font size in points, and its fixed item height in pixels.
    static int ListFontPoints(const QListWidget* list);
    static void SetListItemHeight(QListWidget* list, int height);
    static int ListItemHeight(const QListWidget* list);

    // --- Results log (ResultsLogCommands.cpp) -----------------------------------------------
    void BitBtnAddToResultsLogClick();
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
    // A command's name as the Undo and Redo items show it: the text of its menu item or button
    // without access key, "…" or trailing blanks.
    static QString CommandName(const QString& caption);
    // One line of the log for a conversion: the five texts as shown, one space between each two.
    static QString ConversionLogLine(const QString& entry, const QString& fromUnit,
                                     const QString& equalSign, const QString& result,
                                     const QString& toUnit);
    // The line "Add to Results Log" writes for entry (the value as text) converted with the
    // current pair, or, for a value the window refuses, a line saying so.
    struct ValueLogLine {
        bool converted = false;
        QString line;
        QString result; // the result, or why there is none
    };
    ValueLogLine LogLineForValue(const QString& entry, double value) const;
    // The same with the result written in other units (a conversion table's "Results in").
    ValueLogLine LogLineForValue(const QString& entry, double value,
                                 const ResultSplit& split) const;

    // --- Conversion tables and pasted values (ConversionBatchCommands.cpp) --------------------
    void Conversiontable1Click();
    void Convertpastedvalues1Click();
    void Convertpastedvaluesascolumns1Click();
    // Adds one line per value (entry texts and values), after a heading line when asked for;
    // with copyColumns also puts them on the clipboard as tab-separated columns.
    void AddConversionTable(const QStringList& entries, const std::vector<double>& values,
                            const ResultSplit& split, bool heading, bool copyColumns);
    // Converts the clipboard's text, one value a line, into log lines, and reports how many
    // converted. The clipboard is changed only with copyColumns.
    void ConvertPastedValues(bool copyColumns);
    // The heading line of a table for the current pair.
    QString ConversionTableHeading() const;
    // The table dialog for the current pair, its start at the value on show (the caller owns it).
    ConversionTableDialog* MakeConversionTableDialog();

    // --- First show, close and settings (SettingsCommands.cpp) ------------------------------
    void FormShow();
    void FormClose();
    void SetDefaultSettings();
    void SetFontSize(int points);
    void SetSpelling(Spelling spelling);
    void ApplyScientificDisplay();
    void Smallfontsize1Click();
    void Mediumfontsize1Click();
    void Largefontsize1Click();
    void Usethousandsseparator1Click();
    void Scientificformat1Click();
    void Englishspelling1Click();
    void USAspelling1Click();
    void Restoredefaultsettings1Click();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void Exit1Click();
    // The settings of the file, applied line by line in the file's order (FormShow), and the
    // window's current settings as the file keeps them (FormClose).
    void ApplySavedSettings(const SavedSettings& saved);
    SavedSettings CurrentSettings() const;

    // --- Quick convert, swap, copy and typing options (QuickCommands.cpp) ---------------------
    TFormQuickConvert* FormQuickConvert = nullptr; // made on first use
    void Quickconvert1Click();
    // Quick convert opened with `text` in its line, as the desktop's search asks for it; once
    // no modal window of the program is open and the splash has been.
    void QuickConvertWith(const QString& text);
    QString pendingQuickConvert_;
    QTimer* quickConvertLater_ = nullptr;
    void Findunit1Click();
    // The quick-convert pop-up, made on first use.
    void MakeQuickConvert();
    void Swapunits1Click();
    void Copyresult1Click();
    void Convertwhiletyping1Click();
    // The factor or formula behind the result on show, under the result and in its tooltip.
    void UpdateExplanation();
    // A link of the factor line: the help page of the units' definitions.
    void LabelExplanationLinkActivated(const QString& link);
    // With "Convert while typing" on: converts a complete, valid entry as it changes, quietly.
    void ConvertAsTyped();
    // Selects the query's category and units in the lists, puts its value into the entry and
    // runs the conversion step; false when the query names no unit.
    bool ApplyQuery(const ParsedQuery& query);
    // The line "Add to Results Log" appends for the conversion on show.
    QString ResultLogLine() const;
    // Options kept beside the settings file (which keeps its nine lines).
    void LoadExtraOptions();
    void SaveExtraOptions() const;

    // --- Help, About and links (LinkCommands.cpp) -------------------------------------------
    void ImageSupplier_MainFormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                         QPoint position);
    void LabelProvidedByWebAddressMouseDown();
    void LabelGiveAwayYourOwnClick();
    void GiveAwayYourOwnBrandedVersion1Click();
    void Contents1Click();
    void Index1Click();
    void About1Click();
    void TimerSplashShowTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectHandlers();
    void watchListClicks(QListWidget* list, void (TFormDravenholm::*handler)());

    // Runs a command that appends to the log as one step of its history.
    bool appendToLog(const QString& name, const std::function<bool()>& append);
    void appendToLog(const QString& name, const QStringList& lines);

    // The log's Undo and Redo history; the log control's document keeps none of its own.
    std::unique_ptr<resultslog::LogHistory> logHistory_;

    ConversionModel model_;
    bool settingEntry_ = false;
    QWidget* client_ = nullptr;
    bool shown_ = false;
    bool rowChangedByPress_ = false;
};

} // namespace dravenholm

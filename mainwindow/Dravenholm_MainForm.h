#pragma once
// The main window. It is made of three parts, each with its controls and handlers, whose names
// are the window's own members: the menu bar (MainMenuActions), the conversion part
// (ConversionPanel) and the results log (ResultsLogPanel). The window itself holds the banner
// and the supplier's links, wires the menu items to the parts, and runs what spans them:
//   Dravenholm_MainFormBuild.cpp   the controls of every part, their layout and the wiring
//   Dravenholm_MainForm.cpp        window events (the key preview), first creation, pictures
//   ConversionPanel.cpp            the lists, the conversion step, the entry and its buttons
//   ConversionPanelCommands.cpp    quick convert's query, swap, copy result, the factor line,
//                                  convert while typing, the lines for the results log
//   ResultsLogPanel.cpp            the results-log commands, Undo and Redo
//   ConversionBatchCommands.cpp    conversion tables and pasted values into the log
//   QuickCommands.cpp              the quick-convert pop-up and find unit, Add to Results Log
//   SettingsCommands.cpp           first show, close, the Settings menu, window-wide keys and mouse
//   LinkCommands.cpp               the Help menu, About and the supplier and give-away links
//   MainFormAccessibility.cpp      names, descriptions, access keys and colours for everyone

#include "ConversionPanel.h"
#include "MainMenuActions.h"
#include "ResultsLogPanel.h"

#include <QDeadlineTimer>
#include <QMainWindow>

#include <vector>

class QTimer;

namespace dravenholm {

namespace platform {
class Picture;
}
class ConversionTableDialog;
struct ResultSplit;
struct SavedSettings;
class TFormQuickConvert;

class TFormDravenholm : public QMainWindow,
                        public MainMenuActions,
                        public ConversionPanel,
                        public ResultsLogPanel {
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

    // --- The window's own controls ----------------------------------------------------------
    platform::Picture* ImageDravenholmBanner = nullptr;
    platform::Picture* ImageSupplier_MainForm = nullptr;
    QLabel* LabelProvidedByWebAddress = nullptr;
    QLabel* LabelGiveAwayYourOwn = nullptr;
    QTimer* TimerSplashShow = nullptr;
    TFormQuickConvert* FormQuickConvert = nullptr; // made on first use

    // --- Handlers and commands that other windows and the tests call ------------------------
    void FormCreate();
    void FormShow();
    // Before the window closes: false keeps it open (the user kept an unsaved log).
    bool FormCloseQuery();
    void FormClose();
    // The desktop session ends: with `mayAsk`, the closing question is asked now, its answer
    // holds for the closing that follows, and false (Cancel) asks the desktop not to log out.
    // Without it nothing is asked, saved or waited for, and the closing that follows asks
    // nothing either.
    bool CommitSessionData(bool mayAsk);
    void Exit1Click();
    void SetSpelling(Spelling spelling);
    void Englishspelling1Click();
    void USAspelling1Click();
    // The window's current settings as the settings file keeps them.
    SavedSettings CurrentSettings() const;
    void BitBtnAddToResultsLogClick();
    // Quick convert opened with `text` in its line, as the desktop's search asks for it; once
    // no modal window of the program is open and the splash has been.
    void QuickConvertWith(const QString& text);
    // The quick-convert pop-up, made on first use.
    void MakeQuickConvert();
    // Converts the clipboard's text, one value a line, into log lines, and reports how many
    // converted. The clipboard is changed only with copyColumns.
    void ConvertPastedValues(bool copyColumns);
    // The table dialog for the current pair, its start at the value on show (the caller owns it).
    ConversionTableDialog* MakeConversionTableDialog();
    void LabelProvidedByWebAddressMouseDown();
    void GiveAwayYourOwnBrandedVersion1Click();
    void About1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void connectHandlers();

    // Draws the branding form's banner and supplier logo into the window (first show).
    void DrawBrandingPictures();

    // --- Conversion tables and pasted values (ConversionBatchCommands.cpp) -------------------
    void Conversiontable1Click();
    void Convertpastedvalues1Click();
    void Convertpastedvaluesascolumns1Click();
    // Adds one line per value (entry texts and values), after a heading line when asked for;
    // with copyColumns also puts them on the clipboard as tab-separated columns.
    void AddConversionTable(const QStringList& entries, const std::vector<double>& values,
                            const ResultSplit& split, bool heading, bool copyColumns);
    // The heading line of a table for the current pair.
    QString ConversionTableHeading() const;

    // --- Settings (SettingsCommands.cpp) -----------------------------------------------------
    void SetDefaultSettings();
    void SetFontSize(int points);
    void ApplyScientificDisplay();
    void Smallfontsize1Click();
    void Mediumfontsize1Click();
    void Largefontsize1Click();
    void Usethousandsseparator1Click();
    void Scientificformat1Click();
    void Restoredefaultsettings1Click();
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    // The settings of the file, applied line by line in the file's order (FormShow).
    void ApplySavedSettings(const SavedSettings& saved);
    // Options kept beside the settings file (which keeps its nine lines).
    void LoadExtraOptions();
    void SaveExtraOptions() const;
    void Convertwhiletyping1Click();

    // --- Quick convert (QuickCommands.cpp) ---------------------------------------------------
    void Quickconvert1Click();
    void Findunit1Click();
    QString pendingQuickConvert_;
    // Until then a closing asks nothing: the desktop is ending the session and let no one ask.
    // A logout the desktop gives up after all leaves the question off for this long only.
    QDeadlineTimer closeUnasked_{0};
    QTimer* quickConvertLater_ = nullptr;

    // --- Help, About and links (LinkCommands.cpp) -------------------------------------------
    void ImageSupplier_MainFormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                         QPoint position);
    void LabelGiveAwayYourOwnClick();
    void Contents1Click();
    void Index1Click();
    void TimerSplashShowTimer();

    QWidget* client_ = nullptr;
    bool shown_ = false;
};

} // namespace dravenholm

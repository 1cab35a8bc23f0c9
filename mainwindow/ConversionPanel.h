#pragma once
// The main window's conversion part: the category and unit lists, the entry and result fields
// with their buttons, the decimals and the factor line, over the model of the conversion on
// show. The controls show the model and report the user's changes to it.
//   ConversionPanel.cpp            the lists, the conversion step, the entry and its buttons
//   ConversionPanelCommands.cpp    quick convert's query, swap, copy result, the factor line,
//                                  convert while typing, the lines for the results log
//   Dravenholm_MainFormBuild.cpp   the controls and their layout

#include "ConversionModel.h"
#include "Dravenholm_Units.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStyle>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QObject;
class QPainter;
class QPushButton;
class QRect;
class QWidget;

namespace dravenholm {

struct MainMenuActions;
struct ParsedQuery;
struct ResultSplit;

class ConversionPanel {
public:
    // The controls, top to bottom, left to right.
    QListWidget* ListBoxConvertCategory = nullptr;
    QLabel* LabelConvertFromUnit = nullptr;
    QListWidget* ListBoxConvertFromUnit = nullptr;
    QLabel* LabelConvertToUnit = nullptr;
    QListWidget* ListBoxConvertToUnit = nullptr;
    QLabel* LabelFromUnit = nullptr;
    QLabel* LabelToUnit = nullptr;
    QLabel* LabelScientificFormat = nullptr;
    QLabel* LabelExplanation = nullptr; // the factor or formula behind the result on show
    QLineEdit* EditFromValue = nullptr;
    QLabel* LabelEqualSign = nullptr;
    QLineEdit* EditToValue = nullptr;
    QPushButton* BitBtnCalculateEntry = nullptr;
    QPushButton* BitBtnMultiplyBy2 = nullptr;
    QPushButton* BitBtnMultiplyBy3 = nullptr;
    QPushButton* BitBtnMultiplyBy4 = nullptr;
    QPushButton* BitBtnMultiplyBy5 = nullptr;
    QPushButton* BitBtnMultiplyBy10 = nullptr;
    QPushButton* BitBtnReciprocal = nullptr;
    QPushButton* BitBtnDivideBy2 = nullptr;
    QPushButton* BitBtnDivideBy3 = nullptr;
    QPushButton* BitBtnDivideBy4 = nullptr;
    QPushButton* BitBtnDivideBy5 = nullptr;
    QPushButton* BitBtnDivideBy10 = nullptr;
    QPushButton* BitBtnCalulateResult = nullptr;
    QLabel* LabelDecimalPlaces = nullptr;
    QComboBox* ComboBoxDecimalPlaces = nullptr;
    QPushButton* BitBtnAddToResultsLog = nullptr; // enabled while a result stands for the entry

    // The sign between entry and result, in the window and in the log's lines.
    static QString EqualSign() { return QStringLiteral("="); }

    // The conversion on show: its category, units, entry and result.
    const ConversionModel& Conversion() const { return model_; }

    // --- Handlers ---------------------------------------------------------------------------
    void ListBoxConvertCategoryDrawItem(QPainter* canvas, int index, const QRect& rect,
                                        QStyle::State state);
    void ListBoxConvertCategoryClick();
    void ListBoxConvertFromUnitClick();
    void ListBoxConvertToUnitClick();
    // Takes the list's chosen unit into the conversion on show and names it in the label.
    void UpdateFromUnitLabel();
    void UpdateToUnitLabel();
    // Reads the entry and converts it with the pair; a value that is no number or that the pair
    // refuses gets its box.
    void CalculateResult();
    ResultFormat ChosenResultFormat() const;
    void BitBtnCalulateResultClick();
    void ComboBoxDecimalPlacesClick();
    void BitBtnMultiplyBy2Click(QObject* sender);
    // The entry's context menu, its Paste going through EditFromValuePaste. The caller owns it.
    QMenu* EditFromValueContextMenu();
    // The factor or formula behind the result on show, under the result and in its tooltip.
    void UpdateExplanation();

    // Selects a row of a list without raising its click handler.
    static void SelectRow(QListWidget* list, int row);
    // A list's font size in points, and its fixed item height in pixels.
    static int ListFontPoints(const QListWidget* list);
    static void SetListItemHeight(QListWidget* list, int height);
    static int ListItemHeight(const QListWidget* list);
    // The pair's names as the lists show them.
    QString FromUnitName() const;
    QString ToUnitName() const;
    // The line for entry (the value as text) converted with the current pair, or, for a value
    // the pair refuses, a line saying so; with a split chosen, the result written in those units
    // (a conversion table's "Results in").
    struct ValueLogLine {
        bool converted = false;
        QString line;
        QString result; // the result, or why there is none
    };
    ValueLogLine LogLineForValue(const QString& entry, double value) const;
    ValueLogLine LogLineForValue(const QString& entry, double value,
                                 const ResultSplit& split) const;
    // One line of the log for a conversion: the five texts as shown, one space between each two;
    // nothing trimmed (unit names keep the trailing spaces of their catalogue entries).
    static QString ConversionLogLine(const QString& entry, const QString& fromUnit,
                                     const QString& equalSign, const QString& result,
                                     const QString& toUnit);

protected:
    // `menu` holds the result format and typing options; `window` is the window the panel's
    // boxes and pop-ups belong to.
    ConversionPanel(const MainMenuActions& menu, QWidget* window);
    ~ConversionPanel();
    ConversionPanel(const ConversionPanel&) = delete;
    ConversionPanel& operator=(const ConversionPanel&) = delete;

    void CreateConversionControls(QWidget* client);
    // Connects the controls' signals to their handlers, with `context` as the receiver.
    void ConnectConversionHandlers(QObject* context);
    // Shows a category (a row of the category list): its units in the lists, the first two
    // chosen, and its starting value in the entry; nothing is converted yet.
    void ShowCategory(int category);

    // The entry's events, which the window's key preview hands on.
    void EditFromValueEnter();
    void EditFromValueExit();
    void EditFromValueKeyPress(QChar& key);
    // Text pasted, dropped or middle-clicked into the entry: taken only when the entry would
    // take it typed, key by key. True when taken.
    bool EditFromValuePaste(const QString& text);
    // A mouse press on a list's viewport: whether it changes the row is decided afresh.
    void ListPressed(QObject* viewport);

    // Menu commands of the part.
    void Swapunits1Click();
    void Copyresult1Click();
    // With "Convert while typing" on: converts a complete, valid entry as it changes, quietly.
    void ConvertAsTyped();
    // Selects the query's category and units in the lists, puts its value into the entry and
    // runs the conversion step; false when the query names no unit.
    bool ApplyQuery(const ParsedQuery& query);

    // A unit's row in the unit lists, -1 for a unit outside the category on show.
    int RowOfUnit(UnitIndex unit) const;

    // The line "Add to Results Log" appends for the conversion on show.
    QString ResultLogLine() const;

private:
    void FillUnitLists(int first, int count, double value);
    // The conversion step for a value read from the entry (none: not a number), kept in the
    // model and shown, with the box for a refusal.
    void ConvertAndShow(std::optional<double> value);
    // The conversion step for a value with the pair, decimals and format on show; nothing kept.
    EntryConversion ConvertWithCurrentPair(double value) const;
    void SelectUnits(UnitIndex from, UnitIndex to);
    // Puts a text into the entry for a conversion that follows at once.
    void SetEntryText(const QString& text);
    static bool IsDegreeUnitName(const QString& name);
    void EditFromValueChange();
    void EditToValueChange();
    void BitBtnCalculateEntryClick();
    void LabelExplanationLinkActivated(const QString& link);
    void WatchListClicks(QObject* context, QListWidget* list, void (ConversionPanel::*handler)());

    const MainMenuActions& menu_;
    QWidget* window_;
    QList<QIcon> ImageList1; // icon i belongs to category i
    ConversionModel model_;
    bool settingEntry_ = false;
    bool rowChangedByPress_ = false;
};

} // namespace dravenholm

#pragma once
// The quick-convert pop-up: one line in which the user types a conversion ("350 °F to °C",
// "75 W MW") or a unit's name, with the readings and suggestions listed under it while typing.
// Enter hands the query to the main window, which selects the category, the units and the
// entry and runs its own conversion step; Esc closes the pop-up. A query beyond the main
// window's lists (a prefixed unit, a value in parts, units to split into) or with a fraction
// chosen is converted in the pop-up itself, its result shown under the line; Enter (or Add to
// Results Log) adds its log line.

#include "Query.h"
#include "QueryResult.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dravenholm {

class TFormQuickConvert : public QDialog {
    Q_OBJECT
public:
    // `apply` receives the parsed query on Enter; it returns false when the query could not
    // be used (the pop-up then stays open).
    using QueryHandler = std::function<bool(const ParsedQuery&)>;
    explicit TFormQuickConvert(QueryHandler apply, QWidget* owner = nullptr);

    // For results shown in the pop-up: the main window's decimals, format and spelling, and
    // where a log line goes.
    using OptionsSource = std::function<QueryResultOptions()>;
    using LineSink = std::function<void(const QString&)>;
    void SetResultHandlers(OptionsSource options, LineSink addLine);

    QLineEdit* EditQuery;
    QListWidget* ListSuggestions;
    QLabel* LabelQueryProblem;
    QLabel* LabelQuickResult;
    QComboBox* ComboBoxFraction; // "Decimals", then 1/2 to 1/64
    QPushButton* ButtonAddToLog;
    // "Why?" (Alt+W): what stands behind the line's conversion or unit, one fact a line, in
    // LabelWhy under it, following the line until the pop-up closes.
    QPushButton* ButtonWhy;
    QLabel* LabelWhy;

    // Clears the line and shows the pop-up over its owner; `findOnly` asks for a unit's name.
    void OpenQuickConvert(bool findOnly);

    void EditQueryChange();
    void EditQueryEnter();
    // Adds the log line of the result shown in the pop-up, and closes it.
    void ButtonAddToLogClick();
    // A suggestion chosen with the mouse or Enter in the list: its unit goes into the line.
    void ListSuggestionsChoose();
    void ButtonWhyClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where in the line a stretch of the parsed text lies (UTF-16 positions).
    qsizetype PositionOf(std::size_t byteOffset) const;
    // Whether the query is converted here rather than in the main window.
    bool ConvertsHere() const;
    void ShowResultHere();
    // The problem's and the hint's colours, from the palette.
    void ApplyColours();
    // Fills LabelWhy for the line as read, while it is shown.
    void ShowWhy();

    QueryHandler apply_;
    OptionsSource options_;
    LineSink addLine_;
    QueryResult result_;
    ParsedQuery parsed_;
    QByteArray parsedText_; // the line as parsed, in UTF-8
    QLabel* hint_ = nullptr;
};

} // namespace dravenholm

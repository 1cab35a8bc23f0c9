#pragma once
// The quick-convert pop-up: one line in which the user types a conversion ("350 °F to °C",
// "75 W MW") or a unit's name, with the readings and suggestions listed under it while typing.
// Enter hands the query to the main window, which selects the category, the units and the
// entry and runs its own conversion step; Esc closes the pop-up.

#include "Query.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace dravenholm {

class TFormQuickConvert : public QDialog {
    Q_OBJECT
public:
    // `apply` receives the parsed query on Enter; it returns false when the query could not
    // be used (the pop-up then stays open).
    using QueryHandler = std::function<bool(const ParsedQuery&)>;
    explicit TFormQuickConvert(QueryHandler apply, QWidget* owner = nullptr);

    QLineEdit* EditQuery;
    QListWidget* ListSuggestions;
    QLabel* LabelQueryProblem;

    // Clears the line and shows the pop-up over its owner; `findOnly` asks for a unit's name.
    void OpenQuickConvert(bool findOnly);

    void EditQueryChange();
    void EditQueryEnter();
    // A suggestion chosen with the mouse or Enter in the list: its unit goes into the line.
    void ListSuggestionsChoose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where in the line a stretch of the parsed text lies (UTF-16 positions).
    qsizetype PositionOf(std::size_t byteOffset) const;

    QueryHandler apply_;
    ParsedQuery parsed_;
    QByteArray parsedText_; // the line as parsed, in UTF-8
};

} // namespace dravenholm

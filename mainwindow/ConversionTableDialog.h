#pragma once
// The "Conversion table" dialog: start, step and a count or an end value for the current pair,
// with a preview of the first log lines as they will be written. The main window makes the
// lines; the dialog only reads its fields into the rows of the table.

#include "Query.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace dravenholm {

// How a table writes its results: in the pair's to-unit (nothing chosen), or in units typed
// into the dialog (one, or several largest first: a table of centimetres in feet and inches),
// the last one in decimals or as the nearest fraction.
struct ResultSplit {
    std::vector<QueryUnit> units; // empty: the to-unit
    int fraction = 0;             // 0: decimals
    bool chosen() const { return !units.empty() || fraction != 0; }
};

// The choice of how the last unit of a result is written: "Decimals", then "Nearest 1/2" to
// "Nearest 1/64"; its item data is the denominator, 0 for decimals.
QComboBox* MakeFractionChoice(QWidget* parent);

class ConversionTableDialog : public QDialog {
    Q_OBJECT
public:
    // Makes the log line of one row from its value as written and as a number.
    using LineMaker =
        std::function<QString(const QString& entry, double value, const ResultSplit& split)>;

    // `category` is the pair's: units typed for the results must be of it.
    ConversionTableDialog(const QString& pairName, const QString& heading, LineMaker lineFor,
                          int category, QWidget* parent = nullptr);

    // The rows as the fields stand: the value of each row as written into its line, and as a
    // number. Empty with a problem (shown in LabelProblem) when the fields make no table.
    struct Rows {
        QStringList entries;
        std::vector<double> values;
        ResultSplit split;
        QString problem;
    };
    Rows TableRows() const;

    // How many rows the preview shows.
    static constexpr int PreviewRows = 8;

    QLabel* LabelPair;
    QLineEdit* EditStart;
    QLineEdit* EditStep;
    QRadioButton* RadioButtonCount;
    QLineEdit* EditCount;
    QRadioButton* RadioButtonEnd;
    QLineEdit* EditEnd;
    QLineEdit* EditResultUnits;  // units to write the results in; empty for the to-unit
    QComboBox* ComboBoxFraction; // "Decimals", then 1/2 to 1/64
    QCheckBox* CheckBoxHeading;
    QCheckBox* CheckBoxCopyColumns;
    QPlainTextEdit* MemoPreview;
    QLabel* LabelProblem;
    QDialogButtonBox* ButtonBox;

    // Fills the preview and the problem text from the fields, and enables OK for a table.
    void UpdatePreview();

private:
    QString heading_;
    LineMaker lineFor_;
    int category_;
};

} // namespace dravenholm

#pragma once
// The "Conversion table" dialog: start, step and a count or an end value for the current pair,
// with a preview of the first log lines as they will be written. The main window makes the
// lines; the dialog only reads its fields into the rows of the table.

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace dravenholm {

class ConversionTableDialog : public QDialog {
    Q_OBJECT
public:
    // Makes the log line of one row from its value as written and as a number.
    using LineMaker = std::function<QString(const QString& entry, double value)>;

    ConversionTableDialog(const QString& pairName, const QString& heading, LineMaker lineFor,
                          QWidget* parent = nullptr);

    // The rows as the fields stand: the value of each row as written into its line, and as a
    // number. Empty with a problem (shown in LabelProblem) when the fields make no table.
    struct Rows {
        QStringList entries;
        std::vector<double> values;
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
};

} // namespace dravenholm

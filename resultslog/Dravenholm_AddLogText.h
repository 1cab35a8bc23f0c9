#pragma once
// The "Amend results log" dialog: the whole log in an editable text area, OK and Cancel.

#include <QDialog>
#include <QPoint>
#include <QString>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace dravenholm {

class TFormDravenholm_LogText : public QDialog {
    Q_OBJECT

public:
    explicit TFormDravenholm_LogText(QWidget* parent = nullptr);

    QPlainTextEdit* Memo_TextToResultsLog;
    QPushButton* BitBtn_AddTextToResultsLog;
    QPushButton* BitBtn_AddTextCancel;

    // False whenever the dialog is opened; true only after OK.
    bool LogTextAccepted = false;

    // Places the dialog at (x, y) on the screen, or centred on the screen when x is negative,
    // shows it modally and returns when it has closed: the text as amended after OK, nothing
    // after Cancel or the close box (the edits then stay in the dialog).
    std::optional<QString> OpenTextToLogForm(int x, int y);
    // Where OpenTextToLogForm puts the dialog's outer top-left corner.
    QPoint PlacementFor(int x, int y) const;

    void BitBtn_AddTextToResultsLogClick();
    void BitBtn_AddTextCancelClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The one dialog object, created on first use (or by CreateFormDravenholm_LogText at start-up).
TFormDravenholm_LogText* FormDravenholm_LogText();
void CreateFormDravenholm_LogText(QWidget* owner = nullptr);

} // namespace dravenholm

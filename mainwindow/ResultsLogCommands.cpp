// The results-log commands of the main window: adding conversions and calculator values,
// clearing, deleting, amending, files, printing, the clipboard and mail.
#include "Dravenholm_MainForm.h"

#include "MessageBoxes.h"

namespace dravenholm {

namespace {
void NotAvailableYet() { platform::ShowInformation(QStringLiteral("Not available yet")); }
} // namespace

void TFormDravenholm::BitBtnAddToResultsLogClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnOpenLogFileClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnSaveLogFileClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnEmailLogClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnPrintLogClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnNewLogClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnCopyLogToClipboardClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnDeleteLogLineClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnCalculatorStringToLogClick() { NotAvailableYet(); }

void TFormDravenholm::BitBtnAddNoteToLogClick() { NotAvailableYet(); }

} // namespace dravenholm

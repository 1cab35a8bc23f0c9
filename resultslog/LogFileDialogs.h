#pragma once
// The open and save dialogs of the results log, behind a seam so that tests choose the file.

#include "ScopedSeam.h"

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace dravenholm::resultslog {

enum class LogFileDialog { Open, Save };

inline constexpr const char* LogFileFilter = "Dravenholm Log (*.DRVH)";
inline constexpr const char* LogFileExtension = "DRVH";

// Shows the dialog and gives the chosen file, or an empty text when the user cancelled.
// lastName is the name last chosen in that dialog.
using FileDialogRunner =
    std::function<QString(LogFileDialog kind, QWidget* parent, const QString& lastName)>;

// Asks for a log file: the filter above, ".DRVH" added to a name typed without extension
// (when opening, only where no file has the name as typed), the question before overwriting
// on save; each dialog starts with the name last chosen in
// it during the run. Empty when cancelled. The window's dialog object is kept in `dialog`; it is
// made on first use (a file dialog is costly to build, so the window does not build it at start).
QString ChooseLogFile(LogFileDialog kind, QWidget* parent, QFileDialog*& dialog);

// Forgets the names chosen so far.
void ForgetChosenLogFiles();

FileDialogRunner& FileDialogRunnerSlot();
using ScopedFileDialogRunner = platform::ScopedSeam<FileDialogRunner, FileDialogRunnerSlot>;

} // namespace dravenholm::resultslog

#pragma once
// The log control's side of Undo and Redo: each command that changes the log runs through one
// of the functions below, which record it in a LogHistory as one step when the log changed;
// UndoLogStep and RedoLogStep follow the history's steps. The control's document keeps no
// undo history of its own.

#include "LogHistory.h"

#include <QString>

#include <functional>

class QPlainTextEdit;

namespace dravenholm::resultslog {

// A command that appends to the log (add, calculator value, table, pasted values, open).
// Returns what `append` returned.
bool AppendStep(LogHistory& history, QPlainTextEdit* log, const QString& name,
                const std::function<bool()>& append);
// A command that takes out the text between two positions (the selection, or everything).
// Nothing is recorded for an empty range.
void RemoveStep(LogHistory& history, QPlainTextEdit* log, const QString& name, int from, int to);
// A command that may replace the whole text; recorded when the text differs afterwards.
void ReplaceStep(LogHistory& history, QPlainTextEdit* log, const QString& name,
                 const std::function<void()>& replace);

// Takes back the newest done step, or makes the next undone one again. False when there is
// none.
bool UndoLogStep(LogHistory& history, QPlainTextEdit* log);
bool RedoLogStep(LogHistory& history, QPlainTextEdit* log);

// The text of positions [from, to) as its pieces between line breaks, each character as it was
// before its stand-in (the whole log: from 0 to LogEnd).
PackedLines PackLogRange(const QPlainTextEdit* log, int from, int to);
// The position after the log's last character (where appended text begins).
int LogEnd(const QPlainTextEdit* log);

} // namespace dravenholm::resultslog

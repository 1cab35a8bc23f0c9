#pragma once
// Conversion tables and pasted batches: the values of a table's rows, made from a start, a step
// and a count or an end value, and the values of a pasted column, one a line. Pure logic; the
// main window converts each value and writes the log lines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

// The most rows one table may have.
inline constexpr std::int64_t MaxTableRows = 10000;

enum class TableProblem {
    None,
    NoRows,         // a count below 1
    ZeroStep,       // a step of 0 with an end value other than the start
    WrongDirection, // the step leads away from the end value
    TooManyRows,    // more than MaxTableRows
    OutOfRange,     // a row beyond the range of numbers
};

struct TableRows {
    std::vector<double> values;
    TableProblem problem = TableProblem::None;
    // The number of rows asked for (for TooManyRows; saturates for absurd requests).
    std::int64_t wanted = 0;
};

// count rows start + i x step, i = 0 .. count - 1. Each row is computed from the start, never by
// adding steps up, so no drift builds up; a row that lies within rounding of zero is zero.
TableRows TableRowsByCount(double start, double step, std::int64_t count);

// The rows from the start to the end value: the end is a row when a whole number of steps
// reaches it within rounding (then it is written as the end value exactly), and no row ever lies
// beyond it. The step may be negative (an end below the start); a step of 0 gives the one row
// when the end equals the start.
TableRows TableRowsToEnd(double start, double step, double end);

// The problem in a sentence for the dialog; empty for None.
std::string TableProblemText(const TableRows& rows);

// The number of digits after the decimal point of a typed number, read as ReadTypedNumber
// reads it: "0.0625" -> 4, "12" -> 0, "1,000" -> 0 where "," groups thousands.
int TypedDecimals(std::u16string_view text);

// One non-blank line of pasted text.
struct PastedValue {
    std::size_t line = 0; // 1-based, blank lines counted
    std::u16string text;  // the line without surrounding spaces and tabs
    bool isNumber = false;
    double value = 0;     // when isNumber; may be negative or zero
    std::u16string entry; // when isNumber: the value as read, as the entry field holds it
};

// The values of pasted text, one a line. Lines end in CR LF, LF or CR; blank lines are skipped.
// A value is read as every typed number is (ReadTypedNumber).
std::vector<PastedValue> ReadPastedValues(std::u16string_view text);

// One line's value as above; false when it is not a number.
bool ReadPastedNumber(std::u16string_view text, double& value);

} // namespace dravenholm

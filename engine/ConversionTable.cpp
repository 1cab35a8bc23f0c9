#include "ConversionTable.h"

#include "NumberReading.h"

#include <cmath>
#include <limits>

namespace dravenholm {

namespace {

// How near, in steps, a row must come to the end value (or to zero) to count as reaching it:
// far above the drift of ten thousand multiplications, far below any step a user types.
constexpr double StepTolerance = 1e-9;

// A row's value; within rounding of zero it is zero (1 - 10 x 0.1 must not be written -0.0).
double rowValue(double start, double step, std::int64_t i) {
    const double value = start + static_cast<double>(i) * step;
    return std::fabs(value) <= StepTolerance * std::fabs(step) ? 0.0 : value;
}

// Fills rows 0 .. count - 1, or reports a row out of range.
void fill(TableRows& rows, double start, double step, std::int64_t count) {
    rows.values.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const double value = rowValue(start, step, i);
        if (!std::isfinite(value)) {
            rows.values.clear();
            rows.problem = TableProblem::OutOfRange;
            return;
        }
        rows.values.push_back(value);
    }
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

} // namespace

TableRows TableRowsByCount(double start, double step, std::int64_t count) {
    TableRows rows;
    rows.wanted = count;
    if (count < 1)
        rows.problem = TableProblem::NoRows;
    else if (count > MaxTableRows)
        rows.problem = TableProblem::TooManyRows;
    else
        fill(rows, start, step, count);
    return rows;
}

TableRows TableRowsToEnd(double start, double step, double end) {
    TableRows rows;
    if (step == 0) {
        rows.wanted = 1;
        if (end == start)
            rows.values.push_back(start);
        else
            rows.problem = TableProblem::ZeroStep;
        return rows;
    }
    const double steps = (end - start) / step;
    if (std::isnan(steps) || steps < -StepTolerance) {
        rows.problem = TableProblem::WrongDirection;
        return rows;
    }
    const double whole = std::floor(steps + StepTolerance);
    if (!(whole + 1 <= static_cast<double>(MaxTableRows))) {
        rows.problem = TableProblem::TooManyRows;
        rows.wanted = whole + 1 < 9e18 ? static_cast<std::int64_t>(whole) + 1
                                       : std::numeric_limits<std::int64_t>::max();
        return rows;
    }
    const auto count = static_cast<std::int64_t>(whole) + 1;
    rows.wanted = count;
    fill(rows, start, step, count);
    if (rows.problem != TableProblem::None)
        return rows;
    // The end reached within rounding is the end itself, and drift never carries a row past it.
    double& last = rows.values.back();
    if (std::fabs(steps - whole) <= StepTolerance || (step > 0 ? last > end : last < end))
        last = end;
    return rows;
}

std::string TableProblemText(const TableRows& rows) {
    switch (rows.problem) {
    case TableProblem::None:
        return {};
    case TableProblem::NoRows:
        return "The table needs at least one row.";
    case TableProblem::ZeroStep:
        return "A step of 0 never reaches the end value.";
    case TableProblem::WrongDirection:
        return "The step leads away from the end value; give the step the other sign.";
    case TableProblem::TooManyRows:
        return "A table has at most 10,000 rows; this one would have " +
               (rows.wanted == std::numeric_limits<std::int64_t>::max()
                    ? std::string("far more")
                    : std::to_string(rows.wanted)) +
               ".";
    case TableProblem::OutOfRange:
        return "The table's values go beyond the range of numbers.";
    }
    return {};
}

int TypedDecimals(std::u16string_view text) {
    const std::optional<TypedNumber> number = ReadTypedNumber(text);
    return number ? number->decimals : 0;
}

bool ReadPastedNumber(std::u16string_view text, double& value) {
    const std::optional<TypedNumber> number = ReadTypedNumber(text);
    if (number)
        value = number->value;
    return number.has_value();
}

std::vector<PastedValue> ReadPastedValues(std::u16string_view text) {
    std::vector<PastedValue> values;
    std::size_t line = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", at);
        if (end == std::u16string_view::npos)
            end = text.size();
        std::u16string_view row = text.substr(at, end - at);
        ++line;
        at = end;
        if (at < text.size()) {
            // CR LF is one line end; a lone CR or LF is one too.
            at += text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2u : 1u;
        }
        while (!row.empty() && isBlank(row.front()))
            row.remove_prefix(1);
        while (!row.empty() && isBlank(row.back()))
            row.remove_suffix(1);
        if (row.empty())
            continue;
        PastedValue value;
        value.line = line;
        value.text = std::u16string(row);
        if (const std::optional<TypedNumber> number = ReadTypedNumber(row)) {
            value.isNumber = true;
            value.value = number->value;
            value.entry = EntryTextOfReading(number->plain);
        }
        values.push_back(std::move(value));
    }
    return values;
}

} // namespace dravenholm

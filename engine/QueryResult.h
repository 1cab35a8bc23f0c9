#pragma once
// The result of a typed query, as text: for every typed surface (quick convert, the command
// line) the same numbers and the same log line. Beyond a plain number, a result may be split
// into units largest first ("5 ft 3.000000 in") and its last unit written as a fraction
// ("5 ft 8 7/8 in", "7 1/2 in").

#include "NumberText.h"
#include "Query.h"

#include <string>

namespace dravenholm {

// The denominators a fraction may have.
inline constexpr int FractionDenominators[] = {2, 4, 8, 16, 32, 64};
bool IsFractionDenominator(int denominator);

struct QueryResultOptions {
    int decimals = 6;
    ResultFormat format = ResultFormat::Fixed;
    // 0 for decimals; else the last unit is written as the nearest 1/fraction, reduced.
    int fraction = 0;
    Spelling spelling = Spelling::Europe;
};

enum class QueryResultStatus {
    Converted,
    Refused,  // the value is not valid for the conversion (below absolute zero, ...)
    NotAQuery // the query has a problem, no value, or nothing to convert to
};

struct QueryResult {
    QueryResultStatus status = QueryResultStatus::NotAQuery;
    // A plain conversion without a fraction: the number ("145.037738"); else the number with
    // its units ("5 ft 3.000000 in", "7 1/2 in").
    std::string result;
    // The line for the results log: "1 MPa = 145.037738 lbf/in² (psi)",
    // "5 ft 3 in = 160.020000 cm (centimetre)", "160.02 cm = 5 ft 3.000000 in".
    std::string line;
    // Why there is no result.
    std::string message;
};

// Converts a parsed query: one in the lists or beyond them, to one unit or split into several.
QueryResult ConvertParsedQuery(const ParsedQuery& query, const QueryResultOptions& options);

// A typed line read once and converted: what every typed surface (the command line, its batches,
// the desktop search) does with a line. The result is NotAQuery, with the words for it, for an
// empty line, a line with a problem, or one that is no whole conversion.
struct LineConversion {
    ParsedQuery query;
    QueryResult result;
};
LineConversion ConvertLine(std::string_view text, const QueryResultOptions& options);

// A value in a catalogue unit converted into units (one, or several largest first, as
// ReadResultUnits gives them), written with their names as given: for the rows of a
// conversion table.
QueryResult ConvertIntoUnits(UnitIndex from, double value, std::string_view valuePlain,
                             const std::vector<QueryUnit>& targets,
                             const QueryResultOptions& options);

// A value split into units largest first, each a multiple of the next by `ratios` (one fewer
// than the names): whole numbers for all but the last, which gets the decimals or the fraction.
// Rounding happens first and carries ("5 ft 12 in" never comes out); a negative value has its
// sign once, in front. Empty when the value is too large to split.
std::string SplitIntoUnits(long double valueInLast, const std::vector<long double>& ratios,
                           const std::vector<std::string>& names, int decimals, int fraction,
                           ResultFormat format);

} // namespace dravenholm

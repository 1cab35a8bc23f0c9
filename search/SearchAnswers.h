#pragma once
// The desktop search's answers, in plain C++: what the desktop's search field holds (GNOME hands
// its words, KRunner the line) becomes zero or one answer, by the engine's one step of typed
// lines (ConvertLine) that quick convert and `dravenholm --convert` use, the line read once.
// Only a whole conversion answers ("350 F to C", "1 MPa to psi", "5 ft 3 in to cm"); a line
// that is too long, not UTF-8, holds control characters or reads as anything else gives none.

#include "Query.h"
#include "QueryResult.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm::search {

// The longest line, in bytes of its UTF-8, that is read at all.
inline constexpr std::size_t MaxQueryBytes = 1000;

struct Answer {
    std::string id;          // the line itself: it makes the same answer again
    std::string name;        // "350 °Fahrenheit = 176.666667 °Celsius"
    std::string description; // the factor or formula behind it: "°C = (°F − 32) × 5/9"
    std::string result;      // the result alone, as --convert writes it: "176.666667"
};

// The words of the search joined by single spaces; empty when they are too long together.
std::string JoinTerms(const std::vector<std::string>& terms);

// Whether a line may be read or handed on: at most MaxQueryBytes of valid UTF-8 without
// control characters, not blank.
bool IsAcceptableLine(std::string_view line);

// The answer to a line, with the given number options (the command line's defaults, the
// locale's spelling) and the process-wide number format; none where it does not convert.
std::optional<Answer> AnswerLine(std::string_view line, const QueryResultOptions& options);

// The factor or formula behind a query that reads without a problem: for two units of the
// lists the factor ("1 inch = 2.54 cm (centimetre)") or the formula; from one unit to another
// where either has a prefix, the factor between them as typed ("1 MPa = 145.037737730209 psi");
// otherwise each multiple ("kWh = 3600000 Joule") and the factor or formula from each unit of
// the value to each unit of the result, joined by "; ". Empty when the query names no two units.
std::string FactorDescription(const ParsedQuery& query, Spelling spelling);

} // namespace dravenholm::search

#pragma once
// A conversion typed as one line: "350 °F to °C", "75 W MW", "100 km/h in mph",
// "2,5 ft in cm". The value is read as the entry field reads it (the user's decimal separator
// or "."); the units are found by name or alias, and a name several units answer to is
// decided by the other unit's category where that leaves one reading.

#include "UnitAliases.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

enum class QueryKind {
    Empty,        // nothing but spaces
    Value,        // a number only
    Name,         // a unit name only ("fahrenheit"): find the unit
    ValueAndUnit, // "350 °F": a value in one unit
    Conversion,   // "350 °F to °C", or "°F to °C" without a value
};

enum class QueryProblem {
    None,
    NotANumber,          // the value is not a plain decimal number
    UnknownUnit,         // a unit name that no unit answers to
    AmbiguousUnit,       // a unit name several units answer to, with nothing to decide
    DifferentCategories, // two units that do not convert into each other
};

// One way of reading the query: from-unit and, for a conversion, to-unit (else NoUnit).
struct QueryReading {
    UnitIndex from = NoUnit;
    UnitIndex to = NoUnit;
    friend bool operator==(const QueryReading&, const QueryReading&) = default;
};

struct ParsedQuery {
    QueryKind kind = QueryKind::Empty;
    QueryProblem problem = QueryProblem::None;

    bool hasValue = false;
    double value = 0;      // as read, when hasValue (may be negative or zero)
    std::string valueText; // the value as typed

    std::string fromText; // the unit names as typed
    std::string toText;

    // Every reading that fits the names (several when the query is ambiguous).
    std::vector<QueryReading> readings;
    // The reading, when there is exactly one.
    UnitIndex from = NoUnit;
    UnitIndex to = NoUnit;

    // For a problem: the name it concerns and the units it could mean (ambiguous) or the
    // nearest names (unknown); for different categories, the two units.
    std::string problemName;
    std::vector<UnitIndex> problemUnits;

    bool ok() const { return kind != QueryKind::Empty && problem == QueryProblem::None; }
};

ParsedQuery ParseQuery(std::string_view text);

// The problem of a parsed query in a sentence, unit names in the given spelling:
//   unknown unit "furlong/fortnight" (nearest: furlong, ...)
//   "gallon" is ambiguous: gallon USA (Liquid measure), gallon UK (Liquid measure), ...
//   "kg (kilogram)" (Mass / Weight) and "m (metre)" (Length) do not convert into each other
//   "1,2,3" is not a number
// Empty when the query has no problem.
std::string QueryProblemText(const ParsedQuery& query, Spelling spelling);

// A unit's name for messages and lists: the name in the spelling, without the trailing
// spaces that tell a few names apart, and its category: "litre (Volume / Capacity)".
std::string UnitWithCategory(UnitIndex unit, Spelling spelling);

} // namespace dravenholm

#pragma once
// A conversion typed as one line: "350 °F to °C", "75 W MW", "100 km/h in mph",
// "2,5 ft in cm". The value is read by the one reader of typed numbers (ReadTypedNumber); the
// units are found by name or alias (FindUnit), and a name several units answer to is decided
// by the other unit's category where that leaves one reading. Readings of units of one
// definition (the litre of Liquid measure and of Volume / Capacity) are one reading: the first
// category's is taken. Reading costs time and memory in proportion to the length of the line.
//
// Beyond the catalogue's lists, a line may hold units with an SI prefix ("1 MPa to psi",
// "250 mW to W", "1 kWh to MJ"), a value in parts of one category ("5 ft 3 in", "5' 3\"",
// "5′ 3½″", "2 hour 30 min", "3 ft + 4 in", "6 ft - 2 in"), fractions ("1/4 in", "3 3/4 in",
// "½"), and units to split the result into, largest first ("to ft in", "to hour min sec").

#include "UnitAliases.h"
#include "UnitExpression.h"

#include <cstddef>
#include <optional>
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
    NotANumber,          // the value is not a number by the rule of typed numbers, or a fraction
                         // with a zero denominator
    MissingValue,        // a "+" or "-" between parts with no part after it
    MissingUnit,         // a part's number with no unit after it ("5 ft 3")
    NotInParts,          // a unit that does not add up in parts or split a result (a
                         // temperature scale), or too many parts
    NotLargestFirst,     // units to split into that do not stand largest first
    UnknownUnit,         // a unit name that no unit answers to
    AmbiguousUnit,       // a unit name units of different definitions answer to
    DifferentCategories, // two units that do not convert into each other
    DifferentDimensions, // two composed units of different dimensions
};

// One way of reading the query: from-unit and, for a conversion, to-unit (else NoUnit).
struct QueryReading {
    UnitIndex from = NoUnit;
    UnitIndex to = NoUnit;
    friend bool operator==(const QueryReading&, const QueryReading&) = default;
};

// A stretch of the typed line, in bytes of its UTF-8.
struct TextSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool empty() const { return length == 0; }
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A unit of a query, and its name as typed: a catalogue unit or a multiple of one, or a unit
// composed of others ("W/(m·K)"; then `unit` names none).
struct QueryUnit {
    ScaledUnit unit;
    std::string name;
    std::optional<UnitExpression> composed;
};

// One part of a value given in parts ("5 ft 3 in"): its value with its sign, as read.
struct QueryPart {
    double value = 0;
    std::string valuePlain; // as ReadTypedNumber gives it, or the fraction's decimal value
    QueryUnit unit;
    TextSpan span;
};

struct ParsedQuery {
    QueryKind kind = QueryKind::Empty;
    QueryProblem problem = QueryProblem::None;

    bool hasValue = false;
    double value = 0;       // as read, when hasValue (may be negative or zero)
    std::string valueText;  // the value as typed
    std::string valuePlain; // the value as read, without grouping, "." its point: "-1234.5"
    int valueDecimals = 0;  // digits after its decimal point

    std::string fromText; // the unit names as typed
    std::string toText;
    TextSpan valueSpan, fromSpan, toSpan;

    // Every reading that fits the names (several when the query is ambiguous).
    std::vector<QueryReading> readings;
    // The reading, when the names leave one (of units of one definition, the first category's).
    UnitIndex from = NoUnit;
    UnitIndex to = NoUnit;

    // For a problem: the name it concerns, where it stands, and the units it could mean
    // (ambiguous: one of each definition) or the suggestions (unknown); for different
    // categories, the two units.
    std::string problemName;
    TextSpan problemSpan;
    std::vector<UnitIndex> problemUnits;

    // Every query that reads has one shape: the value's parts (one or more) and the units to
    // convert to (none for a value alone, one, or several largest first). A query in the lists
    // has one part in `from` and `to` as its target; beyond them `from` and `to` are NoUnit: a
    // prefixed unit, a value in parts, a fraction, units to split into, or composed units (one
    // part and at most one target, each with its `composed` expression).
    std::vector<QueryPart> parts;
    std::vector<QueryUnit> targets;
    // Composed units of inverse quantities (l/100 km against km/l): converted reciprocally.
    bool reciprocal = false;
    // A problem of a composed unit, in words ("W/m is a ... and ...: they differ by ...").
    std::string problemMessage;

    // Whether the line reads over the lists' units alone (one, or two of one category).
    bool inTheLists() const { return from != NoUnit; }
    // Whether it reads beyond them: a prefixed unit, parts, units to split into, composed units.
    bool beyondTheLists() const { return !parts.empty() && from == NoUnit; }
    // Whether its units are composed of others.
    bool composed() const { return !parts.empty() && parts.front().unit.composed.has_value(); }

    bool ok() const { return kind != QueryKind::Empty && problem == QueryProblem::None; }
};

ParsedQuery ParseQuery(std::string_view text);

// Units to write a result in, as typed ("ft in", "st lb", "hour min sec", "MPa"), of the given
// category: one, or several largest first. Empty when the text holds none, or with `problem`
// set where it cannot be read so.
std::vector<QueryUnit> ReadResultUnits(std::string_view text, int category, std::string& problem);

// The most suggestions a query's problem lists.
inline constexpr std::size_t QuerySuggestionCount = 6;

// The problem of a parsed query in a sentence, unit names in the given spelling:
//   no unit "mW"; nearest: MW (Megawatt) (Power), Watt (Power)
//   "gallon" is ambiguous: gallon USA (Liquid measure), gallon UK (Liquid measure)
//   "kg" (Mass / Weight) and "m" (Length) are units of different categories
//   "1,2,3" is not a number
// A very long name is shown cut short. Empty when the query has no problem.
std::string QueryProblemText(const ParsedQuery& query, Spelling spelling);

// Whether a unit's name is one of the marks of feet and inches, minutes and seconds (' " ′ ″ and
// the curly quotes), which stand right after their number.
bool IsPrimeMark(std::string_view name);

// A unit's name for messages and lists: the name in the spelling, without the trailing
// spaces that tell a few names apart, and its category: "litre (Volume / Capacity)".
std::string UnitWithCategory(UnitIndex unit, Spelling spelling);

} // namespace dravenholm

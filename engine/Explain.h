#pragma once
// What stands behind a conversion, in words the user can check: for a pair of units that
// differ by a factor, the factor both ways ("1 Watt = 0.000001 MW (Megawatt)"); for the others
// (temperature scales, reciprocal fuel units, circle sizes, the angle functions) the formula
// ("°F = °C × 9/5 + 32"). Numbers carry 15 significant digits and the separators of the
// process-wide number format.

//
// Beside it stand the two units' definitions, how exact each is and where it comes from, and
// how exact the factor is: "exact", "by convention" or "approximate".

#include "Dravenholm_Units.h"
#include "Query.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

// One unit's definition, in words a reader can check and cite.
struct UnitExplanation {
    std::string name;       // "gallon UK", trailing blanks left out
    std::string definition; // "4.54609 litre", "231 in³ = 3.785411784 litre", a formula
    std::string status;     // "exact by definition", "exact by convention (...)", "approximate"
    std::string source;     // "Weights and Measures Act 1985"
    std::string note;       // what a reader should know beside it; often empty

    // "gallon UK: 4.54609 litre (exact by definition; Weights and Measures Act 1985)", the
    // note after it.
    std::string summary() const;
};

struct ConversionExplanation {
    // For a pair that differs by a factor: "1 <from> = <factor> <to>" and the inverse line.
    std::string factor;
    std::string inverse;
    // For the other pairs: the formula that gives the to-unit from the from-unit.
    std::string formula;
    // How exact the factor or formula is, in a word: "exact", "by convention", "approximate".
    std::string status;
    UnitExplanation from;
    UnitExplanation to;

    bool empty() const { return factor.empty() && formula.empty(); }
};

// The explanation of converting fromUnit to toUnit, with the unit names in the given spelling
// (trailing blanks left out). Empty for units of different categories or indices that name no
// unit.
ConversionExplanation ExplainConversion(UnitIndex fromUnit, UnitIndex toUnit, Spelling spelling);

// One unit's definition; unit must name a unit.
UnitExplanation ExplainUnit(UnitIndex unit, Spelling spelling);

// The explanation one fact a line, "key: value", for scripts as much as for reading:
//   factor: 1 gallon UK = 4.54609 litre        (or formula: °F = °C × 9/5 + 32)
//   inverse: 1 litre = 0.219969248299088 gallon UK
//   status: exact
//   from: gallon UK
//   from-definition: 4.54609 litre
//   from-status: exact by definition
//   from-source: Weights and Measures Act 1985
//   from-note: ...                               (only where there is one)
//   to: litre
//   to-definition: 1 dm³ ...
std::vector<std::string> ExplanationLines(const ConversionExplanation& explanation);
// One unit's lines, each key after the prefix: "unit", "unit-definition", ...
std::vector<std::string> ExplanationLines(const UnitExplanation& unit, std::string_view key);
// The lines for a typed line that reads without a problem: for two units of the lists the
// conversion's, for one its own; for a line beyond the lists (a prefixed unit, a value in
// parts, units to split into) each multiple ("multiple: MPa = 1000000 Pa (Pascal)") and then
// each catalogue unit it rests on. Empty when the line names no unit.
std::vector<std::string> ExplanationLines(const ParsedQuery& query, Spelling spelling);

} // namespace dravenholm

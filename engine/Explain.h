#pragma once
// What stands behind a conversion, in words the user can check: for a pair of units that
// differ by a factor, the factor both ways ("1 Watt = 0.000001 MW (Megawatt)"); for the others
// (temperature scales, reciprocal fuel units, circle sizes, the angle functions) the formula
// ("°F = °C × 9/5 + 32"). Numbers carry 15 significant digits and the separators of the
// process-wide number format.

#include "Dravenholm_Units.h"

#include <string>

namespace dravenholm {

struct ConversionExplanation {
    // For a pair that differs by a factor: "1 <from> = <factor> <to>" and the inverse line.
    std::string factor;
    std::string inverse;
    // For the other pairs: the formula that gives the to-unit from the from-unit.
    std::string formula;

    bool empty() const { return factor.empty() && formula.empty(); }
};

// The explanation of converting fromUnit to toUnit, with the unit names in the given spelling
// (trailing blanks left out). Empty for units of different categories or indices that name no
// unit.
ConversionExplanation ExplainConversion(UnitIndex fromUnit, UnitIndex toUnit, Spelling spelling);

} // namespace dravenholm

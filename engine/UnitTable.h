#pragma once
// Internal: the rows of the unit catalogue and their rules. A rule that builds on another
// unit's rule reaches it here, through the rows; the public engine applies them through
// ApplyRule.

#include "RuleArithmetic.h"
#include "UnitDefinition.h"

#include <string_view>

namespace dravenholm::detail {

using Rule = X (*)(X);

// Everything about one unit. Its index is its place in the catalogue (settings store it);
// the rows of a category stand together, the categories in the order of the category list.
struct UnitRow {
    UnitIndex index;
    Category category;
    std::string_view europe;
    std::string_view usa; // empty when the USA name is the European one
    // The names and symbols people type beside the catalogue names, separated by "|" (the part
    // of a name before a closing bracket - "kJ" of "kJ (kilojoule)" - counts without being
    // listed here).
    std::string_view aliases;
    Rule rule;
    // What the unit is, the size that gives it in the base unit, how exact and from where; the
    // rule must agree with it.
    UnitDefinition definition;
};

const UnitRow& UnitRowOf(UnitIndex unit); // unit must be below UnitCount

// The unit's rule applied to the value, the result rounded to a double; unit must be below
// UnitCount. Arithmetic faults of the rule reach the caller.
double ApplyRule(UnitIndex unit, double value);

} // namespace dravenholm::detail

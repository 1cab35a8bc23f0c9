#pragma once
// Internal: the rows of the unit catalogue.

#include "RuleArithmetic.h"

#include <string_view>

namespace dravenholm::detail {

using Rule = X (*)(X);

struct UnitRow {
    UnitIndex index;
    std::string_view europe;
    std::string_view usa; // empty when the USA name is the European one
    Rule rule;
};

const UnitRow& UnitRowOf(UnitIndex unit); // unit must be below UnitCount

} // namespace dravenholm::detail

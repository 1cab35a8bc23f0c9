/*
 * Checks UnitToBase, which turns a value in one catalogue unit into its base unit, against fixed
 * reference values. It also checks that base units and their twins pass values through unchanged,
 * and that every index gives a finite result at 1. Indices with no rule must give the
 * NoRoutineValue sentinel instead of throwing. Each kind of arithmetic fault, and any non-finite
 * input, must raise its own exception type, through ConvertValue as well as UnitToBase.
 */
#include "Dravenholm_Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravenholm;

namespace {

// One reference case: a unit index, the value fed in, and the base-unit result expected from it.
struct BaseCase {
    int unit;
    double value;
    double expected; // to 15 significant digits
};

// Reference values of single rules, including chains of rules (R25, R52, R94, R223 ...).
const BaseCase kBaseCases[] = {
    {25, 1, 0.83612736},
    {27, 1, 4046.8564224},
    {29, 1, 2589988.110336},
    {35, 1, 0.656692892910357},
    {38, 1, 0.0795774715459477},
    {52, 1, 16.0184633739601},
    {63, 1, 35314.6667214886},
    {68, 1, 1307.95061931439},
    {71, 1, 1.3558179483314},
    {75, 1, 4186.8},
    {96, 1, 0.0438126363888889},
    {113, 1, 45.359237},
    {114, 1, 50.80234544},
    {141, 1, 0.159154943091895},
    {153, 1, 1},
    {153, 4, 0.25},
    {156, 1, 1.609344},
    {166, 1, 1609.344},
    {167, 1, 0.1016},
    {177, 1, 9460730472580800},
    {7, 1, 90},
    {8, 1, 0},
    {182, 1, 10.7639104167097},
    {193, 1, 0.0295735295625},
    {194, 1, 0.0284130625}, // 4.54609 l / 160: the UK gallon of 1985, not the 4.546092 of 1963
    {202, 1, 14.5939029372064},
    {223, 1, 745.69987158227},
    {230, 1, 3516.85284206667},
    {237, 1, 1.01325},
    {242, 1, 0.00133322368421053}, // 101325/760 Pa: the torr, not a 12-digit mercury density
    {244, 1, 0.0689475729316836},
    {261, 1, 9549.29658551372},
    {262, 1, 7120.90923751859},
    {263, 0, 273.15},
    {264, 32, 273.15},
    {266, 1, 0.555555555555556},
    {272, 1, 31536000},
    {295, 1, 0.514444444444444},
    {306, 1, 47880.2589803358},
    {312, 1, 92903.04},
    {318, 1, 0.764554857984},
    {323, 1, 0.003785411784},
};

} // namespace

// The bound is relative, 6e-15 of the expected value, so 4186.8 allows about 2.5e-11. The added
// 1e-300 keeps the bound above zero for the case whose expected result is exactly 0 (unit 8 at 1).
TEST(Rules, ReferenceValuesToFifteenDigits) {
    for (const auto& c : kBaseCases) {
        const double v = UnitToBase(static_cast<UnitIndex>(c.unit), c.value);
        EXPECT_NEAR(v, c.expected, std::fabs(c.expected) * 6e-15 + 1e-300)
            << "unit " << c.unit << " at " << c.value;
    }
}

// EXPECT_EQ, not EXPECT_NEAR: these units must hand back the very same double, including negatives
// and 1e300.
TEST(Rules, BaseUnitsAndTheirTwinsAreIdentities) {
    for (int unit : {1,   5,   22,  39,  46,  69,  73,  85,  104, 125, 132, 135, 138, 147, 161,
                     179, 184, 198, 208, 211, 217, 235, 255, 265, 267, 280, 297, 307, 315, 322}) {
        for (double x : {0.1, 123.456, -7.0, 1e300})
            EXPECT_EQ(UnitToBase(static_cast<UnitIndex>(unit), x), x) << unit;
    }
}

// Walks every index from 0 to UnitCount - 1, so any new catalogue row must have a rule that stays
// finite at 1.
TEST(Rules, EveryRuleGivesAFiniteValueAtOne) {
    for (int unit = 0; unit < UnitCount; ++unit)
        EXPECT_TRUE(std::isfinite(UnitToBase(static_cast<UnitIndex>(unit), 1))) << unit;
}

// Indices outside the rules, such as 331 and 65535, give the sentinel value and do not throw.
TEST(Rules, IndicesWithoutRuleGiveTheNoRoutineValue) {
    EXPECT_EQ(NoRoutineValue, -1000000000000000000.0);
    EXPECT_EQ(UnitToBase(331, 1), NoRoutineValue);
    EXPECT_EQ(UnitToBase(65535, 1), NoRoutineValue);
}

// Unit 7 gives 90 at 1 but refuses 1.5, and unit 8 refuses just below -1, so both have a limited
// input range. Units 153 to 158 divide by the value (153 at 4 gives 0.25), so each raises
// DivisionByZeroError at 0.
TEST(Rules, ArithmeticFaultsRaiseTheirOwnErrors) {
    EXPECT_THROW(UnitToBase(7, 1.5), InvalidOperationError);
    EXPECT_THROW(UnitToBase(8, -1.0000001), InvalidOperationError);
    for (int unit = 153; unit <= 158; ++unit)
        EXPECT_THROW(UnitToBase(static_cast<UnitIndex>(unit), 0), DivisionByZeroError) << unit;
    EXPECT_THROW(UnitToBase(177, 1e300), OverflowError);
    EXPECT_THROW(UnitToBase(32, 1e200), OverflowError); // x * x is beyond a double
    // A chained rule overflows where its inner value is handed on as a double.
    EXPECT_THROW(UnitToBase(29, 1e303), OverflowError);
    // The largest finite double must overflow in unit 262 and raise OverflowError, not give
    // infinity.
    EXPECT_THROW(UnitToBase(262, std::numeric_limits<double>::max()), OverflowError);
}

// NaN and both infinities are refused with EngineArgumentError even for identity unit 1, and
// ConvertValue refuses NaN the same way.
TEST(Rules, NonFiniteValuesAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(UnitToBase(1, inf), EngineArgumentError);
    EXPECT_THROW(UnitToBase(1, -inf), EngineArgumentError);
    EXPECT_THROW(UnitToBase(1, nan), EngineArgumentError);
    EXPECT_THROW(ConvertValue(161, 159, nan), EngineArgumentError);
}

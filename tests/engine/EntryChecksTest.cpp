#include "EntryChecks.h"

#include "Dravenholm_Units.h"

#include <gtest/gtest.h>

using namespace dravenholm;

namespace {

struct CheckCase {
    UnitIndex from;
    UnitIndex to;
    double value;
    EntryCheck expected;
};

} // namespace

// Absolute zero itself is valid on every scale, however it was reached, and only a value truly
// below it is refused.
TEST(EntryChecks, AbsoluteZeroIsValidOnEveryScale) {
    const struct {
        UnitIndex unit;
        double zero, above, below;
    } scales[] = {
        {unit::Celsius, -273.15, -273.14, -273.150001},
        {unit::Fahrenheit, -459.67, -459.66, -459.670001},
        {unit::Kelvin, 0, 0.001, -0.000001},
        {unit::Rankine, 0, 0.001, -0.000001},
    };
    for (const auto& s : scales) {
        EXPECT_TRUE(AboveAbsoluteZero(s.unit, s.zero)) << s.unit;
        EXPECT_TRUE(AboveAbsoluteZero(s.unit, s.above)) << s.unit;
        EXPECT_FALSE(AboveAbsoluteZero(s.unit, s.below)) << s.unit;
        // The result of converting 0 K, fed back, from and to every scale.
        for (UnitIndex to = unit::Celsius; to <= unit::Rankine; ++to) {
            const double zero = ConvertValue(unit::Kelvin, s.unit, 0);
            EXPECT_EQ(CheckEntry(s.unit, to, zero), EntryCheck::Valid) << s.unit << " " << to;
        }
    }
}

TEST(EntryChecks, RefuseWhatTheUnitsCannotTake) {
    constexpr UnitIndex QuarterCircle = 14;
    constexpr UnitIndex Radians = 6;
    constexpr UnitIndex CmPerSecond2 = 0;
    constexpr UnitIndex MPerSecond2 = 1;
    const CheckCase cases[] = {
        // Temperatures down to absolute zero, on every scale.
        {unit::Celsius, unit::Fahrenheit, -40, EntryCheck::Valid},
        {unit::Celsius, unit::Fahrenheit, -300, EntryCheck::BelowAbsoluteZero},
        {unit::Celsius, unit::Kelvin, -273.15, EntryCheck::Valid},
        {unit::Kelvin, unit::Celsius, 0, EntryCheck::Valid},
        {unit::Kelvin, unit::Celsius, -1, EntryCheck::BelowAbsoluteZero},
        {unit::Fahrenheit, unit::Celsius, -459.66, EntryCheck::Valid},
        {unit::Fahrenheit, unit::Celsius, -459.68, EntryCheck::BelowAbsoluteZero},
        {unit::Rankine, unit::Kelvin, -0.001, EntryCheck::BelowAbsoluteZero},
        // Sine and cosine from -1 to +1.
        {unit::Sine, unit::Degrees, 1.5, EntryCheck::OutsideSineRange},
        {unit::Cosine, unit::Degrees, 1.0000001, EntryCheck::OutsideSineRange},
        {unit::Cosine, unit::Degrees, -1.5, EntryCheck::OutsideSineRange},
        {unit::Sine, unit::Degrees, 1, EntryCheck::Valid},
        {unit::Sine, unit::Degrees, -1, EntryCheck::Valid},
        {unit::Tangent, unit::Degrees, 90, EntryCheck::Valid}, // the tangent itself takes any value
        // No tangent at 90 or 270 degrees, less whole turns; negative angles are not turned.
        {unit::Degrees, unit::Tangent, 90, EntryCheck::NoTangent},
        {unit::Degrees, unit::Tangent, 270, EntryCheck::NoTangent},
        {unit::Degrees, unit::Tangent, 450, EntryCheck::NoTangent},
        {unit::Degrees, unit::Tangent, 630, EntryCheck::NoTangent},
        {unit::Degrees, unit::Tangent, 360000000000090, EntryCheck::NoTangent}, // 10^12 turns
        {QuarterCircle, unit::Tangent, 1, EntryCheck::NoTangent},
        {unit::Sine, unit::Tangent, 1, EntryCheck::NoTangent},
        {unit::Degrees, unit::Tangent, -90, EntryCheck::Valid},
        {unit::Degrees, unit::Tangent, 360, EntryCheck::Valid},
        {unit::Degrees, unit::Tangent, 45, EntryCheck::Valid},
        {unit::Degrees, unit::Tangent, 999999999999, EntryCheck::Valid},
        {Radians, unit::Tangent, 1.5707963267948966, EntryCheck::NoTangent}, // π/2: 90°
        {unit::Sine, unit::Tangent, 1.5, EntryCheck::OutsideSineRange},      // range comes first
        // Other units take any value the entry gives.
        {CmPerSecond2, MPerSecond2, -5, EntryCheck::Valid},
        {CmPerSecond2, MPerSecond2, 0, EntryCheck::Valid},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(CheckEntry(c.from, c.to, c.value), c.expected)
            << c.from << " -> " << c.to << " of " << c.value;
}

TEST(EntryChecks, OnlyTheTemperatureScalesTakeNegativeEntries) {
    for (int u = 0; u <= UnitCount; ++u) {
        const auto unitIndex = static_cast<UnitIndex>(u);
        EXPECT_EQ(EntryAllowsNegative(unitIndex),
                  CategoryOfUnit(unitIndex) == CategoryRow(Category::Temperature))
            << u;
    }
    EXPECT_FALSE(EntryAllowsNegative(65535)); // a name that was not found
}

TEST(EntryChecks, TextsShownForARefusal) {
    EXPECT_EQ(EntryCheckResultText(EntryCheck::OutsideSineRange), "Input range -1.0 to +1.0");
    EXPECT_EQ(EntryCheckResultText(EntryCheck::NoTangent), "Error");
    EXPECT_EQ(EntryCheckResultText(EntryCheck::BelowAbsoluteZero), "");
    EXPECT_EQ(EntryCheckResultText(EntryCheck::Valid), "");
    EXPECT_EQ(EntryRefusalText("°Celsius"), "The \"°Celsius\" value is not valid.");
}

// The one conversion step: the checks in their order, then the result as the window writes it;
// a refusal carries the text the result field shows and its reason.
TEST(EntryChecks, ConvertEntryChecksThenConverts) {
    constexpr UnitIndex CmPerSecond2 = 0;
    constexpr UnitIndex MPerSecond2 = 1;
    const struct {
        UnitIndex from, to;
        double value;
        int decimals;
        ResultFormat format;
        EntryCheck check;
        std::string_view result, reason;
    } cases[] = {
        {unit::Celsius, unit::Fahrenheit, 100, 6, ResultFormat::Fixed, EntryCheck::Valid,
         "212.000000", ""},
        {unit::Celsius, unit::Kelvin, -273.15, 2, ResultFormat::Fixed, EntryCheck::Valid, "0.00",
         ""},
        {CmPerSecond2, MPerSecond2, 250, 1, ResultFormat::Fixed, EntryCheck::Valid, "2.5", ""},
        // sin 180° is a rounding error away from 0: shown as 0.
        {unit::Degrees, unit::Sine, 180, 3, ResultFormat::Scientific, EntryCheck::Valid,
         "0.00000000000000E+0000", ""},
        {unit::Celsius, unit::Fahrenheit, -300, 6, ResultFormat::Fixed,
         EntryCheck::BelowAbsoluteZero, "", "below absolute zero"},
        {unit::Sine, unit::Degrees, 1.5, 6, ResultFormat::Fixed, EntryCheck::OutsideSineRange,
         "Input range -1.0 to +1.0", "input range -1.0 to +1.0"},
        {unit::Degrees, unit::Tangent, 90, 6, ResultFormat::Fixed, EntryCheck::NoTangent, "Error",
         "no tangent of 90 or 270 degrees"},
        // The sign comes before the other checks, which take -5 cm/s².
        {CmPerSecond2, MPerSecond2, -5, 6, ResultFormat::Fixed, EntryCheck::NegativeValue, "",
         "no negative values"},
    };
    for (const auto& c : cases) {
        const EntryConversion conversion =
            ConvertEntry(c.from, c.to, c.value, c.decimals, c.format);
        EXPECT_EQ(conversion.check, c.check) << c.from << " -> " << c.to << " of " << c.value;
        EXPECT_EQ(conversion.converted(), c.check == EntryCheck::Valid) << c.value;
        EXPECT_EQ(conversion.result, c.result) << c.from << " -> " << c.to << " of " << c.value;
        EXPECT_EQ(conversion.reason, c.reason) << c.from << " -> " << c.to << " of " << c.value;
    }
    // Faults reach the caller.
    EXPECT_THROW(ConvertEntry(unit::Celsius, unit::Kelvin, 1, 17, ResultFormat::Fixed),
                 EngineArgumentError);
}

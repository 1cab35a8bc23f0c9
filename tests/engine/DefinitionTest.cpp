#include "UnitDefinition.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace dravenholm;

namespace {

class Definitions : public ::testing::Test {
protected:
    ScopedNumberFormat format_{{u'.', u','}};
};

// Units of a double between two values: how far the rule is from its definition.
double ulpsApart(double rule, long double definition) {
    const double ulp = std::nextafter(std::fabs(static_cast<double>(definition)),
                                      std::numeric_limits<double>::infinity()) -
                       std::fabs(static_cast<double>(definition));
    return static_cast<double>(std::fabs(rule - definition) / ulp);
}

} // namespace

// A typo in a rule or in its definition shows here: every rule gives, at two values, what its
// definition says, to the rounding of the rule's own arithmetic (up to two units in the last
// place of a double where rules chain through other rules; a factor rounded to 12 digits is
// thousands away). Two values fix the offset of a scale as well as its factor.
TEST_F(Definitions, EveryRuleAgreesWithItsDefinition) {
    for (int u = 0; u < UnitCount; ++u) {
        const auto unit = static_cast<UnitIndex>(u);
        const UnitMeasure& measure = DefinitionOf(unit).measure;
        for (const double x : {0.375, 0.8125}) {
            const double rule = UnitToBase(unit, x);
            EXPECT_LE(ulpsApart(rule, measure.at(x)), 2)
                << u << " " << UnitNamesEurope[unit] << " at " << x << ": rule " << rule
                << ", definition " << static_cast<double>(measure.at(x));
        }
    }
}

// Every unit says what it is, how exact it is and where that comes from; each category's base
// unit has a definition of its own and every other unit's size is given in it.
TEST_F(Definitions, EveryUnitHasADefinitionStatusAndSource) {
    for (int c = 0; c < CategoryCount; ++c) {
        const UnitIndex base = BaseUnitOf(c);
        EXPECT_EQ(CategoryOfUnit(base), c);
        EXPECT_TRUE(DefinitionOf(base).measure.isBase()) << CategoryNames[c];
        EXPECT_FALSE(DefinitionOf(base).words.empty()) << CategoryNames[c];
    }
    for (int u = 0; u < UnitCount; ++u) {
        const auto unit = static_cast<UnitIndex>(u);
        const UnitDefinition& definition = DefinitionOf(unit);
        const std::string text = DefinitionText(unit, Spelling::Europe);
        EXPECT_FALSE(text.empty()) << u;
        EXPECT_FALSE(SourceText(definition.source).empty()) << u;
        EXPECT_FALSE(StatusText(definition.status).empty()) << u;
        // A unit that is no multiple of its base unit is explained by its formula.
        if (!definition.measure.isFactor()) {
            EXPECT_FALSE(definition.words.empty()) << u;
        }
        // Only the one measured value is approximate.
        EXPECT_EQ(definition.status == DefinitionStatus::Approximate, u == 296) << u;
    }
}

struct DefinitionCase {
    UnitIndex unit;
    const char* text; // in European spelling
    DefinitionStatus status;
    const char* source;
};

// The definitions as a reader meets them: exact ratios written out, the definition a name hides
// (the IT calorie, the cable of 100 fathoms, the year of 365 days) and the mended factors.
TEST_F(Definitions, TextsSayWhatEachUnitIs) {
    const DefinitionCase cases[] = {
        {163, "0.0254 m (metre)", DefinitionStatus::Exact,
         "International Yard and Pound Agreement (1959)"},
        {200, "the avoirdupois pound = 0.45359237 kg (kilogram)", DefinitionStatus::Exact,
         "International Yard and Pound Agreement (1959)"},
        {187, "231 in³ = 3.785411784 litre", DefinitionStatus::Exact, "NIST HB 44 App. C"},
        {188, "4.54609 litre", DefinitionStatus::Exact, "Weights and Measures Act 1985"},
        {190, "1/8 gallon UK = 0.56826125 litre", DefinitionStatus::Exact,
         "Weights and Measures Act 1985"},
        {324, "0.00454609 m³", DefinitionStatus::Exact, "Weights and Measures Act 1985"},
        {176, "149597870700 m (metre)", DefinitionStatus::Exact, "IAU 2012 B2"},
        {75, "1000 IT calories (4.1868 J each) = 4186.8 Joule", DefinitionStatus::Exact,
         "NIST SP 811 App. B"},
        {170, "100 fathoms (600 ft) = 182.88 m (metre)", DefinitionStatus::Exact,
         "NIST HB 44 App. C"},
        {171, "120 fathoms (720 international feet) = 219.456 m (metre)", DefinitionStatus::Exact,
         "NIST HB 44 App. C"},
        {272, "365 days (a common year) = 31536000 sec", DefinitionStatus::Exact,
         "NIST SP 811 App. B"},
        {242, "1/760 standard atmosphere (101325/760 Pa) = 4053/3040000 ≈ 0.00133322368421053 Bar",
         DefinitionStatus::ByStandardAtmosphere, "CGPM 1954"},
        {296, "the speed of sound at sea level, rounded = 340.3 m/sec",
         DefinitionStatus::Approximate, "ICAO standard atmosphere"},
        {4, "standard gravity = 9.80665 m/sec²", DefinitionStatus::ByStandardGravity, "CGPM 1901"},
        {244, "1 lbf/in² = 8896443230521/129032000000000 ≈ 0.0689475729316836 Bar",
         DefinitionStatus::ByStandardGravity, "NIST SP 811 App. B"},
        {6, "180/π ≈ 57.2957795130823 degrees (angle)", DefinitionStatus::Exact,
         "SI Brochure (9th ed.)"},
        {141, "1/(2π) ≈ 0.159154943091895 Hz (Hertz)", DefinitionStatus::Exact, "geometry"},
        {212, "1/60 ≈ 0.0166666666666667 Watt", DefinitionStatus::Exact, "SI Brochure (9th ed.)"},
        {264, "K = (°F − 32) × 5/9 + 273.15", DefinitionStatus::Exact, "NIST SP 811 App. B"},
        {153, "km/litre = 1 ÷ litre/km", DefinitionStatus::Exact, "SI Brochure (9th ed.)"},
        {161, "the SI unit of length", DefinitionStatus::Exact, "SI Brochure (9th ed.)"},
        {238, "1 mm of water of 1000 kg/m³ under standard gravity = 0.0000980665 Bar",
         DefinitionStatus::ByConventionalWaterDensity, "NIST SP 811 App. B"},
    };
    for (const DefinitionCase& c : cases) {
        const UnitDefinition& definition = DefinitionOf(c.unit);
        const std::string text = DefinitionText(c.unit, Spelling::Europe);
        EXPECT_TRUE(text.starts_with(c.text)) << c.unit << ": " << text;
        EXPECT_EQ(definition.status, c.status) << c.unit;
        EXPECT_EQ(SourceText(definition.source), c.source) << c.unit;
    }
    EXPECT_EQ(DefinitionText(184, Spelling::USA), "1 dm³");
    EXPECT_EQ(DefinitionText(320, Spelling::USA), "1 dm³ = 0.001 m³");
    EXPECT_NE(std::string(DefinitionOf(170).note).find("608 ft"), std::string::npos);
}

TEST_F(Definitions, ExactSizesFollowTheNumberFormat) {
    const ScopedNumberFormat comma({u',', u'.'});
    EXPECT_EQ(DefinitionText(163, Spelling::Europe), "0,0254 m (metre)");
    EXPECT_EQ(DefinitionText(13, Spelling::Europe), "180 degrees (angle)");
}

struct PairCase {
    UnitIndex from;
    UnitIndex to;
    DefinitionStatus status;
};

// A factor is as exact as the weaker of its two units, except where both rest on one
// convention, which then cancels (kilogram-force to pound-force is exact whatever gravity is).
TEST_F(Definitions, AFactorIsAsExactAsItsUnits) {
    const PairCase cases[] = {
        {163, 161, DefinitionStatus::Exact},
        {126, 125, DefinitionStatus::ByStandardGravity},
        {125, 126, DefinitionStatus::ByStandardGravity},
        {126, 128, DefinitionStatus::Exact},
        {237, 242, DefinitionStatus::Exact},
        {242, 232, DefinitionStatus::ByStandardAtmosphere},
        {244, 237, DefinitionStatus::ByStandardGravity},
        {238, 244, DefinitionStatus::ByConventionalWaterDensity},
        {296, 294, DefinitionStatus::Approximate},
        {294, 296, DefinitionStatus::Approximate},
        {296, 296, DefinitionStatus::Exact},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(PairStatus(c.from, c.to), c.status) << c.from << " -> " << c.to;
    EXPECT_EQ(StatusWord(DefinitionStatus::Exact), "exact");
    EXPECT_EQ(StatusWord(DefinitionStatus::ByStandardAtmosphere), "by convention");
    EXPECT_EQ(StatusWord(DefinitionStatus::Approximate), "approximate");
}

TEST(Ratios, StayExactAndRefuseWhatTheyCannotHold) {
    constexpr Ratio inch{254, 10000};
    static_assert(inch == Ratio(127, 5000));
    static_assert(inch * 12 * 3 == Ratio(1143, 1250));
    static_assert(Ratio(1, 3) + Ratio(1, 6) == Ratio(1, 2));
    static_assert(Ratio(27315, 100) - Ratio(160, 9) == Ratio(45967, 180));
    static_assert(Ratio(3, -4) == Ratio(-3, 4));
    EXPECT_THROW(Ratio(1, 0), EngineArgumentError);
    EXPECT_THROW(Ratio(1) / Ratio(0), EngineArgumentError);
    EXPECT_THROW(Ratio(1, 3037000500) * Ratio(1, 3037000500), EngineArgumentError);
}

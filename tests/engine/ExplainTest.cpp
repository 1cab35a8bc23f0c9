/*
 * Checks ExplainConversion, ExplainUnit and ExplanationLines together. A pair of units in one
 * category is explained either by a factor line with its inverse or by a formula line, never both,
 * and always carries a status word; pairs that cross categories get an empty explanation.
 * ExplanationLines flattens an explanation into "key: value" lines, and its overload on a
 * ParseQuery result chooses between a conversion, a single unit, or the multiples and units a
 * typed line rests on. The fixture pins a point and a comma so that the expected texts hold on any
 * machine.
 */
#include "Explain.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace dravenholm;

namespace {

class Explain : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so this format covers the whole test; a
    // test that needs another separator nests its own ScopedNumberFormat.
    ScopedNumberFormat format_{{u'.', u','}};
};

// Expected texts for a pair linked by a plain factor: factor reads from → to, inverse reads to →
// from, and spelling picks name forms such as metre or meter.
struct FactorCase {
    UnitIndex from;
    UnitIndex to;
    Spelling spelling;
    const char* factor;
    const char* inverse;
};

// Expected formula for a pair that no single factor links; the loop always uses Europe spelling.
struct FormulaCase {
    UnitIndex from;
    UnitIndex to;
    const char* formula;
};

// These catalogue indices are tied to their names only by the expected texts below, so any change
// in catalogue order must be followed here.
constexpr UnitIndex Watt = 208;
constexpr UnitIndex Megawatt = 210;
constexpr UnitIndex Inch = 163;
constexpr UnitIndex Metre = 161;
constexpr UnitIndex SquareMillimetre = 20;
constexpr UnitIndex SquareMile = 29;
constexpr UnitIndex Radians = 6;
// The first unit of the circle-fraction group, taken from the catalogue constant rather than
// written as a number.
constexpr UnitIndex FullCircle = unit::FirstCircleFraction;
constexpr UnitIndex LitreVolume = 320;
constexpr UnitIndex CubicMetre = 315;
constexpr UnitIndex MilePerGallonUSA = 151;
constexpr UnitIndex GallonUSAPerMile = 157;

} // namespace

// Factors are written in the factor form: plain decimals from 1e-6 up to below 1E15, E form
// outside that range. So mm² → sq mile prints as 3.86102158542446E-13, while its 13-digit inverse
// 2589988110336 stays plain. Radius → Diameter counts as a factor of 2, and a unit paired with
// itself still gets a factor of 1 rather than a formula.
TEST_F(Explain, PairsThatDifferByAFactorShowItBothWays) {
    const FactorCase cases[] = {
        {Watt, Megawatt, Spelling::Europe, "1 Watt = 0.000001 MW (Megawatt)",
         "1 MW (Megawatt) = 1000000 Watt"},
        {Inch, Metre, Spelling::Europe, "1 inch = 0.0254 m (metre)",
         "1 m (metre) = 39.3700787401575 inch"},
        {Inch, Metre, Spelling::USA, "1 inch = 0.0254 m (meter)",
         "1 m (meter) = 39.3700787401575 inch"},
        {SquareMillimetre, SquareMile, Spelling::Europe, "1 mm² = 3.86102158542446E-13 sq mile",
         "1 sq mile = 2589988110336 mm²"},
        {LitreVolume, CubicMetre, Spelling::USA, "1 liter = 0.001 m³", "1 m³ = 1000 liter"},
        {Radians, FullCircle, Spelling::Europe, "1 radians = 0.159154943091895 full circle",
         "1 full circle = 6.28318530717959 radians"},
        {unit::MmDiameterCircle, unit::InDiameterCircle, Spelling::Europe,
         "1 mm diameter circle = 0.0393700787401575 in diameter circle",
         "1 in diameter circle = 25.4 mm diameter circle"},
        {unit::Radius, unit::Diameter, Spelling::Europe, "1 Radius = 2 Diameter",
         "1 Diameter = 0.5 Radius"},
        {unit::KmPerLitre, MilePerGallonUSA, Spelling::Europe,
         "1 km/litre = 2.35214583333333 mile/gallon USA",
         "1 mile/gallon USA = 0.425143707430272 km/litre"},
        {unit::FirstReciprocalFuel, GallonUSAPerMile, Spelling::USA,
         "1 liter/km = 0.425143707430272 gallon USA/mile",
         "1 gallon USA/mile = 2.35214583333333 liter/km"},
        {unit::Kelvin, unit::Kelvin, Spelling::Europe, "1 °Kelvin = 1 °Kelvin",
         "1 °Kelvin = 1 °Kelvin"},
    };
    for (const FactorCase& c : cases) {
        const ConversionExplanation e = ExplainConversion(c.from, c.to, c.spelling);
        EXPECT_EQ(e.factor, c.factor);
        EXPECT_EQ(e.inverse, c.inverse);
        // Streaming the factor text makes a failed empty-formula check name its case.
        EXPECT_EQ(e.formula, "") << c.factor;
    }
}

// Offsets, angle functions, areas and reciprocals need a formula. For example, mile/gallon USA →
// litre/km is 1 ÷ (mpg × 0.425143707430272), which the explanation folds into 2.35214583333333 ÷
// mpg, the km/litre → mile/gallon factor from the test above.
TEST_F(Explain, OtherPairsShowTheirFormula) {
    const FormulaCase cases[] = {
        {unit::Celsius, unit::Fahrenheit, "°F = °C × 9/5 + 32"},
        {unit::Fahrenheit, unit::Celsius, "°C = (°F − 32) × 5/9"},
        {unit::Kelvin, unit::Rankine, "°R = K × 9/5"},
        {unit::Rankine, unit::Fahrenheit, "°F = °R − 459.67"},
        {unit::Fahrenheit, unit::Kelvin, "K = (°F − 32) × 5/9 + 273.15"},
        {unit::Degrees, unit::Sine, "sine of angle = sin(degrees (angle))"},
        {Radians, unit::Tangent, "tangent of angle = tan(radians × 57.2957795130823°)"},
        {unit::Cosine, unit::Degrees, "degrees (angle) = arccos(cosine of angle)"},
        {unit::Tangent, FullCircle,
         "full circle = arctan(tangent of angle)° × 0.00277777777777778"},
        {unit::Sine, unit::Tangent, "tangent of angle = tan(arcsin(sine of angle))"},
        {unit::SquareMetre, unit::MmDiameterCircle,
         "mm diameter circle = √(m²) × 1128.37916709551"},
        {unit::MDiameterCircle, unit::SquareMetre, "m² = m diameter circle² × 0.785398163397448"},
        {unit::Radius, unit::CircleArea, "Area = π × Radius²"},
        {unit::CircleArea, unit::Circumference, "Circumference = √(4 × π × Area)"},
        {unit::KmPerLitre, unit::FirstReciprocalFuel, "litre/km = 1 ÷ km/litre"},
        {MilePerGallonUSA, unit::FirstReciprocalFuel,
         "litre/km = 2.35214583333333 ÷ mile/gallon USA"},
    };
    for (const FormulaCase& c : cases) {
        const ConversionExplanation e = ExplainConversion(c.from, c.to, Spelling::Europe);
        EXPECT_EQ(e.formula, c.formula);
        EXPECT_EQ(e.factor, "") << c.formula;
        EXPECT_EQ(e.inverse, "") << c.formula;
    }
}

// The nested format replaces the fixture's for this test only, and the factor text picks up the
// decimal comma at call time.
TEST_F(Explain, FactorsFollowTheNumberFormat) {
    const ScopedNumberFormat comma({u',', u'.'});
    EXPECT_EQ(ExplainConversion(Inch, Metre, Spelling::Europe).factor, "1 inch = 0,0254 m (metre)");
    EXPECT_EQ(ExplainConversion(Watt, Megawatt, Spelling::Europe).inverse,
              "1 MW (Megawatt) = 1000000 Watt"); // no thousands separators
}

TEST_F(Explain, EverySameCategoryPairIsExplainedAndNothingElse) {
    // Each category's units occupy first to first + count − 1; every ordered pair inside that span
    // is checked, each unit with itself included.
    for (int c = 0; c < CategoryCount; ++c) {
        const CategoryRange range = CategoryRanges[static_cast<size_t>(c)];
        for (int a = range.first; a < range.first + range.count; ++a)
            for (int b = range.first; b < range.first + range.count; ++b)
                EXPECT_FALSE(ExplainConversion(static_cast<UnitIndex>(a), static_cast<UnitIndex>(b),
                                               Spelling::USA)
                                 .empty())
                    << a << " -> " << b;
    }
    // Watt and Metre lie in different categories, so no line explains them.
    EXPECT_TRUE(ExplainConversion(Watt, Metre, Spelling::Europe).empty());
    // The test expects an empty explanation for these indices, not an exception.
    EXPECT_TRUE(ExplainConversion(UnitCount, UnitCount, Spelling::Europe).empty());
    EXPECT_TRUE(ExplainConversion(65535, Metre, Spelling::Europe).empty());
}

struct StatusCase {
    UnitIndex from;
    UnitIndex to;
    const char* status;
};

// The factor says in a word how far it can be trusted, whatever kind of line explains it.
TEST_F(Explain, EveryExplanationSaysHowExactItIs) {
    const StatusCase cases[] = {
        {Inch, Metre, "exact"},
        {188, 184, "exact"},         // gallon UK -> litre
        {126, 125, "by convention"}, // kg-force -> Newton: standard gravity
        {126, 128, "exact"},         // kg-force -> lb-force: gravity cancels
        {242, 237, "exact"},         // torr -> atmosphere
        {243, 232, "by convention"}, // in.Hg -> Pa: the standard atmosphere
        {296, 294, "approximate"},   // Mach -> mile/hour
        {unit::Celsius, unit::Fahrenheit, "exact"},
        {unit::Degrees, unit::Sine, "exact"},
    };
    // The indices are streamed so that a failing row shows which pair it was.
    for (const StatusCase& c : cases)
        EXPECT_EQ(ExplainConversion(c.from, c.to, Spelling::Europe).status, c.status)
            << c.from << " -> " << c.to;
}

// One fact a line, "key: value", the same keys for every pair; the definitions name what a name
// hides (the IT calorie, a cable of 100 fathoms).
TEST_F(Explain, LinesGiveEachFactOnALineOfItsOwn) {
    // The order is fixed: factor, inverse and status first, then the from block, then the to
    // block. Each block gives name, definition, status and source, plus a note only where the unit
    // has one; here only the kilocalorie does.
    const std::vector<std::string> expected = {
        "factor: 1 kcal (kilocalorie) = 4186.8 Joule",
        "inverse: 1 Joule = 0.000238845896627496 kcal (kilocalorie)",
        "status: exact",
        "from: kcal (kilocalorie)",
        "from-definition: 1000 IT calories (4.1868 J each) = 4186.8 Joule",
        "from-status: exact by definition",
        "from-source: NIST SP 811 App. B",
        "from-note: the thermochemical kilocalorie is 4184 J",
        "to: Joule",
        "to-definition: the SI unit of energy, 1 N × 1 m",
        "to-status: exact by definition",
        "to-source: SI Brochure (9th ed.)",
    };
    // The expected lines tie index 75 to kcal and 73 to Joule.
    EXPECT_EQ(ExplanationLines(ExplainConversion(75, 73, Spelling::Europe)), expected);

    const std::vector<std::string> formula =
        ExplanationLines(ExplainConversion(unit::Fahrenheit, unit::Celsius, Spelling::Europe));
    // Stops the test before formula[3] is read if too few lines come back.
    ASSERT_GE(formula.size(), 4u);
    EXPECT_EQ(formula[0], "formula: °C = (°F − 32) × 5/9");
    EXPECT_EQ(formula[1], "status: exact");
    // A formula line stands in place of factor and inverse. Fahrenheit's own definition is its
    // formula to Kelvin, the same text as the Fahrenheit → Kelvin row above.
    EXPECT_EQ(formula[3], "from-definition: K = (°F − 32) × 5/9 + 273.15");

    // The summary packs name, definition, status and source into one line, with the note after a
    // semicolon; USA spelling shows through as "meter".
    const UnitExplanation cable = ExplainUnit(170, Spelling::USA);
    EXPECT_EQ(cable.summary(), "cable UK: 100 fathoms (600 ft) = 182.88 m (meter) (exact by "
                               "definition; NIST HB 44 App. C); the Admiralty cable is 608 ft, a "
                               "tenth of the Admiralty nautical mile");
    // The second argument becomes the key prefix, so element [1] is the unit's definition line.
    EXPECT_EQ(ExplanationLines(ExplainUnit(272, Spelling::Europe), "unit")[1],
              "unit-definition: 365 days (a common year) = 31536000 sec");
    // An empty explanation gives no lines at all, not even a status.
    EXPECT_TRUE(ExplanationLines(ExplainConversion(Watt, Metre, Spelling::Europe)).empty());
}

// A typed line is explained by what it names: the conversion of two units of the lists, one
// unit, or for a line beyond the lists each multiple and each catalogue unit it rests on.
TEST_F(Explain, TypedLinesAreExplainedByTheUnitsTheyName) {
    // A typed line naming two listed units explains exactly like those catalogue indices, and a
    // bare unit name explains like ExplainUnit under the "unit" prefix.
    EXPECT_EQ(ExplanationLines(ParseQuery("1 gallon UK to litre"), Spelling::Europe),
              ExplanationLines(ExplainConversion(188, 184, Spelling::Europe)));
    EXPECT_EQ(ExplanationLines(ParseQuery("kcal"), Spelling::Europe),
              ExplanationLines(ExplainUnit(75, Spelling::Europe), "unit"));

    // MPa is not in the lists, so the first line states it as a multiple of its catalogue base.
    // psi is only searched for because its position is not fixed.
    const std::vector<std::string> prefixed =
        ExplanationLines(ParseQuery("1 MPa to psi"), Spelling::Europe);
    ASSERT_FALSE(prefixed.empty());
    EXPECT_EQ(prefixed.front(), "multiple: MPa = 1000000 Pa (Pascal)");
    EXPECT_NE(std::find(prefixed.begin(), prefixed.end(), "unit: lbf/in² (psi)"), prefixed.end());

    // A compound amount gets a unit line for each of its parts as well as for the target.
    const std::vector<std::string> parts =
        ExplanationLines(ParseQuery("5 ft 3 in to cm"), Spelling::Europe);
    for (const char* line : {"unit: ft (feet)", "unit: inch", "unit: cm (centimetre)"})
        EXPECT_NE(std::find(parts.begin(), parts.end(), line), parts.end()) << line;

    // An empty line, a bare number, an unknown word and a cross-category pair all give no lines.
    for (const char* nothing : {"", "5", "xyzzy", "kg to m"})
        EXPECT_TRUE(ExplanationLines(ParseQuery(nothing), Spelling::Europe).empty()) << nothing;
}

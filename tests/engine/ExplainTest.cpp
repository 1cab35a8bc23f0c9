#include "Explain.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

using namespace dravenholm;

namespace {

class Explain : public ::testing::Test {
protected:
    ScopedNumberFormat format_{{u'.', u','}};
};

struct FactorCase {
    UnitIndex from;
    UnitIndex to;
    Spelling spelling;
    const char* factor;
    const char* inverse;
};

struct FormulaCase {
    UnitIndex from;
    UnitIndex to;
    const char* formula;
};

constexpr UnitIndex Watt = 208;
constexpr UnitIndex Megawatt = 210;
constexpr UnitIndex Inch = 163;
constexpr UnitIndex Metre = 161;
constexpr UnitIndex SquareMillimetre = 20;
constexpr UnitIndex SquareMile = 29;
constexpr UnitIndex Radians = 6;
constexpr UnitIndex FullCircle = unit::FirstCircleFraction;
constexpr UnitIndex LitreVolume = 320;
constexpr UnitIndex CubicMetre = 315;
constexpr UnitIndex MilePerGallonUSA = 151;
constexpr UnitIndex GallonUSAPerMile = 157;

} // namespace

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
        EXPECT_EQ(e.formula, "") << c.factor;
    }
}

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

TEST_F(Explain, FactorsFollowTheNumberFormat) {
    const ScopedNumberFormat comma({u',', u'.'});
    EXPECT_EQ(ExplainConversion(Inch, Metre, Spelling::Europe).factor, "1 inch = 0,0254 m (metre)");
    EXPECT_EQ(ExplainConversion(Watt, Megawatt, Spelling::Europe).inverse,
              "1 MW (Megawatt) = 1000000 Watt"); // no thousands separators
}

TEST_F(Explain, EverySameCategoryPairIsExplainedAndNothingElse) {
    for (int c = 0; c < CategoryCount; ++c) {
        const CategoryRange range = CategoryRanges[static_cast<size_t>(c)];
        for (int a = range.first; a < range.first + range.count; ++a)
            for (int b = range.first; b < range.first + range.count; ++b)
                EXPECT_FALSE(ExplainConversion(static_cast<UnitIndex>(a), static_cast<UnitIndex>(b),
                                               Spelling::USA)
                                 .empty())
                    << a << " -> " << b;
    }
    EXPECT_TRUE(ExplainConversion(Watt, Metre, Spelling::Europe).empty());
    EXPECT_TRUE(ExplainConversion(UnitCount, UnitCount, Spelling::Europe).empty());
    EXPECT_TRUE(ExplainConversion(65535, Metre, Spelling::Europe).empty());
}

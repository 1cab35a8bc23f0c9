#include "Dravenholm_Units.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dravenholm;

namespace {

class Conversion : public ::testing::Test {
protected:
    ScopedNumberFormat format_{{u'.', u','}};
};

struct TextCase {
    int from;
    int to;
    int decimals;
    double value;
    ResultFormat format;
    const char* expected;
};

} // namespace

TEST_F(Conversion, ResultTexts) {
    const TextCase cases[] = {
        {27, 25, 5, 1, ResultFormat::Fixed, "4840.00000"},    // acre -> yd²
        {263, 264, 5, 100, ResultFormat::Fixed, "212.00000"}, // 100 °C -> °F
        {265, 263, 2, 0, ResultFormat::Fixed, "-273.15"},
        {264, 263, 3, -40, ResultFormat::Fixed, "-40.000"},
        {266, 264, 2, 0, ResultFormat::Fixed, "-459.67"},
        {22, 32, 5, 1, ResultFormat::Fixed, "1.12838"}, // m² -> m diameter circle
        {22, 30, 5, 1, ResultFormat::Fixed, "1128.37917"},
        {32, 22, 5, 1.1283791670955126, ResultFormat::Fixed, "1.00000"},
        {32, 33, 5, 1, ResultFormat::Fixed, "39.37008"}, // circle to circle
        {37, 38, 5, 2, ResultFormat::Fixed, "6.28319"},  // diameter -> circumference
        {36, 39, 5, 1, ResultFormat::Fixed, "3.14159"},
        {39, 36, 5, 3.14159265358979, ResultFormat::Fixed, "1.00000"},
        {5, 7, 5, 30, ResultFormat::Fixed, "0.50000"}, // sine of 30°
        {5, 7, 5, 390, ResultFormat::Fixed, "0.50000"},
        {5, 8, 5, 60, ResultFormat::Fixed, "0.50000"},
        {5, 7, 5, -30, ResultFormat::Fixed, "-0.50000"},
        {7, 5, 5, 0.5, ResultFormat::Fixed, "30.00000"},
        {5, 9, 5, 90, ResultFormat::Fixed, "1.63312393531954E16"}, // finite tangent of 90°
        {5, 9, 5, 45, ResultFormat::Fixed, "1.00000"},
        {12, 5, 2, 1, ResultFormat::Fixed, "360.00"},
        {147, 153, 5, 20, ResultFormat::Fixed, "0.05000"}, // km/litre -> litre/km
        {153, 147, 5, 0.05, ResultFormat::Fixed, "20.00000"},
        {151, 156, 5, 40, ResultFormat::Fixed, "0.09464"}, // mpg USA -> litre/mile
        {161, 159, 5, 1, ResultFormat::Scientific, "1.00000000000000E+0003"},
        {162, 166, 3, 1000, ResultFormat::Number, "621.371"},
        {166, 161, 2, 1000, ResultFormat::Number, "1,609,344.00"},
        {265, 265, 5, 5e-14, ResultFormat::Fixed, "0.00000"}, // below the zero limit
        {161, 161, 5, -5e-14, ResultFormat::Fixed, "0.00000"},
        {265, 265, 16, 9e-14, ResultFormat::Fixed, "0.0000000000000000"}, // just below 9e-14
        {265, 265, 16, -9e-14, ResultFormat::Fixed, "0.0000000000000000"},
        {265, 265, 16, 9.000000000000001e-14, ResultFormat::Fixed, "0.0000000000000900"},
    };
    NumberTextBuffer buffer;
    for (const auto& c : cases) {
        const auto from = static_cast<UnitIndex>(c.from);
        const auto to = static_cast<UnitIndex>(c.to);
        EXPECT_EQ(ConvertToText(from, to, c.decimals, c.value, c.format), c.expected)
            << c.from << " -> " << c.to << " of " << c.value;
        EXPECT_EQ(ConvertToText(from, to, c.decimals, c.value, c.format, buffer), c.expected);
    }
}

// The factors mended to today's definitions: the UK gallon of the Weights and Measures Act 1985
// (4.54609 litres, no longer the 4.546092 of 1963) and every unit built on it, the astronomical
// unit of IAU 2012 B2, and the torr as 1/760 of the standard atmosphere (mm.Hg and in.Hg on it).
TEST_F(Conversion, MendedFactorsGiveTodaysValues) {
    const TextCase cases[] = {
        {188, 184, 6, 1, ResultFormat::Fixed, "4.546090"},     // gallon UK -> litre
        {324, 320, 6, 1, ResultFormat::Fixed, "4.546090"},     // the same in Volume / Capacity
        {190, 183, 5, 1, ResultFormat::Fixed, "568.26125"},    // pint UK -> ml
        {194, 183, 7, 1, ResultFormat::Fixed, "28.4130625"},   // fluid ounce UK -> ml
        {192, 188, 6, 4, ResultFormat::Fixed, "1.000000"},     // 4 quarts UK = 1 gallon UK
        {95, 77, 6, 1, ResultFormat::Fixed, "4.546090"},       // gpm UK -> l/min
        {97, 87, 6, 1, ResultFormat::Fixed, "189.420417"},     // MGD UK -> m³/hour
        {152, 147, 9, 1, ResultFormat::Fixed, "0.354006190"},  // mpg UK -> km/litre
        {147, 155, 6, 1, ResultFormat::Fixed, "0.219969"},     // 1 km/litre -> gallon UK/km
        {176, 161, 0, 1, ResultFormat::Fixed, "149597870700"}, // au -> m
        {242, 237, 6, 760, ResultFormat::Scientific, "1.00000000000000E+0000"}, // 760 mmHg
        {237, 242, 6, 1, ResultFormat::Scientific, "7.60000000000000E+0002"},
        {242, 232, 12, 1, ResultFormat::Fixed, "133.322368421053"}, // 101325/760 Pa
        {243, 242, 6, 1, ResultFormat::Fixed, "25.400000"},         // in.Hg = 25.4 Torr
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertToText(static_cast<UnitIndex>(c.from), static_cast<UnitIndex>(c.to),
                                c.decimals, c.value, c.format),
                  c.expected)
            << c.from << " -> " << c.to << " of " << c.value;
    EXPECT_EQ(ConvertValue(242, 237, 760), 1.0);
}

TEST_F(Conversion, MissingRulesRaiseTheEngineError) {
    const std::pair<int, int> pairs[] = {{400, 1},   {263, 20},  {36, 0},   {30, 40},
                                         {331, 331}, {65535, 0}, {161, 331}};
    for (auto [from, to] : pairs) {
        try {
            ConvertValue(static_cast<UnitIndex>(from), static_cast<UnitIndex>(to), 1);
            ADD_FAILURE() << from << " -> " << to << " did not fail";
        } catch (const EConversionsClass& e) {
            EXPECT_STREQ(e.what(), "Conversions failed : routine does not exist");
        }
    }
    // A value that lands below the limit cannot be told from a missing rule.
    EXPECT_THROW(ConvertValue(1, 1, -1e18), EConversionsClass);
    EXPECT_NO_THROW(ConvertValue(1, 1, -9e17));
}

TEST_F(Conversion, ArithmeticFaultsReachTheCaller) {
    EXPECT_THROW(ConvertToText(147, 153, 5, 0, ResultFormat::Fixed), DivisionByZeroError);
    EXPECT_THROW(ConvertValue(153, 147, 0), DivisionByZeroError);
    EXPECT_THROW(ConvertValue(7, 5, 2), InvalidOperationError);
    // The root of a negative area, for every to-unit of circular measure and beyond it.
    for (int to : {36, 37, 38, 39, 0, 331})
        EXPECT_THROW(ConvertValue(39, static_cast<UnitIndex>(to), -4), InvalidOperationError) << to;
    EXPECT_THROW(ConvertValue(22, 32, -4), InvalidOperationError);
    EXPECT_THROW(ConvertValue(162, 173, 1e300), OverflowError); // km -> angstrom
}

TEST_F(Conversion, TemperatureAllowsValuesBelowAbsoluteZero) {
    EXPECT_NEAR(ConvertValue(263, 265, -300), -26.85, 1e-12);
}

TEST_F(Conversion, TurnReductionEndsAndMatchesStepwiseSubtraction) {
    // Ordinary angles: the same value as subtracting 360 degrees by hand.
    for (double degrees : {390.0, 750.0, 1e6, -30.0}) {
        double r = static_cast<double>(3.141592653589793238462643383279502884L * degrees / 180);
        while (r > 6.283185307179586477L)
            r = static_cast<double>(r - 6.283185307179586477L);
        EXPECT_EQ(DegreesToSine(degrees),
                  static_cast<double>(std::sin(static_cast<long double>(r))))
            << degrees;
    }
    // Huge angles end and give a value on the unit circle.
    for (double angle : {1e12, 1e20, 1e300, 1.7976931348623157e308}) {
        const double s = DegreesToSine(angle);
        const double c = DegreesToCosine(angle);
        EXPECT_TRUE(std::isfinite(s) && std::isfinite(c)) << angle;
        EXPECT_NEAR(s * s + c * c, 1.0, 1e-12) << angle;
        EXPECT_TRUE(std::isfinite(DegreesToTangent(angle)));
    }
    EXPECT_EQ(ReduceByTurns(725, 360), 5);
    EXPECT_EQ(ReduceByTurns(360, 360), 360);
    EXPECT_EQ(ReduceByTurns(-725, 360), -725);
    EXPECT_LT(ReduceByTurns(1e300, 360), 360);
    EXPECT_GE(ReduceByTurns(1e300, 360), 0);
}

TEST_F(Conversion, RoundTripsThroughEveryLinearUnit) {
    // Converting to any unit of the category and back gives the value again.
    for (int c = 0; c < CategoryCount; ++c) {
        switch (static_cast<Category>(c)) {
        case Category::Angles:
        case Category::Area:
        case Category::CircularMeasure:
        case Category::FuelConsumption:
        case Category::Temperature:
            continue; // special categories are covered above
        default:
            break;
        }
        const auto range = CategoryRanges[static_cast<size_t>(c)];
        const auto base = range.first;
        for (int u = range.first; u < range.first + range.count; ++u) {
            const double there = ConvertValue(base, static_cast<UnitIndex>(u), 12.5);
            const double back = ConvertValue(static_cast<UnitIndex>(u), base, there);
            EXPECT_NEAR(back, 12.5, 12.5 * 1e-13) << "unit " << u;
        }
    }
}

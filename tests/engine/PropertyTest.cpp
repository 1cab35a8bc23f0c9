// Randomized properties over the whole catalogue: conversions go there and back, and the
// result text never fails with anything but the documented errors.
#include "Dravenholm_Units.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

using namespace dravenholm;

namespace {

constexpr unsigned kSeed = 20261212;

double LogUniform(std::mt19937_64& rng, double lowExp, double highExp) {
    std::uniform_real_distribution<double> exponent(lowExp, highExp);
    return std::pow(10.0, exponent(rng));
}

// Units a random value may be converted between and back: everything except the angle
// functions and circle units, whose domains are narrower (checked separately).
bool RoundTrips(int u) {
    const auto index = static_cast<UnitIndex>(u);
    return !(index >= unit::Sine && index <= unit::Tangent) && !IsDiameterCircle(index);
}

} // namespace

TEST(Properties, EveryUnitConvertsThereAndBack) {
    std::mt19937_64 rng(kSeed);
    for (int c = 0; c < CategoryCount; ++c) {
        const auto range = CategoryRanges[static_cast<size_t>(c)];
        for (int i = 0; i < 200; ++i) {
            std::uniform_int_distribution<int> pick(range.first, range.first + range.count - 1);
            const int a = pick(rng);
            const int b = pick(rng);
            if (!RoundTrips(a) || !RoundTrips(b))
                continue;
            const double value = LogUniform(rng, -6, 9);
            const double there =
                ConvertValue(static_cast<UnitIndex>(a), static_cast<UnitIndex>(b), value);
            const double back =
                ConvertValue(static_cast<UnitIndex>(b), static_cast<UnitIndex>(a), there);
            // Temperatures carry offsets of a few hundred degrees; their error scales with those.
            const double scale =
                c == CategoryRow(Category::Temperature) ? std::max(value, 500.0) : value;
            EXPECT_NEAR(back, value, scale * 1e-12)
                << CategoryNames[static_cast<size_t>(c)] << ": " << a << " -> " << b;
        }
    }
}

TEST(Properties, AngleFunctionsAndCirclesInvertWithinTheirDomains) {
    std::mt19937_64 rng(kSeed + 1);
    std::uniform_real_distribution<double> unitInterval(-0.999, 0.999);
    for (int i = 0; i < 500; ++i) {
        const double s = unitInterval(rng);
        const double degrees = ConvertValue(7, 5, s);
        EXPECT_NEAR(ConvertValue(5, 7, degrees), s, 1e-12);
        const double c = std::fabs(s);
        EXPECT_NEAR(ConvertValue(5, 8, ConvertValue(8, 5, c)), c, 1e-12);
        const double t = s * 50;
        EXPECT_NEAR(ConvertValue(5, 9, ConvertValue(9, 5, t)), t, std::fabs(t) * 1e-11 + 1e-12);

        const double diameter = LogUniform(rng, -3, 6);
        for (int circle = 30; circle <= 35; ++circle) {
            const double area = ConvertValue(static_cast<UnitIndex>(circle), 22, diameter);
            const double again = ConvertValue(22, static_cast<UnitIndex>(circle), area);
            EXPECT_NEAR(again, diameter, diameter * 1e-12) << circle;
        }
    }
}

TEST(Properties, ResultTextsFailOnlyWithDocumentedErrors) {
    ScopedNumberFormat format({u'.', u','});
    std::mt19937_64 rng(kSeed + 2);
    std::uniform_int_distribution<int> category(0, CategoryCount - 1);
    std::uniform_int_distribution<int> decimals(0, 16);
    std::uniform_int_distribution<int> formatPick(0, 2);
    std::uniform_int_distribution<int> sign(0, 4);
    int converted = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto range = CategoryRanges[static_cast<size_t>(category(rng))];
        std::uniform_int_distribution<int> pick(range.first, range.first + range.count - 1);
        const auto a = static_cast<UnitIndex>(pick(rng));
        const auto b = static_cast<UnitIndex>(pick(rng));
        double value = i % 50 == 0 ? 0.0 : LogUniform(rng, -320, 308);
        if (sign(rng) == 0)
            value = -value;
        try {
            const std::string text = ConvertToText(a, b, decimals(rng), value,
                                                   static_cast<ResultFormat>(formatPick(rng)));
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find_first_of("ni"), std::string::npos) << text; // no nan, no inf
            ++converted;
        } catch (const EConversionsClass&) {
        } catch (const ArithmeticError&) {
        }
    }
    EXPECT_GT(converted, 15000);
}

TEST(Properties, FifteenDigitsRoundHalfAwayFromZeroOnTheExactValue) {
    // The exact decimal expansion from the C library decides: the 16th digit 5 or more
    // rounds up. Values over every magnitude, and many near halves of the 15th digit.
    ScopedNumberFormat format({u'.', u','});
    std::mt19937_64 rng(kSeed + 3);
    std::uniform_int_distribution<int> lastDigits(0, 99);
    for (int i = 0; i < 40000; ++i) {
        double v = LogUniform(rng, -15, 50);
        if (i % 2 == 1) {
            // A 15-digit number with "50" or "49..." behind it, as near a half as a double gets.
            char text[64];
            std::snprintf(text, sizeof text, "%.14e", v);
            std::string near(text);
            const auto e = near.find('e');
            near.insert(e, lastDigits(rng) < 50 ? "5" : "49999");
            v = std::strtod(near.c_str(), nullptr);
        }
        char exact[128];
        std::snprintf(exact, sizeof exact, "%.80e", v);
        std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 14);
        int exponent = std::atoi(std::strchr(exact, 'e') + 1);
        if (exact[16] >= '5') {
            int k = 14;
            while (k >= 0 && digits[static_cast<size_t>(k)] == '9')
                digits[static_cast<size_t>(k--)] = '0';
            if (k >= 0) {
                ++digits[static_cast<size_t>(k)];
            } else {
                digits = "100000000000000"; // all nines carried into a new first digit
                ++exponent;
            }
        }
        const std::string text = FormatResult(v, 0, ResultFormat::Scientific);
        ASSERT_EQ(text.substr(0, 1) + text.substr(2, 14), digits) << exact;
        ASSERT_EQ(std::atoi(text.c_str() + 17), exponent) << exact;
    }
}

// Composed units in typed queries: the grammar and its precedence, dimensions, reciprocal
// quantities, and the refusals. Every expected value is worked out here from the units'
// definitions, not taken from the program.
#include "UnitExpression.h"
#include "EntryChecks.h"
#include "NumberFormat.h"
#include "Query.h"
#include "QueryResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace dravenholm {
namespace {

// The definitions, in SI units.
constexpr long double Inch = 0.0254L;
constexpr long double Foot = 12 * Inch;
constexpr long double Mile = 5280 * Foot;
constexpr long double Pound = 0.45359237L;
constexpr long double PoundForce = Pound * 9.80665L;
constexpr long double Btu = 1055.05585262L;
constexpr long double Hour = 3600;
constexpr long double Rankine = 5.0L / 9;
constexpr long double GallonUS = 231 * Inch * Inch * Inch;
constexpr long double Pi = std::numbers::pi_v<long double>;

struct Good {
    const char* query;
    long double expected;
};

// The value converted: the query must convert, and its value (before it is written) is
// returned.
double converted(const char* text) {
    const ParsedQuery query = ParseQuery(text);
    EXPECT_TRUE(query.ok()) << text << ": " << QueryProblemText(query, Spelling::Europe);
    const QueryResult result = ConvertParsedQuery(query, {});
    EXPECT_EQ(result.status, QueryResultStatus::Converted) << text << ": " << result.message;
    if (query.inTheLists())
        return ConvertValue(query.from, query.to, query.value);
    if (!query.composed()) {
        // A multiple of a unit of the lists ("sq ft", "cu in"): through the two units under them.
        const ScaledUnit& from = query.parts.front().unit.unit;
        const ScaledUnit& to = query.targets.front().unit;
        return static_cast<double>(to.fromUnit(
            ConvertValue(from.unit, to.unit, static_cast<double>(from.toUnit(query.value)))));
    }
    const long double factor =
        ExpressionFactor(*query.parts.front().unit.composed, *query.targets.front().composed);
    return static_cast<double>(query.reciprocal ? factor / query.value : query.value * factor);
}

// Within one unit in the last place of the true value.
void expectWithinAnUlp(double actual, long double expected, const char* what) {
    const auto rounded = static_cast<double>(expected);
    const double ulp = std::nextafter(std::fabs(rounded), INFINITY) - std::fabs(rounded);
    EXPECT_LE(std::fabs(static_cast<long double>(actual) - expected), ulp)
        << what << ": " << actual << " against " << rounded;
}

TEST(ComposedUnits, ConvertByTheirDefinitions) {
    ScopedNumberFormat format({u'.', u','});
    const Good cases[] = {
        {"1 W/m² to Btu/(h·ft²)", Hour * Foot * Foot / Btu},
        {"0.6 W/(m·K) to Btu/(h·ft·°F)", 0.6L * Hour * Foot * Rankine / Btu},
        {"4186.8 J/(kg·K) to Btu/(lb·°F)", 4186.8L * Pound * Rankine / Btu},
        {"45 MJ/kg to Btu/lb", 45e6L * Pound / Btu},
        {"1 kg·m/s² to N", 1},
        {"1 bar·l to J", 100},
        {"1 Pa·m³ to J", 1},
        {"1 psi·in³ to ft·lbf", 1.0L / 12},
        {"1 MW·h to GJ", 3.6L},
        {"18 kWh/100km to Wh/mi", 18000 / 100000.0L * Mile},
        {"1 mW/cm² to W/m²", 10},
        {"5 µm/m to mm/km", 5},
        {"2 lbf/in² to kPa", 2 * PoundForce / (Inch * Inch) / 1000},
        {"1 sq ft to m²", Foot * Foot},
        {"1 cu in to ml", Inch * Inch * Inch * 1e6L},
        {"1 m2 to ft2", 1 / (Foot * Foot)},
        {"3 ft^3/min to l/s", 3 * Foot * Foot * Foot * 1000 / 60},
        {"1 m·s^-1 to km/h", 3.6L},
        {"1 m s⁻¹ to km per hour", 3.6L},
        // Precedence: a tight product binds before "/", "*" and "/" go left to right.
        {"1 W/m·K to W/(m·K)", 1},
        {"1 W/m K to W/(m·K)", 1},
        {"1 W/m-K to W/(m·K)", 1},
        {"1 W/m*K to W·K/m", 1},
        {"2 J/kg/K to J/(kg·K)", 2},
        // Names the lists hold are read whole: "lb-ft" is the pound-force foot, not lb × ft,
        // and "1/4 circle" a quarter turn, not 1/(4 circle).
        {"1000 mrad to 1/4 circle", 2 / Pi},
        {"1 lb-ft to N·m", PoundForce * Foot},
        {"1 ft·lbf/s to W", PoundForce * Foot},
        // "in" parts the line where the sides then convert: here the second "in".
        {"1 lbf in in N m", PoundForce * Inch},
        // A name with readings of different dimension is decided by the other side.
        {"1 J/(g·K) to J/(kg·K)", 1000},
        // Angle is a dimension: a cycle is a full turn.
        {"1 Hz·m to m·rad/s", 2 * Pi},
        {"1 m·rev/min to m·rad/s", 2 * Pi / 60},
        // Temperature inside a unit is an interval.
        {"1 °F·s to K·s", Rankine},
        {"10 °C/min to K/h", 600},
        // SI units beyond the lists, with their prefixes.
        {"1 kV·A to W", 1000},
        {"3 µF·V to µC", 3},
        {"1 mA·h to coulomb", 3.6L},
        {"1 Wb/m² to mT", 1000},
        {"1 V/A to kΩ", 0.001L},
        {"1 cd·sr/m² to lux", 1},
        // Reciprocal quantities, as the lists' fuel units.
        {"5 l/100km to mpg USA", 100000 / 0.005L * GallonUS / Mile},
        {"60 mph to min/mile", 1},
        {"4 s/km to km/h", 900},
    };
    for (const Good& c : cases)
        expectWithinAnUlp(converted(c.query), c.expected, c.query);
}

TEST(ComposedUnits, ReadingsKeepTheirParenthesesAndDimensions) {
    ExpressionProblem problem;
    const auto e = ReadUnitExpression("W/m·K", problem);
    ASSERT_TRUE(e) << problem.message;
    EXPECT_EQ(e->reading, "W/(m·K)");
    EXPECT_EQ(DimensionText(e->dimension), "kg·m·s⁻³·K⁻¹");
    EXPECT_EQ(QuantityName(e->dimension), "a thermal conductivity");
    const auto force = ReadUnitExpression("kg·m/s²", problem);
    ASSERT_TRUE(force);
    EXPECT_EQ(force->reading, "kg·m/s²");
    EXPECT_EQ(QuantityName(force->dimension), "a force");
    const auto psi = ReadUnitExpression("psi", problem);
    ASSERT_TRUE(psi);
    EXPECT_NE(psi->single, NoUnit);
}

struct Bad {
    const char* query;
    const char* message;
};

TEST(ComposedUnits, RefusalsSayWhy) {
    ScopedNumberFormat format({u'.', u','});
    const Bad cases[] = {
        {"1 kg·m/s² to J", "kg·m/s² is a force and J an energy: they differ by a length"},
        {"1 J to kg·m/s²", "J is an energy and kg·m/s² a force: they differ by a length"},
        {"1 Hz to 1/s", "they differ by an angle"},
        {"1 W/rpm to N·m", "they differ by an angle"},
        {"1 J/(kg·C) to J/(kg·K)", "\"C\" inside a unit could be °C or the coulomb"},
        {"1 F·m to m", "\"F\" inside a unit could be °F or the farad"},
        {"1 m/(s to m/s", "a \"(\" is not closed"},
        {"1 m/s)/s to m/s²", "a \")\" was not opened"},
        {"1 m^0 to m", "a power from -9 to 9, other than 0"},
        {"1 m^ to m", "a power needs a whole number"},
        {"1 kg·xyzzy to kg", "no unit \"xyzzy\""},
        {"1 gallon/min to l/s", "\"gallon\" is ambiguous: gallon USA (Liquid measure), gallon UK"},
        {"20 °C to K·m/m", "a temperature scale alone is a point on its scale"},
        {"1 Diameter·m to m³", "cannot stand in a product"},
        {"1 W/ to W", "a unit is missing"},
        {"1 m/0 to m", "a unit cannot hold 0"},
        {"1 W/m to 2 W/m", "a unit begins with its name, not a number (\"2\")"},
        {"1 ((m^9)^9)^9 to m", "they differ by"},
    };
    for (const Bad& c : cases) {
        const ParsedQuery query = ParseQuery(c.query);
        EXPECT_FALSE(query.ok()) << c.query;
        const std::string text = QueryProblemText(query, Spelling::Europe);
        EXPECT_NE(text.find(c.message), std::string::npos) << c.query << ": " << text;
    }
    // Zero into a reciprocal unit is a division by zero, refused as a value.
    const QueryResult zero = ConvertParsedQuery(ParseQuery("0 l/100km to km/l"), {});
    EXPECT_EQ(zero.status, QueryResultStatus::Refused);
    EXPECT_EQ(zero.message, "Floating point division by zero");
}

TEST(ComposedUnits, TheLogLineWritesTheUnitsAsTyped) {
    ScopedNumberFormat format({u'.', u','});
    const QueryResult r = ConvertParsedQuery(ParseQuery("1.5e3 W/(m·K) to W/(cm·K)"), {});
    EXPECT_EQ(r.line, "1500 W/(m·K) = 15.000000 W/(cm·K)");
    EXPECT_EQ(r.result, "15.000000");
}

TEST(ComposedUnits, EveryPairOfTheListsTypedAsALineGivesTheListsValue) {
    ScopedNumberFormat format({u'.', u','});
    QueryResultOptions options;
    options.format = ResultFormat::Scientific;
    options.decimals = 16;
    for (int category = 0; category < CategoryCount; ++category) {
        const auto& range = CategoryRanges[static_cast<std::size_t>(category)];
        for (int a = range.first; a < range.first + range.count; ++a)
            for (int b = range.first; b < range.first + range.count; ++b) {
                const auto from = static_cast<UnitIndex>(a);
                const auto to = static_cast<UnitIndex>(b);
                const std::string line =
                    "0.5 " + std::string(TrimmedUnitName(from, Spelling::Europe)) + " to " +
                    std::string(TrimmedUnitName(to, Spelling::Europe));
                const ParsedQuery query = ParseQuery(line);
                ASSERT_TRUE(query.ok()) << line;
                EXPECT_TRUE(query.inTheLists()) << line;
                const EntryConversion lists =
                    ConvertEntry(from, to, 0.5, 16, ResultFormat::Scientific);
                const QueryResult typed = ConvertParsedQuery(query, options);
                if (lists.converted())
                    EXPECT_EQ(typed.result, lists.result) << line;
                else
                    EXPECT_NE(typed.status, QueryResultStatus::Converted) << line;
            }
    }
}

} // namespace
} // namespace dravenholm

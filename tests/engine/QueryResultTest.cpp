// Lines beyond the catalogue's lists: SI prefixes on the catalogue's SI units, values in parts,
// fractions, and results split into units largest first, read and written as the command line
// and quick convert show them.
#include "QueryResult.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

namespace dravenholm {
namespace {

const NumberFormatSettings PointLocale{u'.', u','};

std::string resultOf(const char* text, int fraction = 0, int decimals = 6) {
    QueryResultOptions options;
    options.fraction = fraction;
    options.decimals = decimals;
    const QueryResult result = ConvertParsedQuery(ParseQuery(text), options);
    return result.status == QueryResultStatus::Converted ? result.result
                                                         : "refused: " + result.message;
}

struct Case {
    const char* text;
    const char* result;
};

// Every prefix on a catalogue SI unit is that unit times the exact power of ten; a prefixed unit
// the lists hold is that row; a prefix on another unit is none; the symbol keeps its case.
TEST(BeyondTheLists, PrefixedUnits) {
    const ScopedNumberFormat format(PointLocale);
    const Case cases[] = {
        {"1 MPa to psi", "145.037738"},
        {"1 kWh to MJ", "3.600000"},
        {"1 GWh to kWh", "1000000.000000"},
        {"1 ns to sec", "0.000000"},
        {"1 s to ns", "1000000000.000000"},
        {"1 GHz to MHz", "1000.000000"},
        {"250 mW to W", "0.250000"},
        {"75 MW to mW", "75000000000.000000"},
        {"1 Mg to kg", "1000.000000"},
        {"1 mg to Mg", "0.000000"},
        {"1 Mm to km", "1000.000000"},
        {"1 mHz to Hz", "0.001000"},
        {"1 Mbar to bar", "1000000.000000"},
        {"1 ML to l", "1000000.000000"},
        {"1 dl to ml", "100.000000"},
        {"1 µm to nm", "1000.000000"},
        {"1 um to nm", "1000.000000"},
        {"1 kN to N", "1000.000000"},
        {"1 nm to Å", "10.000000"},
        {"1 cal to J", "4.186800"},
        {"1000 cal to kcal", "1.000000"},
        {"1 kt to kg", "refused: \"kt\" (Velocity) and \"kg\" (Mass / Weight) are units of "
                       "different categories"}, // the lists' knot, not a kilotonne
        {"1 msec to µs", "1000.000000"},
        {"1 kft to m", "refused: no unit \"kft\"; nearest: ft (feet) (Length), knot (Velocity)"},
        {"1 Mpsi to Pa", "refused: no unit \"Mpsi\"; nearest: lbf/in² (psi) (Pressure)"},
        {"1 MW to MPa", "refused: \"MW\" (Power) and \"MPa\" (Pressure) are units of different "
                        "categories"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultOf(c.text), c.result) << c.text;
    // A prefixed unit the lists hold is that row, and stays in the lists.
    const ParsedQuery kilopascal = ParseQuery("1 kPa to bar");
    EXPECT_TRUE(kilopascal.inTheLists());
    EXPECT_EQ(kilopascal.from, 233);
    const ParsedQuery megagram = ParseQuery("1 Mg to kg");
    ASSERT_FALSE(megagram.inTheLists());
    EXPECT_EQ(megagram.parts.front().unit.unit.unit, 207); // the tonne
    EXPECT_TRUE(megagram.parts.front().unit.unit.isCatalogueUnit());
}

// Parts of one category add up; fractions are read whole, as "1/4", or as one sign.
TEST(BeyondTheLists, ValuesInPartsAndFractions) {
    const ScopedNumberFormat format(PointLocale);
    const Case cases[] = {
        {"5 ft 3 in to cm", "160.020000"},
        {"5' 3\" to cm", "160.020000"},
        {"5′ 3½″ to cm", "161.290000"},
        {"5ft 3in to cm", "160.020000"},
        {"5'3\" to cm", "160.020000"},
        {"5 ft 3 1/2 in to cm", "161.290000"},
        {"1 st 3 lb to lb", "17.000000"},
        {"2 hour 30 min to min", "150.000000"},
        {"3 ft + 4 in to in", "40.000000"},
        {"6 ft - 2 in to in", "70.000000"},
        {"1/4 in to mm", "6.350000"},
        {"3 3/4 in to mm", "95.250000"},
        {"3¾ in to mm", "95.250000"},
        {"½ in to mm", "12.700000"},
        {"⅛ in to mm", "3.175000"},
        {"30° 30′ to degrees", "30.500000"},
        {"1,000 ft 6 in to ft", "1000.500000"},
        {"2 hour 30 min", "2.500000"}, // no unit to convert to: the first part's
        {"-5 ft 3 in to in", "refused: The \"ft\" value is not valid. (no negative values)"},
        {"-40 °C to °F", "-40.000000"},
        {"5 ft 3 kg to cm", "refused: \"ft\" (Length) and \"kg\" (Mass / Weight) are units of "
                            "different categories"},
        {"1/0 in to mm", "refused: \"1/0\" is not a number"},
        {"3 1/0 in to mm", "refused: \"1/0\" is not a number"},
        {"5 ft + to cm", "refused: \"+\" has no value after it"},
        {"5 ft - in", "refused: \"-\" has no value after it"},
        {"5 ft 3 to cm", "refused: \"3\" has no unit after it"},
        {"5 ft 3 - 2 in to cm", "refused: \"3\" has no unit after it"},
        {"½", "refused: no unit to convert to"}, // a value alone
        {"5 °C 3 °F to K", "refused: \"°C\" cannot stand in a value in parts or split a result "
                           "(at most 8 parts, of units that are multiples of one another)"},
        {"5′ 3″", "refused: \"′\" is ambiguous: arcminute (minute of arc) (Angles), ft (feet) "
                  "(Length)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultOf(c.text), c.result) << c.text;
    // "3 1/4 circle" is three quarter circles, not 3.25 circles: the lists' name wins, in every
    // kind of line.
    EXPECT_EQ(resultOf("3 1/4 circle to degrees"), "270.000000");
    EXPECT_EQ(resultOf("3 1/4 circle to degrees arcmin arcsec"),
              "270 degrees 0 arcmin 0.000000 arcsec");
    EXPECT_EQ(resultOf("1 circle 3 1/4 circle to degrees"), "630.000000");
    EXPECT_EQ(resultOf("1000 mrad to 1/4 circle"), "0.636620");
    // Names that hold "in" or "to" read in parts and splits; "=" and "->" part a line as "to".
    EXPECT_EQ(resultOf("3 3/4 sq in to cm²"), "24.193500");
    EXPECT_EQ(resultOf("5 ft 3 in=cm"), "160.020000");
    EXPECT_EQ(resultOf("1 1/2 g (acc. due to gravity) to m/sec²"), "14.709975");
    EXPECT_EQ(resultOf("5\u2019 3\u201D to cm"), "160.020000"); // curly quotes as primes
    EXPECT_EQ(resultOf("1 MPa->psi"), "145.037738");
    // A minus in front belongs to the whole value, also before a zero.
    EXPECT_EQ(resultOf("-0 ft 3 in to in"),
              "refused: The \"ft\" value is not valid. (no negative values)");
    // A large part taken away converts as one added would.
    EXPECT_EQ(resultOf("200 ly - 106 ly to ly"), "94.000000");
}

// A result split into units largest first: whole numbers, the decimals or the fraction on the
// last, rounded first and carried.
TEST(BeyondTheLists, ResultsSplitIntoUnits) {
    const ScopedNumberFormat format(PointLocale);
    const Case cases[] = {
        {"160.02 cm to ft in", "5 ft 3.000000 in"},
        {"160.02 cm to ' \"", "5' 3.000000\""},
        {"100 kg to st lb", "15 st 10.462262 lb"},
        {"1 lb to lb oz", "1 lb 0.000000 oz"},
        {"3 in to yd ft in", "0 yd 0 ft 3.000000 in"},
        {"9000 sec to hour min sec", "2 hour 30 min 0.000000 sec"},
        {"30.5 degrees to degrees arcmin arcsec", "30 degrees 30 arcmin 0.000000 arcsec"},
        {"1 km to mile yd ft", "0 mile 1093 yd 1.839895 ft"},
        // Units that are no whole multiples of each other carry exactly too.
        {"1 ft to ft cm", "1 ft 0.000000 cm"},
        {"1 lb to lb g", "1 lb 0.000000 g"},
        {"2.5 ft to ft cm", "2 ft 15.240000 cm"},
        {"1000 sec to min sec", "16 min 40.000000 sec"},
        {"5 ft 3 in to in ft", "refused: the units to split into must stand largest first: "
                               "\"in ft\""},
        {"20 °C to K °C", "refused: \"°C\" cannot stand in a value in parts or split a result (at "
                          "most 8 parts, of units that are multiples of one another)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultOf(c.text), c.result) << c.text;
    // Rounding first carries: never "0 ft 12 in".
    EXPECT_EQ(resultOf("11.9999999 in to ft in"), "1 ft 0.000000 in");
    EXPECT_EQ(resultOf("11.99 in to ft in", 0, 1), "1 ft 0.0 in");
    EXPECT_EQ(resultOf("11.99 in to ft in", 0, 2), "0 ft 11.99 in");
    // Whole units come off the value itself, not off a total rounded in the last unit.
    EXPECT_EQ(resultOf("2 kg to kg lb", 0, 0), "2 kg 0 lb");
    EXPECT_EQ(resultOf("3 t/hour to tonne/hour lb/min", 0, 0), "3 tonne/hour 0 lb/min");
    EXPECT_EQ(resultOf("30.2 cm to ft cm", 0, 0), "0 ft 30 cm");
    EXPECT_EQ(resultOf("1000 sec to min sec", 0, 16), "16 min 40.0000000000000000 sec");
}

TEST(BeyondTheLists, FractionsOfTheLastUnit) {
    const ScopedNumberFormat format(PointLocale);
    EXPECT_EQ(resultOf("1.75 m to ft in", 8), "5 ft 8 7/8 in");
    EXPECT_EQ(resultOf("7.5 in to in", 16), "7 1/2 in");
    EXPECT_EQ(resultOf("0.999 in to in", 2), "1 in");           // rounds to a whole
    EXPECT_EQ(resultOf("11.999 in to ft in", 64), "1 ft 0 in"); // and carries
    EXPECT_EQ(resultOf("0.1 in to in", 64), "3/32 in");         // 6.4/64 rounds to 6/64
    EXPECT_EQ(resultOf("0.001 in to in", 64), "0 in");
    EXPECT_EQ(resultOf("100 g to oz g", 2), "3 oz 15 g"); // 14.9514 g is nearest 15
    // Every denominator: the nearest 1/N, reduced.
    const struct {
        int denominator;
        const char* written;
    } each[] = {{2, "3 1/2 in"},   {4, "3 1/2 in"},    {8, "3 5/8 in"},
                {16, "3 9/16 in"}, {32, "3 19/32 in"}, {64, "3 37/64 in"}};
    for (const auto& c : each)
        EXPECT_EQ(resultOf("3.58 in to in", c.denominator), c.written) << c.denominator;
    EXPECT_FALSE(IsFractionDenominator(3));
    EXPECT_FALSE(IsFractionDenominator(128));
}

// The splitting itself, over values no query can give: negative values, zero parts, limits.
TEST(BeyondTheLists, SplittingCarriesAndSignsOnce) {
    const std::vector<std::string> feetInches = {"ft", "in"};
    EXPECT_EQ(SplitIntoUnits(-63, {12}, feetInches, 2, 0, ResultFormat::Fixed), "-5 ft 3.00 in");
    EXPECT_EQ(SplitIntoUnits(-0.001, {12}, feetInches, 2, 0, ResultFormat::Fixed),
              "0 ft 0.00 in"); // no sign on a zero
    EXPECT_EQ(SplitIntoUnits(-70.9375, {12}, feetInches, 0, 16, ResultFormat::Fixed),
              "-5 ft 10 15/16 in");
    EXPECT_EQ(SplitIntoUnits(12000000, {12}, feetInches, 0, 0, ResultFormat::Number),
              "1,000,000 ft 0 in");
    EXPECT_EQ(SplitIntoUnits(1e30L, {12}, feetInches, 6, 0, ResultFormat::Fixed), "");
    EXPECT_EQ(SplitIntoUnits(5, {}, {"in"}, 0, 4, ResultFormat::Fixed), "5 in");
    EXPECT_EQ(SplitIntoUnits(39370.125L, {}, {"in"}, 0, 8, ResultFormat::Number), "39,370 1/8 in");
}

// The log line shows each part as read, its sign once, and the units as typed.
TEST(BeyondTheLists, TheLogLineShowsTheReading) {
    const ScopedNumberFormat format(PointLocale);
    QueryResultOptions options;
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"1 MPa to psi", "1 MPa = 145.037738 psi"},
        {"1,000 ft 6 in to ft", "1000 ft 6 in = 1000.500000 ft"},
        {"6 ft - 2 in to in", "6 ft - 2 in = 70.000000 in"},
        {"3 3/4 in to mm", "3.75 in = 95.250000 mm"},
        {"160.02 cm to ft in", "160.02 cm = 5 ft 3.000000 in"},
        {"350 °F to °C", "350 °Fahrenheit = 176.666667 °Celsius"}, // in the lists: its names
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertParsedQuery(ParseQuery(c.text), options).line, c.line) << c.text;
}

} // namespace
} // namespace dravenholm

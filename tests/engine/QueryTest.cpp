// One typed line read as a conversion: the value as the entry field reads it, the units by
// name or alias, and what kind of query it was or why it cannot be read.
#include "Query.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

namespace dravenholm {
namespace {

// Point decimal with comma grouping, and the reverse; GoodQueries must read the same under both.
const NumberFormatSettings PointLocale{u'.', u','};
const NumberFormatSettings CommaLocale{u',', u'.'};

// One query expected to read cleanly, with the kind and the fields of ParsedQuery it must produce.
struct Good {
    const char* text;
    QueryKind kind;
    double value; // read only where the kind has one
    // NoUnit where the line names no unit on that side.
    UnitIndex from;
    UnitIndex to;
};

// Requires ok() and puts the European problem text into the failure output, so a refused row shows
// why it was refused. It then compares the kind, the value and both unit indices.
void expectReads(const Good& c) {
    const ParsedQuery q = ParseQuery(c.text);
    EXPECT_TRUE(q.ok()) << '"' << c.text << "\": " << QueryProblemText(q, Spelling::Europe);
    EXPECT_EQ(q.kind, c.kind) << '"' << c.text << '"';
    // The value is compared only where the parser says it read one, so the 0 in Name rows is never
    // checked.
    if (q.hasValue) {
        // EXPECT_DOUBLE_EQ allows a few ulps, so "2,5" and ".5" need only land within rounding of
        // 2.5 and 0.5.
        EXPECT_DOUBLE_EQ(q.value, c.value) << '"' << c.text << '"';
    }
    EXPECT_EQ(q.from, c.from) << '"' << c.text << '"';
    EXPECT_EQ(q.to, c.to) << '"' << c.text << '"';
}

// Rows cover "to", "in", "=", "->" or nothing between the units, missing and extra spaces, and
// names in any case ("MIN"). "5 ft in" reads "in" as the target inch, not as a separator. "3 1/4
// circle" is the value 3 of the unit "1/4 circle", and "°F to °C" with no value is still a
// Conversion.
const Good GoodQueries[] = {
    {"350 °F to °C", QueryKind::Conversion, 350, 264, 263},
    {"350°F to °C", QueryKind::Conversion, 350, 264, 263},
    {"350 F in C", QueryKind::Conversion, 350, 264, 263},
    {"-40 °C °F", QueryKind::Conversion, -40, 263, 264},
    {"75 W MW", QueryKind::Conversion, 75, 208, 210},
    {"75W->MW", QueryKind::Conversion, 75, 208, 210},
    {"100 km/h in mph", QueryKind::Conversion, 100, 285, 294},
    {"100 kilometres per hour to miles per hour", QueryKind::Conversion, 100, 285, 294},
    {"2.5 ft in cm", QueryKind::Conversion, 2.5, 164, 160},
    {"2,5 ft in cm", QueryKind::Conversion, 2.5, 164, 160},
    {"5 in to cm", QueryKind::Conversion, 5, 163, 160},
    {"5 ft in", QueryKind::Conversion, 5, 164, 163},
    {"1 gallon USA to litre", QueryKind::Conversion, 1, 187, 184},
    {"1 gallon UK = pint UK", QueryKind::Conversion, 1, 188, 190},
    {"  12   m^2  to  ft2 ", QueryKind::Conversion, 12, 22, 24},
    {"3 1/4 circle to degrees", QueryKind::Conversion, 3, 14, 5},
    {"10 l to m³", QueryKind::Conversion, 10, 320, 315}, // litre of Volume / Capacity
    {"10 l to gallon USA", QueryKind::Conversion, 10, 184, 187},
    {"10 N-m to lb-ft", QueryKind::Conversion, 10, 255, 259}, // the torque N-m
    {"1 g to m/s²", QueryKind::Conversion, 1, 4, 1},          // gravity
    {"1 g to kg", QueryKind::Conversion, 1, 197, 198},        // gram
    {".5 hour MIN", QueryKind::Conversion, 0.5, 269, 268},
    {"350 °F", QueryKind::ValueAndUnit, 350, 264, NoUnit},
    {"0 gallon UK", QueryKind::ValueAndUnit, 0, 188, NoUnit},
    {"fahrenheit", QueryKind::Name, 0, 264, NoUnit},
    {"1/4 circle", QueryKind::Name, 0, 14, NoUnit},
    {"°F to °C", QueryKind::Conversion, 0, 264, 263},
    {"42", QueryKind::Value, 42, NoUnit, NoUnit},
};

TEST(QueryTest, GoodQueriesWithEitherLocaleSeparator) {
    for (const NumberFormatSettings& locale : {PointLocale, CommaLocale}) {
        // Declared inside the loop so each locale has its own scope for its pass over the table.
        ScopedNumberFormat format(locale);
        for (const Good& c : GoodQueries)
            expectReads(c);
    }
}

// European and American spellings, and names carrying their bracketed long form, reach the same
// indices.
TEST(QueryTest, BothSpellingsAndTrailingSpacedNamesAreRead) {
    ScopedNumberFormat format(PointLocale);
    expectReads({"1 litre to hectolitre", QueryKind::Conversion, 1, 184, 185});
    expectReads({"1 liter to hectoliter", QueryKind::Conversion, 1, 184, 185});
    expectReads({"1 m (metre) to km (kilometre)", QueryKind::Conversion, 1, 161, 162});
    expectReads({"1 m (meter) to km (kilometer)", QueryKind::Conversion, 1, 161, 162});
    expectReads({"1 metre to ft", QueryKind::Conversion, 1, 161, 164});
    expectReads({"1 meter to ft", QueryKind::Conversion, 1, 161, 164});
}

// Blank and whitespace-only lines give the Empty kind, which ok() counts as not readable.
TEST(QueryTest, EmptyQuery) {
    for (const char* text : {"", "   ", "\t"}) {
        const ParsedQuery q = ParseQuery(text);
        EXPECT_EQ(q.kind, QueryKind::Empty);
        EXPECT_FALSE(q.ok());
    }
}

// One refused line: the problem it must report and the exact message text.
struct Bad {
    const char* text;
    QueryProblem problem;
    const char* message; // in European spelling
};

// "1E2000" is beyond a double and so counts as not a number. In "furlongs per fortnight" only
// "fortnight" is named, and a misspelling lists its nearest units with their categories. Case
// matters: "MM" is not "mm". "5 kg m", with no separator, still fails on categories.
TEST(QueryTest, QueriesThatCannotBeReadSayWhy) {
    ScopedNumberFormat format(PointLocale);
    const Bad cases[] = {
        {"1,2,3 m to ft", QueryProblem::NotANumber, "\"1,2,3\" is not a number"},
        {"1E2000 m to ft", QueryProblem::NotANumber, "\"1E2000\" is not a number"},
        {"--5 m to ft", QueryProblem::NotANumber, "\"--5\" is not a number"},
        {". m to cm", QueryProblem::NotANumber, "\".\" is not a number"},
        {"- m to cm", QueryProblem::NotANumber, "\"-\" is not a number"},
        {"1.000,000.5 m to cm", QueryProblem::NotANumber, "\"1.000,000.5\" is not a number"},
        {"5 m to furlongs per fortnight", QueryProblem::UnknownUnit, "no unit \"fortnight\""},
        {"5 farenheit to °C", QueryProblem::UnknownUnit,
         "no unit \"farenheit\"; nearest: °Fahrenheit (Temperature)"},
        {"5 xyzzy", QueryProblem::UnknownUnit, "no unit \"xyzzy\""},
        {"75 Mpsi to psi", QueryProblem::UnknownUnit,
         "no unit \"Mpsi\"; nearest: lbf/in² (psi) (Pressure)"},
        {"1 kN to m/sec", QueryProblem::DifferentCategories, // kilonewton, not knot
         "\"kN\" (Force) and \"m/sec\" (Velocity) are units of different categories"},
        {"1 nm to J", QueryProblem::DifferentCategories, // nanometre, not N-m
         "\"nm\" (Length) and \"J\" (Energy) are units of different categories"},
        {"1 MM to m", QueryProblem::UnknownUnit,
         "no unit \"MM\"; nearest: mm (millimetre) (Length), mm² (Area), mm diameter circle "
         "(Area), mm³/sec (Flow Rate (volume)), mm³/min (Flow Rate (volume)), mm³/hour (Flow "
         "Rate (volume))"},
        {"5 kg to m", QueryProblem::DifferentCategories,
         "\"kg\" (Mass / Weight) and \"m\" (Length) are units of different categories"},
        {"5 kg m", QueryProblem::DifferentCategories,
         "\"kg\" (Mass / Weight) and \"m\" (Length) are units of different categories"},
        {"1 gallon to litre", QueryProblem::AmbiguousUnit,
         "\"gallon\" is ambiguous: gallon USA (Liquid measure), gallon UK (Liquid measure)"},
        {"1 ton to kg", QueryProblem::AmbiguousUnit,
         "\"ton\" is ambiguous: ton (short) USA (Mass / Weight), ton (long) UK (Mass / Weight)"},
        {"2 gallon", QueryProblem::AmbiguousUnit,
         "\"gallon\" is ambiguous: gallon USA (Liquid measure), gallon UK (Liquid measure)"},
        {"5 gal to l", QueryProblem::AmbiguousUnit,
         "\"gal\" is ambiguous: gallon USA (Liquid measure), gallon UK (Liquid measure)"},
        {"5 g to m", QueryProblem::AmbiguousUnit,
         "\"g\" is ambiguous: g (acc. due to gravity) (Acceleration), gram (Mass / Weight)"},
    };
    for (const Bad& c : cases) {
        const ParsedQuery q = ParseQuery(c.text);
        EXPECT_FALSE(q.ok()) << c.text;
        EXPECT_EQ(q.problem, c.problem) << c.text;
        EXPECT_EQ(QueryProblemText(q, Spelling::Europe), c.message) << c.text;
        // A refused query never carries a half-resolved source unit.
        EXPECT_EQ(q.from, NoUnit) << c.text;
    }
}

// An ambiguous line lists one reading per candidate source unit, each paired with the resolved
// target. A bare name pairs each candidate with NoUnit.
TEST(QueryTest, AmbiguousQueriesListEveryReadingOnce) {
    const ParsedQuery q = ParseQuery("1 gallon to litre");
    EXPECT_EQ(q.readings, (std::vector<QueryReading>{{187, 184}, {188, 184}}));
    const ParsedQuery name = ParseQuery("gallon");
    EXPECT_EQ(name.kind, QueryKind::Name);
    EXPECT_EQ(name.readings, (std::vector<QueryReading>{{187, NoUnit}, {188, NoUnit}}));
}

// The spelling argument changes catalogue names only: the name the user typed is quoted as typed,
// so "litre" stays "litre" under USA spelling. UnitWithCategory gives the catalogue name in the
// spelling asked.
TEST(QueryTest, MessagesUseTheSpellingAsked) {
    const ParsedQuery q = ParseQuery("1 gal to l");
    EXPECT_EQ(QueryProblemText(q, Spelling::USA),
              "\"gal\" is ambiguous: gallon USA (Liquid measure), gallon UK (Liquid measure)");
    EXPECT_EQ(QueryProblemText(ParseQuery("1 litre to kg"), Spelling::USA),
              "\"litre\" (Liquid measure) and \"kg\" (Mass / Weight) are units of different "
              "categories");
    EXPECT_EQ(UnitWithCategory(320, Spelling::Europe), "litre (Volume / Capacity)");
    EXPECT_EQ(UnitWithCategory(320, Spelling::USA), "liter (Volume / Capacity)");
}

// A unit that stands in two lists with one definition is one unit: the other unit decides the
// category where it can, else the first category of the list.
TEST(QueryTest, TheSameUnitInTwoListsConverts) {
    // The other unit picks the list: "1 l to ml" reads the litre as 184, while "10 l to m³" reads
    // it as 320. Alone, "3 l" takes 184, the first category.
    ScopedNumberFormat format(PointLocale);
    const Good cases[] = {
        {"1 l to ml", QueryKind::Conversion, 1, 184, 183},
        {"1 ml to l", QueryKind::Conversion, 1, 183, 184},
        {"1 cm3 to l", QueryKind::Conversion, 1, 183, 184},
        {"1 US gal to l", QueryKind::Conversion, 1, 187, 184},
        {"1 cm3 to m3", QueryKind::Conversion, 1, 314, 315},
        {"2 l to in³", QueryKind::Conversion, 2, 320, 316},
        {"1 kgm to Nm", QueryKind::Conversion, 1, 70, 69},
        {"1 kgm to lb-ft", QueryKind::Conversion, 1, 256, 259},
        {"3 l", QueryKind::ValueAndUnit, 3, 184, NoUnit},
        {"cc", QueryKind::Name, 0, 183, NoUnit},
    };
    for (const Good& c : cases)
        expectReads(c);
    // One reading, not an ambiguity, because both litre rows share a definition.
    EXPECT_EQ(ParseQuery("1 l to ml").readings.size(), 1u);
}

// Where a problem stands in the line, for the pop-up to put a chosen unit in its place.
TEST(QueryTest, TheProblemSaysWhereItStands) {
    // Each row is a line and the name its problem must point at, on either side of the separator.
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"5 gal to l", "gal"},        {"5 l to gal", "gal"},      {"5 gallon   to  l", "gallon"},
        {"12 xyzzy to m", "xyzzy"},   {"12 m to xyzzy", "xyzzy"}, {"  1,2,3 m", "1,2,3"},
        {"°F->furlongz", "furlongz"}, {"1 Mpsi to W", "Mpsi"},
    };
    // problemSpan counts characters in the original text, leading spaces included ("  1,2,3 m"
    // starts at 2). It also leaves out the spaces after "gallon", so a chosen unit can be spliced
    // in place. problemName must equal that slice.
    for (const auto& c : cases) {
        const ParsedQuery q = ParseQuery(c.text);
        ASSERT_NE(q.problem, QueryProblem::None) << c.text;
        EXPECT_EQ(std::string_view(c.text).substr(q.problemSpan.offset, q.problemSpan.length),
                  c.name)
            << c.text;
        EXPECT_EQ(q.problemName, c.name) << c.text;
    }
}

// Reading costs time and memory in proportion to the length of the line: a line of many words
// is read (here: refused) without splitting it at every word.
TEST(QueryTest, AVeryLongLineIsRefusedWithItsNameCutShort) {
    // 500000 "m " words make a line of about a megabyte, and the whole run is one unknown name.
    // The message stays under 100 characters but still begins with the start of that name.
    std::string line = "1 ";
    for (int i = 0; i < 500000; ++i)
        line += "m ";
    line += "to cm";
    const ParsedQuery q = ParseQuery(line);
    EXPECT_EQ(q.problem, QueryProblem::UnknownUnit);
    const std::string message = QueryProblemText(q, Spelling::Europe);
    EXPECT_LT(message.size(), 100u) << message;
    EXPECT_TRUE(message.starts_with("no unit \"m m m")) << message;

    // A 300-character name comes back whole in problemName.
    const ParsedQuery longName = ParseQuery("1 " + std::string(300, 'x') + " to m");
    EXPECT_EQ(longName.problem, QueryProblem::UnknownUnit);
    EXPECT_EQ(longName.problemName, std::string(300, 'x'));
}

// The value is read by the one rule of typed numbers, and the reading is kept as read.
TEST(QueryTest, TheValueIsReadByTheOneRule) {
    {
        // Under the point locale "1,000" groups to 1000, yet "0,500" gives 0.5. valuePlain
        // rewrites the number without grouping and with a point, and valueText keeps the typed
        // slice.
        ScopedNumberFormat format(PointLocale);
        const ParsedQuery q = ParseQuery("1,000 m to km");
        EXPECT_EQ(q.value, 1000);
        EXPECT_EQ(q.valuePlain, "1000");
        EXPECT_EQ(q.valueText, "1,000");
        EXPECT_EQ(ParseQuery("1,234,567.5 m").value, 1234567.5);
        EXPECT_EQ(ParseQuery("0,500 m").value, 0.5);
        EXPECT_EQ(ParseQuery("1.000 m").value, 1);
    }
    {
        // The comma locale swaps the roles: "1.000" gives 1000 and "1,000" gives 1. valueDecimals
        // counts the digits after the decimal mark, which is 1 for "1.234,5".
        ScopedNumberFormat format(CommaLocale);
        EXPECT_EQ(ParseQuery("1.000 m to km").value, 1000);
        EXPECT_EQ(ParseQuery("1,000 m to km").value, 1);
        const ParsedQuery q = ParseQuery("1.234,5 m to km");
        EXPECT_EQ(q.value, 1234.5);
        EXPECT_EQ(q.valuePlain, "1234.5");
        EXPECT_EQ(q.valueDecimals, 1);
    }
    {
        // A narrow no-break space (U+202F) set as the grouping mark is read inside the number,
        // unlike an ordinary space.
        ScopedNumberFormat format({u',', u'\u202F'});
        const ParsedQuery q = ParseQuery("1\u202F000,5 m to km");
        EXPECT_TRUE(q.ok()) << QueryProblemText(q, Spelling::Europe);
        EXPECT_EQ(q.value, 1000.5);
        EXPECT_EQ(q.from, 161);
    }
}

// Under the comma locale either mark reads as the decimal, but mixing them in "2,5.1" is refused.
// In "1 000" the space ends the number, so the rest is taken as an unknown unit name.
TEST(QueryTest, TheLocaleSeparatorAndThePointAreBothRead) {
    ScopedNumberFormat format(CommaLocale);
    EXPECT_DOUBLE_EQ(ParseQuery("2,5 m to ft").value, 2.5);
    EXPECT_DOUBLE_EQ(ParseQuery("2.5 m to ft").value, 2.5);
    EXPECT_EQ(ParseQuery("2,5.1 m to ft").problem, QueryProblem::NotANumber);
    EXPECT_EQ(ParseQuery("1 000 m to ft").problem,
              QueryProblem::UnknownUnit); // no spaces in numbers
}

} // namespace
} // namespace dravenholm

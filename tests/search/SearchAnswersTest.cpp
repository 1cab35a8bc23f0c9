// The desktop search's answers: a whole conversion gives one answer, named by the results log's
// line and described by the factor or formula behind it; anything else gives none.
#include "SearchAnswers.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace dravenholm;
using namespace dravenholm::search;

struct AnswerCase {
    const char* line;
    const char* name;
    const char* description;
    const char* result;
};

TEST(SearchAnswersTest, ConversionsAnswerWithTheLogLineAndTheFactor) {
    const AnswerCase cases[] = {
        {"1 in to cm", "1 inch = 2.540000 cm (centimetre)", "1 inch = 2.54 cm (centimetre)",
         "2.540000"},
        {"350 F to C", "350 °Fahrenheit = 176.666667 °Celsius", "°C = (°F − 32) × 5/9",
         "176.666667"},
        // A prefixed unit: the factor between the units as typed.
        {"1 MPa to psi", "1 MPa = 145.037738 psi", "1 MPa = 145.037737730209 psi", "145.037738"},
        {"3 kWh to MJ", "3 kWh = 10.800000 MJ", "1 kWh = 3.6 MJ", "10.800000"},
        // A prefix under a formula: the multiple, then the formula.
        {"1 mK to °C", "1 mK = -273.149000 °C", "mK = 0.001 °Kelvin; °C = K − 273.15",
         "-273.149000"},
        // Parts and a split result: each unit's factor.
        {"5 ft 3 in to cm", "5 ft 3 in = 160.020000 cm",
         "1 ft (feet) = 30.48 cm (centimetre); 1 inch = 2.54 cm (centimetre)", "160.020000"},
        {"160.02 cm to ft in", "160.02 cm = 5 ft 3.000000 in",
         "1 cm (centimetre) = 0.0328083989501312 ft (feet); 1 cm (centimetre) = "
         "0.393700787401575 inch",
         "5 ft 3.000000 in"},
        // Composed units: the factor between them as typed.
        {"1 W/m² to Btu/(h·ft²)", "1 W/m² = 0.316998 Btu/(h·ft²)",
         "1 W/m² = 0.316998330628151 Btu/(h·ft²)", "0.316998"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<Answer> answer = AnswerLine(c.line, QueryResultOptions{});
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->id, c.line);
        EXPECT_EQ(answer->name, c.name);
        EXPECT_EQ(answer->description, c.description);
        EXPECT_EQ(answer->result, c.result);
    }
}

TEST(SearchAnswersTest, NumbersAndSpellingFollowTheOptionsAndTheLocale) {
    const ScopedNumberFormat german({u',', u'.'});
    QueryResultOptions options;
    options.spelling = Spelling::USA;
    options.decimals = 2;
    const std::optional<Answer> answer = AnswerLine("2,5 m to cm", options);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->name, "2,5 m (meter) = 250,00 cm (centimeter)");
    EXPECT_EQ(answer->description, "1 m (meter) = 100 cm (centimeter)");
    EXPECT_EQ(answer->result, "250,00");
}

TEST(SearchAnswersTest, AnythingButAWholeConversionGivesNoAnswer) {
    const std::string tooLong = "1 in to cm" + std::string(MaxQueryBytes, ' ');
    const std::string withNul = std::string("1 in to cm\0", 11);
    const std::string lines[] = {
        "",
        "   ",
        "350",
        "350 F",
        "fahrenheit",
        "F to C",
        "1 kg to m",
        "1 gallon to litre",
        "-500 C to F",   // below absolute zero
        "1,2,3 m to ft", // not a number
        "1 in to zz",    // no such unit
        tooLong,
        withNul,
        "1 in\tto cm",            // a control character
        "1 in to cm\x1b[2J",      // a terminal escape
        "1 in\xC2\x85to cm",      // a C1 control (NEL)
        "1 in to cm\xFF",         // not UTF-8
        "1 in to c\xC0\xAD",      // an overlong sequence
        "1 in to \xED\xA0\x80",   // a surrogate's sequence
        "1 in to cm\xE2\x80\xAE", // a right-to-left override
        "1 i\xCC\x81n to cm",     // a combining mark in the unit
        "\xEF\xBB\xBF",           // a byte order mark alone
        "1e400 in to cm",
        "1 l to barrel mm³", // no category holds all three
        "1 l 1 barrel to µl",
        "1 kg·m/s² to J", // different dimensions
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_FALSE(AnswerLine(line, QueryResultOptions{}).has_value());
    }
}

TEST(SearchAnswersTest, TermsJoinWithSpacesUpToTheLimit) {
    EXPECT_EQ(JoinTerms({"350", "F", "to", "C"}), "350 F to C");
    EXPECT_EQ(JoinTerms({}), "");
    const std::string half(MaxQueryBytes / 2 - 2, 'x');
    EXPECT_EQ(JoinTerms({half, half, "x"}).size(), MaxQueryBytes - 1);
    EXPECT_EQ(JoinTerms({half, half, "xx"}).size(), MaxQueryBytes);
    EXPECT_EQ(JoinTerms({half, half, "xxx"}), "");
    EXPECT_EQ(JoinTerms(std::vector<std::string>(100000, "in")), "");
}

} // namespace

// The one reader of typed numbers, over the separators of five locales: the locale's decimal
// separator is the point; the other of "." and "," (and the locale's thousands separator)
// groups thousands where it splits the whole part into groups of three; otherwise a single "."
// or "," is a point; anything else is no number.
#include "NumberReading.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace dravenholm {
namespace {

// The separators Qt gives these locales.
const NumberFormatSettings C{u'.', u','};
const NumberFormatSettings EnGB{u'.', u','};
const NumberFormatSettings EnUS{u'.', u','};
const NumberFormatSettings DeDE{u',', u'.'};
const NumberFormatSettings FrFR{u',', u'\u202F'};

constexpr double No = NAN; // not a number in that locale

struct Case {
    const char16_t* text;
    double english; // C, en_GB and en_US alike
    double german;
    double french;
};

const Case Cases[] = {
    {u"1,000", 1000, 1, 1},
    {u"1.000", 1, 1000, 1000},
    {u"1,234,567.5", 1234567.5, No, No},
    {u"1.234.567,5", No, 1234567.5, 1234567.5},
    {u"1.234,5", No, 1234.5, 1234.5},
    {u"1,000,000", 1000000, No, No},
    {u"1.000.000", No, 1000000, 1000000},
    {u"-1,000", -1000, -1, -1},
    {u"2,5", 2.5, 2.5, 2.5},
    {u"2.5", 2.5, 2.5, 2.5},
    {u"0,500", 0.5, 0.5, 0.5}, // a first group that starts with 0 groups nothing
    {u"0.500", 0.5, 0.5, 0.5},
    {u"12,34", 12.34, 12.34, 12.34},
    {u"1,0000", 1, 1, 1},
    {u".5", 0.5, 0.5, 0.5},
    {u"5.", 5, 5, 5},
    {u"-,5", -0.5, -0.5, -0.5},
    {u"1\u202F000,5", No, No, 1000.5},
    {u"1\u00A0000", No, No, 1000}, // the no-break space stands in for the narrow one
    {u"1,2,3", No, No, No},
    {u"1.000,000.5", No, No, No},
    {u"1,000.000,5", No, No, No},
    {u"1.000,000", No, 1000, 1000},
    {u"1,00,000", No, No, No},
    {u"1,,000", No, No, No},
    {u"1,000.5.6", No, No, No},
    {u"1.000,5,6", No, No, No},
    {u".", No, No, No},
    {u",", No, No, No},
    {u"-", No, No, No},
    {u"-.", No, No, No},
    {u"", No, No, No},
    {u"1 000", No, No, No},
    // A power of ten may end any number.
    {u"1e3", 1000, 1000, 1000},
    {u"1.5E-3", 0.0015, 0.0015, 0.0015},
    {u"2,5e-3", 0.0025, 0.0025, 0.0025},
    {u"-2.5e+6", -2.5e6, -2.5e6, -2.5e6},
    {u"1,000e3", 1e6, 1000, 1000},
    {u"1.5\u00D710^3", 1500, 1500, 1500},
    {u"1.5\u00B710\u00B3", 1500, 1500, 1500},
    {u"1.5 \u00D7 10\u207B\u00B3", 0.0015, 0.0015, 0.0015},
    {u"6.02e23", 6.02e23, 6.02e23, 6.02e23},
    {u"1e-400", 0, 0, 0},
    {u"1e400", No, No, No},
    {u"1e", No, No, No},
    {u"e3", No, No, No},
    {u"1e3.5", No, No, No},
    {u"1e3e3", No, No, No},
    {u"1e1234", No, No, No},
    {u"1 \u00D7 10", No, No, No},
    {u"1\u00D710^", No, No, No},
    {u"+5", No, No, No},
    {u"--5", No, No, No},
    {u"5-", No, No, No},
    {u"\u0665", No, No, No}, // digits of other scripts are no digits here
};

void expectRead(const std::u16string& text, double expected, const char* locale) {
    const std::optional<TypedNumber> read = ReadTypedNumber(text);
    const std::string shown(text.begin(), text.end());
    if (std::isnan(expected)) {
        EXPECT_FALSE(read) << '"' << shown << "\" in " << locale << " read as " << read->value;
        return;
    }
    ASSERT_TRUE(read) << '"' << shown << "\" in " << locale;
    EXPECT_EQ(read->value, expected) << '"' << shown << "\" in " << locale;
}

TEST(TypedNumbers, OneRuleInEveryLocale) {
    const std::pair<const char*, NumberFormatSettings> locales[] = {
        {"C", C}, {"en_GB", EnGB}, {"en_US", EnUS}, {"de_DE", DeDE}, {"fr_FR", FrFR}};
    for (const auto& [name, settings] : locales) {
        const ScopedNumberFormat format(settings);
        for (const Case& c : Cases) {
            const double expected = settings.decimalSeparator == u'.'     ? c.english
                                    : settings.thousandsSeparator == u'.' ? c.german
                                                                          : c.french;
            expectRead(c.text, expected, name);
        }
    }
}

TEST(TypedNumbers, TheReadingGivesItsDecimalsAndItsPlainForm) {
    const ScopedNumberFormat format(DeDE);
    const struct {
        const char16_t* text;
        int decimals;
        const char* plain;
    } cases[] = {
        {u"1.234,50", 2, "1234.50"}, {u"1.000", 0, "1000"}, {u"2.5", 1, "2.5"},
        {u"-0,125", 3, "-0.125"},    {u",5", 1, ".5"},      {u"7", 0, "7"},
    };
    for (const auto& c : cases) {
        const std::optional<TypedNumber> read = ReadTypedNumber(c.text);
        ASSERT_TRUE(read) << c.plain;
        EXPECT_EQ(read->decimals, c.decimals) << c.plain;
        EXPECT_EQ(read->plain, c.plain);
    }
}

// The Arabic decimal separator, which results are written with there, reads back.
TEST(TypedNumbers, TheArabicDecimalSeparatorReadsBack) {
    const ScopedNumberFormat format({u'\u066B', u'\u066C'});
    const std::optional<TypedNumber> read = ReadTypedNumber(u"176\u066B667");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->value, 176.667);
    EXPECT_EQ(read->plain, "176.667");
}

TEST(TypedNumbers, BeyondTheRangeOfNumbersIsNoNumberAndBelowItIsZero) {
    const ScopedNumberFormat format(EnGB);
    EXPECT_FALSE(ReadTypedNumber(u"1" + std::u16string(400, u'0')));
    const std::optional<TypedNumber> tiny =
        ReadTypedNumber(u"0." + std::u16string(400, u'0') + u"1");
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->value, 0);
}

} // namespace
} // namespace dravenholm

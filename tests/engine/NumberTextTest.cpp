/*
 * Checks every text form of result numbers: FormatResult in its Fixed, Number and Scientific
 * forms, FormatGeneral, FormatTrimmed and FormatFactor. Each form reads its separators from the
 * number format current at the moment of the call, so the fixture pins a point and a comma and
 * single tests nest other formats. Rounding goes half away from zero on the exact binary value, at
 * most 15 significant digits are shown, large values switch to an E form, and out-of-range
 * decimals or non-finite values throw EngineArgumentError.
 */
#include "NumberText.h"
#include "NumberFormat.h"

#include "EngineErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravenholm;

namespace {

class NumberText : public ::testing::Test {
protected:
    ScopedNumberFormat format_{{u'.', u','}};
};

// One expected FormatResult text for a value, a decimal count and a form.
struct ResultCase {
    double value;
    int decimals;
    ResultFormat format;
    const char* expected;
};

} // namespace

// At most 15 significant digits survive, so 1/3 at 16 decimals ends in a written 0. Fixed turns to
// E form once the rounded value reaches 1e15: 999999999999999.9 at 0 decimals becomes 1E15. The
// exponent's width varies with decimals, as the 1e20 rows show. Scientific always signs a 4-digit
// exponent, and a carry through all nines moves 9.999…e22 to E+0023.
TEST_F(NumberText, ResultForms) {
    const ResultCase cases[] = {
        {1234.5678, 2, ResultFormat::Fixed, "1234.57"},
        {0.5, 0, ResultFormat::Fixed, "1"},
        {2.5, 0, ResultFormat::Fixed, "3"},
        {-0.5, 0, ResultFormat::Fixed, "-1"},
        {0.125, 2, ResultFormat::Fixed, "0.13"}, // exact tie: away from zero
        {1.005, 2, ResultFormat::Fixed, "1.00"}, // 1.005 is really 1.00499999...
        {0.1 + 0.2, 16, ResultFormat::Fixed, "0.3000000000000000"},
        {1.0 / 3, 16, ResultFormat::Fixed, "0.3333333333333330"},
        {-0.004, 2, ResultFormat::Fixed, "0.00"}, // rounds to zero: no sign
        {-0.0, 3, ResultFormat::Fixed, "0.000"},
        {0.0004, 3, ResultFormat::Fixed, "0.000"},
        {0.0005, 3, ResultFormat::Fixed, "0.001"},
        {999.9996, 3, ResultFormat::Fixed, "1000.000"},
        {123456789012345.0, 2, ResultFormat::Fixed, "123456789012345.00"},
        {1e20, 5, ResultFormat::Fixed, "1E20"},
        {1e20, 3, ResultFormat::Fixed, "1E020"},
        {1e20, 0, ResultFormat::Fixed, "1E20"},
        {-2.5e17, 4, ResultFormat::Fixed, "-2.5E0017"},
        {999999999999999.9, 0, ResultFormat::Fixed, "1E15"},
        {1.63312393531954e16, 5, ResultFormat::Fixed, "1.63312393531954E16"},
        {1234567.891, 2, ResultFormat::Number, "1,234,567.89"},
        {-1234567.891, 0, ResultFormat::Number, "-1,234,568"},
        {123.4, 1, ResultFormat::Number, "123.4"},
        {123456789012345678.0, 2, ResultFormat::Number, "1.23456789012346E17"},
        {1234.5, 3, ResultFormat::Scientific, "1.23450000000000E+0003"},
        {-0.000123, 3, ResultFormat::Scientific, "-1.23000000000000E-0004"},
        {0, 3, ResultFormat::Scientific, "0.00000000000000E+0000"},
        {1e300, 0, ResultFormat::Scientific, "1.00000000000000E+0300"},
        {9.999999999999999e22, 0, ResultFormat::Scientific, "1.00000000000000E+0023"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatResult(c.value, c.decimals, c.format), c.expected) << c.value;
}

// Each block's format lasts until its closing brace, and the last check shows the fixture's
// separators back in force. A thousands separator of 0 means no grouping at all.
TEST_F(NumberText, SeparatorsComeFromTheSettingsAtEachUse) {
    {
        ScopedNumberFormat european({u',', u'.'});
        EXPECT_EQ(FormatResult(1234567.891, 2, ResultFormat::Number), "1.234.567,89");
        EXPECT_EQ(FormatResult(1234.5, 0, ResultFormat::Scientific), "1,23450000000000E+0003");
        EXPECT_EQ(FormatGeneral(1.5e-7), "1,5E-7");
    }
    {
        ScopedNumberFormat none({u'.', 0});
        EXPECT_EQ(FormatResult(1234567.891, 2, ResultFormat::Number), "1234567.89");
    }
    {
        ScopedNumberFormat narrowSpace({u',', u'\u202f'});
        // The narrow no-break space comes out as its multi-byte UTF-8 sequence inside the
        // std::string.
        EXPECT_EQ(FormatResult(1234.5, 1, ResultFormat::Number), "1\u202f234,5");
    }
    EXPECT_EQ(FormatResult(1234.5, 1, ResultFormat::Number), "1,234.5");
}

// The general form keeps up to 15 significant digits, drops trailing zeros and never signs zero.
// It stays plain from 0.0001 up to 999999999999999 and uses E form beyond, so 0.00009999 prints as
// 9.999E-5.
TEST_F(NumberText, CalculatorGeneralForm) {
    const std::pair<double, const char*> cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {3.14159265358979323846, "3.14159265358979"},
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},
        {0.00009999, "9.999E-5"},
        {1.5e-7, "1.5E-7"},
        {1e20, "1E20"},
        {1.125899906842624e15, "1.12589990684262E15"},
        {999999999999999.0, "999999999999999"},
        {2 * 3.14159265358979, "6.28318530717958"},
        {0.999999999999999, "0.999999999999999"},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(FormatGeneral(value), expected) << value;
}

// Rounds to the given decimals, then strips trailing zeros and a bare point. The 15-digit limit
// still applies: 123456789.123456789 keeps only six decimals, and -1e-9 at 8 decimals prints as
// "0" with no sign.
TEST_F(NumberText, TrimmedForm) {
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.5"},
        {3, "3"},
        {1.0 / 3, "0.33333333"},
        {2.0 / 3, "0.66666667"},
        {1e-9, "0"},
        {-1e-9, "0"},
        {123456789.123456789, "123456789.123457"},
        {1.5e20, "1.5E20"},
        {1e20, "1E20"},
        {2.5e20, "2.5E20"},
        {-42.10, "-42.1"},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(FormatTrimmed(value, 8), expected) << value;
    EXPECT_EQ(FormatTrimmed(2.5, 0), "3");
    EXPECT_EQ(FormatTrimmed(1.0 / 3, 16), "0.333333333333333");
}

// These thresholds are the ones the factor lines in explanations show: plain from 1e-6 up to below
// 1e15.
TEST_F(NumberText, FactorForm) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1e-6, "0.000001"},
        {9.99e-7, "9.99E-7"},
        {-0.0254, "-0.0254"},
        {39.37007874015748, "39.3700787401575"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {3.861021585424458e-13, "3.86102158542446E-13"},
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(FormatFactor(value), expected) << value;
}

// The buffer overload writes into the caller's NumberTextBuffer and returns a view into it. This
// case, the longest text a caller can ask for, must equal the string overload's output and fit
// within NumberTextCapacity.
TEST_F(NumberText, LongestTextFitsTheCallersBuffer) {
    // Fifteen integer digits, sixteen decimals and separators of three bytes each.
    const ScopedNumberFormat wide({u'\u066B', u'\u2009'});
    NumberTextBuffer buffer;
    const std::string_view text =
        FormatResult(-123456789012345.0, 16, ResultFormat::Number, buffer);
    EXPECT_EQ(text, "-123\u2009456\u2009789\u2009012\u2009345\u066B0000000000000000");
    EXPECT_EQ(text, FormatResult(-123456789012345.0, 16, ResultFormat::Number));
    EXPECT_LE(text.size(), NumberTextCapacity);
}

// Decimals outside 0 to 16 and values that are infinite or NaN throw EngineArgumentError rather
// than producing text.
TEST_F(NumberText, RefusesWhatNoCallerPasses) {
    EXPECT_THROW(FormatResult(1, -1, ResultFormat::Fixed), EngineArgumentError);
    EXPECT_THROW(FormatResult(1, 17, ResultFormat::Number), EngineArgumentError);
    EXPECT_THROW(FormatResult(std::numeric_limits<double>::infinity(), 2, ResultFormat::Fixed),
                 EngineArgumentError);
    EXPECT_THROW(FormatGeneral(std::nan("")), EngineArgumentError);
    for (int decimals : {-1, 17, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_THROW(FormatTrimmed(1, decimals), EngineArgumentError) << decimals;
    EXPECT_THROW(FormatTrimmed(std::numeric_limits<double>::infinity(), 8), EngineArgumentError);
}

// The largest double takes the E form with 15 digits; the smallest subnormal rounds to zeros in
// Fixed form but keeps its digits in the general form's E notation.
TEST_F(NumberText, ExtremesAreWrittenCompletely) {
    EXPECT_EQ(FormatResult(std::numeric_limits<double>::max(), 16, ResultFormat::Fixed),
              "1.79769313486232E308");
    EXPECT_EQ(FormatResult(std::numeric_limits<double>::denorm_min(), 16, ResultFormat::Fixed),
              "0.0000000000000000");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324");
    EXPECT_EQ(FormatResult(-std::numeric_limits<double>::max(), 0, ResultFormat::Scientific),
              "-1.79769313486232E+0308");
}

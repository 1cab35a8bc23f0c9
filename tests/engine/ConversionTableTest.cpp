/*
 * Tests how conversion table rows are built, either for a given count or up to an end value, and
 * how impossible tables are refused with a problem code and text. It also tests TypedDecimals and
 * reading pasted values line by line. ScopedNumberFormat sets the decimal and grouping marks for
 * the enclosing scope, so each test reads numbers under a known locale.
 */
#include "ConversionTable.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace dravenholm;

namespace {

// One TableRowsToEnd case: the expected row count and the value of the last row.
struct EndCase {
    const char* name;
    double start;
    double step;
    double end;
    std::size_t rows;
    double last;
};

// Accumulates the step by repeated addition, showing the drift that computing start plus i steps
// avoids.
std::vector<double> addedUp(double start, double step, int count) {
    std::vector<double> values;
    double value = start;
    for (int i = 0; i < count; ++i, value += step)
        values.push_back(value);
    return values;
}

} // namespace

TEST(ConversionTable, RowsAreStartPlusIStepsWithoutDrift) {
    const TableRows rows = TableRowsByCount(0, 0.1, 11);
    ASSERT_EQ(rows.problem, TableProblem::None);
    ASSERT_EQ(rows.values.size(), 11u);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(rows.values[i], i * 0.1) << i;
    // Adding the step up drifts: the eleventh row would be 0.9999999999999999.
    ASSERT_NE(addedUp(0, 0.1, 11).back(), 1.0);
    EXPECT_EQ(rows.values.back(), 1.0);

    // Counting down through zero gives zero, not a negative speck of rounding.
    const TableRows down = TableRowsByCount(0.3, -0.1, 5);
    ASSERT_EQ(down.values.size(), 5u);
    EXPECT_EQ(down.values[3], 0.0);
    EXPECT_FALSE(std::signbit(down.values[3]));
    EXPECT_DOUBLE_EQ(down.values[4], -0.1);

    // A step of 0 repeats the start.
    EXPECT_EQ(TableRowsByCount(5, 0, 3).values, (std::vector<double>{5, 5, 5}));
}

TEST(ConversionTable, TheEndIsReachedWithinRoundingAndNeverPassed) {
    // "end between two rows" yields 0, 0.3, 0.6 and 0.9; the next row, 1.2, would pass 1, so there
    // are 4 rows. In the first case three steps of 0.1 fall just short of 0.3, yet the end still
    // counts as reached.
    const EndCase cases[] = {
        {"0.3 is 2.9999999999999996 steps of 0.1", 0, 0.1, 0.3, 4, 0.3},
        {"one in tenths", 0, 0.1, 1, 11, 1},
        {"Celsius table", 0, 10, 100, 11, 100},
        {"sixteenths of an inch", 0.25, 0.0625, 2, 29, 2},
        {"end between two rows", 0, 0.3, 1, 4, 0.9},
        {"negative step", 100, -10, 0, 11, 0},
        {"negative step in tenths", 1, -0.1, 0, 11, 0},
        {"negative values", -40, -0.7, -47, 11, -47},
        {"end is the start", 5, 2, 5, 1, 5},
        {"zero step, end is the start", 5, 0, 5, 1, 5},
    };
    for (const EndCase& c : cases) {
        const TableRows rows = TableRowsToEnd(c.start, c.step, c.end);
        ASSERT_EQ(rows.problem, TableProblem::None) << c.name;
        ASSERT_EQ(rows.values.size(), c.rows) << c.name;
        EXPECT_DOUBLE_EQ(rows.values.back(), c.last) << c.name;
        // When the end is reached, the last row must equal the end exactly, not start plus i
        // steps.
        if (c.last == c.end) {
            EXPECT_EQ(rows.values.back(), c.end) << c.name << ": written as the end exactly";
        }
        for (std::size_t i = 0; i < rows.values.size(); ++i) {
            // Every row but an end reached is the start plus i steps.
            if (i + 1 < rows.values.size() || c.last != c.end) {
                EXPECT_DOUBLE_EQ(rows.values[i], c.start + double(i) * c.step)
                    << c.name << " row " << i;
            }
            // No row may pass the end in the direction the step moves.
            EXPECT_TRUE(c.step >= 0 ? rows.values[i] <= c.end : rows.values[i] >= c.end)
                << c.name << " row " << i << " passes the end";
        }
    }
}

TEST(ConversionTable, RefusesWhatCannotBeATable) {
    struct Case {
        const char* name;
        TableRows rows;
        TableProblem problem;
        const char* text;
    };
    // TableRowsToEnd(0, 0.0001, 1.0001) takes 10001 steps plus the start, which makes 10002 rows.
    // With a step of 1e-300 the count is too large to state, so the text says "far more". Rows
    // from 1e308 in steps of 1e308 leave the range of doubles.
    const Case cases[] = {
        {"no rows", TableRowsByCount(0, 1, 0), TableProblem::NoRows, "at least one row"},
        {"count over the limit", TableRowsByCount(0, 1, 10001), TableProblem::TooManyRows,
         "at most 10,000 rows; this one would have 10001."},
        {"end over the limit", TableRowsToEnd(0, 0.0001, 1.0001), TableProblem::TooManyRows,
         "would have 10002."},
        {"absurd end", TableRowsToEnd(0, 1e-300, 1), TableProblem::TooManyRows,
         "would have far more."},
        {"zero step", TableRowsToEnd(0, 0, 1), TableProblem::ZeroStep, "never reaches"},
        {"step away from the end", TableRowsToEnd(0, -1, 10), TableProblem::WrongDirection,
         "other sign"},
        {"step away downwards", TableRowsToEnd(10, 1, 0), TableProblem::WrongDirection,
         "other sign"},
        {"beyond the doubles", TableRowsByCount(1e308, 1e308, 3), TableProblem::OutOfRange,
         "range of numbers"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rows.problem, c.problem) << c.name;
        EXPECT_TRUE(c.rows.values.empty()) << c.name;
        EXPECT_NE(TableProblemText(c.rows).find(c.text), std::string::npos)
            << c.name << ": " << TableProblemText(c.rows);
    }
    // The limit itself is a table.
    EXPECT_EQ(TableRowsByCount(0, 1, MaxTableRows).values.size(), 10000u);
    // 0.9999 is 9999 steps of 0.0001; with the start row that gives 10000 rows, exactly the limit.
    EXPECT_EQ(TableRowsToEnd(0, 0.0001, 0.9999).values.size(), 10000u);
}

TEST(ConversionTable, TypedDecimalsCountDigitsAfterEitherMark) {
    // Comma as the decimal mark and dot as grouping. Either mark is still counted as a point,
    // except where digits after a dot read as a thousands group.
    const ScopedNumberFormat format({u',', u'.'});
    EXPECT_EQ(TypedDecimals(u"0.0625"), 4);
    EXPECT_EQ(TypedDecimals(u"2,50"), 2);
    EXPECT_EQ(TypedDecimals(u"12"), 0);
    EXPECT_EQ(TypedDecimals(u"-40"), 0);
    EXPECT_EQ(TypedDecimals(u"1.000"), 0); // a thousand, where "," is the point
}

TEST(PastedValues, LinesEndInCrLfLfOrCrAndBlankLinesAreSkipped) {
    const ScopedNumberFormat format({u'.', u','});
    const std::vector<PastedValue> values =
        ReadPastedValues(u"1\r\n2.5\n\n  3.25 \r\n\t\r\n4\r5\n");
    ASSERT_EQ(values.size(), 5u);
    const std::size_t lines[] = {1, 2, 4, 6, 7};
    const double numbers[] = {1, 2.5, 3.25, 4, 5};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].line, lines[i]) << i;
        EXPECT_TRUE(values[i].isNumber) << i;
        EXPECT_EQ(values[i].value, numbers[i]) << i;
    }
    EXPECT_EQ(values[2].text, u"3.25"); // without the blanks around it
    EXPECT_TRUE(ReadPastedValues(u"").empty());
    EXPECT_TRUE(ReadPastedValues(u"\r\n\n  \n").empty());
}

TEST(PastedValues, BadLinesKeepTheirNumbersAndTheRestReads) {
    const ScopedNumberFormat format({u'.', u','});
    const std::vector<PastedValue> values =
        ReadPastedValues(u"12\nabc\n1.2.3\n\n-7\n1e5\n1,23,4\n0");
    ASSERT_EQ(values.size(), 7u);
    const bool numbers[] = {true, false, false, true, true, false, true};
    const std::size_t lines[] = {1, 2, 3, 5, 6, 7, 8};
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].isNumber, numbers[i]) << i;
        EXPECT_EQ(values[i].line, lines[i]) << i;
    }
    EXPECT_EQ(values[3].value, -7); // negative values read; the pair decides about them
    EXPECT_EQ(values[3].entry, u"-7");
    EXPECT_EQ(values[1].text, u"abc");
}

// A value is shown as it was read: no grouping, the locale's point.
TEST(PastedValues, EachValueKeepsItsReading) {
    {
        const ScopedNumberFormat format({u'.', u','});
        // The entry drops the grouping and uses the locale's point. "2,5" in this locale reads as
        // 2.5 and is written "2.5".
        EXPECT_EQ(ReadPastedValues(u"1,234.50")[0].entry, u"1234.50");
        EXPECT_EQ(ReadPastedValues(u"2,5")[0].entry, u"2.5");
    }
    const ScopedNumberFormat format({u',', u'.'});
    EXPECT_EQ(ReadPastedValues(u"1.234,5")[0].entry, u"1234,5");
    EXPECT_EQ(ReadPastedValues(u"1.000")[0].entry, u"1000");
}

TEST(PastedValues, DecimalAndThousandsSeparatorsInBothLocales) {
    struct Case {
        const char16_t* text;
        bool isNumber;
        double value;
    };
    // A comma followed by four digits cannot be grouping, so "1,2345" reads as 1.2345. ",234"
    // reads as 0.234. Groups of the wrong length, as in "12,34,567", are refused.
    const Case english[] = {
        {u"2.5", true, 2.5},           {u"2,5", true, 2.5},      {u"1,234.5", true, 1234.5},
        {u"1,234,567", true, 1234567}, {u"1,234", true, 1234},   {u"-1,000", true, -1000},
        {u"1,2345", true, 1.2345},     {u"12,34,567", false, 0}, {u"1,234,56", false, 0},
        {u",234", true, 0.234},        {u"1,234.5.6", false, 0}, {u"1.234,5", false, 0},
    };
    const Case german[] = {
        {u"2,5", true, 2.5},           {u"2.5", true, 2.5},    {u"1.234,5", true, 1234.5},
        {u"1.234.567", true, 1234567}, {u"1.234", true, 1234}, {u"1.234.56", false, 0},
    };
    const Case french[] = {
        {u"1\u00A0234,5", true, 1234.5},
        {u"2.5", true, 2.5},
        {u"1\u00A0234", true, 1234},
    };
    // The third locale groups with a no-break space. "2.5" still reads as 2.5 there, because a dot
    // that cannot be grouping is taken as the point.
    const std::pair<NumberFormatSettings, std::vector<Case>> locales[] = {
        {{u'.', u','}, {std::begin(english), std::end(english)}},
        {{u',', u'.'}, {std::begin(german), std::end(german)}},
        {{u',', u'\u00A0'}, {std::begin(french), std::end(french)}},
    };
    for (const auto& [settings, cases] : locales) {
        const ScopedNumberFormat format(settings);
        for (const Case& c : cases) {
            // Preset so that a read which fails leaves a visible value. value is compared only
            // when the read succeeds.
            double value = -99;
            const std::u16string text = c.text;
            EXPECT_EQ(ReadPastedNumber(text, value), c.isNumber)
                << std::string(text.begin(), text.end()) << " with "
                << char(settings.decimalSeparator);
            if (c.isNumber) {
                EXPECT_DOUBLE_EQ(value, c.value) << std::string(text.begin(), text.end());
            }
        }
    }
}

/*
 * Tests the unit catalogue. The category ranges must split the unit indices into contiguous,
 * non-overlapping runs, and each name must be unique and non-empty within its spelling. USA names
 * must differ from European ones only by the litre/metre respelling. Names must keep their exact
 * characters, including trailing spaces and three non-ASCII signs. The helpers Find and Replace do
 * exact string work for these checks.
 */
#include "Dravenholm_Units.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace dravenholm;

namespace {

// Scans from the highest index down and returns the first exact match, or -1 when nothing matches.
// Comparison is exact, so "N-m" and "N-m   " count as different names.
int Find(Spelling spelling, std::string_view name) {
    const auto& names = UnitNames(spelling);
    for (int i = UnitCount - 1; i >= 0; --i)
        if (names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

// After each replacement the search resumes past the inserted text, so the replacement itself is
// never searched again. For example, "litre/km" becomes "liter/km" after one pass.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

} // namespace

TEST(Catalogue, CountsAndRangesCoverEveryUnitOnce) {
    EXPECT_EQ(CategoryCount, 24);
    EXPECT_EQ(UnitCount, 331);
    // next holds where the following category must begin. Each range starting exactly there means
    // there are no gaps or overlaps, and the final total must equal UnitCount.
    int next = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        const auto range = CategoryRanges[static_cast<size_t>(c)];
        EXPECT_EQ(range.first, next) << CategoryNames[static_cast<size_t>(c)];
        for (int u = range.first; u < range.first + range.count; ++u)
            EXPECT_EQ(CategoryOfUnit(static_cast<UnitIndex>(u)), c);
        next += range.count;
    }
    EXPECT_EQ(next, UnitCount);
    // Indices past the last unit, up to 65535, belong to no category and have an empty name in
    // either spelling.
    EXPECT_EQ(CategoryOfUnit(331), -1);
    EXPECT_EQ(CategoryOfUnit(65535), -1);
    EXPECT_EQ(UnitName(331, Spelling::Europe), "");
    EXPECT_EQ(UnitName(65535, Spelling::USA), "");
}

TEST(Catalogue, CategoryNamesAndSelectedRanges) {
    EXPECT_EQ(CategoryNames[0], "Acceleration");
    EXPECT_EQ(CategoryNames[10], "Fuel consumption");
    EXPECT_EQ(CategoryNames[23], "Volume / Capacity");
    EXPECT_EQ(CategoryRanges[21].first, 297);
    EXPECT_EQ(CategoryRanges[21].count, 10);
    EXPECT_EQ(CategoryRanges[22].first, 307);
    EXPECT_EQ(CategoryRanges[22].count, 6);
    EXPECT_EQ(UnitNamesEurope[307], "centistokes (mm²/sec)");
    EXPECT_EQ(UnitNamesEurope[312], "ft²/sec");
}

TEST(Catalogue, NamesAreUniqueWithinEachSpelling) {
    for (auto spelling : {Spelling::Europe, Spelling::USA}) {
        std::set<std::string_view> seen;
        for (auto name : UnitNames(spelling)) {
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(seen.insert(name).second) << name;
        }
    }
}

TEST(Catalogue, UsaSpellingDiffersOnlyInLitreAndMetre) {
    int differing = 0;
    for (int i = 0; i < UnitCount; ++i) {
        const std::string eu(UnitNamesEurope[static_cast<size_t>(i)]);
        // The expected USA name is the European one respelled. For example, "m (metre)" becomes "m
        // (meter)". differing counts the names this respelling changes.
        const std::string expected = Replace(Replace(eu, "litre", "liter"), "metre", "meter");
        EXPECT_EQ(UnitNamesUSA[static_cast<size_t>(i)], expected) << i;
        differing += expected != eu;
    }
    EXPECT_EQ(differing, 21);
}

TEST(Catalogue, NamesHoldTheirExactCharacters) {
    struct Case {
        int unit;
        const char* europe;
        const char* usa;
    };
    const Case cases[] = {
        {1, "m/sec²", "m/sec²"},
        {69, "N-m", "N-m"},
        {255, "N-m   ", "N-m   "},
        {256, "kg-m   ", "kg-m   "},
        {161, "m (metre)", "m (meter)"},
        {176, "Astronomical unit", "Astronomical unit"},
        {195, "barrels(oil)", "barrels(oil)"},
        {240, "in.H20", "in.H20"},
        {263, "°Celsius", "°Celsius"},
        {315, "m³", "m³"},
        {320, "litre   ", "liter   "},
        {330, "fluid ounce UK   ", "fluid ounce UK   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitName(static_cast<UnitIndex>(c.unit), Spelling::Europe), c.europe);
        EXPECT_EQ(UnitName(static_cast<UnitIndex>(c.unit), Spelling::USA), c.usa);
    }
    // Only superscript two and three and the degree sign lie outside ASCII.
    for (auto name : UnitNamesEurope) {
        // Removes the three allowed signs; every byte left must then be plain ASCII.
        std::string rest(name);
        for (const char* allowed : {"²", "³", "°"})
            rest = Replace(rest, allowed, "");
        for (unsigned char ch : rest)
            EXPECT_LT(ch, 0x80) << name;
    }
}

TEST(Catalogue, ExactSearchTellsTrailingSpacesApart) {
    EXPECT_EQ(Find(Spelling::Europe, "N-m"), 69);
    EXPECT_EQ(Find(Spelling::Europe, "N-m   "), 255);
    EXPECT_EQ(Find(Spelling::Europe, "litre"), 184);
    // "litre" and "litre   " are separate units, 184 and 320. USA spelling holds no "litre" at
    // all.
    EXPECT_EQ(Find(Spelling::Europe, "litre   "), 320);
    EXPECT_EQ(Find(Spelling::USA, "liter   "), 320);
    EXPECT_EQ(Find(Spelling::USA, "litre"), -1);
}

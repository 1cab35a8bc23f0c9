// The names people type for units: every catalogue name finds its own unit, no name silently
// stands for two units, and the usual symbols and spellings are found.
#include "UnitAliases.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace dravenholm {
namespace {

std::vector<UnitIndex> units(std::initializer_list<UnitIndex> list) {
    return std::vector<UnitIndex>(list);
}

TEST(UnitAliasesTest, EveryCatalogueNameInBothSpellingsFindsItsOwnUnit) {
    for (UnitIndex unit = 0; unit < UnitCount; ++unit)
        for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
            const std::string_view name = UnitName(unit, spelling);
            const UnitLookup lookup = FindUnit(name);
            EXPECT_EQ(lookup.unit(), unit) << '"' << name << '"';
            EXPECT_EQ(lookup.exact, unit) << '"' << name << '"';
        }
}

// Builds, from the listed aliases and the catalogue names, which units answer to each name
// as typed, and checks that the matcher reports every such name with all of its units: a
// name two units answer to is ambiguous unless it is one of them's catalogue name.
TEST(UnitAliasesTest, NoNameSilentlyPointsAtTwoUnits) {
    std::map<std::string, std::set<UnitIndex>> owners; // typed form -> units
    std::set<std::string> catalogueNames;
    for (UnitIndex unit = 0; unit < UnitCount; ++unit) {
        for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
            owners[std::string(UnitName(unit, spelling))].insert(unit);
            catalogueNames.insert(std::string(UnitName(unit, spelling)));
        }
        for (const std::string& alias : UnitAliases(unit))
            owners[alias].insert(unit);
    }
    // The same name as another unit's after matching's own equivalences (case, "²", "sec").
    std::map<std::string, std::set<UnitIndex>> byKey;
    for (const auto& [name, set] : owners)
        byKey[UnitNameKey(name, false)].insert(set.begin(), set.end());

    int ambiguousNames = 0;
    for (const auto& [name, set] : owners) {
        const UnitLookup lookup = FindUnit(name);
        for (UnitIndex unit : set) {
            EXPECT_TRUE(std::count(lookup.units.begin(), lookup.units.end(), unit))
                << '"' << name << "\" lost unit " << unit;
        }
        if (lookup.unit() != NoUnit) {
            EXPECT_TRUE(set.count(lookup.unit())) << '"' << name << '"';
            const bool decidedByCatalogue = catalogueNames.count(name) > 0;
            if (!decidedByCatalogue) {
                EXPECT_EQ(byKey[UnitNameKey(name, false)].size(), 1u)
                    << '"' << name << "\" names one unit although several answer to it";
            }
        } else {
            EXPECT_GT(lookup.units.size(), 1u) << '"' << name << '"';
            ++ambiguousNames;
        }
    }
    EXPECT_GT(ambiguousNames, 0); // the gallons, tons and litres of two categories
}

TEST(UnitAliasesTest, NoCatalogueNameIsAnotherUnitsNameInTheOtherSpelling) {
    for (UnitIndex a = 0; a < UnitCount; ++a)
        for (UnitIndex b = 0; b < UnitCount; ++b)
            if (a != b) {
                EXPECT_NE(UnitName(a, Spelling::Europe), UnitName(b, Spelling::USA))
                    << a << ' ' << b;
            }
}

struct Good {
    const char* typed;
    UnitIndex unit;
};

TEST(UnitAliasesTest, NamesPeopleTypeFindTheirUnit) {
    const Good cases[] = {
        {"ft", 164},
        {"foot", 164},
        {"feet", 164},
        {"°F", 264},
        {"F", 264},
        {"degF", 264},
        {"fahrenheit", 264},
        {"FAHRENHEIT", 264},
        {"°C", 263},
        {"K", 265},
        {"psi", 244},
        {"mph", 294},
        {"miles per hour", 294},
        {"km/h", 285},
        {"kph", 285},
        {"km per hour", 285},
        {"kJ", 74},
        {"kcal", 75},
        {"Btu", 72},
        {"BTU", 72},
        {"m/s²", 1},
        {"m/s^2", 1},
        {"m/s2", 1},
        {"m / sec ²", 1},
        {"ft per sec", 289},
        {"MW", 210},
        {"mw", 210},
        {"megawatt", 210},
        {"W", 208},
        {"l/h", 78},
        {"L/hr", 78},
        {"cm³/min", 83},
        {"cm3/min", 83},
        {"m^3", 315},
        {"inches", 163},
        {"in", 163},
        {"St", 308},
        {"st", 201},
        {"stone", 201},
        {"N-m", 69},
        {"N-m   ", 255},
        {"lb-ft", 259},
        {"litre", 184},
        {"liter", 184},
        {"litre   ", 320},
        {"gallon USA", 187},
        {"gallon USA   ", 323},
        {"mm.Hg", 242},
        {"torr", 242},
        {"hPa", 234},
        {"hour", 269},
        {"hours", 269},
        {"h", 269},
        {"seconds", 267},
        {"RPM", 139},
        {"kilometres", 162},
        {"1/4 circle", 14},
        {"µm", 174},
        {"N·m/sec", 217},
        {"in H2O", 240},
    };
    for (const Good& c : cases)
        EXPECT_EQ(FindUnit(c.typed).unit(), c.unit) << '"' << c.typed << '"';
}

struct Ambiguous {
    const char* typed;
    std::vector<UnitIndex> units;
};

TEST(UnitAliasesTest, NamesOfSeveralUnitsAreAmbiguousWithAllCandidates) {
    const Ambiguous cases[] = {
        {"gallon", units({187, 188, 323, 324})}, // two gallons in two categories
        {"gallons", units({187, 188, 323, 324})},
        {"ton", units({205, 206})},
        {"l", units({184, 320})},
        {"L", units({184, 320})},
        {"g", units({4, 197})},
        {"Nm", units({69, 255})},
        {"mpg", units({151, 152})},
        {"ST", units({201, 308})}, // case tells "St" from "st", not this
        {"cc", units({183, 314})},
    };
    for (const Ambiguous& c : cases) {
        const UnitLookup lookup = FindUnit(c.typed);
        EXPECT_TRUE(lookup.ambiguous()) << '"' << c.typed << '"';
        EXPECT_EQ(lookup.units, c.units) << '"' << c.typed << '"';
    }
}

TEST(UnitAliasesTest, UnknownNamesFindNothingAndSuggestTheNearest) {
    for (const char* typed : {"", "   ", "furlongs per fortnight", "xyzzy", "m/s³"})
        EXPECT_TRUE(FindUnit(typed).unknown()) << '"' << typed << '"';

    const Good nearest[] = {{"farenheit", 264}, {"galon USA", 187}, {"kelvn", 265},
                            {"fot", 164},       {"mhp", 294},       {"psii", 244}};
    for (const Good& c : nearest) {
        ASSERT_TRUE(FindUnit(c.typed).unknown()) << c.typed;
        const auto found = NearestUnits(c.typed, 5);
        EXPECT_TRUE(std::count(found.begin(), found.end(), c.unit)) << '"' << c.typed << '"';
    }
    EXPECT_TRUE(NearestUnits("qwertyuiop", 5).empty());
    EXPECT_LE(NearestUnits("ga", 3).size(), 3u);
}

TEST(UnitAliasesTest, PartialNamesListMatchesWordStartsFirst) {
    EXPECT_EQ(MatchUnits("fahr", 10), units({264}));
    const auto gallons = MatchUnits("gallon", 50);
    for (UnitIndex unit : {187, 188, 323, 324, 148, 154})
        EXPECT_TRUE(std::count(gallons.begin(), gallons.end(), unit)) << unit;
    // Names that begin with it come before names where it begins a later word.
    EXPECT_LT(std::find(gallons.begin(), gallons.end(), 187) - gallons.begin(),
              std::find(gallons.begin(), gallons.end(), 148) - gallons.begin());
    EXPECT_EQ(MatchUnits("gallon", 2).size(), 2u);
    EXPECT_TRUE(MatchUnits("", 10).empty());
    EXPECT_TRUE(MatchUnits("zzz", 10).empty());
}

TEST(UnitAliasesTest, ListedAliasesLeaveOutTheUnitsOwnNames) {
    const auto fahrenheit = UnitAliases(264);
    EXPECT_TRUE(std::count(fahrenheit.begin(), fahrenheit.end(), "°F"));
    const auto litre = UnitAliases(184);
    EXPECT_FALSE(std::count(litre.begin(), litre.end(), "litre"));
    EXPECT_TRUE(UnitAliases(UnitCount).empty());
}

TEST(UnitAliasesTest, KeysTreatTheInterchangeableFormsAlike) {
    EXPECT_EQ(UnitNameKey("m/sec²", false), "m/s2");
    EXPECT_EQ(UnitNameKey("m/s^2", false), "m/s2");
    EXPECT_EQ(UnitNameKey("  Miles   per  Hour ", true), "miles/h");
    EXPECT_EQ(UnitNameKey("km / h", true), "km/h");
    EXPECT_EQ(UnitNameKey("N·m", false), "N-m");
    EXPECT_EQ(UnitNameKey("arcsecond (second of arc)", true), "arcsecond (s of arc)");
    EXPECT_EQ(UnitNameKey("MW", false), "MW");
    EXPECT_EQ(UnitNameKey("per", true), "per"); // only between two names is it "/"
}

} // namespace
} // namespace dravenholm

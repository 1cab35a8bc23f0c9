// The names people type for units: every catalogue name finds its own unit, no name silently
// stands for two units, and the usual symbols and spellings are found.
#include "UnitAliases.h"
#include "AliasIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

struct Good {
    const char* typed;
    UnitIndex unit;
};

// Every spelling of every unit (catalogue names in both spellings and the listed aliases).
std::vector<std::pair<std::string, UnitIndex>> allSpellings() {
    std::vector<std::pair<std::string, UnitIndex>> spellings;
    for (UnitIndex unit = 0; unit < UnitCount; ++unit) {
        for (Spelling spelling : {Spelling::Europe, Spelling::USA})
            spellings.emplace_back(UnitName(unit, spelling), unit);
        for (const std::string& alias : UnitAliases(unit))
            spellings.emplace_back(alias, unit);
    }
    return spellings;
}

bool sameDefinition(UnitIndex a, UnitIndex b) {
    return UnitDefinitionClass(a) == UnitDefinitionClass(b);
}

// Builds, from the listed aliases and the catalogue names, which units answer to each name
// as typed, and checks that the matcher reports every such name with all of its units: a
// name units of two definitions answer to is ambiguous unless it is one of them's catalogue
// name.
TEST(UnitAliasesTest, NoNameSilentlyPointsAtTwoUnits) {
    std::map<std::string, std::set<UnitIndex>> owners; // typed form -> units
    std::set<std::string> catalogueNames;
    for (const auto& [name, unit] : allSpellings())
        owners[name].insert(unit);
    for (UnitIndex unit = 0; unit < UnitCount; ++unit)
        for (Spelling spelling : {Spelling::Europe, Spelling::USA})
            catalogueNames.insert(std::string(UnitName(unit, spelling)));

    int ambiguousNames = 0;
    for (const auto& [name, set] : owners) {
        const UnitLookup lookup = FindUnit(name);
        for (UnitIndex unit : set) {
            EXPECT_TRUE(std::count(lookup.units.begin(), lookup.units.end(), unit))
                << '"' << name << "\" lost unit " << unit;
        }
        if (lookup.unit() != NoUnit) {
            EXPECT_TRUE(set.count(lookup.unit())) << '"' << name << '"';
            if (!catalogueNames.count(name)) {
                for (UnitIndex unit : lookup.units)
                    EXPECT_TRUE(sameDefinition(unit, lookup.unit()))
                        << '"' << name << "\" names one unit although units of two "
                        << "definitions answer to it";
            }
        } else {
            EXPECT_TRUE(lookup.ambiguous()) << '"' << name << '"';
            ++ambiguousNames;
        }
    }
    EXPECT_GT(ambiguousNames, 0); // the gallons and tons of USA and UK
}

// The case variants of a spelling: as listed, lower, upper, capitalised, swapped, and every
// mixture for short ones.
std::vector<std::string> caseVariants(const std::string& spelling) {
    std::vector<std::size_t> letters;
    for (std::size_t i = 0; i < spelling.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(spelling[i])))
            letters.push_back(i);
    std::vector<std::string> variants;
    auto withMask = [&](unsigned mask) { // bit set: upper case
        std::string v = spelling;
        for (std::size_t k = 0; k < letters.size(); ++k) {
            char& c = v[letters[k]];
            c = static_cast<char>((mask >> (k % 32)) & 1 ? std::toupper(c) : std::tolower(c));
        }
        return v;
    };
    if (letters.size() <= 6) {
        for (unsigned mask = 0; mask < (1u << letters.size()); ++mask)
            variants.push_back(withMask(mask));
    } else {
        variants = {withMask(0), withMask(~0u), withMask(1)};
        std::string swapped = spelling;
        for (char& c : swapped)
            c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c)
                                                                              : std::toupper(c));
        variants.push_back(swapped);
    }
    return variants;
}

// Whatever case a unit's spelling is typed in, it finds that unit (or one of the same
// definition), units that list that spelling too, units whose listed spelling it is letter for
// letter, or nothing: never a unit of another spelling.
TEST(UnitAliasesTest, EverySpellingInEveryCaseFindsItsOwnUnitOrNone) {
    const auto spellings = allSpellings();
    std::map<std::string, std::set<UnitIndex>> listed;       // as compared, in its case -> units
    std::map<std::string, std::set<UnitIndex>> bracketNames; // folded whole names with a bracket
    for (const auto& [spelling, unit] : spellings)
        listed[UnitNameKey(spelling, false)].insert(unit);
    for (UnitIndex unit = 0; unit < UnitCount; ++unit)
        for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
            const std::string name(TrimmedUnitName(unit, spelling));
            if (name.ends_with(")"))
                bracketNames[UnitNameKey(name, true)].insert(unit);
        }
    for (const auto& [spelling, unit] : spellings) {
        const std::string own = UnitNameKey(spelling, false);
        for (const std::string& variant : caseVariants(spelling)) {
            const std::string typed = UnitNameKey(variant, false);
            for (UnitIndex found : FindUnit(variant).units) {
                const bool fits = sameDefinition(found, unit) || listed[own].count(found) ||
                                  listed[typed].count(found) ||
                                  bracketNames[UnitNameKey(variant, true)].count(found);
                EXPECT_TRUE(fits) << '"' << variant << "\" (of \"" << spelling << "\", unit "
                                  << unit << ") finds unit " << found;
            }
        }
    }
}

// A symbol typed in another case is read only where no other unit, converted here or not, could
// be meant by it: an SI prefix on an SI symbol counts.
TEST(UnitAliasesTest, SymbolsKeepTheirCase) {
    for (const char* typed :
         {"mW", "Mw", "Mg", "MG", "Mm", "MM", "Mbar", "MBAR", "mHz", "MHZ", "mw",  "kN",   "KN",
          "nm", "NM", "ML", "Ml", "T",  "S",  "H",    "FT",   "PA",  "MPA", "Mm²", "MM/S", "KM/H"})
        EXPECT_TRUE(FindUnit(typed).unknown())
            << '"' << typed << "\" finds unit " << FindUnit(typed).units.front();
    const Good read[] = {
        {"KM", 162},
        {"Km", 162},
        {"PSI", 244},
        {"L/HR", 78},
        {"L", 184},
        {"KG", 198},
        {"CM", 160},
        {"KPA", 233},
        {"HPA", 234},
        {"BAR", 235},
        {"bar", 235},
        {"KW", 209},
        {"KHZ", 133},
        {"HZ", 132},
        {"MPH", 294},
        {"METRE", 161},
        {"Megawatt", 210},
        {"MEGAWATT", 210},
        {"PASCAL", 232},
        {"FAHRENHEIT", 264},
        {"mw (megawatt)", 210},
        {"KJ (KILOJOULE)", 74},
        {"Stone", 201},
        {"KCAL", 75},
        {"mmhg", 242},
        {"Km/h", 285},
        {"°c", 263},
        {"MGD USA", 96},
    };
    for (const Good& c : read)
        EXPECT_EQ(FindUnit(c.typed).unit(), c.unit) << '"' << c.typed << '"';
}

TEST(UnitAliasesTest, NoCatalogueNameIsAnotherUnitsNameInTheOtherSpelling) {
    for (UnitIndex a = 0; a < UnitCount; ++a)
        for (UnitIndex b = 0; b < UnitCount; ++b)
            if (a != b) {
                EXPECT_NE(UnitName(a, Spelling::Europe), UnitName(b, Spelling::USA))
                    << a << ' ' << b;
            }
}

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
        {"g", units({4, 197})},
        {"mpg", units({151, 152})},
        {"cable", units({170, 171})},
    };
    for (const Ambiguous& c : cases) {
        const UnitLookup lookup = FindUnit(c.typed);
        EXPECT_TRUE(lookup.ambiguous()) << '"' << c.typed << '"';
        EXPECT_EQ(lookup.units, c.units) << '"' << c.typed << '"';
    }
}

// Units of one definition in two lists (the litre of Liquid measure and of Volume / Capacity)
// are one unit to a reader: the first category's.
TEST(UnitAliasesTest, TheSameUnitInTwoListsIsOneUnit) {
    const struct {
        const char* typed;
        std::vector<UnitIndex> units;
    } cases[] = {
        {"l", units({184, 320})},  {"L", units({184, 320})},      {"ml", units({183, 319})},
        {"cc", units({183, 314})}, {"cm3", units({183, 314})},    {"Nm", units({69, 255})},
        {"kgm", units({70, 256})}, {"US gal", units({187, 323})},
    };
    for (const auto& c : cases) {
        const UnitLookup lookup = FindUnit(c.typed);
        EXPECT_FALSE(lookup.ambiguous()) << '"' << c.typed << '"';
        EXPECT_EQ(lookup.units, c.units) << '"' << c.typed << '"';
        EXPECT_EQ(lookup.unit(), c.units.front()) << '"' << c.typed << '"';
    }
    EXPECT_EQ(UnitDefinitionClass(319), 183); // millilitre, cm³ and the Liquid measure ml
    EXPECT_EQ(UnitDefinitionClass(314), 183);
    EXPECT_EQ(UnitDefinitionClass(330), 194);                      // fluid ounce UK
    EXPECT_EQ(UnitDefinitionClass(255), 69);                       // N-m
    EXPECT_NE(UnitDefinitionClass(187), UnitDefinitionClass(188)); // gallon USA, UK
    EXPECT_EQ(UnitDefinitionClass(263), 263); // not proportional: a class of its own
    EXPECT_EQ(UnitDefinitionClass(UnitCount), NoUnit);
    EXPECT_TRUE(FindUnit("ST").unknown()); // case tells "St" from "st", not this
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

    // Symbols are compared in their case: the megawatt before the watt for "mW".
    const auto milliwatt = NearestUnits("mW", 5);
    ASSERT_GE(milliwatt.size(), 2u);
    EXPECT_EQ(milliwatt.front(), 210);
    EXPECT_TRUE(std::count(milliwatt.begin(), milliwatt.end(), 208));
    // Each unit once: not the kilolitre of both lists.
    const auto kilometre = SuggestUnits("kilomter", 8);
    ASSERT_FALSE(kilometre.empty());
    EXPECT_EQ(kilometre.front(), 162);
    for (std::size_t i = 0; i < kilometre.size(); ++i)
        for (std::size_t j = i + 1; j < kilometre.size(); ++j)
            EXPECT_NE(UnitDefinitionClass(kilometre[i]), UnitDefinitionClass(kilometre[j]));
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

// The index compiled in is the one the catalogue rows make now.
TEST(UnitAliasesTest, TheBuiltInIndexIsTheOneTheCatalogueMakes) {
    using namespace dravenholm::detail;
    const AliasIndexView& built = UnitAliasIndex();
    const std::unique_ptr<BuiltAliasIndex> made = BuildAliasIndex();
    const AliasIndexView& fresh = made->view;
    ASSERT_EQ(built.entries.size(), fresh.entries.size());
    for (std::size_t i = 0; i < built.entries.size(); ++i) {
        const AliasEntry& a = built.entries[i];
        const AliasEntry& b = fresh.entries[i];
        EXPECT_TRUE(a.key == b.key && a.cased == b.cased && a.unit == b.unit &&
                    a.anyCase == b.anyCase)
            << i << ": " << a.key << " / " << b.key;
    }
    ASSERT_EQ(built.names.size(), fresh.names.size());
    for (std::size_t i = 0; i < built.names.size(); ++i)
        EXPECT_TRUE(built.names[i].name == fresh.names[i].name &&
                    built.names[i].unit == fresh.names[i].unit)
            << i;
    EXPECT_TRUE(std::equal(built.listed.begin(), built.listed.end(), fresh.listed.begin(),
                           fresh.listed.end()));
    EXPECT_TRUE(std::equal(built.listedStart.begin(), built.listedStart.end(),
                           fresh.listedStart.begin(), fresh.listedStart.end()));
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

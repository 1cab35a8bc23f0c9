// The aliases of the units: one row per unit, as the catalogue is, with the names and symbols
// people type for it beside the catalogue names (which, and the part of a name before a closing
// bracket - "kJ" of "kJ (kilojoule)" - count without being listed here).

#include "UnitAliases.h"

#include <algorithm>
#include <tuple>

namespace dravenholm {

namespace {

struct AliasRow {
    UnitIndex index;
    std::string_view aliases; // separated by "|"
};

// clang-format off
constexpr AliasRow kAliasRows[UnitCount] = {
    // 0 Acceleration
    {0, ""},
    {1, ""},
    {2, "in/sec²|in/s²"},
    {3, "foot/sec²|feet/sec²"},
    {4, "gravity|gn|standard gravity"},

    // 1 Angles
    {5, "deg|degree|°"},
    {6, "rad|radian"},
    {7, "sin|sine"},
    {8, "cos|cosine"},
    {9, "tan|tangent"},
    {10, "arcsec|arcseconds|second of arc|″"},
    {11, "arcmin|arcminutes|minute of arc|′"},
    {12, "circle|turn|full turn"},
    {13, "half circle|1/2 circle"},
    {14, "quarter circle|quadrant|right angle"},
    {15, "sextant"},
    {16, "octant"},
    {17, ""},
    {18, ""},
    {19, ""},

    // 2 Area
    {20, "square millimetre|square millimeter|sq mm"},
    {21, "square centimetre|square centimeter|sq cm"},
    {22, "square metre|square meter|sq m|sqm"},
    {23, "square inch|sq in|sq inch"},
    {24, "square foot|square feet|sq ft|sqft"},
    {25, "square yard|sq yd"},
    {26, "ha"},
    {27, "ac"},
    {28, "km²|square kilometre|square kilometer"},
    {29, "mi²|square mile|sq mi"},
    {30, ""},
    {31, ""},
    {32, ""},
    {33, ""},
    {34, ""},
    {35, ""},

    // 3 Circular measure
    {36, ""},
    {37, ""},
    {38, ""},
    {39, ""},

    // 4 Density
    {40, "g/mm³"},
    {41, "g/cm³|g/ml|g/mL"},
    {42, "g/m³"},
    {43, "g/l|g/L"},
    {44, ""},
    {45, ""},
    {46, ""},
    {47, "kg/l|kg/L"},
    {48, "oz/in³"},
    {49, "oz/ft³"},
    {50, "oz/yd³"},
    {51, ""},
    {52, ""},
    {53, ""},
    {54, ""},
    {55, ""},
    {56, ""},
    {57, ""},
    {58, "t/m³"},
    {59, ""},
    {60, ""},
    {61, ""},
    {62, ""},
    {63, "t/ft³"},
    {64, ""},
    {65, ""},
    {66, ""},
    {67, ""},
    {68, "t/yd³"},

    // 5 Energy
    {69, "N·m|Nm|newton metre|newton meter"},
    {70, "kgm|kgf·m|kgf-m"},
    {71, "ft·lb|ft-lbf|ft·lbf|foot-pound|foot pound"},
    {72, "British thermal unit"},
    {73, "J"},
    {74, "kilojoule"},
    {75, "kilocalorie"},

    // 6 Flow Rate (volume)
    {76, "litre/sec|liter/sec|lps"},
    {77, "litre/min|liter/min|lpm"},
    {78, "litre/hour|liter/hour|lph"},
    {79, ""},
    {80, ""},
    {81, ""},
    {82, "ml/sec|millilitre/sec|milliliter/sec|cc/sec"},
    {83, "ml/min|millilitre/min|milliliter/min|cc/min"},
    {84, "ml/hour|millilitre/hour|milliliter/hour|cc/hour"},
    {85, "cumec"},
    {86, ""},
    {87, ""},
    {88, ""},
    {89, ""},
    {90, ""},
    {91, "cfs"},
    {92, "cfm"},
    {93, "cfh"},
    {94, "gpm|gal/min|US gpm|gallon USA/min"},
    {95, "gpm|gal/min|UK gpm|gallon UK/min"},
    {96, "MGD"},
    {97, "MGD"},
    {98, "bbl/min|barrel/min"},
    {99, "bbl/hour|barrel/hour"},
    {100, "bbl/day|barrel/day|bpd"},

    // 7 Flow Rate (mass)
    {101, "g/sec"},
    {102, "g/min"},
    {103, "g/hour"},
    {104, "kg/sec"},
    {105, "kg/min"},
    {106, "kg/hour"},
    {107, "oz/sec"},
    {108, "oz/min"},
    {109, "oz/hour"},
    {110, ""},
    {111, ""},
    {112, ""},
    {113, ""},
    {114, ""},
    {115, ""},
    {116, ""},
    {117, ""},
    {118, ""},
    {119, ""},
    {120, ""},
    {121, "t/hour|tonne/hour"},
    {122, ""},
    {123, ""},
    {124, "t/day|tonne/day"},

    // 8 Force
    {125, "N"},
    {126, "kgf|kp|kilogram-force"},
    {127, "dyn"},
    {128, "lbf|pound-force"},
    {129, "short ton-force"},
    {130, "long ton-force"},
    {131, "tf|metric ton-force"},

    // 9 Frequency
    {132, "hertz"},
    {133, "kilohertz"},
    {134, "megahertz"},
    {135, "cps|cycle/sec"},
    {136, "cycle/min"},
    {137, "cycle/hour"},
    {138, "rps|rev/sec"},
    {139, "RPM|rev/min|r/min"},
    {140, "rph|rev/hour"},
    {141, "rad/sec"},
    {142, "rad/min"},
    {143, "rad/hour"},
    {144, "deg/sec|°/sec"},
    {145, "deg/min|°/min"},
    {146, "deg/hour|°/hour"},

    // 10 Fuel consumption
    {147, "km/l|kmpl"},
    {148, ""},
    {149, ""},
    {150, "mi/l"},
    {151, "mpg|US mpg|mpg USA"},
    {152, "mpg|UK mpg|mpg UK"},
    {153, "l/km"},
    {154, ""},
    {155, ""},
    {156, "l/mile|l/mi"},
    {157, ""},
    {158, ""},

    // 11 Length
    {159, "millimetre|millimeter"},
    {160, "centimetre|centimeter"},
    {161, "metre|meter"},
    {162, "kilometre|kilometer"},
    {163, "in|″"},
    {164, "foot|feet|′"},
    {165, "yard"},
    {166, "mi"},
    {167, "hh"},
    {168, "fur"},
    {169, "ftm"},
    {170, "cable"},
    {171, "cable"},
    {172, "nmi"},
    {173, "Å|ångström"},
    {174, "µm|μm|um|micrometre|micrometer"},
    {175, "µin|uin"},
    {176, "AU"},
    {177, "ly|light year|light-year"},

    // 12 Lighting
    {178, "lm/cm²|phot"},
    {179, "lux|lx|lm/m²"},
    {180, "lm/in²"},
    {181, "lm/ft²"},
    {182, "fc|footcandle|foot candle"},

    // 13 Liquid measure
    {183, "ml|cc|cm³"},
    {184, "l|ltr"},
    {185, "hl"},
    {186, "kl"},
    {187, "gallon|gal|US gallon|US gal"},
    {188, "gallon|gal|imperial gallon|UK gallon|imp gal"},
    {189, "pint|pt|US pint"},
    {190, "pint|pt|imperial pint|UK pint"},
    {191, "quart|qt|US quart"},
    {192, "quart|qt|imperial quart|UK quart"},
    {193, "fluid ounce|fl oz|floz|US fl oz"},
    {194, "fluid ounce|fl oz|floz|imperial fl oz|UK fl oz"},
    {195, "barrel|bbl|oil barrel"},

    // 14 Mass / Weight
    {196, "mg"},
    {197, "g"},
    {198, "kilogram|kilo"},
    {199, "ounce"},
    {200, "pound|lbs|lbm"},
    {201, "st"},
    {202, ""},
    {203, "cwt|short hundredweight"},
    {204, "cwt|long hundredweight"},
    {205, "ton|short ton"},
    {206, "ton|long ton"},
    {207, "t|metric ton|metric tonne"},

    // 15 Power
    {208, "W"},
    {209, "kilowatt"},
    {210, "megawatt"},
    {211, "J/sec"},
    {212, "J/min"},
    {213, "J/hour"},
    {214, "kgm/sec"},
    {215, "kgm/min"},
    {216, "kgm/hour"},
    {217, "Nm/sec"},
    {218, "Nm/min"},
    {219, "Nm/hour"},
    {220, ""},
    {221, ""},
    {222, ""},
    {223, "hp|horse power|horsepower|bhp"},
    {224, "ft-lbf/sec"},
    {225, "ft-lbf/min"},
    {226, "ft-lbf/hour"},
    {227, ""},
    {228, ""},
    {229, ""},
    {230, "TR|refrigeration ton"},

    // 16 Pressure
    {231, ""},
    {232, "pascal"},
    {233, "kilopascal"},
    {234, "mbar|hPa|hectopascal"},
    {235, ""},
    {236, "kg/cm²|ksc"},
    {237, "atm"},
    {238, "mmH2O|mm H2O|mmWC"},
    {239, "mH2O|m H2O|mWC"},
    {240, "in.H2O|inH2O|in H2O|inWC"},
    {241, "ftH2O|ft H2O"},
    {242, "mmHg|mm Hg|torr"},
    {243, "inHg|in Hg"},
    {244, "psi|lb/in²"},
    {245, "psf|lb/ft²"},
    {246, ""},
    {247, ""},
    {248, ""},
    {249, ""},
    {250, ""},
    {251, ""},
    {252, ""},
    {253, ""},
    {254, ""},

    // 17 Torque
    {255, "N·m|Nm|newton metre|newton meter"},
    {256, "kgm|kgf·m|kgf-m"},
    {257, "oz-ft|ozf-ft"},
    {258, "oz-in|ozf-in"},
    {259, "lb-ft|lbf-ft|pound-foot|pound foot"},
    {260, "lb-in|lbf-in|pound-inch|pound inch"},
    {261, ""},
    {262, ""},

    // 18 Temperature
    {263, "°C|C|degC|deg C|celsius|centigrade|degrees celsius"},
    {264, "°F|F|degF|deg F|fahrenheit|degrees fahrenheit"},
    {265, "K|°K|degK|kelvin"},
    {266, "°R|R|degR|rankine"},

    // 19 Time
    {267, ""},
    {268, ""},
    {269, ""},
    {270, "d"},
    {271, "wk"},
    {272, "yr"},
    {273, ""},

    // 20 Velocity
    {274, ""},
    {275, ""},
    {276, ""},
    {277, ""},
    {278, ""},
    {279, ""},
    {280, "metre/sec|meter/sec"},
    {281, ""},
    {282, ""},
    {283, ""},
    {284, ""},
    {285, "km/h|kph|kmh|kilometre/hour|kilometer/hour"},
    {286, "in/sec|ips"},
    {287, "in/min"},
    {288, "in/hour"},
    {289, "foot/sec|feet/sec|fps"},
    {290, "foot/min|feet/min|fpm"},
    {291, "foot/hour|feet/hour"},
    {292, "mi/sec"},
    {293, "mi/min"},
    {294, "mph|mi/hour|miles/hour"},
    {295, "kn|kt"},
    {296, ""},

    // 21 Viscosity Dynamic
    {297, "cP"},
    {298, "P"},
    {299, "Pa·s|Pa-s"},
    {300, "N·s/m²|N-s/m²"},
    {301, ""},
    {302, ""},
    {303, ""},
    {304, ""},
    {305, ""},
    {306, "Slug/ft-sec"},

    // 22 Viscosity Kinematic
    {307, "cSt|mm²/sec"},
    {308, "St|stoke"},
    {309, ""},
    {310, ""},
    {311, ""},
    {312, ""},

    // 23 Volume / Capacity
    {313, "cubic millimetre|cubic millimeter|cu mm"},
    {314, "cc|cubic centimetre|cubic centimeter|cu cm"},
    {315, "cubic metre|cubic meter|cu m|cbm"},
    {316, "cubic inch|cu in"},
    {317, "cubic foot|cubic feet|cu ft"},
    {318, "cubic yard|cu yd"},
    {319, "ml"},
    {320, "l|ltr"},
    {321, "hl"},
    {322, "kl"},
    {323, "gallon|gal|US gallon|US gal"},
    {324, "gallon|gal|imperial gallon|UK gallon|imp gal"},
    {325, "pint|pt|US pint"},
    {326, "pint|pt|imperial pint|UK pint"},
    {327, "quart|qt|US quart"},
    {328, "quart|qt|imperial quart|UK quart"},
    {329, "fluid ounce|fl oz|floz|US fl oz"},
    {330, "fluid ounce|fl oz|floz|imperial fl oz|UK fl oz"},
};
// clang-format on

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsFolded(std::string_view word, std::string_view lowerCase) {
    if (word.size() != lowerCase.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(word[i]) != lowerCase[i])
            return false;
    return true;
}

// Words that mean the same time unit, as they are compared.
std::string_view timeWord(std::string_view word) {
    for (std::string_view s : {"sec", "secs", "second", "seconds"})
        if (equalsFolded(word, s))
            return "s";
    for (std::string_view m : {"mins", "minute", "minutes"})
        if (equalsFolded(word, m))
            return "min";
    for (std::string_view h : {"hr", "hrs", "hour", "hours"})
        if (equalsFolded(word, h))
            return "h";
    return word;
}

// Characters first: spaces single and trimmed, superscripts and "^" powers as digits, the
// middle dot as a hyphen, no spaces around "/".
std::string plainCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingSpace = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            pendingSpace = !out.empty();
            continue;
        }
        std::string_view piece(&text[i], 1);
        bool power = false; // "²", "^2": joined to what goes before
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (static_cast<unsigned char>(c) == 0xC2 && (next == 0xB2 || next == 0xB3)) {
            piece = next == 0xB2 ? "2" : "3";
            power = true;
            ++i;
        } else if (static_cast<unsigned char>(c) == 0xC2 && next == 0xB7) {
            piece = "-";
            ++i;
        } else if (c == '^' && (next == '2' || next == '3')) {
            piece = next == '2' ? "2" : "3";
            power = true;
            ++i;
        }
        if (pendingSpace && !power && piece != "/" && out.back() != '/')
            out.push_back(' ');
        pendingSpace = false;
        out.append(piece);
    }
    return out;
}

struct Entry {
    std::string key;   // folded
    std::string cased; // as typed, otherwise compared alike
    UnitIndex unit;
};

struct NameEntry {
    std::string_view name;
    UnitIndex unit;
};

struct AliasIndex {
    std::vector<Entry> entries;                   // sorted by key
    std::vector<NameEntry> names;                 // catalogue names, both spellings, sorted
    std::vector<std::vector<std::string>> listed; // per unit: its aliases as listed
};

// "kJ (kilojoule)" -> "kJ"; empty when the name does not end in a bracket.
std::string_view headBeforeBracket(std::string_view name) {
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    if (name.empty() || name.back() != ')')
        return {};
    const std::size_t open = name.rfind(" (");
    if (open == std::string_view::npos || open == 0)
        return {};
    return name.substr(0, open);
}

const AliasIndex& aliasIndex() {
    static const AliasIndex index = [] {
        AliasIndex built;
        built.listed.resize(UnitCount);
        auto add = [&built](std::string_view text, UnitIndex unit) {
            built.entries.push_back({UnitNameKey(text, true), UnitNameKey(text, false), unit});
        };
        for (UnitIndex unit = 0; unit < UnitCount; ++unit) {
            std::vector<std::string> ownKeys;
            for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
                const std::string_view name = UnitName(unit, spelling);
                built.names.push_back({name, unit});
                add(name, unit);
                ownKeys.push_back(UnitNameKey(name, true));
            }
            auto list = [&](std::string_view alias) {
                const std::string key = UnitNameKey(alias, true);
                if (std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end())
                    return;
                ownKeys.push_back(key);
                built.listed[unit].emplace_back(alias);
            };
            for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
                const std::string_view head = headBeforeBracket(UnitName(unit, spelling));
                if (!head.empty()) {
                    add(head, unit);
                    list(head);
                }
            }
            std::string_view rest = kAliasRows[unit].aliases;
            while (!rest.empty()) {
                const std::size_t bar = rest.find('|');
                const std::string_view alias = rest.substr(0, bar);
                add(alias, unit);
                list(alias);
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
        }
        auto byKey = [](const Entry& a, const Entry& b) {
            return std::tie(a.key, a.unit, a.cased) < std::tie(b.key, b.unit, b.cased);
        };
        std::sort(built.entries.begin(), built.entries.end(), byKey);
        built.entries.erase(std::unique(built.entries.begin(), built.entries.end(),
                                        [](const Entry& a, const Entry& b) {
                                            return a.key == b.key && a.unit == b.unit &&
                                                   a.cased == b.cased;
                                        }),
                            built.entries.end());
        std::sort(built.names.begin(), built.names.end(),
                  [](const NameEntry& a, const NameEntry& b) { return a.name < b.name; });
        return built;
    }();
    return index;
}

struct KeyLess {
    bool operator()(const Entry& e, std::string_view key) const { return e.key < key; }
    bool operator()(std::string_view key, const Entry& e) const { return key < e.key; }
};

// The entries with exactly this key.
std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator>
entriesOf(std::string_view key) {
    const auto& entries = aliasIndex().entries;
    return std::equal_range(entries.begin(), entries.end(), key, KeyLess{});
}

// Edit distance with adjacent transpositions, given up beyond `limit`.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t n = a.size(), m = b.size();
    if ((n > m ? n - m : m - n) > limit)
        return limit + 1;
    std::vector<std::size_t> previous2(m + 1), previous(m + 1), current(m + 1);
    for (std::size_t j = 0; j <= m; ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        current[0] = i;
        std::size_t rowBest = current[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], previous2[j - 2] + 1);
            rowBest = std::min(rowBest, current[j]);
        }
        if (rowBest > limit)
            return limit + 1;
        previous2.swap(previous);
        previous.swap(current);
    }
    return previous[m];
}

// Each word of more than three letters in its singular: "inches" -> "inch", "metres" -> "metre".
std::string singular(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (std::size_t i = 0; i < key.size();) {
        if (!isLetter(key[i])) {
            out.push_back(key[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < key.size() && isLetter(key[end]))
            ++end;
        std::string_view word = key.substr(i, end - i);
        if (word.size() > 3 && word.back() == 's' && !word.ends_with("ss") &&
            !word.ends_with("us")) {
            const bool es =
                word.ends_with("ches") || word.ends_with("shes") || word.ends_with("xes");
            word.remove_suffix(es ? 2 : 1);
        }
        out.append(word);
        i = end;
    }
    return out;
}

bool startsWordAt(std::string_view key, std::size_t at) {
    if (at == 0)
        return true;
    const char before = key[at - 1];
    return before == ' ' || before == '/' || before == '(' || before == '-' || before == '.';
}

} // namespace

std::string UnitNameKey(std::string_view text, bool foldCase) {
    const std::string plain = plainCharacters(text);
    std::string out;
    out.reserve(plain.size());
    for (std::size_t i = 0; i < plain.size();) {
        if (!isLetter(plain[i])) {
            out.push_back(plain[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < plain.size() && isLetter(plain[end]))
            ++end;
        const std::string_view word(plain.data() + i, end - i);
        const bool standsAlone =
            (i == 0 || plain[i - 1] == ' ') && (end == plain.size() || plain[end] == ' ');
        if (standsAlone && i > 0 && end < plain.size() && equalsFolded(word, "per")) {
            // "miles per hour": "/" takes the word and both spaces.
            if (!out.empty() && out.back() == ' ')
                out.pop_back();
            out.push_back('/');
            i = end + 1;
            continue;
        }
        out.append(timeWord(word));
        i = end;
    }
    if (foldCase)
        for (char& c : out)
            c = lower(c);
    return out;
}

UnitLookup FindUnit(std::string_view typed) {
    const AliasIndex& index = aliasIndex();
    UnitLookup result;
    const auto name =
        std::lower_bound(index.names.begin(), index.names.end(), typed,
                         [](const NameEntry& e, std::string_view t) { return e.name < t; });
    if (name != index.names.end() && name->name == typed)
        result.exact = name->unit;

    std::string key = UnitNameKey(typed, true);
    if (key.empty())
        return result;
    auto [first, last] = entriesOf(key);
    // Plurals that are no alias of their own: "gallons", "inches", "metres per second".
    if (first == last) {
        key = singular(key);
        std::tie(first, last) = entriesOf(key);
    }
    for (auto e = first; e != last; ++e)
        result.units.push_back(e->unit);
    std::sort(result.units.begin(), result.units.end());
    result.units.erase(std::unique(result.units.begin(), result.units.end()), result.units.end());

    // Where letter case tells the units apart ("St" Stokes, "st" stone), it decides.
    if (result.units.size() > 1) {
        const std::string cased = UnitNameKey(typed, false);
        std::vector<UnitIndex> sameCase;
        for (auto e = first; e != last; ++e)
            if (e->cased == cased && (sameCase.empty() || sameCase.back() != e->unit))
                sameCase.push_back(e->unit);
        std::sort(sameCase.begin(), sameCase.end());
        sameCase.erase(std::unique(sameCase.begin(), sameCase.end()), sameCase.end());
        if (!sameCase.empty() && sameCase.size() < result.units.size())
            result.units = std::move(sameCase);
    }
    if (result.exact != NoUnit &&
        !std::binary_search(result.units.begin(), result.units.end(), result.exact)) {
        result.units.insert(
            std::lower_bound(result.units.begin(), result.units.end(), result.exact), result.exact);
    }
    return result;
}

std::vector<std::string> UnitAliases(UnitIndex unit) {
    if (unit >= UnitCount)
        return {};
    return aliasIndex().listed[unit];
}

std::vector<UnitIndex> MatchUnits(std::string_view partial, std::size_t limit) {
    const std::string key = UnitNameKey(partial, true);
    if (key.empty() || limit == 0)
        return {};
    std::vector<int> rank(UnitCount, 3);
    for (const Entry& e : aliasIndex().entries) {
        const std::size_t at = e.key.find(key);
        if (at == std::string::npos)
            continue;
        int r = 2;
        if (at == 0)
            r = 0;
        else
            for (std::size_t from = at; from != std::string::npos; from = e.key.find(key, from + 1))
                if (startsWordAt(e.key, from)) {
                    r = 1;
                    break;
                }
        rank[e.unit] = std::min(rank[e.unit], r);
    }
    std::vector<UnitIndex> found;
    for (int r = 0; r < 3 && found.size() < limit; ++r)
        for (UnitIndex unit = 0; unit < UnitCount && found.size() < limit; ++unit)
            if (rank[unit] == r)
                found.push_back(unit);
    return found;
}

std::vector<UnitIndex> NearestUnits(std::string_view typed, std::size_t limit) {
    const std::string key = UnitNameKey(typed, true);
    if (key.empty() || limit == 0)
        return {};
    const std::size_t allowed = std::clamp<std::size_t>(key.size() / 3, 1, 3);
    std::vector<std::size_t> distance(UnitCount, allowed + 1);
    for (const Entry& e : aliasIndex().entries)
        distance[e.unit] = std::min(distance[e.unit], editDistance(key, e.key, allowed));
    std::vector<UnitIndex> found;
    for (std::size_t d = 0; d <= allowed && found.size() < limit; ++d)
        for (UnitIndex unit = 0; unit < UnitCount && found.size() < limit; ++unit)
            if (distance[unit] == d)
                found.push_back(unit);
    return found;
}

} // namespace dravenholm

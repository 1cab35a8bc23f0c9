// Finding a unit by what people type: the catalogue names in both spellings, the part of a
// name before a closing bracket, and the names and symbols each catalogue row lists.

#include "UnitAliases.h"

#include "AliasIndex.h"
#include "AsciiCase.h"
#include "UnitTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace dravenholm {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Words that mean the same time unit, as they are compared.
std::string_view timeWord(std::string_view word) {
    for (std::string_view s : {"sec", "secs", "second", "seconds"})
        if (EqualsIgnoringAsciiCase(word, s))
            return "s";
    for (std::string_view m : {"mins", "minute", "minutes"})
        if (EqualsIgnoringAsciiCase(word, m))
            return "min";
    for (std::string_view h : {"hr", "hrs", "hour", "hours"})
        if (EqualsIgnoringAsciiCase(word, h))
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

using Entry = detail::AliasEntry;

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

const detail::AliasIndexView& aliasIndex() {
    return detail::UnitAliasIndex();
}

struct KeyLess {
    bool operator()(const Entry& e, std::string_view key) const { return e.key < key; }
    bool operator()(std::string_view key, const Entry& e) const { return key < e.key; }
};

// The entries with exactly this key.
auto entriesOf(std::string_view key) {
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

// Each word of more than three letters in its singular: "inches" -> "inch", "metres" -> "metre"
// (in any case: "INCHES" -> "INCH").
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
        const std::string folded = AsciiLowered(word);
        const std::string_view w = folded;
        if (w.size() > 3 && w.back() == 's' && !w.ends_with("ss") && !w.ends_with("us")) {
            const bool es = w.ends_with("ches") || w.ends_with("shes") || w.ends_with("xes");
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

// Categories that measure another category's quantity, with their base unit in its base unit.
struct SharedQuantity {
    Category category;
    Category measures;
    long double base;
};
constexpr SharedQuantity kSharedQuantities[] = {
    {Category::VolumeCapacity, Category::LiquidMeasure, 1000}, // m³ in litres
    {Category::Torque, Category::Energy, 1},                   // N-m in joules
};

// What one unit of a linear unit is: its quantity (a category) and its size in that
// category's base unit. Units that are not proportional to their base (temperatures, the
// reciprocal fuel units, the trigonometric and circle units) have none.
struct UnitSize {
    int quantity = -1;
    long double size = 0;
};

UnitSize sizeOf(UnitIndex unit) {
    UnitSize found;
    try {
        const double one = UnitToBase(unit, 1);
        if (UnitToBase(unit, 0) != 0 || UnitToBase(unit, 2) != 2 * one || !(one > 0))
            return found;
        found.quantity = CategoryOfUnit(unit);
        found.size = one;
        for (const SharedQuantity& shared : kSharedQuantities)
            if (found.quantity == CategoryRow(shared.category)) {
                found.quantity = CategoryRow(shared.measures);
                found.size *= shared.base;
            }
    } catch (...) {
        found.quantity = -1;
    }
    return found;
}

bool sameSize(const UnitSize& a, const UnitSize& b) {
    return a.quantity >= 0 && a.quantity == b.quantity &&
           std::fabs(a.size - b.size) <= 1e-12L * std::fabs(a.size);
}

struct Definitions {
    std::array<UnitSize, UnitCount> sizes;
    std::array<UnitIndex, UnitCount> classOf; // the first unit of the same definition
};

const Definitions& definitions() {
    static const Definitions built = [] {
        Definitions d;
        for (UnitIndex unit = 0; unit < UnitCount; ++unit) {
            d.sizes[unit] = sizeOf(unit);
            d.classOf[unit] = unit;
            for (UnitIndex earlier = 0; earlier < unit; ++earlier)
                if (sameSize(d.sizes[earlier], d.sizes[unit])) {
                    d.classOf[unit] = d.classOf[earlier];
                    break;
                }
        }
        return d;
    }();
    return built;
}

// The SI prefixes and the SI and SI-accepted symbols they go with, whether or not the catalogue
// converts the prefixed unit: a symbol typed in another case is read only where none of these
// could be meant by it. A symbol's unit is the catalogue's unit for it, where it has one.
struct SiPrefix {
    std::string_view prefix;
    int exponent;
};
constexpr SiPrefix kSiPrefixes[] = {
    {"", 0},    {"q", -30}, {"r", -27}, {"y", -24}, {"z", -21}, {"a", -18}, {"f", -15},
    {"p", -12}, {"n", -9},  {"µ", -6},  {"μ", -6},  {"u", -6},  {"m", -3},  {"c", -2},
    {"d", -1},  {"da", 1},  {"h", 2},   {"k", 3},   {"M", 6},   {"G", 9},   {"T", 12},
    {"P", 15},  {"E", 18},  {"Z", 21},  {"Y", 24},  {"R", 27},  {"Q", 30},
};

struct SiSymbol {
    std::string_view symbol;
    UnitIndex unit;       // NoUnit: the catalogue has none
    long double size = 1; // in that unit
};
constexpr SiSymbol kSiSymbols[] = {
    {"m", unit::Metre},  {"g", unit::Gram},   {"s", unit::Second},   {"A", NoUnit},
    {"K", unit::Kelvin}, {"mol", NoUnit},     {"cd", NoUnit},        {"rad", unit::Radian},
    {"sr", NoUnit},      {"Hz", unit::Hertz}, {"N", unit::Newton},   {"Pa", unit::Pascal},
    {"J", unit::Joule},  {"W", unit::Watt},   {"C", NoUnit},         {"V", NoUnit},
    {"F", NoUnit},       {"Ω", NoUnit},       {"S", NoUnit},         {"Wb", NoUnit},
    {"T", NoUnit},       {"H", NoUnit},       {"lm", NoUnit},        {"lx", unit::Lux},
    {"Bq", NoUnit},      {"Gy", NoUnit},      {"Sv", NoUnit},        {"kat", NoUnit},
    {"l", unit::Litre},  {"L", unit::Litre},  {"t", unit::Tonne},    {"bar", unit::Bar},
    {"eV", NoUnit},      {"Da", NoUnit},      {"sec", unit::Second}, {"Wh", unit::Joule, 3600},
};

// One prefixed symbol and what it means: the definition class of the catalogue unit of that
// size, or a number of its own above every unit index.
struct SiSpelling {
    std::string spelling;
    int meaning;
    ScaledUnit scaled; // of the catalogue unit, where the symbol has one
};

const std::vector<SiSpelling>& siSpellings() {
    static const std::vector<SiSpelling> built = [] {
        std::vector<SiSpelling> list;
        const Definitions& d = definitions();
        int own = UnitCount;
        for (const SiSymbol& symbol : kSiSymbols)
            for (const SiPrefix& prefix : kSiPrefixes) {
                int meaning = own++;
                ScaledUnit scaled{symbol.unit, prefix.exponent, symbol.size};
                if (symbol.unit != NoUnit) {
                    UnitSize wanted = d.sizes[symbol.unit];
                    wanted.size *= symbol.size * std::pow(10.0L, prefix.exponent);
                    for (UnitIndex unit = 0; unit < UnitCount; ++unit)
                        if (sameSize(d.sizes[unit], wanted)) {
                            meaning = d.classOf[unit];
                            scaled = {d.classOf[unit], 0, 1};
                            break;
                        }
                }
                list.push_back(
                    {std::string(prefix.prefix) + std::string(symbol.symbol), meaning, scaled});
            }
        return list;
    }();
    return built;
}

// The meaning of a spelling as a prefixed SI symbol, -1 when it is none.
int siMeaning(std::string_view spelling) {
    for (const SiSpelling& si : siSpellings())
        if (si.spelling == spelling)
            return si.meaning;
    return -1;
}

// Characters that part the symbols of a compound name: "km/h", "N-m", "mm.Hg", "m2".
bool partsSymbols(char c) {
    return c == '/' || c == ' ' || c == '-' || c == '.' || c == '(' || c == ')' || c == '^' ||
           c == ',' || (c >= '0' && c <= '9');
}

// Whether a name typed in another case than an entry's spelling (the same text but for the case
// of its letters) could mean another unit: a symbol of it that is a prefixed SI symbol in some
// case other than the entry's, meaning something else ("mW" for "MW", "kN" for "kn").
bool anotherCaseCouldMeanOther(std::string_view typed, std::string_view entry, UnitIndex unit) {
    const Definitions& d = definitions();
    if (typed.size() != entry.size())
        return true;
    for (std::size_t at = 0; at < typed.size();) {
        if (partsSymbols(typed[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < typed.size() && !partsSymbols(typed[end]))
            ++end;
        const std::string_view part = typed.substr(at, end - at);
        const std::string_view own = entry.substr(at, end - at);
        at = end;
        if (part == own)
            continue;
        // What the entry's symbol means: the unit where it is the whole name, else itself as a
        // prefixed SI symbol, else a word that no SI symbol is.
        int ownMeaning = own.size() == entry.size() ? d.classOf[unit] : siMeaning(own);
        for (const SiSpelling& si : siSpellings()) {
            if (si.spelling == own || !EqualsIgnoringAsciiCase(si.spelling, part))
                continue;
            if (ownMeaning < 0 || si.meaning != ownMeaning)
                return true;
        }
    }
    return false;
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
        if (standsAlone && i > 0 && end < plain.size() && EqualsIgnoringAsciiCase(word, "per")) {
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
            c = AsciiLower(c);
    return out;
}

UnitIndex UnitDefinitionClass(UnitIndex unit) {
    return unit < UnitCount ? definitions().classOf[unit] : NoUnit;
}

bool UnitIsProportional(UnitIndex unit) {
    return unit < UnitCount && definitions().sizes[unit].quantity >= 0;
}

bool UnitLookup::ambiguous() const {
    if (exact != NoUnit || units.empty())
        return false;
    for (UnitIndex unit : units)
        if (UnitDefinitionClass(unit) != UnitDefinitionClass(units.front()))
            return true;
    return false;
}

UnitIndex UnitLookup::unit() const {
    if (exact != NoUnit)
        return exact;
    return units.empty() || ambiguous() ? NoUnit : units.front();
}

UnitLookup FindUnit(std::string_view typed) {
    const detail::AliasIndexView& index = aliasIndex();
    UnitLookup result;
    const auto name =
        std::lower_bound(index.names.begin(), index.names.end(), typed,
                         [](const detail::AliasName& e, std::string_view t) { return e.name < t; });
    if (name != index.names.end() && name->name == typed)
        result.exact = name->unit;

    std::string key = UnitNameKey(typed, true);
    if (key.empty())
        return result;
    std::string cased = UnitNameKey(typed, false);
    auto [first, last] = entriesOf(key);
    // Plurals that are no alias of their own: "gallons", "inches", "metres per second".
    if (first == last) {
        key = singular(key);
        cased = singular(cased);
        std::tie(first, last) = entriesOf(key);
    }
    auto keep = [&result](UnitIndex unit) { result.units.push_back(unit); };

    // Spellings typed as listed decide; a catalogue name with its bracket reads in any case.
    for (auto e = first; e != last; ++e)
        if (e->cased == cased)
            keep(e->unit);
    if (result.units.empty())
        for (auto e = first; e != last; ++e)
            if (e->anyCase)
                keep(e->unit);
    if (result.units.empty() && first != last) {
        // Another case: read only where it could mean no other unit. Where case tells the
        // listed spellings apart ("St" Stokes, "st" stone), a spelling that is neither means
        // neither; and no symbol in it may be a prefixed SI symbol of another meaning.
        bool refused = false;
        for (auto e = first; e != last && !refused; ++e) {
            refused = e->cased != first->cased &&
                      UnitDefinitionClass(e->unit) != UnitDefinitionClass(first->unit);
            refused = refused || anotherCaseCouldMeanOther(cased, e->cased, e->unit);
        }
        if (!refused)
            for (auto e = first; e != last; ++e)
                keep(e->unit);
    }
    if (result.exact != NoUnit)
        result.units.push_back(result.exact);
    std::sort(result.units.begin(), result.units.end());
    result.units.erase(std::unique(result.units.begin(), result.units.end()), result.units.end());
    return result;
}

std::optional<ScaledUnit> FindScaledUnit(std::string_view typed) {
    while (!typed.empty() && (typed.front() == ' ' || typed.front() == '\t'))
        typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t'))
        typed.remove_suffix(1);
    if (typed == "cal")
        return ScaledUnit{unit::Joule, 0, 4.1868L};
    for (const SiSpelling& si : siSpellings())
        if (si.spelling == typed && si.scaled.unit != NoUnit)
            return si.scaled;
    return std::nullopt;
}

std::optional<int> SiPrefixPower(std::string_view prefix) {
    for (const SiPrefix& si : kSiPrefixes)
        if (si.prefix == prefix)
            return si.exponent;
    return std::nullopt;
}

long double ScaledUnit::toUnit(long double value) const {
    const long double power = std::pow(10.0L, std::abs(exponent));
    value *= size;
    return exponent >= 0 ? value * power : value / power;
}

long double ScaledUnit::fromUnit(long double value) const {
    const long double power = std::pow(10.0L, std::abs(exponent));
    value = exponent >= 0 ? value / power : value * power;
    return value / size;
}

std::vector<std::string> UnitAliases(UnitIndex unit) {
    if (unit >= UnitCount)
        return {};
    const detail::AliasIndexView& index = aliasIndex();
    return {index.listed.begin() + index.listedStart[unit],
            index.listed.begin() + index.listedStart[unit + 1u]};
}

namespace detail {

std::unique_ptr<BuiltAliasIndex> BuildAliasIndex() {
    auto built = std::make_unique<BuiltAliasIndex>();
    // The keys' storage never moves once filled: room for every spelling first.
    std::size_t spellings = 0;
    for (UnitIndex unit = 0; unit < UnitCount; ++unit) {
        const std::string_view aliases = UnitRowOf(unit).aliases;
        spellings += 4 + (aliases.empty()
                              ? 0
                              : 1 + std::size_t(std::count(aliases.begin(), aliases.end(), '|')));
    }
    built->texts.reserve(2 * spellings);
    // Each spelling's key is made once: the folded key is the cased one in lower case.
    auto add = [&built](std::string_view text, UnitIndex unit, bool anyCase = false) {
        std::string& cased = built->texts.emplace_back(UnitNameKey(text, false));
        std::string& key = built->texts.emplace_back(cased);
        for (char& c : key)
            c = AsciiLower(c);
        built->entries.push_back({key, cased, unit, anyCase});
        return std::string_view(key);
    };
    for (UnitIndex unit = 0; unit < UnitCount; ++unit) {
        built->listedStart.push_back(std::uint16_t(built->listed.size()));
        std::vector<std::string_view> ownKeys;
        for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
            const std::string_view name = UnitName(unit, spelling);
            built->names.push_back({name, unit});
            ownKeys.push_back(add(name, unit, !headBeforeBracket(name).empty()));
        }
        auto addListed = [&](std::string_view alias) {
            const std::string_view key = add(alias, unit);
            if (std::find(ownKeys.begin(), ownKeys.end(), key) != ownKeys.end())
                return;
            ownKeys.push_back(key);
            built->listed.push_back(alias);
        };
        for (Spelling spelling : {Spelling::Europe, Spelling::USA}) {
            const std::string_view head = headBeforeBracket(UnitName(unit, spelling));
            if (!head.empty())
                addListed(head);
        }
        std::string_view rest = UnitRowOf(unit).aliases;
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            addListed(rest.substr(0, bar));
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
    }
    built->listedStart.push_back(std::uint16_t(built->listed.size()));
    auto tied = [](const Entry& e) { return std::tie(e.key, e.unit, e.cased, e.anyCase); };
    std::sort(built->entries.begin(), built->entries.end(),
              [&tied](const Entry& a, const Entry& b) { return tied(a) < tied(b); });
    built->entries.erase(
        std::unique(built->entries.begin(), built->entries.end(),
                    [&tied](const Entry& a, const Entry& b) { return tied(a) == tied(b); }),
        built->entries.end());
    std::sort(built->names.begin(), built->names.end(),
              [](const AliasName& a, const AliasName& b) { return a.name < b.name; });
    built->view = {built->entries, built->names, built->listed, built->listedStart};
    return built;
}

} // namespace detail

namespace {

// How a unit's names and aliases hold a typed key: 0 one begins with it, 1 it begins a later word
// of one, 2 one holds it elsewhere, 3 none holds it.
std::vector<int> matchRanks(const std::string& key) {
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
    return rank;
}

} // namespace

std::vector<UnitIndex> MatchUnits(std::string_view partial, std::size_t limit) {
    const std::string key = UnitNameKey(partial, true);
    if (key.empty() || limit == 0)
        return {};
    const std::vector<int> rank = matchRanks(key);
    std::vector<UnitIndex> found;
    for (int r = 0; r < 3 && found.size() < limit; ++r)
        for (UnitIndex unit = 0; unit < UnitCount && found.size() < limit; ++unit)
            if (rank[unit] == r)
                found.push_back(unit);
    return found;
}

namespace {

// How many characters two texts end alike in.
std::size_t commonEnd(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

struct Nearness {
    std::size_t cased, folded;
    std::ptrdiff_t end; // minus the characters the two end alike in: "W" before "m" for "mW"
    UnitIndex unit;
    auto operator<=>(const Nearness&) const = default;
};

// Every unit within a few letters of the typed name, nearest first.
std::vector<Nearness> nearness(std::string_view typed) {
    const std::string key = UnitNameKey(typed, true);
    if (key.empty())
        return {};
    const std::string cased = UnitNameKey(typed, false);
    const std::size_t allowed = std::clamp<std::size_t>(key.size() / 3, 1, 3);
    std::vector<Nearness> best(UnitCount, {allowed + 2, allowed + 1, 0, 0});
    for (const Entry& e : aliasIndex().entries) {
        const std::size_t folded = editDistance(key, e.key, allowed);
        if (folded > allowed)
            continue;
        const Nearness n{editDistance(cased, e.cased, allowed + 1), folded,
                         -static_cast<std::ptrdiff_t>(commonEnd(cased, e.cased)), e.unit};
        best[e.unit] = std::min(best[e.unit], n);
    }
    std::erase_if(best, [allowed](const Nearness& n) { return n.folded > allowed; });
    std::sort(best.begin(), best.end());
    return best;
}

// Adds the units not yet there (of a definition not yet there), up to the limit.
void addUnitsOnce(std::vector<UnitIndex>& found, std::size_t limit, UnitIndex unit) {
    if (found.size() >= limit)
        return;
    const bool known = std::any_of(found.begin(), found.end(), [unit](UnitIndex other) {
        return UnitDefinitionClass(other) == UnitDefinitionClass(unit);
    });
    if (!known)
        found.push_back(unit);
}

} // namespace

std::vector<UnitIndex> NearestUnits(std::string_view typed, std::size_t limit) {
    std::vector<UnitIndex> found;
    for (const Nearness& n : nearness(typed))
        addUnitsOnce(found, limit, n.unit);
    return found;
}

std::vector<UnitIndex> SuggestUnits(std::string_view typed, std::size_t limit) {
    // The name in another case first, then the names it begins, then the nearest.
    const std::vector<Nearness> near = nearness(typed);
    std::vector<UnitIndex> found;
    for (const Nearness& n : near)
        if (n.folded == 0)
            addUnitsOnce(found, limit, n.unit);
    const std::string key = UnitNameKey(typed, true);
    if (!key.empty()) {
        const std::vector<int> rank = matchRanks(key);
        for (UnitIndex unit = 0; unit < UnitCount; ++unit)
            if (rank[unit] == 0)
                addUnitsOnce(found, limit, unit);
    }
    for (const Nearness& n : near)
        addUnitsOnce(found, limit, n.unit);
    return found;
}

} // namespace dravenholm

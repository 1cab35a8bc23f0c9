// The typed query and the typed number. Any line parses to one of the outcomes a query has,
// its problem told and placed in the line; a number written as a locale writes it, before a
// name of a unit, reads back as that number and that unit (or as ambiguous between units that
// answer to the name); a name typed in another case finds no unit of another meaning that is not
// spelled so; and a text the number reader takes holds its digits, in its plain form, as read.

#include "Dravenholm_Units.h"
#include "FuzzSupport.h"
#include "NumberFormat.h"
#include "NumberReading.h"
#include "NumberText.h"
#include "Query.h"
#include "UnitAliases.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace dravenholm;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

struct Locale {
    const char* name;
    NumberFormatSettings format;
};
constexpr Locale Locales[] = {
    {"C", {u'.', u','}}, {"en", {u'.', u','}}, {"de", {u',', u'.'}}, {"fr", {u',', u'\u202F'}}};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isSpaceSeparator(char16_t c) {
    return c == u'\u00A0' || c == u'\u202F';
}

std::string utf8(char16_t c) {
    std::string out;
    AppendSeparator(out, c);
    return out;
}

// The bytes as UTF-16: UTF-8 sequences as their code units (surrogates encoded as three bytes
// too, so that any code unit can be reached), any other byte as U+FFFD.
std::u16string utf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    auto follow = [&bytes](std::size_t i) {
        return i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
    };
    auto bits = [&bytes](std::size_t i) { return char32_t(bytes[i] & 0x3F); };
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out.push_back(b);
            i += 1;
        } else if (b >= 0xC2 && b < 0xE0 && follow(i + 1)) {
            out.push_back(char16_t(((b & 0x1F) << 6) | bits(i + 1)));
            i += 2;
        } else if (b >= 0xE0 && b < 0xF0 && follow(i + 1) && follow(i + 2)) {
            out.push_back(char16_t(((b & 0x0F) << 12) | (bits(i + 1) << 6) | bits(i + 2)));
            i += 3;
        } else if (b >= 0xF0 && b < 0xF5 && follow(i + 1) && follow(i + 2) && follow(i + 3)) {
            const char32_t c =
                ((b & 0x07) << 18) | (bits(i + 1) << 12) | (bits(i + 2) << 6) | bits(i + 3);
            if (c >= 0x10000 && c <= 0x10FFFF) {
                out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
                out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
            } else {
                out.push_back(u'\uFFFD');
            }
            i += 4;
        } else {
            out.push_back(u'\uFFFD');
            i += 1;
        }
    }
    return out;
}

// A line in failure messages, cut short when long.
std::string shown(std::string_view line) {
    return line.size() <= 300 ? Show(line) : Show(line.substr(0, 300)) + "...";
}

std::string unitShown(UnitIndex unit) {
    return unit == NoUnit ? std::string("none")
                          : std::to_string(unit) + " " + UnitWithCategory(unit, Spelling::Europe);
}

std::string describe(std::string_view line, const ParsedQuery& query) {
    std::string text = shown(line) + " gave kind " + std::to_string(int(query.kind)) +
                       ", problem " + std::to_string(int(query.problem)) + " " +
                       Show(query.problemName) + " at " + std::to_string(query.problemSpan.offset) +
                       "+" + std::to_string(query.problemSpan.length) + ", from " +
                       unitShown(query.from) + ", to " + unitShown(query.to);
    if (query.hasValue)
        text += ", value " + Show(query.value) + " as " + Show(query.valuePlain) + " with " +
                std::to_string(query.valueDecimals) + " decimals";
    for (const UnitIndex unit : query.problemUnits)
        text += "; " + unitShown(unit);
    return text;
}

// A query beyond the lists: one or more parts, and the units to convert to, all of one
// category; from and to are left unset.
void checkExtended(std::string_view line, const ParsedQuery& query) {
    FUZZ_CHECK(query.from == NoUnit && query.to == NoUnit && !query.parts.empty(),
               describe(line, query));
    const int category = CategoryOfUnit(query.parts.front().unit.unit.unit);
    FUZZ_CHECK(category >= 0, describe(line, query));
    for (const QueryPart& part : query.parts)
        FUZZ_CHECK(std::isfinite(part.value) && CategoryOfUnit(part.unit.unit.unit) == category,
                   describe(line, query) + "; part " + Show(part.valuePlain) + " " +
                       Show(part.unit.name));
    for (const QueryUnit& target : query.targets)
        FUZZ_CHECK(CategoryOfUnit(target.unit.unit) == category,
                   describe(line, query) + "; target " + Show(target.name));
}

// A query of composed units: the sides convert, by a factor or reciprocally, and there and back
// again comes to within 4 units in the last place.
void checkCompound(std::string_view line, const ParsedQuery& query) {
    FUZZ_CHECK(query.from == NoUnit && query.to == NoUnit && query.parts.size() == 1 &&
                   query.targets.size() <= 1 &&
                   (query.targets.empty() || query.targets.front().composed),
               describe(line, query));
    if (query.kind != QueryKind::Conversion)
        return;
    const UnitExpression& from = *query.parts.front().unit.composed;
    const UnitExpression& to = *query.targets.front().composed;
    const ExpressionRelation relation = RelationOf(from, to);
    FUZZ_CHECK(relation != ExpressionRelation::Different, describe(line, query));
    FUZZ_CHECK(query.reciprocal == (relation == ExpressionRelation::Reciprocal),
               describe(line, query));
    const auto there = static_cast<double>(ExpressionFactor(from, to));
    const auto back = static_cast<double>(ExpressionFactor(to, from));
    if (!std::isfinite(there) || !std::isfinite(back) || there == 0 || back == 0 ||
        std::fabs(there) > 1e150 || std::fabs(there) < 1e-150)
        return;
    const double value = 1.25;
    const double converted = query.reciprocal ? there / value : value * there;
    const double again = query.reciprocal ? back / converted : converted * back;
    FUZZ_CHECK(std::fabs(again - value) <= 4 * DBL_EPSILON * value,
               describe(line, query) + ": " + Show(again));
}

// Whatever the line, the query is one of its outcomes and says what its problem is and where.
void checkOutcome(std::string_view line) {
    const ParsedQuery query = ParseQuery(line);
    const bool blank = line.find_first_not_of(" \t\r\n") == std::string_view::npos;
    FUZZ_CHECK((query.kind == QueryKind::Empty) == blank, describe(line, query));
    const std::string problemText = QueryProblemText(query, Spelling::Europe);
    FUZZ_CHECK(problemText.empty() == (query.problem == QueryProblem::None),
               describe(line, query) + ": " + Show(problemText));
    FUZZ_CHECK(QueryProblemText(query, Spelling::USA).empty() == problemText.empty(),
               describe(line, query));
    if (query.hasValue && query.problem != QueryProblem::NotANumber)
        FUZZ_CHECK(std::isfinite(query.value), describe(line, query));

    if (query.problem == QueryProblem::None) {
        if (query.composed()) {
            checkCompound(line, query);
            return;
        }
        if (query.beyondTheLists()) {
            checkExtended(line, query);
            return;
        }
        switch (query.kind) {
        case QueryKind::Empty:
            break;
        case QueryKind::Value:
            FUZZ_CHECK(query.hasValue && query.from == NoUnit && query.to == NoUnit,
                       describe(line, query));
            break;
        case QueryKind::Name:
        case QueryKind::ValueAndUnit:
            FUZZ_CHECK(query.from != NoUnit && query.to == NoUnit, describe(line, query));
            FUZZ_CHECK(query.hasValue == (query.kind == QueryKind::ValueAndUnit),
                       describe(line, query));
            break;
        case QueryKind::Conversion:
            FUZZ_CHECK(query.from != NoUnit && query.to != NoUnit &&
                           CategoryOfUnit(query.from) == CategoryOfUnit(query.to),
                       describe(line, query));
            break;
        }
        return;
    }
    if (query.problem == QueryProblem::DifferentCategories) {
        FUZZ_CHECK(query.problemUnits.size() == 2 && CategoryOfUnit(query.problemUnits[0]) >= 0 &&
                       CategoryOfUnit(query.problemUnits[1]) >= 0 &&
                       CategoryOfUnit(query.problemUnits[0]) !=
                           CategoryOfUnit(query.problemUnits[1]),
                   describe(line, query));
        return;
    }
    if (query.problem == QueryProblem::AmbiguousUnit) {
        // One unit of each definition, at least two of them.
        std::vector<UnitIndex> classes;
        for (const UnitIndex unit : query.problemUnits)
            classes.push_back(UnitDefinitionClass(unit));
        std::sort(classes.begin(), classes.end());
        FUZZ_CHECK(classes.size() >= 2 && classes.back() != NoUnit &&
                       std::adjacent_find(classes.begin(), classes.end()) == classes.end(),
                   describe(line, query));
    }
    // Every other problem concerns a stretch of the line: a number, a sign or a name.
    const TextSpan span = query.problemSpan;
    FUZZ_CHECK(span.offset <= line.size() && span.length <= line.size() - span.offset &&
                   line.substr(span.offset, span.length) == query.problemName,
               describe(line, query));
}

// The names a unit is listed under: its catalogue names (trimmed) and its aliases.
std::vector<std::string> spellingsOf(UnitIndex unit) {
    std::vector<std::string> spellings{std::string(TrimmedUnitName(unit, Spelling::Europe)),
                                       std::string(TrimmedUnitName(unit, Spelling::USA))};
    for (std::string& alias : UnitAliases(unit))
        spellings.push_back(std::move(alias));
    return spellings;
}

bool listedAs(UnitIndex unit, const std::string& key) {
    for (const std::string& spelling : spellingsOf(unit))
        if (UnitNameKey(spelling, false) == key)
            return true;
    return false;
}

// A number written in the locale before one of the unit's names reads back as the number and
// as the unit, or as a name units of several definitions answer to, one of them the unit's.
void checkRoundTrip(FuzzInput& input, const Locale& locale, UnitIndex unit,
                    const std::string& spelling) {
    const char c = spelling.empty() ? ' ' : spelling.front();
    // A name that starts like a number ("1/4 circle") is read with the number before it.
    if ((c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' || c == ',')
        return;
    const bool negative = input.flag();
    const bool grouped = input.flag();
    const std::uint64_t wholeBits = std::uint64_t(input.u32()) | std::uint64_t(input.u32()) << 32;
    const std::string whole = std::to_string(wholeBits >> (input.byte() % 64));
    const int decimals = input.byte() % 19;
    std::uint64_t fractionBits = std::uint64_t(input.u32()) | std::uint64_t(input.u32()) << 32;
    std::string fraction(std::size_t(decimals), '0');
    for (int i = decimals - 1; i >= 0; --i, fractionBits /= 10)
        fraction[std::size_t(i)] = char('0' + fractionBits % 10);

    std::string plain = (negative ? "-" : "") + whole;
    std::string written = negative ? "-" : "";
    if (grouped && whole.size() >= 4) {
        const std::string group = utf8(locale.format.thousandsSeparator);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                written += group;
            written.push_back(whole[i]);
        }
    } else {
        written += whole;
    }
    if (decimals > 0) {
        plain += "." + fraction;
        written += utf8(locale.format.decimalSeparator) + fraction;
    }
    const double expected = std::strtod(plain.c_str(), nullptr);

    const std::string line = written + " " + spelling;
    const ParsedQuery query = ParseQuery(line);
    // Failure messages are put together only when a check fails.
    const auto what = [&] {
        return std::string(locale.name) + ": " + describe(line, query) + "; written for " +
               unitShown(unit);
    };
    FUZZ_CHECK(query.hasValue && query.problem != QueryProblem::NotANumber, what());
    FUZZ_CHECK(query.value == expected && query.valuePlain == plain &&
                   query.valueDecimals == decimals,
               what() + ", expected " + Show(expected) + " as " + Show(plain));
    const UnitIndex definition = UnitDefinitionClass(unit);
    if (query.problem == QueryProblem::AmbiguousUnit) {
        FUZZ_CHECK(std::any_of(query.problemUnits.begin(), query.problemUnits.end(),
                               [definition](UnitIndex other) {
                                   return UnitDefinitionClass(other) == definition;
                               }),
                   what());
        return;
    }
    FUZZ_CHECK(query.problem == QueryProblem::None && query.kind == QueryKind::ValueAndUnit,
               what());
    FUZZ_CHECK(UnitDefinitionClass(query.from) == definition, what());
}

// A name of the unit with the case of its letters changed finds only units of the unit's
// definition, units spelled as typed, units that share the name, or, for a catalogue name with a
// bracket, the units of that name.
void checkCase(std::uint32_t flips, UnitIndex unit, const std::string& spelling) {
    std::string variant = spelling;
    int bit = 0;
    for (char& c : variant) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && (flips >> (bit++ % 32) & 1))
            c = char(c ^ 0x20);
    }
    const UnitLookup found = FindUnit(variant);
    const UnitIndex definition = UnitDefinitionClass(unit);
    const std::string typedKey = UnitNameKey(variant, false);
    const std::string sharedKey = UnitNameKey(spelling, false);
    const std::string foldedKey = UnitNameKey(variant, true);
    for (const UnitIndex other : found.units) {
        if (UnitDefinitionClass(other) == definition || listedAs(other, typedKey) ||
            listedAs(other, sharedKey))
            continue;
        bool bracketName = false;
        for (const Spelling s : {Spelling::Europe, Spelling::USA})
            bracketName = bracketName || (TrimmedUnitName(other, s).ends_with(")") &&
                                          UnitNameKey(UnitName(other, s), true) == foldedKey);
        FUZZ_CHECK(bracketName, Show(variant) + " (as " + Show(spelling) + " of " +
                                    unitShown(unit) + ") found " + unitShown(other));
    }
}

// What the number reader takes: digits, a leading "-", "." and "," and the locale's
// separators; its plain form holds the same digits, its point where the decimals say, and
// reads as its value (zero below the smallest double).
void checkNumber(std::u16string_view text, const Locale& locale) {
    const std::optional<TypedNumber> read = ReadTypedNumber(text);
    if (!read)
        return;
    const auto what = [&] {
        return std::string(locale.name) + ": " + Show(text) + " read as " + Show(read->value) +
               " " + Show(read->plain) + " with " + std::to_string(read->decimals) + " decimals";
    };
    // A power of ten at the end: the value is the one its plain form gives.
    if (text.find_first_of(u"eE^\u00D7\u00B7\u22C5x*\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076"
                           u"\u2077\u2078\u2079") != std::u16string_view::npos) {
        const bool negative = !text.empty() && text.front() == u'-';
        FUZZ_CHECK(read->plain.starts_with('-') == negative, what());
        FUZZ_CHECK(std::isfinite(read->value), what());
        const double expected = std::strtod(read->plain.c_str(), nullptr);
        FUZZ_CHECK(read->value == expected || (read->value == 0 && std::fabs(expected) < DBL_MIN),
                   what() + ", not " + Show(expected));
        return;
    }
    const char16_t thousands = locale.format.thousandsSeparator;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isDigit(c))
            digits.push_back(char(c));
        else
            FUZZ_CHECK((c == u'-' && i == 0) || c == u'.' || c == u',' || c == thousands ||
                           (isSpaceSeparator(c) && isSpaceSeparator(thousands)),
                       what());
    }
    const std::string& plain = read->plain;
    const bool negative = !text.empty() && text.front() == u'-';
    FUZZ_CHECK(plain.starts_with('-') == negative, what());
    std::string plainDigits;
    std::size_t points = 0, pointAt = plain.size();
    for (std::size_t i = negative ? 1 : 0; i < plain.size(); ++i) {
        if (plain[i] == '.') {
            ++points;
            pointAt = i;
        } else {
            FUZZ_CHECK(plain[i] >= '0' && plain[i] <= '9', what());
            plainDigits.push_back(plain[i]);
        }
    }
    FUZZ_CHECK(points <= 1 && plainDigits == digits && !digits.empty(), what());
    const int decimals = points == 0 ? 0 : int(plain.size() - pointAt - 1);
    FUZZ_CHECK(read->decimals == decimals, what());
    FUZZ_CHECK(std::isfinite(read->value) && std::signbit(read->value) == negative, what());
    const double expected = std::strtod(plain.c_str(), nullptr);
    FUZZ_CHECK(read->value == expected || (read->value == 0 && std::fabs(expected) < DBL_MIN),
               what() + ", not " + Show(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    FuzzInput input(data, size);
    const Locale& locale = Locales[input.byte() % std::size(Locales)];
    const ScopedNumberFormat format(locale.format);

    checkOutcome(line);

    const auto unit = UnitIndex(input.u16() % UnitCount);
    const std::vector<std::string> spellings = spellingsOf(unit);
    const std::string& spelling = spellings[input.byte() % spellings.size()];
    checkCase(input.u32(), unit, spelling);
    checkRoundTrip(input, locale, unit, spelling);

    // The number reader on the whole line and on its first word, in every locale.
    const std::u16string text = utf16(line);
    const std::u16string_view firstWord =
        std::u16string_view(text).substr(0, std::min(text.find(u' '), text.size()));
    for (const Locale& other : Locales) {
        const ScopedNumberFormat scoped(other.format);
        checkNumber(text, other);
        if (firstWord.size() < text.size())
            checkNumber(firstWord, other);
    }
    return 0;
}

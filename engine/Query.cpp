#include "Query.h"

#include "AsciiCase.h"
#include "NumberFormat.h"
#include "NumberReading.h"
#include "NumberText.h"
#include "UnitDefinition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>

namespace dravenholm {

namespace {

// No unit's name, in any of the forms it is typed in, comes near this many bytes: a longer
// stretch of the line is no unit without being looked up.
constexpr std::size_t MaxUnitNameBytes = 256;
// Names in messages are cut to this many bytes.
constexpr std::size_t MaxShownNameBytes = 60;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool isSeparatorWord(std::string_view word) {
    for (std::string_view separator : {"to", "in", "into", "as", "->", "=>", "=", "\u2192"}) {
        if (word.size() != separator.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i)
            same = AsciiLower(word[i]) == separator[i];
        if (same)
            return true;
    }
    return false;
}

// The arrow or "=" that begins at i, if any: they stand apart as words also where they are
// typed without spaces.
std::size_t arrowLength(std::string_view text, std::size_t i) {
    for (std::string_view arrow : {"->", "=>", "\u2192", "="})
        if (text.substr(i, arrow.size()) == arrow)
            return arrow.size();
    return 0;
}

// The words of text[from, to), as spans of the text.
std::vector<TextSpan> splitWords(std::string_view text, std::size_t from, std::size_t to) {
    std::vector<TextSpan> words;
    std::size_t i = from;
    while (i < to) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        if (const std::size_t arrow = arrowLength(text, i); arrow > 0) {
            words.push_back({i, arrow});
            i += arrow;
            continue;
        }
        std::size_t end = i;
        while (end < to && !isSpace(text[end]) && arrowLength(text, end) == 0)
            ++end;
        words.push_back({i, end - i});
        i = end;
    }
    return words;
}

std::string_view textOf(std::string_view text, TextSpan span) {
    return text.substr(span.offset, span.length);
}

// The span from the first to the last of words [first, last).
TextSpan spanOf(const std::vector<TextSpan>& words, std::size_t first, std::size_t last) {
    const std::size_t end = words[last - 1].offset + words[last - 1].length;
    return {words[first].offset, end - words[first].offset};
}

// The power of ten that may follow a number's digits: "e3", "E-3", "e+6", "×10^3", "·10³",
// " × 10⁻³". Its length in bytes (0 for none), its characters appended to `number`.
std::size_t exponentLength(std::string_view text, std::u16string& number) {
    auto isDigit = [&text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::u16string part;
    std::size_t i = 0;
    // An optional sign ("+", "-" or the minus sign), then one to three digits.
    auto signedDigits = [&](std::size_t& at) {
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            part.push_back(static_cast<char16_t>(text[at++]));
        else if (text.substr(at, 3) == "\u2212") {
            part.push_back(u'-');
            at += 3;
        }
        const std::size_t start = at;
        while (isDigit(at) && at - start < 3)
            part.push_back(static_cast<char16_t>(text[at++]));
        return at > start && !isDigit(at);
    };
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        part.push_back(static_cast<char16_t>(text[i++]));
        if (!signedDigits(i))
            return 0;
        number += part;
        return i;
    }
    // "×10^3", "·10³", " × 10⁻³": a multiplication sign, 10 and a power.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool sign = false;
    for (const auto& [bytes, unit] : {std::pair<std::string_view, char16_t>{"\u00D7", u'\u00D7'},
                                      {"\u00B7", u'\u00B7'},
                                      {"\u22C5", u'\u22C5'},
                                      {"x", u'x'},
                                      {"*", u'*'}})
        if (!sign && text.substr(i, bytes.size()) == bytes) {
            part.push_back(unit);
            i += bytes.size();
            sign = true;
        }
    if (!sign)
        return 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (text.substr(i, 2) != "10")
        return 0;
    part += u"10";
    i += 2;
    if (i < text.size() && text[i] == '^') {
        part.push_back(u'^');
        ++i;
        if (!signedDigits(i))
            return 0;
        number += part;
        return i;
    }
    // Superscripts: an optional sign, then one to three digits.
    struct Superscript {
        std::string_view bytes;
        char16_t unit;
    };
    static constexpr Superscript kSuperscripts[] = {
        {"\u207B", u'\u207B'}, {"\u207A", u'\u207A'}, {"\u2070", u'\u2070'}, {"\u00B9", u'\u00B9'},
        {"\u00B2", u'\u00B2'}, {"\u00B3", u'\u00B3'}, {"\u2074", u'\u2074'}, {"\u2075", u'\u2075'},
        {"\u2076", u'\u2076'}, {"\u2077", u'\u2077'}, {"\u2078", u'\u2078'}, {"\u2079", u'\u2079'},
    };
    auto superscriptAt = [&](bool wantSign) -> const Superscript* {
        for (const Superscript& sup : kSuperscripts)
            if ((sup.unit == u'\u207B' || sup.unit == u'\u207A') == wantSign &&
                text.substr(i, sup.bytes.size()) == sup.bytes)
                return &sup;
        return nullptr;
    };
    if (const Superscript* sup = superscriptAt(true)) {
        part.push_back(sup->unit);
        i += sup->bytes.size();
    }
    std::size_t count = 0;
    for (const Superscript* sup = superscriptAt(false); sup && count < 3;
         sup = superscriptAt(false), ++count) {
        part.push_back(sup->unit);
        i += sup->bytes.size();
    }
    if (count == 0 || superscriptAt(false))
        return 0;
    number += part;
    return i;
}

// The length of the number at the start of the text: digits, "-", "." and ",", and the
// locale's separators where a digit follows them; the number itself in UTF-16 for the reader.
std::size_t numberLength(std::string_view text, std::u16string& number) {
    const NumberFormatSettings& format = NumberFormat();
    std::vector<std::pair<std::string, char16_t>> separators;
    for (char16_t c : {format.decimalSeparator, format.thousandsSeparator, u'\u00A0', u'\u202F'})
        if (c != 0 && c != u' ' && c != u'.' && c != u',' && !(c >= u'0' && c <= u'9')) {
            std::string bytes;
            AppendSeparator(bytes, c);
            separators.emplace_back(std::move(bytes), c);
        }
    auto isDigit = [&text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    number.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(i) || c == '-' || c == '.' || c == ',') {
            number.push_back(static_cast<char16_t>(c));
            ++i;
            continue;
        }
        bool found = false;
        for (const auto& [bytes, unit] : separators)
            if (text.substr(i, bytes.size()) == bytes && isDigit(i + bytes.size())) {
                number.push_back(unit);
                i += bytes.size();
                found = true;
                break;
            }
        if (!found)
            break;
    }
    if (i > 0 && std::any_of(number.begin(), number.end(),
                             [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        i += exponentLength(text.substr(i), number);
    return i;
}

// A stretch of the line read as a unit name; stretches too long to be one are not looked up.
struct Side {
    TextSpan span;
    UnitLookup lookup;
};

Side sideOf(std::string_view text, TextSpan span) {
    Side side{span, {}};
    if (span.length <= MaxUnitNameBytes)
        side.lookup = FindUnit(textOf(text, span));
    return side;
}

struct Split {
    Side left, right;
};

std::vector<Split> splits(std::string_view text, const std::vector<TextSpan>& words,
                          bool atSeparators) {
    std::vector<Split> found;
    const std::size_t n = words.size();
    for (std::size_t i = 1; i + (atSeparators ? 1 : 0) < n; ++i) {
        if (atSeparators && !isSeparatorWord(textOf(text, words[i])))
            continue;
        found.push_back({sideOf(text, spanOf(words, 0, i)),
                         sideOf(text, spanOf(words, atSeparators ? i + 1 : i, n))});
    }
    return found;
}

void setSides(std::string_view text, const Side& from, const Side* to, ParsedQuery& query) {
    query.fromSpan = from.span;
    query.fromText = std::string(textOf(text, from.span));
    if (to) {
        query.toSpan = to->span;
        query.toText = std::string(textOf(text, to->span));
    }
}

// The readings of the splits, pairs of one category; a catalogue name typed letter for letter
// outweighs a unit that only answers to it.
void readSplits(std::string_view text, const std::vector<Split>& candidates, ParsedQuery& query) {
    int best = -1;
    const Split* first = nullptr;
    for (const Split& split : candidates) {
        for (UnitIndex a : split.left.lookup.units)
            for (UnitIndex b : split.right.lookup.units) {
                if (CategoryOfUnit(a) != CategoryOfUnit(b))
                    continue;
                const int score = (a == split.left.lookup.exact) + (b == split.right.lookup.exact);
                if (score > best) {
                    best = score;
                    query.readings.clear();
                    first = &split;
                }
                if (score == best && std::find(query.readings.begin(), query.readings.end(),
                                               QueryReading{a, b}) == query.readings.end())
                    query.readings.push_back({a, b});
            }
    }
    if (first)
        setSides(text, first->left, &first->right, query);
}

// Readings of units of one definition are one: of each such group, the reading in the first
// category of the list.
void mergeSameDefinitions(std::vector<QueryReading>& readings) {
    auto before = [](const QueryReading& a, const QueryReading& b) {
        return std::make_tuple(CategoryOfUnit(a.from), a.from, a.to) <
               std::make_tuple(CategoryOfUnit(b.from), b.from, b.to);
    };
    std::sort(readings.begin(), readings.end(), before);
    std::vector<QueryReading> merged;
    for (const QueryReading& r : readings) {
        const bool known = std::any_of(merged.begin(), merged.end(), [&r](const QueryReading& m) {
            return UnitDefinitionClass(m.from) == UnitDefinitionClass(r.from) &&
                   UnitDefinitionClass(m.to) == UnitDefinitionClass(r.to);
        });
        if (!known)
            merged.push_back(r);
    }
    readings = std::move(merged);
}

// One unit of each definition among the units, ascending.
std::vector<UnitIndex> onePerDefinition(const std::vector<UnitIndex>& units) {
    std::vector<UnitIndex> found;
    for (UnitIndex unit : units)
        if (std::none_of(found.begin(), found.end(), [unit](UnitIndex f) {
                return UnitDefinitionClass(f) == UnitDefinitionClass(unit);
            }))
            found.push_back(unit);
    std::sort(found.begin(), found.end());
    return found;
}

void reportAmbiguous(std::string_view text, TextSpan span, std::vector<UnitIndex> units,
                     ParsedQuery& query) {
    query.problem = QueryProblem::AmbiguousUnit;
    query.problemSpan = span;
    query.problemName = std::string(textOf(text, span));
    query.problemUnits = onePerDefinition(units);
}

// Several readings: the side whose units differ is the ambiguous name.
void reportAmbiguousReadings(std::string_view text, ParsedQuery& query) {
    std::vector<UnitIndex> froms, tos;
    for (const QueryReading& r : query.readings) {
        froms.push_back(r.from);
        tos.push_back(r.to);
    }
    const bool fromSide = onePerDefinition(froms).size() > 1;
    reportAmbiguous(text, fromSide ? query.fromSpan : query.toSpan, fromSide ? froms : tos, query);
}

void reportUnknown(std::string_view text, TextSpan span, ParsedQuery& query) {
    query.problem = QueryProblem::UnknownUnit;
    query.problemSpan = span;
    query.problemName = std::string(textOf(text, span));
    // (The suggestions are looked up once the line's reading is settled: suggestNearest.)
}

// No reading fits: say why, with the most telling of the splits.
void reportFailedSplits(std::string_view text, const std::vector<Split>& candidates, TextSpan whole,
                        ParsedQuery& query) {
    for (const Split& split : candidates) {
        if (split.left.lookup.unknown() || split.right.lookup.unknown())
            continue;
        setSides(text, split.left, &split.right, query);
        if (split.left.lookup.ambiguous() || split.right.lookup.ambiguous()) {
            const Side& side = split.left.lookup.ambiguous() ? split.left : split.right;
            reportAmbiguous(text, side.span, side.lookup.units, query);
        } else {
            query.problem = QueryProblem::DifferentCategories;
            query.problemUnits = {split.left.lookup.unit(), split.right.lookup.unit()};
        }
        return;
    }
    for (const Split& split : candidates) {
        if (split.left.lookup.unknown() != split.right.lookup.unknown()) {
            setSides(text, split.left, &split.right, query);
            reportUnknown(text, split.left.lookup.unknown() ? split.left.span : split.right.span,
                          query);
            return;
        }
    }
    reportUnknown(text, whole, query);
}

// One name: the unit it names, or all it could name.
void readOneName(std::string_view text, const Side& side, ParsedQuery& query) {
    setSides(text, side, nullptr, query);
    for (UnitIndex unit : side.lookup.units)
        query.readings.push_back({unit, NoUnit});
    if (side.lookup.unit() != NoUnit) {
        query.readings = {{side.lookup.unit(), NoUnit}};
        return;
    }
    mergeSameDefinitions(query.readings);
    reportAmbiguous(text, side.span, side.lookup.units, query);
}

// A name in a message: cut short, at a character's start, when very long.
std::string shown(std::string_view name) {
    if (name.size() <= MaxShownNameBytes)
        return std::string(name);
    std::size_t cut = MaxShownNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + "\u2026";
}

// --- Beyond the lists: prefixed units, values in parts, fractions, units to split into -------

struct VulgarFraction {
    std::string_view text;
    int numerator, denominator;
};
constexpr VulgarFraction kVulgarFractions[] = {
    {"\u00BD", 1, 2}, {"\u2153", 1, 3}, {"\u2154", 2, 3},  {"\u00BC", 1, 4}, {"\u00BE", 3, 4},
    {"\u2155", 1, 5}, {"\u2156", 2, 5}, {"\u2157", 3, 5},  {"\u2158", 4, 5}, {"\u2159", 1, 6},
    {"\u215A", 5, 6}, {"\u2150", 1, 7}, {"\u215B", 1, 8},  {"\u215C", 3, 8}, {"\u215D", 5, 8},
    {"\u215E", 7, 8}, {"\u2151", 1, 9}, {"\u2152", 1, 10},
};

// Marks that are units of their own and end a word: feet and inches, minutes and seconds.
constexpr std::string_view kPrimeMarks[] = {"'", "\"", "\u2032", "\u2033", "\u2019", "\u201D"};

// The most words a unit name of a part may have, the most parts of a value and the most
// units a result splits into, and the longest line read so.
constexpr std::size_t MaxWordsOfAPart = 6; // "g (acc. due to gravity)" has five
constexpr std::size_t MaxParts = 8;
constexpr std::size_t MaxExtendedBytes = 1024;

bool isDigitAt(std::string_view text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Digits (a "-" may lead) as a number; false beyond the range of a double.
bool wholeNumberOf(std::string_view digits, long double& value) {
    const std::string text(digits);
    char* end = nullptr;
    value = std::strtold(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() &&
           std::fabs(value) <= std::numeric_limits<double>::max();
}

const VulgarFraction* vulgarAt(std::string_view text, std::size_t i) {
    for (const VulgarFraction& v : kVulgarFractions)
        if (text.substr(i, v.text.size()) == v.text)
            return &v;
    return nullptr;
}

std::size_t primeAt(std::string_view text, std::size_t i) {
    for (std::string_view mark : kPrimeMarks)
        if (text.substr(i, mark.size()) == mark)
            return mark.size();
    return 0;
}

// The decimal text of a value for the log line ("0.25" for 1/4).
std::string plainOf(long double value) {
    std::string text = FormatTrimmed(static_cast<double>(value), 15);
    std::string separator;
    AppendSeparator(separator, NumberFormat().decimalSeparator);
    if (const std::size_t at = separator.empty() ? std::string::npos : text.find(separator);
        at != std::string::npos)
        text.replace(at, separator.size(), ".");
    return text;
}

// A unit of a part or a target and the units its name may mean.
struct Candidate {
    QueryUnit unit;
    std::vector<UnitIndex> units; // the catalogue units it may be (scaled: of the base's class)
    TextSpan span;
};

struct ExtendedReader {
    std::string_view text;
    std::size_t at = 0;
    ParsedQuery& query;
    bool mixed = false; // something only this reader reads: its problems are the line's

    void skipSpaces() {
        while (at < text.size() && isSpace(text[at]))
            ++at;
    }

    bool fail(QueryProblem problem, TextSpan span) {
        query.problem = problem;
        query.problemSpan = span;
        query.problemName = std::string(textOf(text, span));
        return false;
    }

    // A number: as ReadTypedNumber reads it, a fraction "1/4", a whole number and a fraction
    // ("3 1/2", "3½", "3 ½"), or a fraction sign alone ("½"). False with nothing read; a
    // problem set where a number is wrong.
    bool number(long double& value, std::string& plain, TextSpan& span, bool& found) {
        found = false;
        const std::size_t start = at;
        std::u16string digits;
        const std::string_view rest = text.substr(at);
        std::size_t length = numberLength(rest, digits);
        // Only a leading sign belongs to the number; "-" between parts is an operator.
        if (length > 0 && digits.find(u'-', 1) != std::u16string::npos)
            return fail(QueryProblem::NotANumber, {start, length});
        value = 0;
        if (length > 0 && !(length == 1 && digits[0] == u'-')) {
            if (length < rest.size() && rest[length] == '/') {
                // "1/4": whole numbers either side.
                std::size_t end = length + 1;
                while (isDigitAt(rest, end))
                    ++end;
                const std::string_view over = rest.substr(0, length);
                const std::string_view under = rest.substr(length + 1, end - length - 1);
                if (under.empty() || over.find_first_not_of("0123456789-") != std::string::npos)
                    return true; // no fraction: a name such as "1/4 circle"
                long double numerator = 0, denominator = 0;
                if (!wholeNumberOf(over, numerator) || !wholeNumberOf(under, denominator) ||
                    denominator == 0) {
                    mixed = true;
                    return fail(QueryProblem::NotANumber, {start, end});
                }
                value = numerator / denominator;
                at += end;
                mixed = true;
            } else {
                const std::optional<TypedNumber> read = ReadTypedNumber(digits);
                if (!read)
                    return fail(QueryProblem::NotANumber, {start, length});
                value = read->value;
                plain = read->plain;
                at += length;
                // A fraction after the whole number: "3½", "3 ½", "3 1/2"; not where it begins a
                // name of the lists ("3 1/4 circle" is three quarter circles).
                std::size_t next = at;
                while (next < text.size() && isSpace(text[next]))
                    ++next;
                long double fraction = 0;
                if (next > at && namesUnitFrom(next)) {
                    // the fraction is the unit's
                } else if (const VulgarFraction* v = vulgarAt(text, next)) {
                    fraction = static_cast<long double>(v->numerator) / v->denominator;
                    at = next + v->text.size();
                } else if (next > at && isDigitAt(text, next)) {
                    std::size_t slash = next;
                    while (isDigitAt(text, slash))
                        ++slash;
                    std::size_t end = slash + 1;
                    while (isDigitAt(text, end))
                        ++end;
                    if (slash < text.size() && text[slash] == '/' && end > slash + 1 &&
                        (end == text.size() || !isDigitAt(text, end))) {
                        long double over = 0, under = 0;
                        if (!wholeNumberOf(text.substr(next, slash - next), over) ||
                            !wholeNumberOf(text.substr(slash + 1, end - slash - 1), under) ||
                            under == 0) {
                            mixed = true;
                            return fail(QueryProblem::NotANumber, {next, end - next});
                        }
                        fraction = over / under;
                        at = end;
                    }
                }
                if (fraction != 0) {
                    if (plain.find('.') != std::string::npos)
                        return fail(QueryProblem::NotANumber, {start, at - start});
                    value =
                        value < 0 || plain.starts_with('-') ? value - fraction : value + fraction;
                    mixed = true;
                }
            }
            found = true;
        } else if (const VulgarFraction* v = vulgarAt(text, at)) {
            value = static_cast<long double>(v->numerator) / v->denominator;
            at += v->text.size();
            found = true;
            mixed = true;
        }
        if (found) {
            span = {start, at - start};
            if (!(std::fabs(value) <= std::numeric_limits<double>::max())) {
                mixed = true;
                return fail(QueryProblem::NotANumber, span);
            }
            if (plain.empty() || mixed)
                plain = plainOf(value);
        }
        return true;
    }

    // The end of the word that begins at i: at a space, after a prime mark, before a "+".
    // The end of the word that begins at i: at a space, after a prime mark, before a "+" or an
    // arrow or "=" (which are words of their own: "5 ft 3 in=cm").
    std::size_t wordEnd(std::size_t i) const {
        if (const std::size_t prime = primeAt(text, i))
            return i + prime;
        if (const std::size_t arrow = arrowLength(text, i))
            return i + arrow;
        std::size_t end = i;
        while (end < text.size() && !isSpace(text[end]) && text[end] != '+' &&
               primeAt(text, end) == 0 && arrowLength(text, end) == 0)
            ++end;
        return end;
    }

    // The words from i on, at most MaxWordsOfAPart of them.
    std::vector<TextSpan> wordsFrom(std::size_t i) const {
        std::vector<TextSpan> words;
        while (words.size() < MaxWordsOfAPart && i < text.size()) {
            const std::size_t end = wordEnd(i);
            if (end == i)
                break;
            words.push_back({i, end - i});
            i = end;
            while (i < text.size() && isSpace(text[i]))
                ++i;
        }
        return words;
    }

    // Whether a name of the lists begins at i ("1/4 circle", "1/2 cu in").
    bool namesUnitFrom(std::size_t i) const {
        const std::vector<TextSpan> words = wordsFrom(i);
        for (std::size_t n = words.size(); n > 0; --n)
            if (!FindUnit(textOf(text, spanOf(words, 0, n))).unknown())
                return true;
        return false;
    }

    // Whether a word can begin or go on with a unit name here (no number, sign or word between
    // units). A name may begin with a number where the lists hold it so ("1/4 circle"), and
    // hold "in" or "to" after its first word ("sq in"): the longest name that is a unit wins.
    bool mayBeginName(std::size_t i, bool first) const {
        if (i >= text.size() || text[i] == '+' || arrowLength(text, i) > 0 ||
            (text[i] == '-' &&
             (i + 1 == text.size() || isSpace(text[i + 1]) || isDigitAt(text, i + 1))))
            return false;
        if (isDigitAt(text, i) || vulgarAt(text, i))
            return first && namesUnitFrom(i);
        const std::string_view word = text.substr(i, wordEnd(i) - i);
        return !isSeparatorWord(word) || !first || (word.size() == 2 && AsciiLower(word[0]) == 'i');
    }

    // The units to convert to, to the end of the line, each handed to `take` as it is read
    // (which may refuse it, with its problem set). False where a name is no unit (the query's
    // problem set) or there are more than MaxParts of them.
    template <typename Take> bool targetNames(Take take, std::size_t& count) {
        count = 0;
        for (;;) {
            skipSpaces();
            if (at >= text.size())
                return true;
            Candidate unit;
            if (!unitName(unit)) {
                const std::size_t end = std::max(wordEnd(at), at + 1);
                reportUnknown(text, {at, end - at}, query);
                return false;
            }
            if (!take(unit))
                return false;
            if (++count > MaxParts)
                return fail(QueryProblem::NotInParts, unit.span);
        }
    }

    // The longest run of words from here that names a unit, in the lists or beyond them.
    bool unitName(Candidate& found) {
        skipSpaces();
        std::vector<TextSpan> words;
        std::size_t i = at;
        while (words.size() < MaxWordsOfAPart && mayBeginName(i, words.empty())) {
            const std::size_t end = wordEnd(i);
            words.push_back({i, end - i});
            i = end;
            while (i < text.size() && isSpace(text[i]))
                ++i;
        }
        for (std::size_t n = words.size(); n > 0; --n) {
            const TextSpan span = spanOf(words, 0, n);
            const std::string_view name = textOf(text, span);
            // Curly quotes typed for the prime marks are those marks.
            const UnitLookup lookup = FindUnit(name == "\u2019"   ? std::string_view("'")
                                               : name == "\u201D" ? std::string_view("\"")
                                                                  : name);
            found = Candidate{{{}, std::string(name), {}}, {}, span};
            if (!lookup.unknown()) {
                found.units = lookup.units;
            } else if (const std::optional<ScaledUnit> scaled = FindScaledUnit(name)) {
                found.unit.unit = *scaled;
                for (UnitIndex unit = 0; unit < UnitCount; ++unit)
                    if (UnitDefinitionClass(unit) == UnitDefinitionClass(scaled->unit))
                        found.units.push_back(unit);
                mixed = true;
            } else {
                continue;
            }
            at = span.offset + span.length;
            return true;
        }
        return false;
    }
};

// A multiple's own unit where the category holds it (the Pa of "MPa", not the N/m² of the same
// size), else the category's unit of its definition (the litre of Volume / Capacity).
UnitIndex ownOrFirst(UnitIndex own, const std::vector<UnitIndex>& here) {
    return std::find(here.begin(), here.end(), own) != here.end() ? own : here.front();
}

// The catalogue unit of a candidate in a category, if it has one there.
UnitIndex unitIn(const Candidate& c, int category) {
    for (UnitIndex unit : c.units)
        if (CategoryOfUnit(unit) == category)
            return unit;
    return NoUnit;
}

// Gives each part and target its unit: the category all of them share (of categories that
// read alike, the first).
bool settleUnits(std::vector<Candidate>& all, ExtendedReader& reader) {
    std::vector<int> fits;
    for (int category = 0; category < CategoryCount; ++category)
        if (std::all_of(all.begin(), all.end(),
                        [category](const Candidate& c) { return unitIn(c, category) != NoUnit; }))
            fits.push_back(category);
    if (fits.empty()) {
        // Name the first two units that share no category. Where every two share one but no
        // category holds them all ("l", "barrel" and "mm³": Liquid measure and Volume /
        // Capacity each hold two of them), name the first and the last.
        auto shareCategory = [](const Candidate& x, const Candidate& y) {
            for (UnitIndex a : x.units)
                for (UnitIndex b : y.units)
                    if (CategoryOfUnit(a) == CategoryOfUnit(b))
                        return true;
            return false;
        };
        std::size_t first = 0, second = all.size() - 1;
        bool found = false;
        for (std::size_t i = 0; i + 1 < all.size() && !found; ++i)
            for (std::size_t j = i + 1; j < all.size() && !found; ++j)
                if (!shareCategory(all[i], all[j])) {
                    first = i;
                    second = j;
                    found = true;
                }
        ParsedQuery& q = reader.query;
        q.fromText = all[first].unit.name;
        q.toText = all[second].unit.name;
        q.fromSpan = all[first].span;
        q.toSpan = all[second].span;
        q.problemUnits = {all[first].units.front(), all[second].units.front()};
        return reader.fail(QueryProblem::DifferentCategories, all[second].span);
    }
    const int category = fits.front();
    for (int other : fits)
        for (const Candidate& c : all)
            if (UnitDefinitionClass(unitIn(c, other)) != UnitDefinitionClass(unitIn(c, category))) {
                std::vector<UnitIndex> units;
                for (int f : fits)
                    units.push_back(unitIn(c, f));
                reader.query.problemUnits = onePerDefinition(units);
                return reader.fail(QueryProblem::AmbiguousUnit, c.span);
            }
    for (Candidate& c : all) {
        // Units of one category that differ ("gal": USA or UK) leave the name ambiguous.
        std::vector<UnitIndex> here;
        for (UnitIndex unit : c.units)
            if (CategoryOfUnit(unit) == category)
                here.push_back(unit);
        if (onePerDefinition(here).size() > 1) {
            reader.query.problemUnits = onePerDefinition(here);
            return reader.fail(QueryProblem::AmbiguousUnit, c.span);
        }
        if (c.unit.unit.unit == NoUnit)
            c.unit.unit = {here.front(), 0, 1};
        else
            c.unit.unit.unit = ownOrFirst(c.unit.unit.unit, here);
    }
    return true;
}

// Whether units to split a result into stand largest first, each larger than the next.
bool largestFirst(const std::vector<ScaledUnit>& units) {
    for (std::size_t i = 1; i < units.size(); ++i)
        if (!(units[i - 1].toUnit(UnitToBase(units[i - 1].unit, 1)) >
              units[i].toUnit(UnitToBase(units[i].unit, 1))))
            return false;
    return true;
}

// Reads the line as parts, fractions, prefixed units and units to split into. True when it
// reads so; false with the query's problem set where it does not, and `mixed` telling whether
// the line looked like such a query at all.
bool readExtended(std::string_view text, ParsedQuery& query, bool& mixed) {
    ExtendedReader reader{text, 0, query};
    std::vector<Candidate> parts, targets;
    std::vector<QueryPart> values;
    reader.skipSpaces();
    bool negative = false; // the sign of the parts that follow
    bool pendingSign = false;
    TextSpan signSpan;
    for (;;) {
        reader.skipSpaces();
        if (reader.at < text.size() && (text[reader.at] == '+' || text[reader.at] == '-') &&
            !values.empty()) {
            negative = text[reader.at] == '-';
            pendingSign = true;
            signSpan = {reader.at, 1};
            ++reader.at;
            reader.mixed = true;
            reader.skipSpaces();
        }
        long double value = 0;
        std::string plain;
        TextSpan span;
        bool found = false;
        if (!reader.number(value, plain, span, found)) {
            mixed = reader.mixed || !values.empty();
            return false;
        }
        if (!found) {
            if (pendingSign) {
                mixed = true;
                return reader.fail(QueryProblem::MissingValue, signSpan);
            }
            break;
        }
        pendingSign = false;
        Candidate unit;
        if (!reader.unitName(unit)) {
            mixed = reader.mixed || !values.empty();
            reader.skipSpaces();
            const std::size_t end = reader.at < text.size() ? reader.wordEnd(reader.at) : reader.at;
            // Nothing, a sign or "to" after the number: the number has no unit.
            const std::string_view next = text.substr(reader.at, end - reader.at);
            const bool noUnit = end == reader.at || next == "+" || next == "-" ||
                                (isSeparatorWord(next) && !values.empty());
            if (!noUnit) {
                reportUnknown(text, {reader.at, end - reader.at}, query);
                return false;
            }
            if (!values.empty() || pendingSign || end > reader.at)
                return reader.fail(QueryProblem::MissingUnit, span);
            // A number alone ("½", "3 1/2"): a value.
            mixed = true;
            query.kind = QueryKind::Value;
            query.hasValue = true;
            query.value = static_cast<double>(negative ? -value : value);
            query.valuePlain = negative ? "-" + plain : plain;
            query.valueText = std::string(textOf(text, span));
            query.valueSpan = span;
            return false;
        }
        // A sign in front of the first part is the whole value's: "-5 ft 3 in".
        if (values.empty() && (value < 0 || plain.starts_with('-'))) { // "-0 ft 3 in" too
            negative = true;
            value = -value;
        }
        if (plain.starts_with('-'))
            plain.erase(0, 1);
        QueryPart part;
        part.value = static_cast<double>(negative ? -value : value);
        part.valuePlain = negative ? "-" + plain : plain;
        part.span = {span.offset, unit.span.offset + unit.span.length - span.offset};
        values.push_back(part);
        parts.push_back(unit);
    }
    if (values.empty())
        return false;
    if (values.size() > 1)
        reader.mixed = true;
    if (values.size() > MaxParts) {
        mixed = true;
        return reader.fail(QueryProblem::NotInParts, parts[MaxParts].span);
    }

    // The units to convert to: after "to", "in", "=" and the like, or right after the parts.
    reader.skipSpaces();
    if (reader.at < text.size()) {
        const std::size_t end = reader.wordEnd(reader.at);
        const std::string_view word = text.substr(reader.at, end - reader.at);
        if (isSeparatorWord(word) && !(word.size() == 2 && AsciiLower(word[0]) == 'i' &&
                                       text.find_first_not_of(" \t", end) == std::string::npos))
            reader.at = end;
        else if (const std::size_t arrow = arrowLength(text, reader.at))
            reader.at += arrow;
    }
    std::size_t count = 0;
    if (!reader.targetNames(
            [&targets](const Candidate& unit) {
                targets.push_back(unit);
                return true;
            },
            count)) {
        mixed = reader.mixed || query.problem == QueryProblem::NotInParts;
        return false;
    }
    if (targets.size() > 1)
        reader.mixed = true;
    mixed = reader.mixed;

    std::vector<Candidate> all = parts;
    all.insert(all.end(), targets.begin(), targets.end());
    if (!settleUnits(all, reader))
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        values[i].unit = all[i].unit;
    // Parts add up, and a result splits, only in units that are multiples of one another.
    auto proportional = [](const Candidate& c) { return UnitIsProportional(c.unit.unit.unit); };
    if (values.size() > 1 || targets.size() > 1)
        for (const Candidate& c : all)
            if (!proportional(c))
                return reader.fail(QueryProblem::NotInParts, c.span);
    // Units to split into stand largest first.
    std::vector<ScaledUnit> splitInto;
    for (std::size_t i = parts.size(); i < all.size(); ++i)
        splitInto.push_back(all[i].unit.unit);
    if (!largestFirst(splitInto)) {
        query.problemSpan = spanOf({all[parts.size()].span, all.back().span}, 0, 2);
        query.problemName = std::string(textOf(text, query.problemSpan));
        query.problem = QueryProblem::NotLargestFirst;
        return false;
    }
    query.parts = std::move(values);
    for (std::size_t i = parts.size(); i < all.size(); ++i)
        query.targets.push_back(all[i].unit);
    return true;
}

// The line read over the catalogue's lists alone.
ParsedQuery parseInTheLists(std::string_view text) {
    ParsedQuery query;
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    if (text.find_first_not_of(" \t\r\n", at) == std::string_view::npos)
        return query;

    // A leading number, unless it begins a name ("1/4 circle").
    std::u16string number;
    const std::string_view rest = text.substr(at);
    std::size_t length = numberLength(rest, number);
    if (length > 0 && length < rest.size() && rest[length] == '/')
        length = 0;
    if (length > 0) {
        query.hasValue = true;
        // An exponent the reader does not take ("1E2000", "1e3x"): report the number with it.
        if (length + 1 < rest.size() && (rest[length] == 'e' || rest[length] == 'E') &&
            rest.find_first_of("0123456789+-", length + 1) == length + 1) {
            std::size_t end = length + 1;
            while (end < rest.size() && !isSpace(rest[end]))
                ++end;
            number.push_back(u'E');
            length = end;
        }
        query.valueSpan = {at, length};
        query.valueText = std::string(rest.substr(0, length));
        const std::optional<TypedNumber> read = ReadTypedNumber(number);
        if (!read) {
            query.kind = QueryKind::Value;
            query.problem = QueryProblem::NotANumber;
            query.problemName = query.valueText;
            query.problemSpan = query.valueSpan;
            return query;
        }
        query.value = read->value;
        query.valueDecimals = read->decimals;
        query.valuePlain = read->plain;
        at += length;
    }

    while (at < text.size() && isSpace(text[at]))
        ++at;
    std::size_t end = text.size();
    while (end > at && isSpace(text[end - 1]))
        --end;
    if (end <= at) {
        query.kind = QueryKind::Value;
        return query;
    }
    const TextSpan whole{at, end - at};
    // Two names and a word between them can be no longer than this: a longer line is no
    // conversion, and is not split.
    if (whole.length > 2 * MaxUnitNameBytes + 16) {
        query.kind = QueryKind::Conversion;
        query.fromSpan = whole;
        query.fromText = std::string(textOf(text, whole));
        reportUnknown(text, whole, query);
        return query;
    }

    const std::vector<TextSpan> words = splitWords(text, at, end);
    const Side wholeSide = sideOf(text, whole);
    if (!wholeSide.lookup.unknown()) {
        query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
        readOneName(text, wholeSide, query);
    } else {
        query.kind = QueryKind::Conversion;
        std::vector<Split> candidates = splits(text, words, true);
        readSplits(text, candidates, query);
        if (query.readings.empty()) {
            std::vector<Split> bySpace = splits(text, words, false);
            readSplits(text, bySpace, query);
            if (candidates.empty())
                candidates = std::move(bySpace);
        }
        mergeSameDefinitions(query.readings);
        if (query.readings.empty()) {
            if (words.size() == 1)
                query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
            reportFailedSplits(text, candidates, whole, query);
            if (query.fromText.empty()) {
                query.fromSpan = whole;
                query.fromText = std::string(textOf(text, whole));
            }
        } else if (query.readings.size() > 1) {
            reportAmbiguousReadings(text, query);
        }
    }
    if (query.readings.size() == 1 && query.problem == QueryProblem::None) {
        query.from = query.readings.front().from;
        query.to = query.readings.front().to;
    }
    return query;
}

ParsedQuery parseBeyondTheLists(std::string_view text, ParsedQuery query);
ParsedQuery parseLine(std::string_view text);

// --- Composed units: "1 W/(m·K) to Btu/(h·ft·°F)" ---------------------------------------------

// Where the line may part into the unit converted and the unit converted to: the separator
// words and arrows, "in" last (it is also the inch).
std::vector<TextSpan> compoundSeparators(std::string_view text, std::size_t from) {
    std::vector<TextSpan> strong, weak;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (const std::size_t arrow = arrowLength(text, i)) {
            strong.push_back({i, arrow});
            i += arrow - 1;
            continue;
        }
        if (i > from && !isSpace(text[i - 1]))
            continue;
        std::size_t end = i;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        if (end == text.size() || end == i)
            continue;
        const std::string_view word = text.substr(i, end - i);
        if (isSeparatorWord(word))
            (word.size() == 2 && AsciiLower(word[0]) == 'i' ? weak : strong)
                .push_back({i, end - i});
    }
    strong.insert(strong.end(), weak.begin(), weak.end());
    return strong;
}

// The two sides of a composed query as read.
struct ComposedSides {
    UnitExpression from, to;
    // Each side a name alone (a unit or a multiple of one, no operator): two such units that do
    // not convert keep the lists' words for it.
    bool namesAlone() const {
        auto alone = [](const UnitExpression& e) {
            return e.units.size() == 1 && e.reading == e.units.front().name;
        };
        return alone(from) && alone(to);
    }
};

// Reads both sides of a composed query; false with the problem set where they do not read.
bool readCompoundSides(std::string_view fromText, std::string_view toText, ParsedQuery& query,
                       std::size_t fromOffset, std::size_t toOffset, ComposedSides& sides) {
    ExpressionProblem fromProblem, toProblem;
    std::optional<UnitExpression> from = ReadUnitExpression(fromText, fromProblem);
    std::optional<UnitExpression> to = ReadUnitExpression(toText, toProblem);
    // A name whose readings differ in dimension is decided by the other side.
    if (!from && to)
        from = ReadUnitExpression(fromText, fromProblem, &to->dimension);
    if (from && !to)
        to = ReadUnitExpression(toText, toProblem, &from->dimension);
    if (!from || !to) {
        const ExpressionProblem& problem = !from ? fromProblem : toProblem;
        const std::string_view side = !from ? fromText : toText;
        const std::size_t at = std::min(problem.offset, side.size());
        const std::size_t length = std::min(problem.length, side.size() - at);
        query.problem = QueryProblem::UnknownUnit;
        query.problemMessage = problem.message;
        query.problemSpan = {(!from ? fromOffset : toOffset) + at, length};
        query.problemName = std::string(side.substr(at, length));
        return false;
    }
    sides.from = std::move(*from);
    sides.to = std::move(*to);
    return true;
}

// A temperature scale alone is a point on its scale; composed, its degree is an interval.
bool isTemperatureScale(const UnitExpression& e) {
    return e.single != NoUnit && CategoryOfUnit(e.single) == CategoryRow(Category::Temperature);
}

// Reads the line as a value and composed units. True when it reads; false with the problem set
// where it reads as such a query but cannot convert, and with no problem where it is none.
bool readCompound(std::string_view text, ParsedQuery& query, ComposedSides& sides) {
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    std::size_t end = text.size();
    while (end > at && isSpace(text[end - 1]))
        --end;
    if (end <= at || end - at > MaxExtendedBytes)
        return false;
    // A leading value, unless a "/" follows it ("1/s" is a unit).
    std::u16string number;
    const std::string_view rest = text.substr(at, end - at);
    const std::size_t length = numberLength(rest, number);
    if (length > 0 && !(length < rest.size() && rest[length] == '/')) {
        const std::optional<TypedNumber> read = ReadTypedNumber(number);
        if (!read)
            return false;
        query.hasValue = true;
        query.value = read->value;
        query.valuePlain = read->plain;
        query.valueDecimals = read->decimals;
        query.valueText = std::string(rest.substr(0, length));
        query.valueSpan = {at, length};
        at += length;
        while (at < end && isSpace(text[at]))
            ++at;
    }
    if (at >= end)
        return false;
    const std::vector<TextSpan> separators = compoundSeparators(text.substr(0, end), at);
    // The first split whose sides read and convert; else the first whose sides read (for its
    // message of different dimensions); else the first split's problem.
    ParsedQuery firstFailure, firstRead;
    ComposedSides firstReadSides;
    bool failed = false, read = false, converts = false;
    for (const TextSpan& separator : separators) {
        std::size_t fromEnd = separator.offset;
        while (fromEnd > at && isSpace(text[fromEnd - 1]))
            --fromEnd;
        std::size_t toStart = separator.offset + separator.length;
        while (toStart < end && isSpace(text[toStart]))
            ++toStart;
        if (fromEnd <= at || toStart >= end)
            continue;
        ParsedQuery attempt = query;
        attempt.fromSpan = {at, fromEnd - at};
        attempt.toSpan = {toStart, end - toStart};
        attempt.fromText = std::string(textOf(text, attempt.fromSpan));
        attempt.toText = std::string(textOf(text, attempt.toSpan));
        ComposedSides attemptSides;
        if (readCompoundSides(attempt.fromText, attempt.toText, attempt, at, toStart,
                              attemptSides)) {
            if (RelationOf(attemptSides.from, attemptSides.to) != ExpressionRelation::Different) {
                query = std::move(attempt);
                sides = std::move(attemptSides);
                converts = true;
                break;
            }
            if (!read) {
                firstRead = std::move(attempt);
                firstReadSides = std::move(attemptSides);
                read = true;
            }
        } else if (!failed) {
            firstFailure = std::move(attempt);
            failed = true;
        }
    }
    if (!converts && read) {
        query = std::move(firstRead);
        sides = std::move(firstReadSides);
        failed = false;
    }
    if (converts)
        failed = false;
    if (failed) {
        query = std::move(firstFailure);
        query.kind = QueryKind::Conversion;
        return false;
    }
    if (query.fromText.empty()) {
        // One composed unit alone: "350 W/m²", "W/(m·K)".
        if (!LooksComposed(text.substr(at, end - at)))
            return false;
        query.fromSpan = {at, end - at};
        query.fromText = std::string(textOf(text, query.fromSpan));
        ExpressionProblem problem;
        std::optional<UnitExpression> alone = ReadUnitExpression(query.fromText, problem);
        if (!alone) {
            query.kind = QueryKind::Conversion;
            query.problem = QueryProblem::UnknownUnit;
            const std::size_t from = std::min(problem.offset, end - at);
            query.problemMessage = problem.message;
            query.problemSpan = {at + from, std::min(problem.length, end - at - from)};
            query.problemName = std::string(textOf(text, query.problemSpan));
            return false;
        }
        query.kind = query.hasValue ? QueryKind::ValueAndUnit : QueryKind::Name;
        query.parts = {{query.value,
                        query.valuePlain,
                        QueryUnit{{}, query.fromText, std::move(*alone)},
                        {at, end - at}}};
        return true;
    }
    query.kind = QueryKind::Conversion;
    const UnitExpression& from = sides.from;
    const UnitExpression& to = sides.to;
    const ExpressionRelation relation = RelationOf(from, to);
    if (relation == ExpressionRelation::Different) {
        query.problem = QueryProblem::DifferentDimensions;
        query.problemMessage = DifferentDimensionsText(from, to);
        query.problemSpan = query.toSpan;
        query.problemName = query.toText;
        return false;
    }
    if (isTemperatureScale(from) != isTemperatureScale(to) &&
        (DefinitionOf(isTemperatureScale(from) ? from.single : to.single).measure.offset() !=
         Ratio(0))) {
        query.problem = QueryProblem::DifferentDimensions;
        query.problemMessage = "a temperature scale alone is a point on its scale: convert it "
                               "to another scale, or write a difference inside a unit (°C/min)";
        query.problemSpan = isTemperatureScale(from) ? query.fromSpan : query.toSpan;
        query.problemName = std::string(textOf(text, query.problemSpan));
        return false;
    }
    query.reciprocal = relation == ExpressionRelation::Reciprocal;
    // Two units of one category of the lists: the lists' rule, as any such pair.
    if (from.single != NoUnit && to.single != NoUnit &&
        CategoryOfUnit(from.single) == CategoryOfUnit(to.single)) {
        query.from = from.single;
        query.to = to.single;
        query.readings = {{from.single, to.single}};
        query.reciprocal = false;
        return true;
    }
    const std::size_t valueStart = query.hasValue ? query.valueSpan.offset : query.fromSpan.offset;
    query.parts = {{query.value,
                    query.valuePlain,
                    QueryUnit{{}, query.fromText, from},
                    {valueStart, query.fromSpan.offset + query.fromSpan.length - valueStart}}};
    query.targets = {QueryUnit{{}, query.toText, to}};
    return true;
}

// A query of the lists in the one shape: its value in `from` as the one part, `to` as the
// target.
ParsedQuery withParts(ParsedQuery query) {
    if (!query.ok() || !query.inTheLists() || !query.parts.empty())
        return query;
    const std::size_t start = query.hasValue ? query.valueSpan.offset : query.fromSpan.offset;
    query.parts = {{query.value,
                    query.valuePlain,
                    QueryUnit{{query.from, 0, 1}, query.fromText, {}},
                    {start, query.fromSpan.offset + query.fromSpan.length - start}}};
    if (query.to != NoUnit)
        query.targets = {QueryUnit{{query.to, 0, 1}, query.toText, {}}};
    return query;
}

// The nearest units to a name that is not found, for the message.
ParsedQuery suggestNearest(ParsedQuery query) {
    if (query.problem == QueryProblem::UnknownUnit && query.problemMessage.empty() &&
        query.problemUnits.empty() && query.problemSpan.length <= MaxUnitNameBytes)
        query.problemUnits = SuggestUnits(query.problemName, QuerySuggestionCount);
    return query;
}

} // namespace

ParsedQuery ParseQuery(std::string_view text) {
    return withParts(suggestNearest(parseLine(text)));
}

namespace {

ParsedQuery parseLine(std::string_view text) {
    ParsedQuery query = parseInTheLists(text);
    if (query.problem == QueryProblem::None || text.size() > MaxExtendedBytes)
        return query;
    query = parseBeyondTheLists(text, std::move(query));
    if (query.problem == QueryProblem::None)
        return query;
    // Composed units, where the lists and their multiples do not read the line. A name that is
    // ambiguous or a value that is no number keeps its message; so do two units of the lists
    // that do not convert, where the line composes nothing.
    ParsedQuery compound;
    ComposedSides sides;
    if (readCompound(text, compound, sides))
        return compound;
    if (compound.problem == QueryProblem::None)
        return query;
    // (Two units that are names alone keep the lists' words: "units of different categories".)
    const bool composed =
        (LooksComposed(compound.fromText) || LooksComposed(compound.toText)) &&
        !(compound.problem == QueryProblem::DifferentDimensions && sides.namesAlone());
    if (composed && (query.problem == QueryProblem::UnknownUnit ||
                     (query.problem == QueryProblem::DifferentCategories &&
                      compound.problem == QueryProblem::DifferentDimensions)))
        return compound;
    return query;
}

ParsedQuery parseBeyondTheLists(std::string_view text, ParsedQuery query) {
    // Beyond the lists: a prefixed unit, parts, fractions, units to split into.
    ParsedQuery extended;
    bool mixed = false;
    const bool read = readExtended(text, extended, mixed);
    if (!read && !mixed)
        return query;
    if (!read && extended.problem == QueryProblem::None)
        return extended; // a number alone
    extended.kind =
        read && extended.targets.empty() ? QueryKind::ValueAndUnit : QueryKind::Conversion;
    if (read) {
        const QueryPart& first = extended.parts.front();
        extended.hasValue = true;
        extended.value = first.value;
        extended.valuePlain = first.valuePlain;
        extended.valueSpan = first.span;
        const TextSpan last = extended.parts.back().span;
        extended.fromSpan = {first.span.offset, last.offset + last.length - first.span.offset};
        extended.fromText = std::string(textOf(text, extended.fromSpan));
        if (!extended.targets.empty()) {
            std::string names;
            for (const QueryUnit& target : extended.targets)
                names.append(names.empty() ? "" : " ").append(target.name);
            extended.toText = names;
        }
    }
    return extended;
}

} // namespace

std::vector<QueryUnit> ReadResultUnits(std::string_view text, int category, std::string& problem) {
    problem.clear();
    if (text.size() > MaxExtendedBytes) {
        problem = "too long a list of units";
        return {};
    }
    ParsedQuery scratch;
    ExtendedReader reader{text, 0, scratch};
    std::vector<QueryUnit> units;
    // Each unit of the category, as it is read.
    auto take = [&](Candidate c) {
        std::vector<UnitIndex> here;
        for (UnitIndex unit : c.units)
            if (CategoryOfUnit(unit) == category)
                here.push_back(unit);
        if (here.empty()) {
            problem = "\"" + shown(c.unit.name) + "\" is no unit of " +
                      std::string(CategoryNames.at(static_cast<std::size_t>(category)));
            return false;
        }
        if (onePerDefinition(here).size() > 1) {
            problem = "\"" + shown(c.unit.name) + "\" is ambiguous";
            return false;
        }
        if (c.unit.unit.unit == NoUnit)
            c.unit.unit = {here.front(), 0, 1};
        else
            c.unit.unit.unit = ownOrFirst(c.unit.unit.unit, here);
        units.push_back(c.unit);
        return true;
    };
    std::size_t count = 0;
    if (!reader.targetNames(take, count)) {
        if (problem.empty())
            problem = scratch.problem == QueryProblem::NotInParts
                          ? "at most " + std::to_string(MaxParts) + " units"
                          : "no unit \"" + shown(scratch.problemName) + "\"";
        return {};
    }
    std::vector<ScaledUnit> splitInto;
    for (const QueryUnit& unit : units) {
        if (units.size() > 1 && !UnitIsProportional(unit.unit.unit)) {
            problem = "\"" + shown(unit.name) + "\" cannot split a result";
            return {};
        }
        splitInto.push_back(unit.unit);
    }
    if (!largestFirst(splitInto)) {
        problem = "the units to split into must stand largest first";
        return {};
    }
    return units;
}

bool IsPrimeMark(std::string_view name) {
    return std::find(std::begin(kPrimeMarks), std::end(kPrimeMarks), name) != std::end(kPrimeMarks);
}

std::string UnitWithCategory(UnitIndex unit, Spelling spelling) {
    const int category = CategoryOfUnit(unit);
    std::string text(TrimmedUnitName(unit, spelling));
    if (category >= 0)
        text.append(" (").append(CategoryNames[static_cast<std::size_t>(category)]).append(")");
    return text;
}

std::string QueryProblemText(const ParsedQuery& query, Spelling spelling) {
    auto unitList = [spelling](const std::vector<UnitIndex>& units) {
        std::string list;
        for (UnitIndex unit : units) {
            if (!list.empty())
                list.append(", ");
            list.append(UnitWithCategory(unit, spelling));
        }
        return list;
    };
    auto quoted = [](std::string_view name) {
        std::string text("\"");
        text.append(shown(name)).append("\"");
        return text;
    };
    auto categoryOf = [](UnitIndex unit) {
        std::string text(" (");
        text.append(CategoryNames[static_cast<std::size_t>(CategoryOfUnit(unit))]).append(")");
        return text;
    };
    if (!query.problemMessage.empty())
        return query.problemMessage;
    std::string text;
    switch (query.problem) {
    case QueryProblem::None:
    case QueryProblem::DifferentDimensions:
        break;
    case QueryProblem::NotANumber:
        text.append(quoted(query.problemName)).append(" is not a number");
        break;
    case QueryProblem::UnknownUnit:
        text.append("no unit ").append(quoted(query.problemName));
        if (!query.problemUnits.empty())
            text.append("; nearest: ").append(unitList(query.problemUnits));
        break;
    case QueryProblem::MissingValue:
        text.append(quoted(query.problemName)).append(" has no value after it");
        break;
    case QueryProblem::MissingUnit:
        text.append(quoted(query.problemName)).append(" has no unit after it");
        break;
    case QueryProblem::NotInParts:
        text.append(quoted(query.problemName))
            .append(" cannot stand in a value in parts or split a result (at most ")
            .append(std::to_string(MaxParts))
            .append(" parts, of units that are multiples of one another)");
        break;
    case QueryProblem::NotLargestFirst:
        text.append("the units to split into must stand largest first: ")
            .append(quoted(query.problemName));
        break;
    case QueryProblem::AmbiguousUnit:
        text.append(quoted(query.problemName))
            .append(" is ambiguous: ")
            .append(unitList(query.problemUnits));
        break;
    case QueryProblem::DifferentCategories:
        text.append(quoted(query.fromText))
            .append(categoryOf(query.problemUnits.at(0)))
            .append(" and ")
            .append(quoted(query.toText))
            .append(categoryOf(query.problemUnits.at(1)))
            .append(" are units of different categories");
        break;
    }
    return text;
}

} // namespace dravenholm

/*
 * Reads the user's locale from environment variables and turns a locale name into a decimal
 * separator, a group separator and an English (United States) flag by looking it up in a table
 * compiled in from LocaleTable.inc. LocaleNumbersOfName splits the name into language, optional
 * script and territory, normalises their case, then tries language_Script_Territory, then
 * language_Territory, then the language alone. ReadEnvironmentLocale chooses which variables name
 * the number format and the language. UseEnvironmentLocale sets that number format for the whole
 * process and returns the spelling.
 */
#include "EnvironmentLocale.h"

#include "AsciiCase.h"

#include <algorithm>
#include <string>

namespace dravenholm::cli {

namespace {

struct LocaleEntry {
    std::string_view name;
    char16_t decimal;
    char16_t group;
    bool englishUS;
};

constexpr LocaleEntry Table[] = {
#include "LocaleTable.inc"
};

// lower_bound needs Table sorted by name in ascending byte order; only an exact match counts,
// anything else gives nullptr.
const LocaleEntry* find(std::string_view name) {
    const auto found = std::lower_bound(
        std::begin(Table), std::end(Table), name,
        [](const LocaleEntry& entry, std::string_view key) { return entry.name < key; });
    return found != std::end(Table) && found->name == name ? found : nullptr;
}

bool allLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ("latn", true, false) gives "Latn" and ("us", true, true) gives "US", the case the table's names
// are written in.
std::string caseOf(std::string_view text, bool upperFirst, bool upperRest) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const bool upper = i == 0 ? upperFirst : upperRest;
        result[i] = upper ? AsciiUpper(result[i]) : AsciiLower(result[i]);
    }
    return result;
}

// An empty variable counts as unset, so LANG="" falls through to the next name.
const char* value(const EnvironmentReader& variable, const char* name) {
    const char* text = variable(name);
    return text && *text ? text : nullptr;
}

// The first of the variables that is set and not empty.
std::string_view firstSet(const EnvironmentReader& variable,
                          std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const char* text = value(variable, name))
            return text;
    return {};
}

} // namespace

LocaleNumbers LocaleNumbersOfName(std::string_view name) {
    // language[_Script][_TERRITORY][.codeset][@modifier], '-' or '_' between the parts. As in
    // Qt, what follows the parts that make sense is left unread ("en_US_POSIX", "de-1996").
    name = name.substr(0, name.find_first_of(".@"));
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Takes the leading run of letters and digits, then skips any run of '_' or '-'. Any other
    // character, or the end, empties the rest of the name.
    auto nextPart = [&]() {
        std::size_t length = 0;
        while (length < name.size() && (isLetter(name[length]) || isDigit(name[length])))
            ++length;
        const std::string_view part = name.substr(0, length);
        name.remove_prefix(length);
        if (!name.empty() && (name.front() == '_' || name.front() == '-')) {
            while (!name.empty() && (name.front() == '_' || name.front() == '-'))
                name.remove_prefix(1);
        } else {
            name = {}; // anything else ends the name
        }
        return part;
    };
    const std::string_view first = nextPart();
    // The language must be two or three letters. Anything else, including "C", returns the default
    // '.' and ','.
    if (first.size() < 2 || first.size() > 3 || !allLetters(first))
        return {};
    const std::string language = caseOf(first, false, false);
    std::string script;
    std::string territory;
    // A script is taken only once and only before the territory, and the first territory stops the
    // loop. "de-1996" stops at "1996" (four characters but not letters) and is looked up as "de".
    while (!name.empty() && territory.empty()) {
        const std::string_view part = nextPart();
        if (script.empty() && part.size() == 4 && allLetters(part))
            script = caseOf(part, true, false);
        else if ((part.size() == 2 && allLetters(part)) || (part.size() == 3 && allDigits(part)))
            territory = caseOf(part, true, true);
        else
            break;
    }
    const std::string withTerritory = territory.empty() ? std::string() : "_" + territory;
    const LocaleEntry* entry = nullptr;
    if (!script.empty())
        entry = find(language + "_" + script + withTerritory);
    if (!entry && !territory.empty())
        entry = find(language + withTerritory);
    if (!entry)
        entry = find(language);
    if (!entry)
        return {};
    return {entry->decimal, entry->group, entry->englishUS};
}

EnvironmentLocale ReadEnvironmentLocale(const EnvironmentReader& variable) {
    EnvironmentLocale locale;
    const LocaleNumbers numbers =
        LocaleNumbersOfName(firstSet(variable, {"LC_ALL", "LC_NUMERIC", "LANG"}));
    // A table entry may hold 0 for the decimal separator; then '.' is used.
    locale.numbers.decimalSeparator = numbers.decimal ? numbers.decimal : u'.';
    // When grouping would use the decimal separator, it is turned off (0).
    locale.numbers.thousandsSeparator =
        numbers.group == locale.numbers.decimalSeparator ? char16_t(0) : numbers.group;

    std::string_view language = firstSet(variable, {"LC_ALL", "LC_MESSAGES", "LANG"});
    // For C or POSIX, LANGUAGE is ignored.
    if (!language.empty() && language != "C" && language != "POSIX") {
        std::string_view preferred = value(variable, "LANGUAGE") ? variable("LANGUAGE") : "";
        preferred = preferred.substr(0, preferred.find(':'));
        // With LANG "en_US.UTF-8", LANGUAGE "en" keeps "en_US", but LANGUAGE "de:en" gives "de",
        // which loses the territory.
        if (!preferred.empty() && !language.starts_with(preferred))
            language = preferred;
    }
    locale.englishUS = LocaleNumbersOfName(language).englishUS;
    return locale;
}

Spelling UseEnvironmentLocale(const EnvironmentReader& variable) {
    const EnvironmentLocale locale = ReadEnvironmentLocale(variable);
    SetNumberFormat(locale.numbers);
    return locale.englishUS ? Spelling::USA : Spelling::Europe;
}

} // namespace dravenholm::cli

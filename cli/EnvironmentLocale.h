#pragma once
// The user's locale, read from the environment without loading Qt: the number format and the
// spelling the window program would take from the same environment, so that the command line
// and the window write numbers alike. Names are looked up in a table made at build time from
// Qt's locale data.

#include "Dravenholm_Units.h"
#include "NumberFormat.h"

#include <functional>
#include <string_view>

namespace dravenholm::cli {

struct LocaleNumbers {
    char16_t decimal = u'.';
    char16_t group = u',';
    bool englishUS = false; // English (United States)
    bool operator==(const LocaleNumbers&) const = default;
};

// A locale name as the environment spells it ("de_DE.UTF-8", "sr_RS@latin", "en-GB", "C"):
// what Qt's locale data gives it. An unknown or malformed name is the C locale.
LocaleNumbers LocaleNumbersOfName(std::string_view name);

struct EnvironmentLocale {
    NumberFormatSettings numbers;
    bool englishUS = false;
};

// The number format comes from LC_ALL, else LC_NUMERIC, else LANG; the language from LC_ALL,
// else LC_MESSAGES, else LANG, where the first entry of LANGUAGE takes over when it says more
// or otherwise (unless the locale is C or POSIX). `variable` reads the environment.
using EnvironmentReader = std::function<const char*(const char*)>;
EnvironmentLocale ReadEnvironmentLocale(const EnvironmentReader& variable);

// The environment's locale taken for the process, as the command line and the desktop search
// take it: its number format set process-wide; gives the spelling chosen for it.
Spelling UseEnvironmentLocale(const EnvironmentReader& variable);

} // namespace dravenholm::cli

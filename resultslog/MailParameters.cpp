/*
 * Keeps the mail routine's name=value entries in order, matching names while ignoring ASCII case.
 * It also turns the entries into the mail helper's command-line options.
 */
#include "MailParameters.h"

#include "AsciiCase.h"

namespace dravenholm {

int MailParameters::indexOfName(std::u16string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::u16string_view entry = entries_[i];
        // An entry without "=" has no name and never matches.
        const size_t separator = entry.find(u'=');
        if (separator != std::u16string_view::npos &&
            EqualsIgnoringAsciiCase(entry.substr(0, separator), name))
            return int(i);
    }
    return -1;
}

std::u16string MailParameters::Value(std::u16string_view name) const {
    const int index = indexOfName(name);
    if (index < 0)
        return {};
    const std::u16string& entry = entries_[size_t(index)];
    // The find always succeeds here, since only entries with "=" match; "subject=a=b" gives "a=b".
    return entry.substr(entry.find(u'=') + 1);
}

void MailParameters::SetValue(std::u16string_view name, std::u16string_view value) {
    const int index = indexOfName(name);
    // Only the first matching entry goes; a later duplicate then becomes the one that Value finds.
    if (value.empty()) {
        if (index >= 0)
            entries_.erase(entries_.begin() + index);
        return;
    }
    // The name is stored with the case it is given here, replacing the first match in place or
    // appended at the end.
    std::u16string entry(name);
    entry += u'=';
    entry += value;
    if (index >= 0)
        entries_[size_t(index)] = std::move(entry);
    else
        entries_.push_back(std::move(entry));
}

std::vector<std::u16string> MailHelperArguments(const MailParameters& parameters) {
    std::vector<std::u16string> arguments{u"--utf8"};
    const auto addOption = [&](std::u16string_view option, std::u16string value) {
        if (value.empty())
            return false;
        // A NUL cannot travel in a program argument; it would cut the text short.
        std::erase(value, u'\0');
        arguments.emplace_back(option);
        arguments.push_back(std::move(value));
        return true;
    };
    addOption(u"--to", parameters.Value(u"to"));
    addOption(u"--subject", parameters.Value(u"subject"));
    addOption(u"--body", parameters.Value(u"body"));
    // Indexes count from 0 and stop at the first missing or empty value: with attachment0 and
    // attachment2 but no attachment1, only attachment0 is passed.
    for (int i = 0;; ++i) {
        std::u16string name = u"attachment";
        for (const char c : std::to_string(i))
            name.push_back(char16_t(c));
        if (!addOption(u"--attach", parameters.Value(name)))
            break;
    }
    return arguments;
}

} // namespace dravenholm

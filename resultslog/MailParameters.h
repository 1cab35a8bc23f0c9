#pragma once
// The parameter list of the mail routine: entries of the form name=value. A name is looked up
// without regard to case and the first entry with that name counts; an absent name gives an
// empty value. Values may hold line breaks.

#include <string>
#include <string_view>
#include <vector>

namespace dravenholm {

class MailParameters {
public:
    // The text after the first "=" of the first entry whose name matches; empty when none.
    std::u16string Value(std::u16string_view name) const;
    // Replaces the value of the first entry with that name, or adds an entry; an empty value
    // removes the entry.
    void SetValue(std::u16string_view name, std::u16string_view value);
    // Adds a raw "name=value" entry at the end.
    void Add(std::u16string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::u16string>& Entries() const { return entries_; }

private:
    int indexOfName(std::u16string_view name) const;
    std::vector<std::u16string> entries_;
};

// The arguments for the desktop's mail helper (xdg-email) that open a compose window for the
// message the list describes: "subject", "body" and "to" when not empty, and "attachment0",
// "attachment1", ... up to the first index without a value. Every value travels as the
// argument of its own option, so no text can be taken for an option or a command.
std::vector<std::u16string> MailHelperArguments(const MailParameters& parameters);

} // namespace dravenholm

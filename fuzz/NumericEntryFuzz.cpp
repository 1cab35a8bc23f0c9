// The numeric entry rules. A typing session through the key filter is checked key by key
// against the rules as the help states them; the text typed holds at most one separator and
// one minus sign and reads as a number exactly when it is one; and any text reads as the
// number a correctly rounding reader finds, or as no number (-1), never anything else.

#include "FuzzSupport.h"
#include "NumberFormat.h"
#include "NumericEntry.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

using namespace dravenholm;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

// Decimal separators to type with: the two common ones, an apostrophe, and one above U+00FF
// that never passes the filter.
constexpr char16_t Separators[] = {u'.', u',', u'\'', u'\u066B'};

// Keys a user may type; the last entry stands for any code unit.
constexpr char16_t TypedKeys[] = {u'0', u'1', u'5', u'9', u'.', u',', u'-', u'\'',
                                  0x08, 0x09, 0x0D, u' ', u'E', u'+', 0x03, 0x16};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool countsAsSeparator(char16_t c, char16_t separator) {
    return c == separator && c <= 0xFF;
}

// The key filter's rules, written out plainly.
KeyRefusal expectedRefusal(const EntryField& field, char16_t key, bool allowMinus, int pre,
                           int post, char16_t separator) {
    const bool inClass = key == 0x08 || key == 0x09 || key == 0x0D || isDigit(key) ||
                         countsAsSeparator(key, separator) || (allowMinus && key == u'-');
    if (!inClass)
        return KeyRefusal::Silent;
    if ((key == u'-' || key == separator) && field.text.find(key) != std::u16string::npos)
        return KeyRefusal::Silent;
    if (!isDigit(key))
        return KeyRefusal::None;
    const std::size_t at = field.text.find(separator);
    const int length = int(field.text.size());
    const int separatorPosition = at == std::u16string::npos ? length + 1 : int(at) + 1;
    if (separatorPosition > pre && field.caret <= pre)
        return KeyRefusal::PreDecimalLimit;
    if (length - separatorPosition >= post && field.caret >= separatorPosition)
        return KeyRefusal::PostDecimalLimit;
    return KeyRefusal::None;
}

// What the reader must give: the text (first other separator taken as the locale's) as an
// optional "-", digits, at most one separator and digits, something after the "-"; its value
// correctly rounded; out of the double range no number.
bool expectedNumber(std::u16string text, char16_t separator, double& value) {
    value = -1;
    const char16_t other = separator == u'.' ? u',' : separator == u',' ? u'.' : 0;
    if (other != 0)
        if (const auto at = text.find(other); at != std::u16string::npos)
            text[at] = separator;
    std::string plain;
    bool seenSeparator = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'-' && i == 0)
            plain.push_back('-');
        else if (isDigit(c))
            plain.push_back(char(c));
        else if (countsAsSeparator(c, separator) && !seenSeparator) {
            plain.push_back('.');
            seenSeparator = true;
        } else
            return false;
    }
    if (plain.empty() || plain == "-")
        return false;
    if (plain == "." || plain == "-.") {
        value = plain == "." ? 0.0 : -0.0;
        return true;
    }
    errno = 0;
    const double read = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(read))
        return false;
    value = read;
    return true;
}

void checkRead(const std::u16string& text, char16_t separator, bool allowZero, bool allowNegative) {
    bool valid = true;
    const double value = ReadNumericEntry(text, valid, allowZero, allowNegative);
    double expected;
    const bool isNumber = expectedNumber(text, separator, expected);
    if (!isNumber) {
        FUZZ_CHECK(!valid && value == -1, Show(text) + " read as " + Show(value));
        return;
    }
    // A number below the smallest normal double may read as zero.
    const bool tiny = std::fabs(expected) < DBL_MIN;
    FUZZ_CHECK(value == expected || (tiny && value == 0),
               Show(text) + " read as " + Show(value) + ", not " + Show(expected));
    FUZZ_CHECK(std::isfinite(value), Show(text));
    const bool acceptable = (allowZero || value != 0) && (allowNegative || !(value < 0));
    FUZZ_CHECK(valid == acceptable, Show(text) + " read as " + Show(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const char16_t separator = Separators[input.byte() % std::size(Separators)];
    const ScopedNumberFormat format({separator, separator == u'.' ? u',' : u'.'});
    const bool allowMinus = input.flag();
    const int pre = input.inRange(0, 16);
    const int post = input.inRange(0, 12);

    // A typing session: a key at a caret position, inserted where the filter lets it pass.
    EntryField field;
    int steps = input.inRange(0, 200);
    while (steps-- > 0 && !input.empty()) {
        const std::uint8_t pick = input.byte();
        char16_t key = pick < 0xF0 ? TypedKeys[pick % std::size(TypedKeys)] : char16_t(input.u16());
        field.caret = int(input.byte() % (field.text.size() + 1));
        const EntryField before = field;
        const char16_t typed = key;
        const KeyRefusal expected = expectedRefusal(field, key, allowMinus, pre, post, separator);
        const KeyRefusal refusal = FilterNumericKey(field, key, allowMinus, pre, post);
        const std::string what = Show(std::u16string(1, typed)) + " at " +
                                 std::to_string(field.caret) + " in " + Show(field.text);
        FUZZ_CHECK(field.text == before.text && field.caret == before.caret, what);
        FUZZ_CHECK(refusal == expected, what + " gave refusal " + std::to_string(int(refusal)) +
                                            ", not " + std::to_string(int(expected)));
        FUZZ_CHECK(refusal == KeyRefusal::None ? key == typed : key == 0, what);
        if (refusal != KeyRefusal::None)
            continue;
        if (key == 0x08) {
            if (field.caret > 0)
                field.text.erase(std::size_t(field.caret - 1), 1);
        } else if (key != 0x09 && key != 0x0D) {
            field.text.insert(std::size_t(field.caret), 1, key);
        }
    }

    // What was typed: digits, at most one separator and one minus sign (none where refused).
    int separators = 0;
    int minus = 0;
    for (const char16_t c : field.text) {
        FUZZ_CHECK(isDigit(c) || c == u'-' || c == separator, Show(field.text));
        separators += c == separator;
        minus += c == u'-';
    }
    FUZZ_CHECK(separators <= 1 && minus <= (allowMinus ? 1 : 0), Show(field.text));
    // It is a number exactly when a minus sign stands only in front of something.
    bool valid = false;
    ReadNumericEntry(field.text, valid, true, true);
    const bool number =
        !field.text.empty() && field.text != u"-" && (minus == 0 || field.text.front() == u'-');
    FUZZ_CHECK(valid == number || separator > 0xFF, Show(field.text));
    checkRead(field.text, separator, input.flag(), input.flag());

    // Any text, as set by other means.
    const bool allowZero = input.flag();
    const bool allowNegative = input.flag();
    std::u16string text;
    while (!input.empty()) {
        const std::uint8_t b = input.byte();
        text.push_back(b < 0xF0 ? TypedKeys[b % 8] : char16_t(input.u16()));
    }
    checkRead(text, separator, allowZero, allowNegative);
    return 0;
}

// The settings file. Any bytes either read as settings within range or are refused; settings
// that were read write out and read back the same; and whatever the program can hold when it
// closes (an entry of up to the entry field's 32767 characters of any text) reads back at the
// next start.

#include "FuzzSupport.h"
#include "SettingsFile.h"

using namespace dravenholm;
using dravenholm::fuzz::AfterUtf8RoundTrip;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

// The longest text an entry field holds.
constexpr std::size_t EntryFieldMaxLength = 32767;

std::string describe(const SavedSettings& s) {
    return "font " + std::to_string(s.fontSize) + ", decimals " + std::to_string(s.decimals) +
           ", category " + std::to_string(s.category) + ", rows " + std::to_string(s.fromRow) +
           "/" + std::to_string(s.toRow) + ", entry of " + std::to_string(s.value.size()) +
           " characters " + Show(std::u16string_view(s.value).substr(0, 40));
}

void checkInRange(const SavedSettings& s) {
    const int units = CategoryRanges[std::size_t(s.category)].count;
    FUZZ_CHECK(s.fontSize >= MinSettingsFontSize && s.fontSize <= MaxSettingsFontSize, describe(s));
    FUZZ_CHECK(s.decimals >= 0 && s.decimals < DecimalPlacesRowCount, describe(s));
    FUZZ_CHECK(s.category >= 0 && s.category < CategoryCount, describe(s));
    FUZZ_CHECK(s.fromRow >= 0 && s.fromRow < units, describe(s));
    FUZZ_CHECK(s.toRow >= 0 && s.toRow < units, describe(s));
    FUZZ_CHECK(s.value.find_first_of(u"\r\n\x1A") == std::u16string::npos, describe(s));
}

void checkRoundTrip(const SavedSettings& written, const SavedSettings& expected) {
    const std::string text = FormatSettings(written);
    const auto read = ParseSettings(text);
    FUZZ_CHECK(read.has_value(), "written " + describe(written) + " as " +
                                     std::to_string(text.size()) + " bytes, not read back");
    FUZZ_CHECK(*read == expected, "written " + describe(written) + ", read " + describe(*read));
}

// Settings as the main window holds them at close, taken from the input. The entry is a piece
// of any UTF-16 text without line ends, repeated as often as the input asks.
SavedSettings closingSettings(FuzzInput& input, SavedSettings& expected) {
    SavedSettings s;
    s.fontSize = input.inRange(MinSettingsFontSize, MaxSettingsFontSize);
    s.decimals = input.inRange(0, DecimalPlacesRowCount - 1);
    s.category = input.inRange(0, CategoryCount - 1);
    const int units = CategoryRanges[std::size_t(s.category)].count;
    s.fromRow = input.inRange(0, units - 1);
    s.toRow = input.inRange(0, units - 1);
    s.spelling = input.flag() ? Spelling::USA : Spelling::Europe;
    s.thousandsSeparator = input.flag();
    s.scientific = input.flag();
    const int repeats = input.inRange(1, 4096);
    std::u16string piece;
    // Line ends and the end-of-data character cannot stand in an entry.
    for (const char16_t c : input.text16(256))
        if (c != u'\r' && c != u'\n' && c != 0x1A)
            piece.push_back(c);
    s.value.clear();
    for (int i = 0; i < repeats && s.value.size() + piece.size() <= EntryFieldMaxLength; ++i)
        s.value += piece;

    // Read back, a lone surrogate is U+FFFD (the file is UTF-8).
    expected = s;
    expected.value = AfterUtf8RoundTrip(std::move(expected.value));
    return s;
}

} // namespace

// Inputs that start with byte 0xFF describe the settings of a closing window; any other
// input is a settings file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 0xFF) {
        FuzzInput input(data + 1, size - 1);
        SavedSettings expected;
        const SavedSettings closing = closingSettings(input, expected);
        checkRoundTrip(closing, expected);
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto read = ParseSettings(bytes)) {
        checkInRange(*read);
        checkRoundTrip(*read, *read);
    }
    return 0;
}

/*
 * Reads and writes the window's settings as a text file of nine CRLF-ended lines: five integers
 * (font size, decimal-places row, category, from-unit row, to-unit row), the spelling, the
 * thousands-separator and scientific flags, and the entry value. ReadSettingsFile checks the path
 * and reads the bytes, then ParseSettings turns them into SavedSettings. FormatSettings and
 * WriteSettingsFile produce the same layout back. A failed read or parse sets `malformed`, which
 * the window's first show uses to remove the file before falling back to defaults.
 */
#include "SettingsFile.h"

#include "SafeFile.h"

#include "TextEncoding.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <charconv>
#include <vector>

namespace dravenholm {

namespace {

// ParseSettings pads or cuts the read lines to this count, so missing trailing lines read as
// empty.
constexpr int LineCount = 9;

// A whole line as a decimal integer with an optional sign; nothing for anything else
// (empty, blanks, other characters, out of the int range).
std::optional<int> readInteger(const std::u16string& line) {
    std::string ascii;
    for (const char16_t c : line) {
        if (c > 0x7F)
            return std::nullopt;
        ascii.push_back(char(c));
    }
    std::string_view digits = ascii;
    // from_chars accepts a leading '-' but not '+', so one '+' is stripped here; "+-5" is refused
    // so that it does not pass as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Trailing characters such as "12 " fail the end check; a number outside the int range fails
    // with result_out_of_range.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

// Clamps a stored row into 0..count-1: row 12 with count 7 gives 6, and -3 gives 0; a count of
// zero or less gives 0.
int RowInRange(int row, int count) {
    if (count <= 0 || row < 0)
        return 0;
    return row >= count ? count - 1 : row;
}

std::optional<SavedSettings> ParseSettings(std::string_view bytes) {
    if (bytes.size() > MaxSettingsFileSize)
        return std::nullopt;
    std::vector<std::u16string> lines = text::ReadTextLines(bytes);
    lines.resize(LineCount);

    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = readInteger(lines[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    // The font size is the only number whose range fails the whole parse; the rows are clamped
    // instead.
    if (numbers[0] < MinSettingsFontSize || numbers[0] > MaxSettingsFontSize)
        return std::nullopt;

    SavedSettings settings;
    settings.fontSize = numbers[0];
    settings.decimals = RowInRange(numbers[1], DecimalPlacesRowCount);
    settings.category = RowInRange(numbers[2], CategoryCount);
    // The unit rows are clamped against the unit count of the already clamped category, so the
    // index into CategoryRanges stays valid.
    const int unitCount = CategoryRanges[std::size_t(settings.category)].count;
    settings.fromRow = RowInRange(numbers[3], unitCount);
    settings.toRow = RowInRange(numbers[4], unitCount);
    // Exact, case-sensitive comparisons; anything else gives the other choice.
    settings.spelling = lines[5] == u"USA" ? Spelling::USA : Spelling::Europe;
    // An empty or lowercase line counts as true here; "false" gives true.
    settings.thousandsSeparator = lines[6] != u"FALSE";
    settings.scientific = lines[7] != u"FALSE";
    settings.value = std::move(lines[8]);
    return settings;
}

std::string FormatSettings(const SavedSettings& settings) {
    std::string out;
    const auto line = [&out](std::string_view text) {
        out.append(text);
        out.append("\r\n");
    };
    line(std::to_string(settings.fontSize));
    line(std::to_string(settings.decimals));
    line(std::to_string(settings.category));
    line(std::to_string(settings.fromRow));
    line(std::to_string(settings.toRow));
    line(settings.spelling == Spelling::USA ? "USA" : "EUROPE");
    line(settings.thousandsSeparator ? "TRUE" : "FALSE");
    line(settings.scientific ? "TRUE" : "FALSE");
    out += text::EncodeUtf8(settings.value);
    out.append("\r\n");
    return out;
}

std::optional<SavedSettings> ReadSettingsFile(const QString& path, bool& malformed) {
    malformed = false;
    const QFileInfo info(path);
    // A missing file gives nothing with `malformed` false, so the caller removes nothing and uses
    // defaults.
    if (!info.exists())
        return std::nullopt;
    // A folder, a pipe or a device is no settings file; a pipe is not even opened, since its
    // read would wait for a writer.
    if (!info.isFile()) {
        malformed = true;
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        malformed = true;
        return std::nullopt;
    }
    // One byte more than a settings file may have, to tell a file that is too large.
    const QByteArray bytes = file.read(qint64(MaxSettingsFileSize) + 1);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        malformed = true;
        return std::nullopt;
    }
    auto settings = ParseSettings(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    malformed = !settings;
    return settings;
}

bool WriteSettingsFile(const QString& path, const SavedSettings& settings) {
    const std::string text = FormatSettings(settings);
    // Text that ParseSettings would reject by size is never written.
    if (text.size() > MaxSettingsFileSize)
        return false;
    return platform::WriteFileSafely(path, text);
}

} // namespace dravenholm

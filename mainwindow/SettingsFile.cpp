#include "SettingsFile.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <charconv>
#include <vector>

namespace dravenholm {

namespace {

constexpr int LineCount = 9;

// Windows-1252 for the bytes 0x80-0x9F; the five bytes it leaves free keep their Latin-1
// meaning. Every other byte is Latin-1.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// UTF-8 to UTF-16; nothing when the bytes are not well-formed UTF-8.
std::optional<std::u16string> decodeUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        char32_t code = 0;
        std::size_t length = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            length = 2;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            length = 3;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            length = 4;
            minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > bytes.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(char16_t(0xD800 + (code >> 10)));
            out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
        i += length;
    }
    return out;
}

std::u16string decodeWindows1252(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte));
    }
    return out;
}

void appendUtf8(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD; // a lone half of a pair cannot be written
        }
        if (code < 0x80) {
            out.push_back(char(code));
        } else if (code < 0x800) {
            out.push_back(char(0xC0 | (code >> 6)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(char(0xE0 | (code >> 12)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (code >> 18)));
            out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(char(0x80 | (code & 0x3F)));
        }
    }
}

// The lines of the text; a line ends at CR LF, LF or CR. Lines the text lacks are empty.
std::vector<std::u16string> splitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < LineCount) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.emplace_back(text.substr(start, end - start));
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    lines.resize(LineCount);
    return lines;
}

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
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

int RowInRange(int row, int count) {
    if (count <= 0 || row < 0)
        return 0;
    return row >= count ? count - 1 : row;
}

std::optional<SavedSettings> ParseSettings(std::string_view bytes) {
    if (bytes.size() > MaxSettingsFileSize)
        return std::nullopt;
    auto decoded = decodeUtf8(bytes);
    const std::u16string text = decoded ? std::move(*decoded) : decodeWindows1252(bytes);
    const std::vector<std::u16string> lines = splitLines(text);

    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = readInteger(lines[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    if (numbers[0] < MinSettingsFontSize || numbers[0] > MaxSettingsFontSize)
        return std::nullopt;
    if (lines[8].size() > MaxSettingsValueLength)
        return std::nullopt;

    SavedSettings settings;
    settings.fontSize = numbers[0];
    settings.decimals = RowInRange(numbers[1], DecimalPlacesRowCount);
    settings.category = RowInRange(numbers[2], CategoryCount);
    const int unitCount = CategoryRanges[std::size_t(settings.category)].count;
    settings.fromRow = RowInRange(numbers[3], unitCount);
    settings.toRow = RowInRange(numbers[4], unitCount);
    // Exact, case-sensitive comparisons; anything else gives the other choice.
    settings.spelling = lines[5] == u"USA" ? Spelling::USA : Spelling::Europe;
    settings.thousandsSeparator = lines[6] != u"FALSE";
    settings.scientific = lines[7] != u"FALSE";
    settings.value = lines[8];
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
    appendUtf8(out, settings.value);
    out.append("\r\n");
    return out;
}

std::optional<SavedSettings> ReadSettingsFile(const QString& path, bool& malformed) {
    malformed = false;
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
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
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a file size limit) shows here: through
    // the write buffer it would go unnoticed and commit() would put a cut-short file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < qint64(text.size())) {
        const qint64 step = file.write(text.data() + written, qint64(text.size()) - written);
        if (step <= 0) {
            file.cancelWriting();
            return false;
        }
        written += step;
    }
    return file.commit();
}

} // namespace dravenholm

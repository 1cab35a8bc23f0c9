#include "LogFileFormat.h"

#include <array>

namespace dravenholm::resultslog {

namespace {

constexpr char EndOfData = 26;

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their C1 control code points.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendCodePoint(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

// Length of the UTF-8 sequence at bytes[i] and its code point; 0 when it is not valid.
size_t utf8Sequence(std::string_view bytes, size_t i, char32_t& cp) {
    const auto byteAt = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byteAt(i);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    char32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8Sequence(bytes, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    char32_t cp;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = utf8Sequence(bytes, i, cp);
        if (length == 0) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        appendCodePoint(out, cp);
        i += length;
    }
    return out;
}

std::u16string DecodeWindows1252(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(b >= 0x80 && b <= 0x9F ? Windows1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::vector<std::u16string> DecodeLogFile(std::string_view bytes) {
    if (const size_t end = bytes.find(EndOfData); end != std::string_view::npos)
        bytes = bytes.substr(0, end);
    const std::u16string text = IsValidUtf8(bytes) ? DecodeUtf8(bytes) : DecodeWindows1252(bytes);

    std::vector<std::u16string> lines;
    std::u16string line;
    bool lineOpen = false; // something since the last line end
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\n') {
            lines.push_back(std::move(line));
            line.clear();
            lineOpen = false;
        } else if (c == u'\r') {
            lineOpen = true; // dropped, unless an LF follows, which ends the line
        } else {
            line.push_back(c);
            lineOpen = true;
        }
    }
    if (lineOpen)
        lines.push_back(std::move(line));
    return lines;
}

std::string EncodeLogFile(const std::vector<std::u16string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += EncodeUtf8(line);
        out += "\r\n";
    }
    return out;
}

std::u16string WithDefaultExtension(std::u16string_view fileName) {
    std::u16string name(fileName);
    if (name.empty())
        return name;
    const size_t slash = name.find_last_of(u'/');
    const std::u16string_view last =
        std::u16string_view(name).substr(slash == std::u16string::npos ? 0 : slash + 1);
    if (!last.empty() && last.find(u'.') == std::u16string_view::npos)
        name += u".DRVH";
    return name;
}

} // namespace dravenholm::resultslog

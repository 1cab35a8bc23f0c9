/*
 * Converts between bytes and UTF-16. UTF-8 decodes strictly or with U+FFFD replacements,
 * Windows-1252 decodes byte by byte, and DecodeText tries strict UTF-8 on the whole input before
 * falling back to Windows-1252. Decoders write into a buffer of one unit per input byte, which is
 * enough because no UTF-8 sequence gives more units than bytes. Encoding joins surrogate pairs and
 * keeps or replaces lone halves.
 */
#include "TextEncoding.h"

#include <array>

namespace dravenholm::text {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their C1 control code points.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes the code point as one or two UTF-16 units; gives the number written.
std::size_t putCodePoint(char16_t* out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        // Example: for U+1F600, 0xF600 splits into 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
        out[0] = char16_t(0xD800 + (cp >> 10));
        out[1] = char16_t(0xDC00 + (cp & 0x3FF));
        return 2;
    }
    out[0] = char16_t(cp);
    return 1;
}

// Length of the UTF-8 sequence at bytes[i] and its code point; 0 when it is not valid
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t utf8Sequence(std::string_view bytes, std::size_t i, char32_t& cp) {
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byteAt(i);
    std::size_t length;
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
    // A sequence cut short by the end of the input is invalid.
    if (i + length > bytes.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byteAt(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Example: F0 9F 98 80 builds 0x0, then 0x1F, 0x7D8 and finally 0x1F600.
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms the lead byte alone cannot, such as E0 80 80, which gives
    // 0.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

// Decodes UTF-8 into out; with `strict`, stops at the first invalid sequence and gives
// npos, otherwise puts U+FFFD for each byte that starts no valid sequence.
std::size_t decodeUtf8Into(std::string_view bytes, char16_t* out, bool strict) {
    std::size_t written = 0;
    std::size_t i = 0;
    const std::size_t size = bytes.size();
    while (i < size) {
        // Runs of ASCII, the common case, without the sequence logic.
        while (i < size && static_cast<unsigned char>(bytes[i]) < 0x80)
            out[written++] = char16_t(static_cast<unsigned char>(bytes[i++]));
        if (i == size)
            break;
        char32_t cp;
        const std::size_t length = utf8Sequence(bytes, i, cp);
        if (length == 0) {
            // In strict mode out may already be partly written; the caller writes over it.
            if (strict)
                return std::string_view::npos;
            out[written++] = u'\uFFFD';
            // Skipping a single byte means each byte of a broken sequence is judged again, so FF
            // 80 80 gives three U+FFFD.
            ++i;
            continue;
        }
        written += putCodePoint(out + written, cp);
        i += length;
    }
    return written;
}

std::size_t decodeWindows1252Into(std::string_view bytes, char16_t* out) {
    std::size_t written = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out[written++] = b >= 0x80 && b <= 0x9F ? Windows1252High[b - 0x80] : char16_t(b);
    }
    return written;
}

template <class Decode> std::u16string decodeWith(std::string_view bytes, Decode decode) {
    std::u16string out(bytes.size(), u'\0');
    out.resize(decode(bytes, out.data()));
    return out;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    char32_t cp;
    // An empty input is valid; one invalid or truncated sequence anywhere makes the whole input
    // invalid.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8Sequence(bytes, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::u16string DecodeUtf8(std::string_view bytes) {
    return decodeWith(
        bytes, [](std::string_view b, char16_t* out) { return decodeUtf8Into(b, out, false); });
}

std::u16string DecodeWindows1252(std::string_view bytes) {
    return decodeWith(bytes, decodeWindows1252Into);
}

std::size_t DecodeTextInto(std::string_view bytes, char16_t* out) {
    const std::size_t written = decodeUtf8Into(bytes, out, true);
    if (written != std::string_view::npos)
        return written;
    // The fallback rewrites out from its start, replacing whatever strict decoding left there.
    return decodeWindows1252Into(bytes, out);
}

std::u16string DecodeText(std::string_view bytes) {
    return decodeWith(bytes, DecodeTextInto);
}

void AppendUtf8(std::string& out, std::u16string_view text, LoneSurrogate lone) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp < 0x80) {
            out.push_back(char(cp));
            continue;
        }
        // A high half followed by a low half combines, and both units are consumed: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF && lone == LoneSurrogate::Replace) {
            cp = 0xFFFD;
        }
        char bytes[4];
        out.append(bytes, PutUtf8(cp, bytes));
    }
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    // One byte per unit is the exact size for all-ASCII text and a lower bound otherwise.
    out.reserve(text.size());
    AppendUtf8(out, text);
    return out;
}

} // namespace dravenholm::text

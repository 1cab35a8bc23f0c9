#pragma once
// Text encoding between bytes and UTF-16: UTF-8, and Windows-1252 for text that is not valid
// UTF-8 (files written by older editions, which carry their "²", "³" and "°" as single bytes).

#include <cstddef>
#include <string>
#include <string_view>

namespace dravenholm::text {

bool IsValidUtf8(std::string_view bytes);

// Each byte that does not start a valid sequence becomes U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);
std::u16string DecodeWindows1252(std::string_view bytes);

// UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
std::u16string DecodeText(std::string_view bytes);
// The same into `out`, which has room for bytes.size() units (neither encoding gives more
// units than bytes); gives the number of units written.
std::size_t DecodeTextInto(std::string_view bytes, char16_t* out);

// One code point below U+110000 as UTF-8 at `out`, which has room for four bytes (three below
// U+10000); gives the end. A surrogate's code is written as any other, in three bytes.
inline char* PutUtf8(char32_t cp, char* out) {
    if (cp < 0x80) {
        *out++ = char(cp);
    } else if (cp < 0x800) {
        *out++ = char(0xC0 | (cp >> 6));
        *out++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = char(0xE0 | (cp >> 12));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    } else {
        *out++ = char(0xF0 | (cp >> 18));
        *out++ = char(0x80 | ((cp >> 12) & 0x3F));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    }
    return out;
}

// What becomes of a UTF-16 unit that is half of no pair.
enum class LoneSurrogate {
    Replace, // U+FFFD: the text is valid UTF-8
    Keep,    // the three bytes of its own code, so that the units come back as they were
};

// UTF-8; a lone surrogate becomes U+FFFD unless asked to keep it.
std::string EncodeUtf8(std::u16string_view text);
void AppendUtf8(std::string& out, std::u16string_view text,
                LoneSurrogate lone = LoneSurrogate::Replace);

} // namespace dravenholm::text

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

// UTF-8; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);
void AppendUtf8(std::string& out, std::u16string_view text);

} // namespace dravenholm::text

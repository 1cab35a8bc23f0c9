#pragma once
// The results-log file format: plain text, one log line per text line.
//
// Reading: a line ends at CR LF or at a lone LF; a CR that no LF follows is dropped; the last
// line needs no line end; a byte 26 (Ctrl+Z) ends the data. The bytes are UTF-8, or, when they
// are not valid UTF-8, Windows-1252 (so logs written by older editions keep their "²", "³"
// and "°"). A byte-order mark is not special: it stays a character of the first line.
// Writing: every line, the last one included, followed by CR LF, in UTF-8.

#include <string>
#include <string_view>
#include <vector>

namespace dravenholm::resultslog {

std::vector<std::u16string> DecodeLogFile(std::string_view bytes);
std::string EncodeLogFile(const std::vector<std::u16string>& lines);

// Text conversions used by the two above.
bool IsValidUtf8(std::string_view bytes);
std::u16string DecodeUtf8(std::string_view bytes); // bytes must be valid UTF-8
std::u16string DecodeWindows1252(std::string_view bytes);
std::string EncodeUtf8(std::u16string_view text); // a lone surrogate becomes U+FFFD

// The file name with ".DRVH" appended when its last component has no extension.
std::u16string WithDefaultExtension(std::u16string_view fileName);

} // namespace dravenholm::resultslog

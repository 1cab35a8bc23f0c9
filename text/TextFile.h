#pragma once
// The rules every text file of the program is read and written by (the results log and the
// settings file).
//
// Reading: the data ends at the first byte 26 (Ctrl+Z), if any. The bytes are decoded as
// UTF-8, or as Windows-1252 when they are not valid UTF-8; a byte-order mark is not special
// (it stays a character of the first line). A line ends at LF (so also at CR LF); every CR is
// dropped, so a lone CR never ends a line and CR CR LF is one line end. The last line needs
// no line end: whatever follows the last LF is one more line (even if it was only CRs).
// Writing: UTF-8, every line, the last one included, followed by CR LF.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm::text {

inline constexpr char EndOfTextData = 26;

// The part of the bytes before the first byte 26.
std::string_view TextFileData(std::string_view bytes);

// Turns decoded text in place into its lines joined by single LFs (every CR dropped, no LF
// after the last line); gives the new size and sets lineCount. The joined text alone cannot
// tell no lines from one empty line, hence the count.
std::size_t JoinTextLines(char16_t* text, std::size_t size, std::size_t& lineCount);

// The lines of a text file's bytes.
std::vector<std::u16string> ReadTextLines(std::string_view bytes);

// A line as written to a text file: UTF-8 followed by CR LF.
void AppendTextLine(std::string& out, std::u16string_view line);
std::string WriteTextLines(const std::vector<std::u16string>& lines);

} // namespace dravenholm::text

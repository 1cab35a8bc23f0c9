#pragma once
// The results-log file format: a text file (the line and encoding rules of TextFile.h), one
// log line per text line, every line followed by CR LF, in UTF-8.

#include "TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravenholm::resultslog {

std::vector<std::u16string> DecodeLogFile(std::string_view bytes);
std::string EncodeLogFile(const std::vector<std::u16string>& lines);

// The text codec the format rests on.
using text::DecodeUtf8;
using text::DecodeWindows1252;
using text::EncodeUtf8;
using text::IsValidUtf8;

// The file name with ".DRVH" appended when its last component has no extension.
std::u16string WithDefaultExtension(std::u16string_view fileName);

} // namespace dravenholm::resultslog

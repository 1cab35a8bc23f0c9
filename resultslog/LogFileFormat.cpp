/*
 * Reads and writes log files through the TextFile line rules and gives a file name the ".DRVH"
 * extension when its last component has none.
 */
#include "LogFileFormat.h"

#include "TextFile.h"

namespace dravenholm::resultslog {

std::vector<std::u16string> DecodeLogFile(std::string_view bytes) {
    return text::ReadTextLines(bytes);
}

std::string EncodeLogFile(const std::vector<std::u16string>& lines) {
    return text::WriteTextLines(lines);
}

std::u16string WithDefaultExtension(std::u16string_view fileName) {
    std::u16string name(fileName);
    if (name.empty())
        return name;
    const size_t slash = name.find_last_of(u'/');
    // Only the part after the last '/' is checked: "a.b/run" gains ".DRVH", while "run.txt" and a
    // name ending in '/' stay as they are.
    const std::u16string_view last =
        std::u16string_view(name).substr(slash == std::u16string::npos ? 0 : slash + 1);
    if (!last.empty() && last.find(u'.') == std::u16string_view::npos)
        name += u".DRVH";
    return name;
}

} // namespace dravenholm::resultslog

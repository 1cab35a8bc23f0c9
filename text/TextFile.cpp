/*
 * Reads a text file's bytes into lines and writes lines back. ReadTextLines cuts the data at the
 * first byte 26 and decodes it, then lets JoinTextLines compact it in place and count the lines,
 * and splits it at each LF. Writing gives each line as UTF-8 followed by CR LF.
 */
#include "TextFile.h"

#include "TextEncoding.h"

namespace dravenholm::text {

std::string_view TextFileData(std::string_view bytes) {
    if (const std::size_t end = bytes.find(EndOfTextData); end != std::string_view::npos)
        return bytes.substr(0, end);
    return bytes;
}

std::size_t JoinTextLines(char16_t* text, std::size_t size, std::size_t& lineCount) {
    lineCount = 0;
    std::size_t written = 0;
    bool lineOpen = false; // something, even a dropped CR, since the last LF
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            lineOpen = true;
            continue;
        }
        if (c == u'\n') {
            ++lineCount;
            lineOpen = false;
        } else {
            lineOpen = true;
        }
        // written never passes i, so writing in place only overwrites units already read.
        text[written++] = c;
    }
    // For "a\r\n" the loop leaves "a\n" with one line counted; that LF is then dropped, giving
    // "a".
    if (lineOpen)
        ++lineCount;
    else if (written > 0)
        --written; // the LF that ends the last line
    return written;
}

std::vector<std::u16string> ReadTextLines(std::string_view bytes) {
    std::u16string text = DecodeText(TextFileData(bytes));
    std::size_t lineCount = 0;
    text.resize(JoinTextLines(text.data(), text.size(), lineCount));
    std::vector<std::u16string> lines;
    lines.reserve(lineCount);
    std::size_t start = 0;
    // The loop runs by the count rather than by what find turns up, so a lone "\r" joins to empty
    // text yet still yields one empty line.
    while (lines.size() < lineCount) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

void AppendTextLine(std::string& out, std::u16string_view line) {
    AppendUtf8(out, line);
    out.append("\r\n");
}

std::string WriteTextLines(const std::vector<std::u16string>& lines) {
    std::string out;
    for (const auto& line : lines)
        AppendTextLine(out, line);
    return out;
}

} // namespace dravenholm::text

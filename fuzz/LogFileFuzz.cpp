// The results-log file reader and writer. Any bytes read as lines free of line ends; reading
// keeps the text (only CRs and what follows a byte 26 go); what is written reads back as the
// same lines, for lines read from a file and for any text a log line can hold.

#include "FuzzSupport.h"
#include "LogFileFormat.h"

#include <utility>
#include <vector>

using namespace dravenholm::resultslog;
using dravenholm::fuzz::AfterUtf8RoundTrip;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

std::u16string join(const std::vector<std::u16string>& lines) {
    std::u16string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.push_back(u'\n');
        out += lines[i];
    }
    return out;
}

void checkWrittenReadsBack(const std::vector<std::u16string>& lines,
                           const std::vector<std::u16string>& expected) {
    const std::string written = EncodeLogFile(lines);
    FUZZ_CHECK(IsValidUtf8(written), Show(written));
    FUZZ_CHECK(written.size() >= 2 * lines.size(), Show(written));
    if (!lines.empty())
        FUZZ_CHECK(written.ends_with("\r\n"), Show(written));
    FUZZ_CHECK(DecodeLogFile(written) == expected, Show(written));
}

void checkRead(std::string_view bytes) {
    const std::vector<std::u16string> lines = DecodeLogFile(bytes);
    for (const auto& line : lines)
        FUZZ_CHECK(line.find_first_of(u"\r\n\x1A") == std::u16string::npos, Show(line));

    // The text itself: the bytes before the first byte 26, as UTF-8 when they are valid
    // UTF-8 (which then encodes back to the same bytes), else one character per byte.
    const std::string_view body = bytes.substr(0, bytes.find('\x1A'));
    const bool utf8 = IsValidUtf8(body);
    const std::u16string text = utf8 ? DecodeUtf8(body) : DecodeWindows1252(body);
    if (utf8)
        FUZZ_CHECK(EncodeUtf8(text) == body, Show(body));
    else
        FUZZ_CHECK(text.size() == body.size(), Show(body));

    // The lines joined by LF are the text without its CRs, less at most one final line end.
    std::u16string withoutCr;
    for (const char16_t c : text)
        if (c != u'\r')
            withoutCr.push_back(c);
    const std::u16string joined = join(lines);
    FUZZ_CHECK(joined == withoutCr || joined + u'\n' == withoutCr,
               Show(body) + " read as " + Show(joined));

    checkWrittenReadsBack(lines, lines);
}

// Lines as the log window may hold them: any UTF-16 text without line ends or byte 26. A lone
// surrogate is written as U+FFFD.
void checkAnyLines(FuzzInput& input) {
    std::vector<std::u16string> lines(1);
    std::vector<std::u16string> expected(1);
    while (input.remaining() >= 2) {
        const char16_t c = char16_t(input.u16());
        if (c == u'\n') {
            lines.emplace_back();
            expected.emplace_back();
            continue;
        }
        if (c == u'\r' || c == 0x1A)
            continue;
        lines.back().push_back(c);
        expected.back().push_back(c);
    }
    for (auto& line : expected)
        line = AfterUtf8RoundTrip(std::move(line));
    checkWrittenReadsBack(lines, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput whole(data, size);
    checkRead(whole.rest());
    FuzzInput input(data, size);
    checkAnyLines(input);
    return 0;
}

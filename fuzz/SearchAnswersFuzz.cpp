// The desktop search's answers. Whatever words the desktop hands over, the service answers or
// not without a fault; it answers exactly where the command line converts the joined line and
// the line may be handed on; an answer's texts are UTF-8 for the bus, its name holds the result,
// and its id makes the same answer again (GNOME and KRunner come back with the id alone).
//
// The input: one byte for the number format, spelling and decimals, then the words, each ended
// by a newline.

#include "CommandLine.h"
#include "FuzzSupport.h"
#include "NumberFormat.h"
#include "SearchAnswers.h"
#include "TextEncoding.h"

#include <string>
#include <vector>

using namespace dravenholm;
using namespace dravenholm::search;
using dravenholm::fuzz::FuzzInput;
using dravenholm::fuzz::Show;

namespace {

constexpr NumberFormatSettings Formats[] = {{u'.', u','}, {u',', u'.'}, {u',', u'\u202F'}};

std::string shown(std::string_view text) {
    return text.size() <= 300 ? Show(text) : Show(text.substr(0, 300)) + "...";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t settings = input.byte();
    const ScopedNumberFormat format(Formats[settings % 3]);
    cli::ConvertOptions options;
    options.spelling = (settings & 4) ? Spelling::USA : Spelling::Europe;
    options.decimals = (settings >> 3) % 17;

    std::vector<std::string> terms;
    const std::string_view rest = input.rest();
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        terms.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    const std::string line = JoinTerms(terms);
    FUZZ_CHECK(line.size() <= MaxQueryBytes, shown(line));

    const std::optional<Answer> answer = AnswerLine(line, options);
    const bool converts = cli::ConvertQuery(line, options).status == cli::ExitSuccess;
    FUZZ_CHECK(answer.has_value() == (IsAcceptableLine(line) && converts),
               shown(line) + (answer ? " answers" : " does not answer"));
    if (!answer)
        return 0;
    FUZZ_CHECK(answer->id == line, shown(line) + " has the id " + shown(answer->id));
    for (const std::string* text : {&answer->name, &answer->description, &answer->result})
        FUZZ_CHECK(text::IsValidUtf8(*text), shown(line) + " gave " + shown(*text));
    FUZZ_CHECK(!answer->result.empty() && answer->name.find(answer->result) != std::string::npos,
               shown(line) + ": " + shown(answer->name) + " without " + shown(answer->result));
    const std::optional<Answer> again = AnswerLine(answer->id, options);
    FUZZ_CHECK(again && again->name == answer->name && again->description == answer->description,
               shown(line) + " answers otherwise by its id");
    return 0;
}

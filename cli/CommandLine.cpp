/*
 * Runs the program's command line. RunCommandLine ignores SIGPIPE, hands the arguments to
 * runArguments and turns a failed write of the output into ExitOutputFailed. runArguments reads
 * every option first, looking each up in OptionTable, and only then acts, in the order help,
 * version, conflict checks, explain, list, convert. A single query and standard input read line by
 * line both go through ConvertQuery, which maps the engine's query result to an exit status and a
 * message. The help text is built once from the usage, the option table, the query rules and the
 * exit statuses; error messages carry the program name and have control characters escaped.
 */
#include "CommandLine.h"

#include "DravenholmVersion.h"

#include "AsciiCase.h"
#include "EntryChecks.h"
#include "Explain.h"
#include "Query.h"
#include "QueryResult.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace dravenholm::cli {

namespace {

// Each row is both a help entry and a lookup entry. findOption returns the first match, so the
// second --convert row (argument "-") only adds help text. An argument beginning with '[' marks
// the value as optional.
constexpr Option OptionTable[] = {
    {OptionKind::Convert, "--convert", "QUERY",
     "convert one query and write the result, for example\n"
     "\"350 °F to °C\", \"75 W MW\", \"100 km/h in mph\", \"2,5 ft in cm\""},
    {OptionKind::Convert, "--convert", "-",
     "read one query per line from standard input and write one\n"
     "line for each: the result, or an empty line where it fails"},
    {OptionKind::Decimals, "--decimals", "N", "decimals of the result, 0 to 16 (default 6)"},
    {OptionKind::Format, "--format", "FORMAT",
     "fixed (the default), number (with thousands separators)\n"
     "or scientific"},
    {OptionKind::Fraction, "--fraction", "N",
     "write the last unit as the nearest 1/N (2, 4, 8, 16, 32\n"
     "or 64), reduced, with the units: \"5 ft 8 7/8 in\""},
    {OptionKind::Spelling, "--spelling", "SPELLING",
     "europe or usa: the spelling of unit names in lists and\n"
     "messages (default: the one the program chooses for the locale)"},
    {OptionKind::List, "--list", "[CATEGORY]",
     "list the categories, or the units of a category with the\n"
     "other names they are found by"},
    {OptionKind::Explain, "--explain", "QUERY",
     "say what stands behind a conversion (\"gallon UK to litre\")\n"
     "or a unit (\"kcal\"): the factor both ways or the formula,\n"
     "how exact it is, and each unit's definition, status and\n"
     "source, one \"key: value\" a line"},
    {OptionKind::WindowQuery, WindowQueryOption, "QUERY",
     "open the window, or bring the running one forward, with\n"
     "QUERY in quick convert (what the desktop's search runs)"},
    {OptionKind::Help, "--help", "", "show this text", "-h"},
    {OptionKind::Version, "--version", "", "show the version", "-v"},
};

// The help's first paragraph, which a usage error also shows.
constexpr std::string_view UsageText =
    R"(Usage: dravenholm --convert QUERY [--decimals N] [--format FORMAT] [--spelling SPELLING]
       dravenholm --convert - [--decimals N] [--format FORMAT] [--spelling SPELLING]
       dravenholm --list [CATEGORY] [--spelling SPELLING]
       dravenholm --explain QUERY [--spelling SPELLING]
       dravenholm --help | --version
       dravenholm --quick-convert QUERY
Without options the program opens its window.
)";

constexpr std::string_view QueryText =
    R"(A query is a value, a unit, and the unit to convert to, with "to", "in" or a space
between the units: "1 MPa to psi", "5 ft 3 in to cm", "3 3/4 in to mm". Several units
to convert to, largest first, split the result: "160.02 cm to ft in" writes
"5 ft 3.000000 in". Units are found by name or alias in either spelling; a symbol
keeps its case (mW is not MW), another case is read only where no other unit could
be meant. In the value, the locale's decimal separator is the decimal point; the
other of "." and "," groups thousands where it splits the whole part into groups of
three ("1,000" or "1.000,5"), and is otherwise a decimal point too ("2,5" or "2.5").
Results use the locale's separators.
)";

// The width the exit statuses are wrapped to, and the column an option's help lines begin at.
constexpr std::size_t HelpColumns = 84;
constexpr std::size_t OptionHelpColumn = 23;

const char* const ProgramName = "dravenholm";

std::string quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text).append("\"");
    return out;
}

// fwrite writes the bytes as they are, so a '%' or a NUL in the text is neither formatted nor ends
// the line.
void writeLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

// Control characters from the input (ESC, BEL, the C1 controls) are written escaped, never raw
// to a terminal.
std::string escapedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [&out](unsigned value) {
        static constexpr char digits[] = "0123456789ABCDEF";
        out.append("\\x").push_back(digits[value >> 4]);
        out.push_back(digits[value & 15]);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Taken as unsigned so that bytes from 0x80 up compare as 128 to 255 whatever the
        // signedness of char.
        const auto c = static_cast<unsigned char>(text[i]);
        // C0 controls other than newline, and DEL, become \xHH: ESC (27) gives digits[1] and
        // digits[11], so \x1B.
        if ((c < 0x20 && c != '\n') || c == 0x7F) {
            hex(c);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            hex(static_cast<unsigned char>(text[++i])); // U+0080 to U+009F as \x80 to \x9F
        } else {
            // Every other byte, including the rest of any UTF-8 sequence, is copied unchanged;
            // only the C2 lead of a C1 control is consumed together with its follower.
            out.push_back(text[i]);
        }
    }
    return out;
}

// Every diagnostic goes through here, so the prefix and the escaping cover text quoted from the
// user's input as well.
void message(std::FILE* err, std::string_view text) {
    std::string line = std::string(ProgramName) + ": ";
    line.append(escapedControls(text));
    writeLine(err, line);
}

// Always returns ExitUsage, so callers can write return usage(...).
int usage(std::FILE* err, std::string_view text) {
    message(err, text);
    // The help's usage lines, and where the rest is.
    std::fwrite(UsageText.data(), 1, UsageText.size(), err);
    writeLine(err, "Try 'dravenholm --help' for the options.");
    return ExitUsage;
}

// The number of code points, for lining up columns.
std::size_t width(std::string_view text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "°F" is three bytes but
    // width 2.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// An option's entry in the help: its name and argument, then its help lines from
// OptionHelpColumn on (on the next line when the name leaves no room).
std::string optionHelp(const Option& option) {
    std::string entry = "  ";
    entry.append(option.name);
    if (!option.argument.empty())
        entry.append(" ").append(option.argument);
    // The name needs two spaces before the help column: "  --spelling SPELLING" is 21 wide and
    // gets 2 spaces to reach 23, while an entry 22 or more wide moves its help to the next line.
    if (width(entry) + 2 > OptionHelpColumn)
        entry.append("\n").append(OptionHelpColumn, ' ');
    else
        entry.append(OptionHelpColumn - width(entry), ' ');
    std::string_view lines = option.help;
    // Each newline in the help ends a line and indents the next to the help column; the last piece
    // gets the closing newline.
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos;
         end = lines.find('\n')) {
        entry.append(lines.substr(0, end)).append("\n").append(OptionHelpColumn, ' ');
        lines.remove_prefix(end + 1);
    }
    return entry.append(lines).append("\n");
}

// The words of `text` after `lead`, in lines of at most HelpColumns, each further line indented
// as far as the lead.
std::string wrapped(std::string_view lead, std::string_view text) {
    const std::size_t indent = width(lead);
    std::string out(lead);
    std::size_t column = indent;
    // Words are split at single spaces; a line's first word is never wrapped, so a word longer
    // than the width stays whole.
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        const std::string_view word = text.substr(begin, end - begin);
        if (column > indent) { // not the line's first word
            if (column + 1 + width(word) > HelpColumns) {
                out.append("\n").append(indent, ' ');
                column = indent;
            } else {
                out.push_back(' ');
                ++column;
            }
        }
        out.append(word);
        column += width(word);
        // For the last word end is text.size(), so begin passes the end and the loop stops.
        begin = end + 1;
    }
    return out.append("\n");
}

// What status 1 refuses, in the words of the entry checks.
std::string refusals() {
    // Lists the reason of every EntryCheck after Valid up to LastEntryCheck, so the help follows
    // the enum's order and covers each check in that range.
    std::string text = "the value is not valid for the conversion (";
    for (int check = static_cast<int>(EntryCheck::Valid) + 1;
         check <= static_cast<int>(LastEntryCheck); ++check)
        text.append(EntryCheckReason(static_cast<EntryCheck>(check))).append(", ");
    return text.append("an arithmetic fault)");
}

const Option* findOption(std::string_view name) {
    for (const Option& option : OptionTable)
        if (name == option.name || (!option.shortName.empty() && name == option.shortName))
            return &option;
    return nullptr;
}

int listUnits(std::string_view category, Spelling spelling, std::FILE* out, std::FILE* err) {
    // An empty category, which is also what --list gives without a value, lists the category
    // names.
    if (category.empty()) {
        for (std::string_view name : CategoryNames)
            writeLine(out, name);
        return ExitSuccess;
    }
    // The category by its name, or by the beginning of its name when only one begins so.
    const std::string wanted = AsciiLowered(category);
    std::vector<int> found;
    // An exact case-insensitive match replaces found, so a full name is chosen even when it also
    // begins other names; the prefix search runs only when no name matched exactly.
    for (int c = 0; c < CategoryCount; ++c)
        if (AsciiLowered(CategoryNames[std::size_t(c)]) == wanted)
            found = {c};
    if (found.empty())
        for (int c = 0; c < CategoryCount; ++c)
            if (AsciiLowered(CategoryNames[std::size_t(c)]).starts_with(wanted))
                found.push_back(c);
    // No match and several matches are both usage errors; several are named in table order, the
    // first after a space and the rest after commas.
    if (found.size() != 1) {
        std::string text = quoted(category);
        if (found.size() > 1) {
            text.append(" begins several categories:");
            for (int c : found)
                text.append(c == found.front() ? " " : ", ").append(CategoryNames[std::size_t(c)]);
        } else {
            text.insert(0, "unknown category ");
        }
        return usage(err, text);
    }
    const CategoryRange range = CategoryRanges[std::size_t(found.front())];
    // The widest unit name sets where the aliases begin, two spaces past it.
    std::size_t column = 0;
    for (UnitIndex unit = range.first; unit < range.first + range.count; ++unit)
        column = std::max(column, width(TrimmedUnitName(unit, spelling)));
    for (UnitIndex unit = range.first; unit < range.first + range.count; ++unit) {
        std::string line(TrimmedUnitName(unit, spelling));
        const std::vector<std::string> aliases = UnitAliases(unit);
        if (!aliases.empty()) {
            // Only names with aliases are padded, so no line ends in blanks.
            line.append(column - width(line) + 2, ' ');
            for (const std::string& alias : aliases)
                line.append(&alias == &aliases.front() ? "" : ", ").append(alias);
        }
        writeLine(out, line);
    }
    return ExitSuccess;
}

// What stands behind a conversion, or behind one unit, one fact a line.
int explainQuery(std::string_view text, Spelling spelling, std::FILE* out, std::FILE* err) {
    ParsedQuery query = ParseQuery(text);
    // A multiple of a unit alone ("cal", "qm") reads as one of it.
    if (query.problem == QueryProblem::UnknownUnit && !query.hasValue) {
        // The retry is kept only if it parses cleanly and beyondTheLists() holds; otherwise the
        // first parse and its problem stand.
        ParsedQuery one = ParseQuery("1 " + std::string(text));
        if (one.ok() && one.beyondTheLists())
            query = std::move(one);
    }
    if (query.kind == QueryKind::Empty)
        return usage(err, "--explain needs a conversion or a unit, as in \"gallon UK to litre\"");
    // A parse problem prints its message without the usage lines but still returns ExitUsage.
    if (query.problem != QueryProblem::None) {
        message(err, QueryProblemText(query, spelling));
        return ExitUsage;
    }
    const std::vector<std::string> lines = ExplanationLines(query, spelling);
    // A query that parses but gives no explanation lines is a usage error.
    if (lines.empty())
        return usage(err, quoted(text).append(" names no unit: give a unit, or two units as in "
                                              "\"gallon UK to litre\""));
    for (const std::string& line : lines)
        writeLine(out, line);
    return ExitSuccess;
}

// Output lines match input lines one to one: a blank or failed line still yields an empty line,
// each failure goes to err with its 1-based line number, and the status is the highest any line
// gave.
int convertBatch(const ConvertOptions& options, std::FILE* in, std::FILE* out, std::FILE* err) {
    int status = ExitSuccess;
    std::string buffer;
    std::string line;
    long number = 0;
    // A 64 KiB read buffer on the stack; output collects in buffer and is written when it passes
    // 64 KiB and once at the end.
    char chunk[1 << 16];
    bool pending = false;
    auto finishLine = [&] {
        ++number;
        // Only spaces and tabs count as blank; a blank line is not converted and adds nothing to
        // the status.
        const bool blank = line.find_first_not_of(" \t") == std::string::npos;
        if (!blank) {
            const LineResult result = ConvertQuery(line, options);
            status = std::max(status, result.status);
            if (result.status == ExitSuccess)
                buffer.append(result.text);
            else
                message(err, "line " + std::to_string(number) + ": " + result.message);
        }
        buffer.push_back('\n');
        if (buffer.size() > (1 << 16)) {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            buffer.clear();
        }
        line.clear();
        pending = false;
    };
    // Lines end in CR LF, LF or a lone CR; a byte order mark may begin the input.
    std::size_t got = 0;
    bool first = true;
    bool afterCarriageReturn = false;
    // A line may span reads: line gathers text across chunks, and afterCarriageReturn carries a CR
    // at a chunk's end into the next, so "a\r" followed by "\nb" gives the lines "a" and "b" with
    // no empty line between.
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        std::string_view data(chunk, got);
        // Only the first chunk is checked, and only for a whole byte order mark at its start.
        if (first && data.starts_with("\xEF\xBB\xBF"))
            data.remove_prefix(3);
        first = false;
        while (!data.empty()) {
            if (afterCarriageReturn && data.front() == '\n') {
                data.remove_prefix(1); // the LF of a CR LF
                afterCarriageReturn = false;
                continue;
            }
            afterCarriageReturn = false;
            const std::size_t end = data.find_first_of("\r\n");
            line.append(data.substr(0, end));
            // Set even when nothing was appended, so a final line without a newline is still
            // converted, while input ending in a newline adds no extra line.
            pending = true;
            if (end == std::string_view::npos)
                break;
            afterCarriageReturn = data[end] == '\r';
            data.remove_prefix(end + 1);
            finishLine();
        }
    }
    // A read error keeps the lines already read, converts the pending one, and raises the status
    // to at least ExitUsage.
    if (std::ferror(in)) {
        message(err, std::string("cannot read standard input: ") + std::strerror(errno));
        status = std::max(status, ExitUsage);
    }
    if (pending)
        finishLine(); // a last line without its newline
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    std::fflush(out);
    return status;
}

} // namespace

std::span<const Option> Options() {
    return OptionTable;
}

const std::string& HelpText() {
    // Built once, on the first call, in a function-local static; later calls return the same
    // string.
    static const std::string text = [] {
        std::string help(UsageText);
        help.append("\nOptions:\n");
        for (const Option& option : OptionTable)
            help.append(optionHelp(option));
        help.append("\n").append(QueryText).append("\nExit status:\n");
        const std::pair<int, std::string> statuses[] = {
            {ExitSuccess, "success"},
            {ExitInvalidValue, refusals()},
            {ExitUsage, "usage error: unknown or ambiguous unit, units of different categories, "
                        "not a number, a bad option"},
            {ExitOutputFailed, "the output could not be written"},
            {ExitNoDisplay, "(without options) no display to show the window on"},
            {ExitNoWindowProgram, "(without options) the window program could not be started"},
        };
        // The lead "  1  " is 5 wide, so a long meaning wraps with its further lines indented 5
        // columns under its first word.
        for (const auto& [status, meaning] : statuses)
            help.append(wrapped("  " + std::to_string(status) + "  ", meaning));
        return help.append("With --convert - the exit status is the highest of the lines'.\n");
    }();
    return text;
}

bool IsWindowQuery(int argc, const char* const* argv) {
    // Only the form program, option, query counts; any further argument makes it an ordinary
    // command line, which then refuses the option.
    return argc == 3 && std::string_view(argv[1]) == WindowQueryOption;
}

bool IsCommandLine(int argc, const char* const* argv) {
    // A window query never counts as a command line. Any other argument beginning with "--" does,
    // known or not, so an unknown long option ends in a usage error; a single-dash argument counts
    // only when findOption knows it, as -h or -v.
    if (IsWindowQuery(argc, argv))
        return false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--") || (argument.starts_with('-') && findOption(argument)))
            return true;
    }
    return false;
}

bool DisplayIsGiven(int argc, const char* const* argv) {
    // A display counts as given when one of these variables is set and non-empty, or when Qt's
    // -platform argument appears in either form.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument) == "-platform" ||
               std::string_view(argument).starts_with("-platform=");
    });
}

LineResult ConvertQuery(std::string_view text, const ConvertOptions& options) {
    LineResult result;
    auto fail = [&result](int status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        return result;
    };
    // Refused becomes ExitInvalidValue and NotAQuery becomes ExitUsage, each with the engine's
    // message; only Converted fills text and line.
    QueryResult converted = ConvertLine(text, options).result;
    switch (converted.status) {
    case QueryResultStatus::Converted:
        result.text = std::move(converted.result);
        result.line = std::move(converted.line);
        return result;
    case QueryResultStatus::Refused:
        return fail(ExitInvalidValue, std::move(converted.message));
    case QueryResultStatus::NotAQuery:
        break;
    }
    return fail(ExitUsage, std::move(converted.message));
}

namespace {

int runArguments(const std::vector<std::string>& arguments, Spelling defaultSpelling, std::FILE* in,
                 std::FILE* out, std::FILE* err) {
    ConvertOptions options;
    options.spelling = defaultSpelling;
    bool help = false, version = false, list = false, convert = false;
    bool convertOptionGiven = false;
    std::string query, category;
    bool explain = false;
    std::string explained;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string_view name = argument;
        std::string value;
        bool given = false;
        // Only long options take "--name=value"; in a short option the "=" stays in the name, so
        // findOption finds nothing.
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos) {
            name = std::string_view(argument).substr(0, equals);
            value = argument.substr(equals + 1);
            given = true;
        }
        const Option* option = findOption(name);
        if (!option)
            return usage(err, "unknown option \"" + argument + "\"");
        // The option's value: after "=", else the next argument.
        const bool optional = option->argument.starts_with('[');
        if (!given && !option->argument.empty() && i + 1 < arguments.size() &&
            !(optional && arguments[i + 1].starts_with("--"))) {
            value = arguments[++i];
            given = true;
        }
        switch (option->kind) {
        case OptionKind::Help:
            help = true;
            break;
        case OptionKind::Version:
            version = true;
            break;
        case OptionKind::List:
            list = true;
            category = value;
            break;
        case OptionKind::Convert:
            // Each kind of option may be given any number of times and the last one counts, except
            // --convert and --explain, which are refused twice.
            if (convert)
                return usage(err, "--convert is given twice");
            if (!given)
                return usage(err,
                             "--convert needs a query, or - to read queries from standard input");
            convert = true;
            query = value;
            break;
        case OptionKind::Explain:
            if (explain)
                return usage(err, "--explain is given twice");
            if (!given)
                return usage(err, "--explain needs a conversion or a unit");
            explain = true;
            explained = value;
            break;
        case OptionKind::Decimals: {
            convertOptionGiven = true;
            // from_chars must consume the whole value, so "8x", "" and " 8" fail, as does a number
            // beyond int.
            int decimals = -1;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), decimals);
            if (!given || error != std::errc() || end != value.data() + value.size() ||
                decimals < 0 || decimals > 16)
                return usage(err, "--decimals needs a number from 0 to 16");
            options.decimals = decimals;
            break;
        }
        case OptionKind::Format: {
            // These options only mark convertOptionGiven; whether --convert is there is checked
            // after every argument has been read, so the order of options does not matter.
            convertOptionGiven = true;
            const std::string format = AsciiLowered(value);
            if (format == "fixed")
                options.format = ResultFormat::Fixed;
            else if (format == "number")
                options.format = ResultFormat::Number;
            else if (format == "scientific")
                options.format = ResultFormat::Scientific;
            else
                return usage(err, "--format needs fixed, number or scientific");
            break;
        }
        case OptionKind::Fraction: {
            convertOptionGiven = true;
            int fraction = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), fraction);
            if (!given || error != std::errc() || end != value.data() + value.size() ||
                !IsFractionDenominator(fraction))
                return usage(err, "--fraction needs 2, 4, 8, 16, 32 or 64");
            options.fraction = fraction;
            break;
        }
        case OptionKind::Spelling: {
            // Unlike the conversion options, the spelling also applies to --list and --explain, so
            // it does not set convertOptionGiven.
            const std::string spelling = AsciiLowered(value);
            if (spelling == "europe")
                options.spelling = Spelling::Europe;
            else if (spelling == "usa")
                options.spelling = Spelling::USA;
            else
                return usage(err, "--spelling needs europe or usa");
            break;
        }
        case OptionKind::WindowQuery:
            // Reaching this means the window option was not the exact three-argument form
            // IsWindowQuery accepts.
            return usage(err, std::string(WindowQueryOption) +
                                  " opens the window: give it one query and no other option");
        }
    }

    // Help and then version win over every other option and over any conflict between them.
    if (help) {
        std::fwrite(HelpText().data(), 1, HelpText().size(), out);
        return ExitSuccess;
    }
    if (version) {
        writeLine(out, std::string(ProgramName) + " " + DRAVENHOLM_VERSION);
        return ExitSuccess;
    }
    if (list && convert)
        return usage(err, "--list and --convert cannot be given together");
    if (convertOptionGiven && !convert)
        return usage(err, "--decimals, --format and --fraction belong with --convert");
    if (explain && (list || convert))
        return usage(err, "--explain cannot be given with --convert or --list");
    if (explain)
        return explainQuery(explained, options.spelling, out, err);
    if (list)
        return listUnits(category, options.spelling, out, err);
    if (!convert)
        return usage(err, "nothing to do");
    // A query of exactly "-" reads queries from standard input.
    if (query == "-")
        return convertBatch(options, in, out, err);

    const LineResult result = ConvertQuery(query, options);
    if (result.status != ExitSuccess) {
        message(err, result.message);
        return result.status;
    }
    writeLine(out, result.text);
    return ExitSuccess;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& arguments, Spelling defaultSpelling,
                   std::FILE* in, std::FILE* out, std::FILE* err) {
    // A reader that goes away (| head -1) is a write that fails, reported as such, not a
    // signal that ends the program.
    std::signal(SIGPIPE, SIG_IGN);
    // std::ferror also reports a write that failed before the flush, such as one of convertBatch's
    // batches, so such a failure still changes the status.
    const int status = runArguments(arguments, defaultSpelling, in, out, err);
    // A result that never reached its reader is a failure, whatever the conversions gave.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        message(err, std::string("cannot write the output: ") + std::strerror(errno));
        return ExitOutputFailed;
    }
    return status;
}

} // namespace dravenholm::cli

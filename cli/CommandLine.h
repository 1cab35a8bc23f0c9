#pragma once
// The program's command line: conversions for scripts and terminals without a window.
//   dravenholm --convert "QUERY" [--decimals N] [--format fixed|number|scientific]
//              [--spelling europe|usa]
//   dravenholm --convert -          one query per line of standard input
//   dravenholm --list [CATEGORY]
//   dravenholm --help | --version
// Results go to standard output, one line each, exactly as the main window shows them;
// messages go to standard error. Nothing here makes a window or touches the program's files.

#include "Dravenholm_Units.h"
#include "QueryResult.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravenholm::cli {

// Exit status: success, a value the conversion refuses, a usage error.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitInvalidValue = 1;
inline constexpr int ExitUsage = 2;
// The results could not all be written (a full disk, a closed pipe): never reported as success.
inline constexpr int ExitOutputFailed = 3;
// The window was asked for where there is no display to show it on.
inline constexpr int ExitNoDisplay = 4;
// The window program beside this one could not be started (a damaged installation).
inline constexpr int ExitNoWindowProgram = 5;

// The window's one option: `dravenholm --quick-convert QUERY` opens the window (or brings the
// running copy forward) with QUERY in quick convert.
inline constexpr std::string_view WindowQueryOption = "--quick-convert";
bool IsWindowQuery(int argc, const char* const* argv);

// True when the arguments ask for the command line rather than the window: any option
// beginning with "--" (an unknown one is a usage error), "-h" or "-v", except the window's
// own option followed by its query.
bool IsCommandLine(int argc, const char* const* argv);

// True when the window has somewhere to show: a display in the environment (DISPLAY,
// WAYLAND_DISPLAY), or a platform named there or on the command line.
bool DisplayIsGiven(int argc, const char* const* argv);
inline constexpr std::string_view NoDisplayMessage =
    "dravenholm: no display to show the window on; set DISPLAY or WAYLAND_DISPLAY, or use "
    "--convert (see dravenholm --help)\n";

// Runs the command line with the given default spelling (the locale's) and the process-wide
// number format as it stands; returns the exit status.
int RunCommandLine(const std::vector<std::string>& arguments, Spelling defaultSpelling,
                   std::FILE* in, std::FILE* out, std::FILE* err);

// How one query is converted: decimals, format, spelling and fraction.
using ConvertOptions = QueryResultOptions;

// One query converted: status 0 with the result text and the results log's line for it
// ("350 °Fahrenheit = 176.666667 °Celsius"), or the status and the message.
struct LineResult {
    int status = ExitSuccess;
    std::string text;
    std::string line;
    std::string message;
};

LineResult ConvertQuery(std::string_view query, const ConvertOptions& options);

// What an option asks for; the command line acts on these, never on an option's name.
enum class OptionKind {
    Convert,
    Decimals,
    Format,
    Fraction,
    Spelling,
    List,
    Explain,
    WindowQuery,
    Help,
    Version,
};

// One option as it is read and as --help and the manual page show it. An option with two
// forms has a row for each (--convert QUERY, --convert -); it is read by its first row.
struct Option {
    OptionKind kind;
    std::string_view name;
    // The value it takes as --help writes it: "QUERY", "[CATEGORY]" for a value that may be left
    // out (never taken from an argument that begins with "--"), empty for none.
    std::string_view argument;
    // Its lines in --help, separated by line breaks.
    std::string_view help;
    std::string_view shortName = {}; // "-h" for --help; not shown in the help
};

// Every option, in the order of --help.
std::span<const Option> Options();

// The text of --help: the usage lines, the options of Options(), queries, and the exit statuses
// (the refusals of status 1 in the words of EntryCheckReason).
const std::string& HelpText();

} // namespace dravenholm::cli

// The program as it is started. The command line runs here, with no library beyond the C++
// runtime, so that a script calling it once per value pays only for the conversion; for the
// window this process becomes the window program beside it, with the same arguments.
#include "CommandLine.h"
#include "EnvironmentLocale.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The window program's file: beside this one's real file (an installed link in bin/ leads
// to the folder that holds both).
std::string windowProgram(const char* argv0) {
    std::string self;
    char buffer[PATH_MAX];
    if (const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        length > 0) {
        self.assign(buffer, std::size_t(length));
    } else if (char* resolved = ::realpath(argv0, nullptr)) {
        self = resolved;
        std::free(resolved);
    }
    const std::size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) +
           "/dravenholm-window";
}

} // namespace

int main(int argc, char** argv) {
    using namespace dravenholm;
    if (cli::IsCommandLine(argc, argv)) {
        const Spelling spelling = cli::UseEnvironmentLocale(std::getenv);
        return cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), spelling, stdin,
                                   stdout, stderr);
    }
    if (!cli::DisplayIsGiven(argc, argv)) {
        std::fwrite(cli::NoDisplayMessage.data(), 1, cli::NoDisplayMessage.size(), stderr);
        return cli::ExitNoDisplay;
    }
    const std::string window = windowProgram(argv[0]);
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "dravenholm: cannot start the window program %s: %s\n", window.c_str(),
                 std::strerror(errno));
    return cli::ExitNoWindowProgram;
}

// The command line's batch mode: 100,000 queries, converted in the process (parsing, unit look-up,
// conversion, result text) and by the built program from a file on standard input; and one call
// per process, beside GNU units.
#include "CommandLine.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int Lines = 100000;

const char* const Queries[] = {
    "350 °F to °C",          "75 W MW",       "100 km/h in mph",   "2,5 ft in cm",
    "1 gallon USA to litre", "12 m^2 to ft2", "10 N-m to lb-ft",   "-40 °C °F",
    "3.5 psi in kPa",        "60 mph to m/s", "1 acre to hectare", "1013 millibar to atm",
};

// A file of the queries, one a line, written once.
std::FILE* queryFile() {
    static std::FILE* file = [] {
        std::FILE* f = std::tmpfile();
        for (int i = 0; i < Lines; ++i) {
            std::fputs(Queries[i % (sizeof Queries / sizeof *Queries)], f);
            std::fputc('\n', f);
        }
        std::fflush(f);
        return f;
    }();
    return file;
}

void BM_BatchInProcess(benchmark::State& state) {
    std::FILE* in = queryFile();
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::rewind(in);
        const int status = dravenholm::cli::RunCommandLine(
            {"--convert", "-"}, dravenholm::Spelling::Europe, in, sink, sink);
        benchmark::DoNotOptimize(status);
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(BM_BatchInProcess)->Unit(benchmark::kMillisecond);

// Runs the program once to its end, standard output to /dev/null and standard input from
// `input` (-1: inherited), as a script runs it. The process's own processor time in seconds;
// nothing when it did not start or did not end with status 0.
std::optional<double> runOnce(char* const* argv, int input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The whole program, start-up included, as a script runs it.
// Reported as wall time and as the program's own processor time per run (child_cpu_s).
void BM_BatchProgram(benchmark::State& state) {
    std::FILE* in = queryFile();
    char convert[] = "--convert", dash[] = "-";
    char program[] = DRAVENHOLM_PROGRAM;
    char* argv[] = {program, convert, dash, nullptr};
    double childSeconds = 0;
    for (auto _ : state) {
        std::rewind(in);
        const std::optional<double> seconds = runOnce(argv, fileno(in));
        if (!seconds) {
            state.SkipWithError("the program did not start or failed");
            break;
        }
        childSeconds += *seconds;
    }
    state.SetItemsProcessed(state.iterations() * Lines);
    state.counters["child_cpu_s"] =
        benchmark::Counter(childSeconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BatchProgram)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One process per call, as a script calling the program once per value runs it, beside GNU
// units converting one value (when it is installed): wall time per run, the process's own
// processor time and its peak memory.
struct OneCall {
    const char* name;
    std::vector<std::string> argv; // argv[0] is the program
};

std::string onPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

const std::vector<OneCall>& oneCalls() {
    static const std::vector<OneCall> calls = {
        {"units -t '1 inch' cm", {onPath("units"), "-t", "1 inch", "cm"}},
        {"--convert '1 in to cm'", {DRAVENHOLM_PROGRAM, "--convert", "1 in to cm"}},
        {"--explain '1 in to cm'", {DRAVENHOLM_PROGRAM, "--explain", "1 in to cm"}},
        {"--list", {DRAVENHOLM_PROGRAM, "--list"}},
        {"--help", {DRAVENHOLM_PROGRAM, "--help"}},
        {"--version", {DRAVENHOLM_PROGRAM, "--version"}},
    };
    return calls;
}

// The peak resident memory of the program itself, VmHWM, read when it ends: the rusage of a
// spawned child also counts the memory of the process it was started from, before its exec.
// The child is traced only to stop it at its end. -1 where tracing is not allowed.
long runTracedForPeakKb(const std::vector<char*>& argv, rusage& usage, int& status) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::execv(argv.front(), argv.data()); // stops at the exec for the tracer
        ::_exit(127);
    }
    long peakKb = -1;
    bool options = false;
    for (;;) {
        if (::wait4(pid, &status, 0, &usage) != pid)
            return -1;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return peakKb;
        if (!options) { // the stop at the exec
            options = ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                               reinterpret_cast<void*>(PTRACE_O_TRACEEXIT)) == 0;
        } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            char path[64];
            std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
            if (std::FILE* file = std::fopen(path, "r")) {
                char line[256];
                while (std::fgets(line, sizeof line, file))
                    if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1)
                        break;
                std::fclose(file);
            }
        }
        ::ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    }
}

void BM_OneCallProgram(benchmark::State& state) {
    const OneCall& call = oneCalls()[std::size_t(state.range(0))];
    state.SetLabel(call.name);
    if (call.argv.front().empty()) {
        state.SkipWithError("GNU units is not installed");
        return;
    }
    std::vector<char*> argv;
    for (const std::string& argument : call.argv)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    double childSeconds = 0;
    for (auto _ : state) {
        const std::optional<double> seconds = runOnce(argv.data(), -1);
        if (!seconds) {
            state.SkipWithError("the program did not start or failed");
            break;
        }
        childSeconds += *seconds;
    }
    // The peak, once, outside the timed runs.
    rusage usage{};
    int status = 0;
    state.counters["child_cpu_ms"] =
        benchmark::Counter(1000 * childSeconds / static_cast<double>(state.iterations()));
    state.counters["peak_kb"] =
        benchmark::Counter(static_cast<double>(runTracedForPeakKb(argv, usage, status)));
}
BENCHMARK(BM_OneCallProgram)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();

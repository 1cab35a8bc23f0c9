// The command line's batch mode: 100,000 queries, converted in the process (parsing, unit look-up,
// conversion, result text) and by the built program from a file on standard input.
#include "CommandLine.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// The whole program, start-up included, as a script runs it.
// Reported as wall time and as the program's own processor time per run (child_cpu_s).
void BM_BatchProgram(benchmark::State& state) {
    std::FILE* in = queryFile();
    double childSeconds = 0;
    for (auto _ : state) {
        std::rewind(in);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fileno(in), 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        char convert[] = "--convert", dash[] = "-";
        char program[] = DRAVENHOLM_PROGRAM;
        char* argv[] = {program, convert, dash, nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        childSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        posix_spawn_file_actions_destroy(&actions);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * Lines);
    state.counters["child_cpu_s"] =
        benchmark::Counter(childSeconds / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BatchProgram)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

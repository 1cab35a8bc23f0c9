// Start-up as the user waits for it: from starting the built program to its main window being
// mapped on a real X server (Xvfb), and the program's peak memory by then. Two minimal Qt Widgets
// programs built in the same tree are measured the same way beside it, as floors: a blank
// window, and a main window with a menu bar and one line of text.
//
// Each start runs a copy of the program (and the programs it starts) from a fresh temporary folder,
// with its own runtime folder, so that every start is a first start and nothing is left behind. All
// starts share one X server and one session message bus, as the programs of a desktop session do.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> own(T* reply) {
    return Reply<T>(reply, &std::free);
}

pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnv,
            int stdoutFd = -1) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& extra : extraEnv)
            replaced = replaced || extra.compare(0, key.size() + 1, key + "=") == 0;
        if (!replaced)
            env.push_back(entry);
    }
    std::vector<char*> argv;
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Starts a server that prints where it can be reached as the first line of its output, and
// reads that line: the process (-1 when it could not start) and the line (empty then).
std::pair<pid_t, std::string> startServer(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {-1, {}};
    const pid_t pid = spawn(arguments, {}, pipeFds[1]);
    close(pipeFds[1]);
    std::string line;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(pipeFds[0]);
    return {pid, line};
}

// One Xvfb for the whole run.
class XServer {
public:
    XServer() {
        std::string number;
        std::tie(pid_, number) = startServer({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0",
                                              "1280x1024x24", "-nolisten", "tcp"});
        if (number.empty())
            return;
        display_ = ":" + number;
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~XServer() {
        if (connection_)
            xcb_disconnect(connection_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return connection_ != nullptr; }
    const std::string& display() const { return display_; }

    std::string titleOf(xcb_window_t window) const {
        auto reply = own(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64),
            nullptr));
        if (!reply)
            return {};
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           std::size_t(xcb_get_property_value_length(reply.get())));
    }

    // Waits for a top-level window with this title and at least this size to be mapped.
    bool waitForMap(const std::string& title, int width, int height, pid_t child) {
        const auto begin = std::chrono::steady_clock::now();
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const Reply<xcb_generic_event_t> owned = own(event);
                if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                    continue;
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                auto geometry = own(xcb_get_geometry_reply(
                    connection_, xcb_get_geometry(connection_, map->window), nullptr));
                if (geometry && geometry->width >= width && geometry->height >= height &&
                    titleOf(map->window) == title)
                    return true;
            }
            if (waitpid(child, nullptr, WNOHANG) != 0)
                return false; // it ended without showing its window
            if (std::chrono::steady_clock::now() - begin > std::chrono::seconds(30))
                return false;
            fd_set read;
            FD_ZERO(&read);
            FD_SET(fd, &read);
            timeval timeout{0, 20000};
            select(fd + 1, &read, nullptr, nullptr, &timeout);
        }
    }

private:
    pid_t pid_ = -1;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

XServer& Server() {
    static XServer server;
    return server;
}

// A desktop session has its message bus running before any program starts. Without one, the
// first program to ask for it starts a bus of its own (dbus-launch) and waits for it, which
// times the bus's start rather than the program's. One private session bus serves every start
// of the run, unless the caller's session already has one.
class SessionBus {
public:
    SessionBus() {
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
            address_ = address;
            return;
        }
        std::tie(pid_, address_) =
            startServer({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"});
    }
    ~SessionBus() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The environment entry for the programs; empty when no bus could be started.
    std::string environment() const {
        return address_.empty() ? std::string() : "DBUS_SESSION_BUS_ADDRESS=" + address_;
    }

private:
    pid_t pid_ = -1;
    std::string address_;
};

SessionBus& Bus() {
    static SessionBus bus;
    return bus;
}

// One program measured: its starts, interleaved with the other programs' starts.
struct Contestant {
    std::string name;
    std::string program;
    std::string title;
    std::vector<double> ms;
    std::vector<double> peakKb;
    std::vector<double> cpuMs;
};

void StartUntilMapped(benchmark::State& state, Contestant* contestant) {
    XServer& x = Server();
    if (!x.ok()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    for (auto _ : state) {
        // A fresh folder with a copy of the program and a runtime folder of its own.
        char pattern[] = "/tmp/dravenholm-startup-XXXXXX";
        const fs::path folder = mkdtemp(pattern);
        const fs::path program(contestant->program);
        const fs::path copy = folder / program.filename();
        fs::copy_file(program, copy);
        // The programs it starts lie beside it, named after it ("dravenholm-window").
        const std::string prefix = program.filename().string() + "-";
        for (const auto& entry : fs::directory_iterator(program.parent_path()))
            if (entry.is_regular_file() && entry.path().filename().string().starts_with(prefix))
                fs::copy_file(entry.path(), folder / entry.path().filename());
        fs::create_directory(folder / "runtime");
        fs::permissions(folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);

        std::vector<std::string> environment = {"DISPLAY=" + x.display(), "QT_QPA_PLATFORM=xcb",
                                                "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
                                                "HOME=" + folder.string()};
        if (const std::string bus = Bus().environment(); !bus.empty())
            environment.push_back(bus);
        const auto begin = std::chrono::steady_clock::now();
        const pid_t child = spawn({copy.string()}, environment);
        const bool mapped = child > 0 && x.waitForMap(contestant->title, 574, 572, child);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - begin).count();
        state.SetIterationTime(seconds);

        long peakKb = 0;
        double cpuMs = 0;
        if (child > 0) {
            kill(child, SIGKILL);
            rusage usage{};
            wait4(child, nullptr, 0, &usage);
            peakKb = usage.ru_maxrss;
            cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        }
        fs::remove_all(folder);
        if (!mapped) {
            state.SkipWithError("the window was not mapped");
            return;
        }
        contestant->ms.push_back(seconds * 1000);
        contestant->peakKb.push_back(double(peakKb));
        contestant->cpuMs.push_back(cpuMs);
        state.counters["peak_rss_kB"] = double(peakKb);
        state.counters["cpu_ms"] = cpuMs;
    }
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

// Rounds of one start of each program in turn, so that a machine busy with other work slows
// the floors and the program alike; the summary gives medians and their ratios to each floor.
//   STARTUP_BENCH_ROUNDS   number of rounds (15)
//   STARTUP_BENCH_OTHER    another build of the program to measure beside them (optional)
//   STARTUP_BENCH_OTHER_TITLE  the title of its window ("Dravenholm")
int main(int argc, char** argv) {
    std::vector<Contestant> contestants = {
        {"floor_minimal_qt_window", MINIMAL_WINDOW, "Floor", {}, {}, {}},
        {"floor_window_with_text", TEXT_WINDOW, "Floor", {}, {}, {}},
        {"dravenholm", DRAVENHOLM_PROGRAM, "Dravenholm", {}, {}, {}},
    };
    if (const char* other = std::getenv("STARTUP_BENCH_OTHER"); other && *other)
        contestants.push_back({"other",
                               other,
                               std::getenv("STARTUP_BENCH_OTHER_TITLE")
                                   ? std::getenv("STARTUP_BENCH_OTHER_TITLE")
                                   : "Dravenholm",
                               {},
                               {},
                               {}});
    int rounds = 15;
    if (const char* text = std::getenv("STARTUP_BENCH_ROUNDS"); text && std::atoi(text) > 0)
        rounds = std::atoi(text);
    for (int round = 0; round < rounds; ++round) {
        for (Contestant& contestant : contestants) {
            benchmark::RegisterBenchmark(
                (contestant.name + "/round:" + std::to_string(round + 1)).c_str(),
                [&contestant](benchmark::State& state) { StartUntilMapped(state, &contestant); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // CPU time is the processes' own (all threads, until they were stopped at the map), and
    // varies less than the time to the map on a busy machine.
    std::printf("\n%-26s %6s %12s %10s %9s\n", "median of the rounds", "starts", "mapped (ms)",
                "peak (kB)", "cpu (ms)");
    for (const Contestant& c : contestants)
        std::printf("%-26s %6zu %12.1f %10.0f %9.1f\n", c.name.c_str(), c.ms.size(), median(c.ms),
                    median(c.peakKb), median(c.cpuMs));
    const auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
        const double floor = median(b);
        return floor > 0 ? median(a) / floor : 0.0;
    };
    for (std::size_t floor = 0; floor < 2; ++floor) {
        std::printf("\nratios to %s\n", contestants[floor].name.c_str());
        for (std::size_t i = 2; i < contestants.size(); ++i) {
            const Contestant& c = contestants[i];
            const Contestant& f = contestants[floor];
            std::printf("  %-24s %.2fx time, %.2fx memory, %.2fx cpu\n", c.name.c_str(),
                        ratio(c.ms, f.ms), ratio(c.peakKb, f.peakKb), ratio(c.cpuMs, f.cpuMs));
        }
    }
    return 0;
}

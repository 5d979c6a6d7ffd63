// SPDX-License-Identifier: MIT
// Start-up time and peak memory of Quellory next to a minimal Qt Widgets program with the same
// parts (startup_quellory and startup_minimal, beside this program). Each run starts a fresh
// process and measures from just before the start to the end of the first painted frame with
// the picture, as the process's first-paint probe reports it, and the process's peak resident
// set size. Both programs run on the offscreen platform and in an X server of their own
// (Xvfb), in interleaved rounds with the order alternating; the summary gives medians.
// Then, when valgrind is installed, each program runs once more per platform under callgrind,
// which counts the instructions to the first frame: a figure that other load on the machine
// does not move.
//
// Usage: startup_bench [--rounds N]
#include "bench/statistics.h"
#include "bench/summary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kTimeGoal = 1.25;
constexpr double kMemoryGoal = 1.2;
constexpr int kTimeoutMs = 30000;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
    std::exit(1);
}

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Reads from `fd` until end of file or the deadline; false on timeout.
bool ReadAll(int fd, std::string& text, long long deadlineNs) {
    char buffer[256];
    for (;;) {
        const long long left = (deadlineNs - NowNs()) / 1000000;
        if (left <= 0)
            return false;
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// The environment of this process with `extra` ("NAME=value") put over it.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('=') + 1);
        const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const std::string& e) {
            return e.compare(0, name.size(), name) == 0;
        });
        if (!replaced)
            result.push_back(text);
    }
    result.insert(result.end(), extra.begin(), extra.end());
    return result;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

struct Run {
    double Milliseconds;    // from the start of the process to its first frame
    double CpuMilliseconds; // processor time the process used until then
    double PeakMegabytes;
};

// One start of `program` until it quits after its first frame.
Run RunOnce(const fs::path& program, const std::vector<std::string>& platform) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        Fail("pipe: " + std::string(std::strerror(errno)));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const long long spawnNs = NowNs();
    std::vector<std::string> extra = platform;
    extra.push_back("QUELLORY_BENCH_SPAWN_NS=" + std::to_string(spawnNs));
    std::vector<std::string> environment = Environment(extra);
    std::string path = program.string();
    std::vector<std::string> arguments{path};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr,
                                    Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0)
        Fail("cannot start " + path + ": " + std::strerror(spawned));

    std::string text;
    const bool finished = ReadAll(output[0], text, NowNs() + kTimeoutMs * 1000000LL);
    close(output[0]);
    if (!finished)
        kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!finished || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        Fail(path + " did not report its first frame and exit cleanly");
    long long wall = 0, cpu = 0;
    if (std::sscanf(text.c_str(), "%lld %lld", &wall, &cpu) != 2)
        Fail(path + " reported no times");
    return {wall / 1e6, cpu / 1e6, usage.ru_maxrss / 1024.0};
}

// The instructions `program` executes from its start to its first frame, counted by callgrind
// (the probe quits the program there); nothing when valgrind cannot be run. The counts go to
// a file named after the process, so that a process forked on the way (one that execs
// another program) cannot overwrite them.
std::optional<double> CountInstructions(const fs::path& program,
                                        const std::vector<std::string>& platform,
                                        const fs::path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environment = Environment(platform);
    std::vector<std::string> arguments{"valgrind", "--tool=callgrind",
                                       "--callgrind-out-file=" + (folder / "%p.out").string(),
                                       program.string()};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "valgrind", &actions, nullptr,
                                     Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::optional<double> total;
    const fs::path counts = folder / (std::to_string(child) + ".out");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (std::FILE* file = std::fopen(counts.c_str(), "r")) {
            char line[256];
            long long instructions = 0;
            while (std::fgets(line, sizeof line, file) != nullptr) {
                if (std::sscanf(line, "totals: %lld", &instructions) == 1)
                    total = static_cast<double>(instructions);
            }
            std::fclose(file);
        }
    }
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == ".out")
            fs::remove(entry.path(), ignored);
    }
    return total;
}

// An X server of our own on a display it picks itself; stopped when this object goes.
class XServer {
public:
    XServer() {
        int report[2];
        if (pipe(report) != 0)
            return;
        fcntl(report[0], F_SETFD, FD_CLOEXEC);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(report[1]);
        std::vector<std::string> arguments{"Xvfb", "-displayfd",   fd,          "-screen",
                                           "0",    "1280x1024x24", "-nolisten", "tcp"};
        const int spawned =
            posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, Pointers(arguments).data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(report[1]);
        if (spawned != 0) {
            m_pid = 0;
            close(report[0]);
            return;
        }
        std::string number;
        // Xvfb writes the display number and a newline once it accepts clients.
        const long long deadline = NowNs() + kTimeoutMs * 1000000LL;
        while (number.find('\n') == std::string::npos && NowNs() < deadline) {
            pollfd wait{report[0], POLLIN, 0};
            if (poll(&wait, 1, 1000) <= 0)
                continue;
            char buffer[32];
            const ssize_t count = read(report[0], buffer, sizeof buffer);
            if (count <= 0)
                break;
            number.append(buffer, static_cast<std::size_t>(count));
        }
        close(report[0]);
        if (number.find('\n') != std::string::npos)
            m_display = ":" + number.substr(0, number.find('\n'));
    }

    ~XServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::optional<std::string>& Display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::optional<std::string> m_display;
};

struct Platform {
    std::string Name;
    std::vector<std::string> Environment;
};

struct Figures {
    std::vector<double> Times[2];
    std::vector<double> CpuTimes[2];
    std::vector<double> Memory[2];
};

const char* Verdict(double ratio, double goal) {
    return ratio <= goal ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 21;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            Fail(std::string("unknown argument ") + argv[i] +
                 " (usage: startup_bench [--rounds N])");
    }

    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const std::array<fs::path, 2> programs{here / "startup_quellory", here / "startup_minimal"};
    const char* names[2] = {"Quellory", "minimal"};

    // A private runtime folder keeps Qt from complaining and from touching the user's.
    std::string runtime = (fs::temp_directory_path() / "quellory-bench-XXXXXX").string();
    if (mkdtemp(runtime.data()) == nullptr)
        Fail("cannot make a runtime folder");
    const std::string runtimeVariable = std::string("XDG_RUNTIME_DIR=") + runtime;

    XServer xserver;
    std::vector<Platform> platforms{{"offscreen", {"QT_QPA_PLATFORM=offscreen", runtimeVariable}}};
    if (xserver.Display()) {
        platforms.push_back(
            {"xcb (Xvfb)",
             {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + *xserver.Display(), runtimeVariable}});
    }
    // Quellory starts in the user's language: English, the texts it is written in, and German,
    // which loads its own translation and Qt's. The minimal program has no words to translate.
    for (std::size_t count = platforms.size(), p = 0; p < count; ++p) {
        Platform german = platforms[p];
        german.Name += ", de";
        german.Environment.push_back("LANGUAGE=de");
        platforms[p].Name += ", en";
        platforms[p].Environment.push_back("LANGUAGE=en");
        platforms.push_back(std::move(german));
    }

    std::vector<Figures> figures(platforms.size());
    // A first untimed run of each brings the files into the page cache for both alike.
    for (const Platform& platform : platforms) {
        for (const fs::path& program : programs)
            RunOnce(program, platform.Environment);
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < platforms.size(); ++p) {
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (round + turn) % 2;
                const Run run = RunOnce(programs[which], platforms[p].Environment);
                figures[p].Times[which].push_back(run.Milliseconds);
                figures[p].CpuTimes[which].push_back(run.CpuMilliseconds);
                figures[p].Memory[which].push_back(run.PeakMegabytes);
            }
        }
    }
    // Counted after the timed rounds, so that the slow runs under valgrind disturb none of them.
    std::vector<std::array<std::optional<double>, 2>> instructions(platforms.size());
    for (std::size_t p = 0; p < platforms.size(); ++p) {
        for (int which = 0; which < 2; ++which)
            instructions[p][which] =
                CountInstructions(programs[which], platforms[p].Environment, fs::path(runtime));
    }
    rmdir(runtime.c_str());

    SummaryLine("Start-up: process start to the first painted frame with the picture "
                "(medians of %d interleaved rounds;\nprocessor time until then beside it)\n",
                rounds);
    for (std::size_t p = 0; p < platforms.size(); ++p) {
        const double ours = Median(figures[p].Times[0]), minimal = Median(figures[p].Times[1]);
        const double oursCpu = Median(figures[p].CpuTimes[0]);
        const double minimalCpu = Median(figures[p].CpuTimes[1]);
        SummaryLine("  %-16s %s %6.1f ms  %s %6.1f ms  ratio %.2f (goal at most %.2f: %s)   "
                    "cpu %5.1f / %5.1f ms  ratio %.2f\n",
                    platforms[p].Name.c_str(), names[0], ours, names[1], minimal, ours / minimal,
                    kTimeGoal, Verdict(ours / minimal, kTimeGoal), oursCpu, minimalCpu,
                    oursCpu / minimalCpu);
    }
    if (instructions[0][0] && instructions[0][1]) {
        SummaryLine("Instructions to the first frame (callgrind, one run each)\n");
        for (std::size_t p = 0; p < platforms.size(); ++p) {
            if (!instructions[p][0] || !instructions[p][1])
                continue;
            const double ours = *instructions[p][0] / 1e6, minimal = *instructions[p][1] / 1e6;
            SummaryLine("  %-16s %s %6.1f M   %s %6.1f M   ratio %.2f (goal at most %.2f: %s)\n",
                        platforms[p].Name.c_str(), names[0], ours, names[1], minimal,
                        ours / minimal, kTimeGoal, Verdict(ours / minimal, kTimeGoal));
        }
    } else {
        SummaryLine("  (valgrind could not be run: no instruction counts)\n");
    }
    SummaryLine("Peak memory: maximum resident set size (medians)\n");
    for (std::size_t p = 0; p < platforms.size(); ++p) {
        const double ours = Median(figures[p].Memory[0]), minimal = Median(figures[p].Memory[1]);
        SummaryLine("  %-16s %s %6.1f MB  %s %6.1f MB  ratio %.2f (goal at most %.2f: %s)\n",
                    platforms[p].Name.c_str(), names[0], ours, names[1], minimal, ours / minimal,
                    kMemoryGoal, Verdict(ours / minimal, kMemoryGoal));
    }
    if (!xserver.Display())
        SummaryLine("  (Xvfb could not be started: no figures for xcb)\n");
    return 0;
}

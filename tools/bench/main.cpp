// doorstep-bench: how fast and how lean the game is, each figure over what the same machine does with
// the least a Qt Quick program can do. Every figure comes from processes of its own, measured several
// times; medians are printed as `name value` lines.

#include "app/Application.h"
#include "tools/bench/Probes.h"
#include "tools/scenario/ScenarioTools.h"

#include "doorstep_qml_plugins.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

/// What a measuring process printed and used.
struct Outcome
{
    /// Its `key value` lines.
    std::map<std::string, double> values;
    /// When it was started, on the monotonic clock, in nanoseconds.
    long long started = 0;
    /// Its peak resident memory, in kB.
    long peakKb = 0;
};

/// Runs a program on a fresh data folder and reads what it prints; nothing when it fails.
std::optional<Outcome> Measure(const std::vector<std::string>& command)
{
    // A new folder for each process, so no run finds data left by another. It is removed when this
    // function returns, after the child has been waited for.
    QTemporaryDir data;
    if (!data.isValid())
        return std::nullopt;
    ::setenv("DOORSTEP_DATA_DIR", data.path().toLocal8Bit().constData(), 1);
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    // In the child the pipe takes the place of standard output, and both original descriptors are
    // closed. Standard error is left alone, so messages from a probe reach the user directly.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    // The pointers lead into `command`, which stays unchanged until the child has been started;
    // the list must end with a null.
    for (const auto& part : command)
        argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    Outcome outcome;
    // Read just before the spawn, so the time to `ready` includes creating the process and loading
    // its libraries.
    outcome.started = tamzo::Bench::MonotonicNs();
    pid_t pid = 0;
    // The program is given as a path, with no search through PATH, and `environ` hands down the
    // data folder and the display settings.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's copy of the write end has to be closed as well: while it stays open, the read
    // loop below would never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        std::fprintf(stderr, "doorstep-bench: cannot start %s\n", argv[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // Drains the pipe before waiting for the child. The other way round, a child that filled the
    // pipe would block on it while the parent waited for its exit.
    for (ssize_t n = 0; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage {};
    // wait4 reports the usage of this one child, whereas the total over all children would carry
    // the largest peak from run to run. Death by a signal and a non-zero exit both discard the
    // outcome.
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "doorstep-bench: %s %s failed\n", argv[0], command.size() > 2 ? argv[2] : "");
        return std::nullopt;
    }
    outcome.peakKb = usage.ru_maxrss;
    std::size_t start = 0;
    while (start < text.size()) {
        // The minimum turns "not found" into the end of the text, so a last line without a newline
        // counts too. In "ready 12\nx 3" the lines end at 8 and 12, and the loop stops with start
        // at 13.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Lines without a space are skipped, and a key printed twice keeps its last value.
        if (const auto space = line.find(' '); space != std::string::npos)
            outcome.values[line.substr(0, space)] = std::strtod(line.c_str() + space + 1, nullptr);
    }
    return outcome;
}

int Usage()
{
    std::fprintf(stderr,
        "usage: doorstep-bench [--quick] [--runs N]\n"
        "  --quick  one run of each, with short windows: to see that every figure is made\n"
        "  --runs   processes measured for each figure (5)\n"
        "Prints start_ratio, scene_ratio, memory_ratio, save_ratio, frame_share, idle_fps, paused_fps and\n"
        "growth_ratio, one `name value` line each; the raw medians go to the standard error.\n");
    // Differs from the 1 of a failed measurement, so a caller can tell a wrong command line from a
    // bad run.
    return 2;
}

struct Bench
{
    std::string self;
    std::string floor;
    bool quick = false;
    int runs = 5;
    bool failed = false;

    /// Every run of a probe (or of the floor), or nothing when any failed.
    std::vector<Outcome> Runs(std::vector<std::string> command, int count)
    {
        // Added for the floor as well, which does not look at its arguments.
        if (quick)
            command.emplace_back("--quick");
        std::vector<Outcome> outcomes;
        for (int i = 0; i < count; ++i) {
            auto outcome = Measure(command);
            // One failed run throws away the whole series. As callers ask for at least one run, an
            // empty result always means failure, and that is what they test.
            if (!outcome) {
                failed = true;
                return {};
            }
            outcomes.push_back(*outcome);
        }
        return outcomes;
    }

    // Starts this same program again; the --probe argument makes its main go to RunProbe instead
    // of the bench.
    std::vector<Outcome> Probe(const char* name, int count) { return Runs({self, "--probe", name}, count); }

    // Outcomes without the key are passed over. If none has it the median is 0, the same as for an
    // empty list.
    static double MedianOf(const std::vector<Outcome>& outcomes, const std::string& key)
    {
        std::vector<double> values;
        for (const auto& outcome : outcomes) {
            if (const auto it = outcome.values.find(key); it != outcome.values.end())
                values.push_back(it->second);
        }
        return tamzo::Bench::Median(values);
    }

    /// Seconds from each process's start to its `ready` line.
    static double MedianReady(const std::vector<Outcome>& outcomes)
    {
        // Both readings are nanoseconds on one clock: started at 5.0e9 and ready at 5.4e9 gives
        // 0.4 s.
        std::vector<double> values;
        for (const auto& outcome : outcomes) {
            if (const auto it = outcome.values.find("ready"); it != outcome.values.end())
                values.push_back((it->second - static_cast<double>(outcome.started)) / 1e9);
        }
        return tamzo::Bench::Median(values);
    }

    // The peak comes from the kernel's account of the whole process and not from a printed line,
    // so the floor, which prints none, can be compared with the game.
    static double MedianPeak(const std::vector<Outcome>& outcomes)
    {
        std::vector<double> values;
        values.reserve(outcomes.size());
        for (const auto& outcome : outcomes)
            values.push_back(static_cast<double>(outcome.peakKb));
        return tamzo::Bench::Median(values);
    }

    static void Print(const char* name, double value)
    {
        std::printf("%s %.3f\n", name, value);
        std::fflush(stdout);
    }

    // A missing or zero denominator gives 0 instead of an infinity, so a printed ratio of 0 can
    // mean that there was nothing to divide by.
    static double Ratio(double over, double under) { return under > 0.0 ? over / under : 0.0; }

    int Run()
    {
        // The floor and the game alternate, so that whatever else the machine is doing weighs on both.
        std::vector<Outcome> floors;
        std::vector<Outcome> starts;
        std::vector<Outcome> scenes;
        for (int i = 0; i < runs; ++i) {
            // Each entry pairs a command with the list that takes its outcome. The lists are held
            // by pointer, because the table is built anew in each round while they go on growing.
            const std::vector<std::pair<std::vector<Outcome>*, std::vector<std::string>>> round {
                {&floors, {floor}}, {&starts, {self, "--probe", "start"}},
                {&scenes, {self, "--probe", "scene"}}};
            for (const auto& [into, command] : round) {
                // A count of 1 is what makes the alternation work; asking for all runs of one
                // command at once would group them together.
                auto outcome = Runs(command, 1);
                if (outcome.empty())
                    return 1;
                into->push_back(outcome.front());
            }
        }
        const double floorFrame = MedianReady(floors);
        const double floorPeak = MedianPeak(floors);
        const double start = MedianReady(starts);
        const double scene = MedianOf(scenes, "scene");
        std::fprintf(stderr, "floor: first frame %.3f s, peak %.0f kB\n", floorFrame, floorPeak);
        std::fprintf(
            stderr, "game: menu takes taps %.3f s, game scene loaded and drawn %.3f s\n", start, scene);
        std::fprintf(
            stderr, "game: from the tap to the money shown %.3f s\n", MedianOf(scenes, "scene_shown"));
        Print("start_ratio", Ratio(start, floorFrame));
        // Shares its denominator with the start ratio: both are multiples of the floor's time to a
        // first frame.
        Print("scene_ratio", Ratio(scene, floorFrame));

        const auto panels = Probe("panels", quick ? 1 : 3);
        if (panels.empty())
            return 1;
        std::fprintf(stderr, "panels: peak %.0f kB\n", MedianPeak(panels));
        Print("memory_ratio", Ratio(MedianPeak(panels), floorPeak));

        // One process is enough here, because the probe repeats the save itself. Both counts are
        // odd, so each median is a time that was really measured.
        const auto save = Runs({self, "--probe", "save", "--runs", std::to_string(quick ? 3 : 21)}, 1);
        if (save.empty())
            return 1;
        const double saving = MedianOf(save, "save");
        const double writing = MedianOf(save, "write");
        std::fprintf(stderr, "save: %.5f s, bare write %.5f s\n", saving, writing);
        Print("save_ratio", Ratio(saving, writing));

        const auto frames = Probe("frames", quick ? 1 : 3);
        if (frames.empty())
            return 1;
        const double p99 = MedianOf(frames, "frame_p99");
        std::fprintf(stderr, "frames: 99th percentile %.2f ms, median %.2f ms\n", p99 * 1000.0,
            MedianOf(frames, "frame_median") * 1000.0);
        // The share of a 60 Hz frame that the slow frames take: 4 ms out of 16.67 gives 0.24, and
        // anything above 1 misses the frame.
        Print("frame_share", p99 / (1.0 / 60.0));

        const auto live = Probe("live", quick ? 1 : 3);
        if (live.empty())
            return 1;
        Print("idle_fps", MedianOf(live, "idle_fps"));
        Print("paused_fps", MedianOf(live, "paused_fps"));

        // Measured once even in a full run, as a single process plays through all the days.
        const auto growth = Probe("growth", 1);
        if (growth.empty())
            return 1;
        const double day10 = MedianOf(growth, "day10_kb");
        const double day100 = MedianOf(growth, "day100_kb");
        std::fprintf(
            stderr, "growth: %.0f kB on the first day measured, %.0f kB on the last\n", day10, day100);
        Print("growth_ratio", Ratio(day100, day10));
        return failed ? 1 : 0;
    }
};

int RunProbe(int argc, char* argv[], const std::string& name, bool quick, int runs)
{
    // Set before the application object is made, since Qt picks its platform there. A probe
    // started by hand is thus as headless as one started by the bench.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ALSOFT_DRIVERS", "null");
    // Lives until the probe has returned, as windows and timers need the application object
    // throughout.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Doorstep"));
    tamzo::App::Application::InstallMessageHandler();
    tamzo::Scenario::ScenarioTools::Register();
    tamzo::Bench::ProbeOptions options;
    options.scenarios = QDir(QStringLiteral(DOORSTEP_SCENARIOS_DIR));
    options.bench = QDir(QStringLiteral(DOORSTEP_BENCH_DIR));
    options.quick = quick;
    if (name == "start")
        return tamzo::Bench::ProbeStart();
    if (name == "scene")
        return tamzo::Bench::ProbeScene(options);
    if (name == "panels")
        return tamzo::Bench::ProbePanels(options);
    if (name == "frames")
        return tamzo::Bench::ProbeFrames(options);
    if (name == "live")
        return tamzo::Bench::ProbeLive(options);
    if (name == "growth")
        return tamzo::Bench::ProbeGrowth(options);
    // The only probe that uses `runs`; the others are repeated by starting more processes.
    if (name == "save")
        return tamzo::Bench::ProbeSave(options, runs);
    // Reached by an unknown probe name, which is answered like any other wrong argument.
    return Usage();
}

} // namespace

int main(int argc, char* argv[])
{
    bool quick = false;
    int runs = 5;
    std::string probe;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            quick = true;
        } else if (arg == "--runs" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, so the test below rejects that along
            // with zero and negative counts.
            runs = std::atoi(argv[++i]);
            if (runs < 1)
                return Usage();
        } else if (arg == "--probe" && i + 1 < argc) {
            probe = argv[++i];
        } else {
            return Usage();
        }
    }
    // The children come in through this same parser, so an option passed on to a probe must be
    // known here too.
    if (!probe.empty())
        return RunProbe(argc, argv, probe, quick, runs);

    // The processes measured are headless and silent, drawn by the software renderer.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    Bench bench;
    // The link gives the full path of the running program whatever the current folder or argv[0],
    // which the spawn needs, as it does not search for it.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    bench.self = program;
    // The floor is expected beside this program: /b/doorstep-bench leads to
    // /b/doorstep-bench-floor.
    bench.floor = program.substr(0, program.rfind('/') + 1) + "doorstep-bench-floor";
    bench.quick = quick;
    // A quick run overrides --runs, in whichever order the two were given.
    bench.runs = quick ? 1 : runs;
    return bench.Run();
}

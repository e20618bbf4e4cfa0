/*
 * Turns the command line into the options of one seeded run, and the run's count of findings into
 * an exit code. Options are read and checked before the headless setup, and the application and
 * the monkey are made last. Exit code 2 means that no round was played.
 */
#include "tools/monkey/Monkey.h"
#include "tools/scenario/ScenarioTools.h"

#include "doorstep_qml_plugins.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {
int Usage()
{
    std::fprintf(stderr,
        "usage: doorstep-monkey [--seed N] [--steps N] [--round N] [--out DIR] [--scenarios DIR]\n"
        "  --seed      the seed of the run (1)\n"
        "  --steps     steps over the whole run (600)\n"
        "  --round     steps from one start before the next (200)\n"
        "  --out       where a round with a finding is written as a scenario (the current folder)\n"
        "  --scenarios the scenario folder, which holds the starting slots (the source tree's)\n"
        "Plays rounds from a new player, a mid-game and a late-game slot in turn; exits 1 on a finding.\n"
        "SIGINT or SIGTERM ends the run after the step it is on, with the round and the summary written.\n");
    return 2;
}
} // namespace

int main(int argc, char* argv[])
{
    tamzo::Monkey::Monkey::HoldQuitSignals();
    tamzo::Monkey::Monkey::Options options;
    options.scenarios = QDir(QStringLiteral(DOORSTEP_SCENARIOS_DIR));
    options.out = QDir::current();
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Every option takes a value, so a last word left without one, such as a trailing
        // `--steps`, gets the usage whatever it is.
        if (i + 1 >= argc)
            return Usage();
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (arg == QLatin1String("--seed"))
            options.seed = value.toULongLong(&ok);
        else if (arg == QLatin1String("--steps"))
            options.steps = value.toInt(&ok);
        else if (arg == QLatin1String("--round"))
            options.roundSteps = value.toInt(&ok);
        else if (arg == QLatin1String("--out"))
            options.out = QDir(value);
        else if (arg == QLatin1String("--scenarios"))
            options.scenarios = QDir(value);
        else
            return Usage();
        // `--steps abc` converts to 0, which the range alone would let through; `ok` is what
        // refuses it. The folder options leave `ok` true.
        if (!ok || options.steps < 0 || options.roundSteps < 1)
            return Usage();
    }
    if (!options.out.exists() && !QDir().mkpath(options.out.path()))
        return Usage();

    // Headless, silent, and on a data folder of its own that every round empties.
    QTemporaryDir data;
    if (!tamzo::Scenario::ScenarioTools::PrepareHeadless(data, "doorstep-monkey"))
        return 2;
    // Declared before the application and the monkey, `data` is destroyed after both, so the
    // folder outlives them.
    options.data = data.path();

    const auto app = tamzo::Scenario::ScenarioTools::MakeApplication(argc, argv);
    tamzo::Monkey::Monkey monkey(options);
    // The count is folded to 1 because POSIX keeps only the low eight bits of an exit status: 256
    // findings would read as 0.
    return monkey.Run() == 0 ? 0 : 1;
}

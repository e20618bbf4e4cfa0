/*
 * Turns the command line into a set of games, plays them one after another and reports what they
 * came to. The options are read and checked first, then a temporary data directory and the
 * application are set up, and then each difficulty is played over its range of seeds. Every game
 * gets its own player, and its record is printed at once and kept in a table by difficulty. With
 * --seeds, that table is summed up at the end as rows divided by bars. The exit code is 0 when no
 * game failed, 1 when at least one did, and 2 for a bad command line or a failed setup.
 */
#include "tools/player/Player.h"
#include "tools/scenario/ScenarioTools.h"

#include "doorstep_qml_plugins.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {
// Returns the exit code as well as printing, so that main can leave with `return Usage()`. The 2
// keeps a wrong call apart from the 1 of a failed game.
int Usage()
{
    std::fprintf(stderr,
        "usage: doorstep-player [--seed N] [--seeds N] [--difficulty easy|normal|hard|all] [--days N]\n"
        "                       [--idle] [--expect MILESTONE,...] [--verbose]\n"
        "  --seed       the seed of the game (1)\n"
        "  --seeds      plays seeds 1 to N and prints their table\n"
        "  --difficulty the difficulty, or all three in turn (normal)\n"
        "  --days       the run ends at the start of this day (30)\n"
        "  --idle       starts the game and does nothing, to see how long the character lasts\n"
        "  --expect     exits 1 unless every game reached these milestones and lived\n"
        "Plays the game by touch from the menu, in simulated time, and says what each game came to.\n");
    return 2;
}

QString Day(const std::optional<int>& day)
{
    return day ? QString::number(*day) : QStringLiteral("-");
}

// Flushes after each line, so that a long run shows its progress even when the output goes to a
// pipe or a file.
void Print(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// These are the keys looked up in a record's milestones. The list decides which names --expect
// accepts and the order of both the printed line and the table rows, so a milestone missing here
// is never shown.
const QStringList MILESTONES {QStringLiteral("job"), QStringLiteral("paid"), QStringLiteral("enrolled"),
    QStringLiteral("school"), QStringLiteral("room"), QStringLiteral("college"), QStringLiteral("business"),
    QStringLiteral("university")};

void PrintRecord(const tamzo::Player::Record& record)
{
    QString line = QStringLiteral("player: %1 seed %2: ").arg(record.difficulty).arg(record.seed);
    line += record.deathDay ? QStringLiteral("dead on day %1").arg(*record.deathDay)
                            : QStringLiteral("alive on day %1").arg(record.lastDay);
    line += QStringLiteral("; a meal affordable after %1 real min")
                .arg(record.mealMinutes ? QString::number(*record.mealMinutes, 'f', 1) : QStringLiteral("-"));
    for (const auto& milestone : MILESTONES) {
        const auto it = record.milestones.find(milestone);
        line += QStringLiteral("; %1 day %2")
                    .arg(milestone,
                        it == record.milestones.end() ? QStringLiteral("-") : QString::number(it->second));
    }
    Print(line);
    // The pair holds money, then game minutes. 1200 c. over 90 minutes prints as 1.5 h and 800 c.
    // an hour; a rung with no minutes is skipped, as its rate would divide by zero.
    for (const auto& [rung, earned] : record.earnings) {
        if (earned.second > 0)
            Print(QStringLiteral("player:   %1: %2 c. in %3 h, %4 c. an hour")
                      .arg(rung)
                      .arg(earned.first, 0, 'f', 0)
                      .arg(earned.second / 60.0, 0, 'f', 1)
                      .arg(earned.first / (earned.second / 60.0), 0, 'f', 0));
    }
}
} // namespace

int main(int argc, char* argv[])
{
    tamzo::Player::Player::Options options;
    options.scenarios = QDir(QStringLiteral(DOORSTEP_SCENARIOS_DIR));
    options.content = QDir(QStringLiteral(DOORSTEP_CONTENT_DIR));
    int seeds = 0;
    QStringList difficulties {QStringLiteral("normal")};
    QStringList expected;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--idle")) {
            options.idle = true;
            continue;
        }
        if (arg == QLatin1String("--verbose")) {
            options.verbose = true;
            continue;
        }
        // The two flags above take no value and have already moved on. Whatever gets here needs a
        // following argument, which the next line consumes by advancing `i`.
        if (i + 1 >= argc)
            return Usage();
        const QString value = QString::fromLocal8Bit(argv[++i]);
        bool ok = true;
        if (arg == QLatin1String("--seed"))
            options.seed = value.toULongLong(&ok);
        else if (arg == QLatin1String("--seeds"))
            seeds = value.toInt(&ok);
        else if (arg == QLatin1String("--days"))
            options.days = value.toInt(&ok);
        else if (arg == QLatin1String("--expect"))
            expected = value.split(u',', Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--difficulty")) {
            difficulties = value == QLatin1String("all")
                ? QStringList {QStringLiteral("easy"), QStringLiteral("normal"), QStringLiteral("hard")}
                : QStringList {value};
            for (const auto& d : difficulties)
                ok = ok
                    && (d == QLatin1String("easy") || d == QLatin1String("normal")
                        || d == QLatin1String("hard"));
        } else
            return Usage();
        // Runs after each option that takes a value, so it covers a number that did not parse, an
        // unknown difficulty and the ranges together. Zero seeds passes, and means the same as
        // leaving --seeds out.
        if (!ok || options.days < 2 || seeds < 0)
            return Usage();
    }
    // Checked before anything is played, so a misspelt milestone ends the run at once instead of
    // failing every game.
    for (const auto& milestone : expected) {
        if (!MILESTONES.contains(milestone))
            return Usage();
    }

    // Lives until main returns and then removes the directory, so the path put in the options
    // stays valid for every player.
    QTemporaryDir data;
    if (!tamzo::Scenario::ScenarioTools::PrepareHeadless(data, "doorstep-player"))
        return 2;
    options.data = data.path();

    const auto app = tamzo::Scenario::ScenarioTools::MakeApplication(argc, argv);

    int failed = 0;
    std::vector<std::pair<QString, std::vector<tamzo::Player::Record>>> table;
    for (const auto& difficulty : difficulties) {
        // The position in this list is the number the options expect: easy 0, normal 1, hard 2.
        // The names were checked during parsing, so the search always finds one.
        options.difficulty = static_cast<int>(
            QStringList {QStringLiteral("easy"), QStringLiteral("normal"), QStringLiteral("hard")}.indexOf(
                difficulty));
        std::vector<tamzo::Player::Record> records;
        // --seeds wins over --seed: with --seeds 5 the games run from 1 to 5, otherwise the range
        // is the one given seed.
        const int first = seeds > 0 ? 1 : static_cast<int>(options.seed);
        const int last = seeds > 0 ? seeds : first;
        for (int seed = first; seed <= last; ++seed) {
            options.seed = static_cast<std::uint64_t>(seed);
            tamzo::Player::Player player(options);
            const auto record = player.Play();
            PrintRecord(record);
            // Dying fails a game, except when idle, where death is what is being measured. Once
            // --expect is given, the check further down fails a death even then.
            bool good = !record.deathDay || options.idle;
            for (const auto& milestone : expected) {
                if (!record.milestones.contains(milestone)) {
                    Print(QStringLiteral("player: FAILED: %1 seed %2 never reached %3")
                              .arg(difficulty)
                              .arg(seed)
                              .arg(milestone));
                    good = false;
                }
            }
            if (!expected.isEmpty() && record.deathDay) {
                Print(QStringLiteral("player: FAILED: %1 seed %2 died on day %3")
                          .arg(difficulty)
                          .arg(seed)
                          .arg(*record.deathDay));
                good = false;
            }
            // Counts games, not reasons: a game that missed two milestones and died still adds
            // one.
            failed += good ? 0 : 1;
            records.push_back(record);
        }
        table.emplace_back(difficulty, std::move(records));
    }
    if (seeds > 0) {
        // The table: how many lived to the last day, or on which days they died, and when the
        // milestones came (median day over the games that reached them, and how many did).
        QString head = QStringLiteral("| |");
        QString rule = QStringLiteral("|---|");
        for (const auto& [difficulty, records] : table) {
            head += QStringLiteral(" %1 |").arg(difficulty);
            rule += QStringLiteral("---|");
        }
        Print(QString());
        Print(head);
        Print(rule);
        QString alive = options.idle ? QStringLiteral("| Doing nothing, dead on day |")
                                     : QStringLiteral("| Alive on day %1 |").arg(options.days);
        for (const auto& [difficulty, records] : table) {
            if (options.idle) {
                QStringList days;
                for (const auto& r : records)
                    days << Day(r.deathDay);
                alive += QStringLiteral(" %1 |").arg(days.join(u' '));
            } else {
                alive += QStringLiteral(" %1 |").arg(
                    std::count_if(records.begin(), records.end(), [](const auto& r) { return !r.deathDay; }));
            }
        }
        Print(alive);
        if (!options.idle) {
            QString meal = QStringLiteral("| A meal affordable, real minutes (worst) |");
            for (const auto& [difficulty, records] : table) {
                double worst = 0;
                bool all = true;
                for (const auto& r : records) {
                    all = all && r.mealMinutes.has_value();
                    // A game that never afforded a meal counts as 0 here, which cannot mislead
                    // because `all` is then false and the cell says "never".
                    worst = std::max(worst, r.mealMinutes.value_or(0));
                }
                meal += all ? QStringLiteral(" %1 |").arg(worst, 0, 'f', 1) : QStringLiteral(" never |");
            }
            Print(meal);
            for (const auto& milestone : MILESTONES) {
                QString row = QStringLiteral("| %1: days (games) |").arg(milestone);
                for (const auto& [difficulty, records] : table) {
                    std::vector<int> days;
                    for (const auto& r : records) {
                        if (const auto it = r.milestones.find(milestone); it != r.milestones.end())
                            days.push_back(it->second);
                    }
                    // The first, last and middle entries read below rely on this order. With an
                    // even count the median is the upper of the middle two: days 3, 5, 8 and 12
                    // give 8.
                    std::sort(days.begin(), days.end());
                    row += days.empty() ? QStringLiteral(" - |")
                                        : QStringLiteral(" %1 to %2, median %3 (%4) |")
                                              .arg(days.front())
                                              .arg(days.back())
                                              .arg(days[days.size() / 2])
                                              .arg(days.size());
                }
                Print(row);
            }
            // Pay for the hour by rung, over every game of every difficulty.
            std::map<QString, std::pair<double, double>> rungs;
            // Money and minutes are summed before dividing, so longer work weighs more. 600 c. in
            // 60 minutes and 600 c. in 180 minutes give 300 c. an hour, not the 400 that averaging
            // the two rates would.
            for (const auto& [difficulty, records] : table) {
                for (const auto& r : records) {
                    for (const auto& [rung, earned] : r.earnings) {
                        rungs[rung].first += earned.first;
                        rungs[rung].second += earned.second;
                    }
                }
            }
            Print(QString());
            Print(QStringLiteral("| Rung | c. an hour |"));
            Print(QStringLiteral("|---|---|"));
            for (const auto& [rung, earned] : rungs) {
                if (earned.second > 0)
                    Print(QStringLiteral("| %1 | %2 |")
                              .arg(rung)
                              .arg(earned.first / (earned.second / 60.0), 0, 'f', 0));
            }
        }
    }
    return failed == 0 ? 0 : 1;
}

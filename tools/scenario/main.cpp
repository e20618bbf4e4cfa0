/*
 * Plays one scenario, from a file or standard input, and reports the result in its exit code: 0
 * for passed, 1 for failed, 2 for bad arguments, an unreadable file or a scenario that does not
 * parse. Arguments are checked first, then the environment is set and the text parsed, and only
 * then is the application made and the runner started.
 */
#include "tools/scenario/Scenario.h"
#include "tools/scenario/ScenarioRunner.h"
#include "tools/scenario/ScenarioTools.h"

#include "doorstep_qml_plugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {
int Usage()
{
    std::fprintf(stderr,
        "usage: doorstep-scenario [--watch] [--size WxH] [--shots DIR] FILE\n"
        "  FILE    a scenario, or - for standard input\n"
        "  --watch play in a real window in real time\n"
        "  --size  the window in pixels (400x800)\n"
        "  --shots where pictures go (the current folder)\n");
    return 2;
}
} // namespace

int main(int argc, char* argv[])
{
    bool watch = false;
    QString file;
    QString size = QStringLiteral("400x800");
    QString shots = QStringLiteral(".");
    // An option that comes last without its value matches no branch and ends in `Usage`, as does a
    // second file name. A lone `-` is accepted as the file although it starts with a dash.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--watch"))
            watch = true;
        else if (arg == QLatin1String("--size") && i + 1 < argc)
            size = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--shots") && i + 1 < argc)
            shots = QString::fromLocal8Bit(argv[++i]);
        else if (file.isEmpty() && (arg == QLatin1String("-") || !arg.startsWith(u'-')))
            file = arg;
        else
            return Usage();
    }
    if (file.isEmpty())
        return Usage();
    const QStringList sizes = size.split(u'x');
    // `toInt` gives 0 for text that is not a number, so `400x`, `axb` and `0x800` are all refused
    // here.
    if (sizes.size() != 2 || sizes[0].toInt() <= 0 || sizes[1].toInt() <= 0)
        return Usage();

    // Headless unless watched: no display, no GPU, and the same pixels on every machine.
    if (!watch) {
        // Qt reads these when the application and its first window are made, so they have to be
        // set before `MakeApplication`.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        // Sounds play into OpenAL's silent device instead of probing for a sound card.
        qputenv("ALSOFT_DRIVERS", "null");
    }
    // Watched, the driver's clock steps Qt's animations; the render loop must not bring a clock of its own.
    if (watch && qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // A fresh data folder unless the caller gives one, so that every run starts from nothing.
    QTemporaryDir data;
    // The temporary folder is deleted when `data` goes out of scope; declared before the
    // application and the runner, it outlives both.
    if (qEnvironmentVariableIsEmpty("DOORSTEP_DATA_DIR"))
        qputenv("DOORSTEP_DATA_DIR", data.path().toLocal8Bit());

    QString text;
    QDir base = QDir::current();
    if (file == QLatin1String("-")) {
        text = QString::fromStdString(std::string(std::istreambuf_iterator<char>(std::cin), {}));
    } else {
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", file.toLocal8Bit().constData());
            return 2;
        }
        text = QString::fromUtf8(input.readAll());
        // A scenario file brings its own folder as the base; text from standard input keeps the
        // current one.
        base = QFileInfo(file).absoluteDir();
    }
    QString error;
    const auto scenario = tamzo::Scenario::Scenario::Parse(text, error);
    if (!scenario) {
        std::fprintf(stderr, "%s: %s\n", file.toLocal8Bit().constData(), error.toUtf8().constData());
        return 2;
    }

    const auto app = tamzo::Scenario::ScenarioTools::MakeApplication(argc, argv);
    tamzo::Scenario::ScenarioRunner::Options options;
    options.base = base;
    options.shots = QDir(shots);
    options.windowSize = {sizes[0].toInt(), sizes[1].toInt()};
    options.watch = watch;
    tamzo::Scenario::ScenarioRunner runner(options);
    const bool passed = runner.Run(*scenario);
    std::fprintf(
        passed ? stdout : stderr, "%s: %s\n", file.toLocal8Bit().constData(), passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}

#pragma once

#include "engine/core/FrameLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace tamzo::Tests {

/// Makes the Qt application that network tests need, once per test program.
inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "doorstep-tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives as long as the program
}

/// A member that makes sure of the application before the members after it are built.
struct QtApplication
{
    QtApplication() { EnsureApplication(); }
};

/// Runs Qt's event loop (the network and the loopback server) until `done` holds, for at most
/// `milliseconds` of real time. Simulated time does not move; tests advance the frame loop themselves.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    EnsureApplication();
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > milliseconds)
            loop.quit();
    });
    tick.start(1);
    loop.exec();
    return done();
}

/// Lets Qt's event loop run for `milliseconds` of real time, whatever happens.
inline void PumpFor(int milliseconds)
{
    PumpUntil([] { return false; }, milliseconds);
}

} // namespace tamzo::Tests

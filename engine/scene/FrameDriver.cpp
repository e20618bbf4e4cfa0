#include "engine/scene/FrameDriver.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace tamzo::Engine {

namespace {
constexpr double FramePeriod = 1.0 / 60.0;
// A stall (a debugger, a suspended laptop) is not played back as one giant frame.
constexpr double LongestFrame = 0.25;
} // namespace

FrameDriver::FrameDriver(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , _loop(loop)
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &FrameDriver::Tick);
}

FrameDriver::~FrameDriver() = default;

double FrameDriver::Elapsed() const
{
    return static_cast<double>(_clock.nsecsElapsed()) / 1e9;
}

void FrameDriver::Start()
{
    if (_running)
        return;
    _running = true;
    _clock.start();
    _lastAdvance = 0.0;
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &FrameDriver::CatchUp);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FrameDriver::Schedule);
    }
    _timer.start(0);
}

void FrameDriver::Stop()
{
    _running = false;
    _timer.stop();
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        disconnect(dispatcher, nullptr, this, nullptr);
}

void FrameDriver::Tick()
{
    if (!_running || _ticking)
        return;
    _ticking = true;
    const double now = Elapsed();
    // Only a loop that was busy every frame has stalled; one that slept simply catches up.
    const double dt = _busy ? std::min(now - _lastAdvance, LongestFrame) : now - _lastAdvance;
    _lastAdvance = now;
    _loop.Advance(dt);
    _ticking = false;
}

void FrameDriver::CatchUp()
{
    // Woken after a frame's time or more (a sleep, a tap): bring both clocks up to now before any event
    // runs, so what the event starts starts now.
    if (_running && !_ticking && Elapsed() - _lastAdvance >= FramePeriod)
        Tick();
}

void FrameDriver::Schedule()
{
    if (!_running)
        return;
    const auto idle = _loop.IdleFor();
    _busy = idle && *idle == 0.0;
    if (!idle) {
        _timer.stop();
        return;
    }
    const double sinceLast = Elapsed() - _lastAdvance;
    const double wait = *idle == 0.0 ? std::max(0.0, FramePeriod - sinceLast) : *idle;
    const int ms = static_cast<int>(std::ceil(wait * 1000.0));
    if (!_timer.isActive() || _timer.remainingTime() > ms)
        _timer.start(ms);
}

} // namespace tamzo::Engine

#pragma once

#include "engine/core/FrameLoop.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tamzo::Engine {

/// Feeds the frame loop real time while the window runs.
///
/// It ticks about sixty times a second while anything updates per frame, wakes for the next due timer
/// when only timers wait, and sleeps when nothing is due. Work added while it sleeps (a tap starting a
/// tween) finds the loop's clocks already brought up to the moment the event loop woke, so nothing jumps.
class FrameDriver : public QObject
{
    Q_OBJECT

public:
    explicit FrameDriver(FrameLoop& loop, QObject* parent = nullptr);
    ~FrameDriver() override;

    void Start();
    void Stop();

private:
    void Tick();
    void CatchUp();
    void Schedule();
    [[nodiscard]] double Elapsed() const;

    FrameLoop& _loop;
    QTimer _timer;
    QElapsedTimer _clock;
    double _lastAdvance = 0.0;
    bool _running = false;
    bool _ticking = false;
    bool _busy = true;
};

} // namespace tamzo::Engine

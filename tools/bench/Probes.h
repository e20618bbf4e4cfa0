#pragma once

#include <QDir>
#include <QString>

#include <vector>

namespace tamzo::Bench {

/// What one measuring process is asked to do, and how long it may take over it.
struct ProbeOptions
{
    /// The scenario folder: the fixtures and the harness scenes.
    QDir scenarios;
    /// Where the bench's own scenario files are.
    QDir bench;
    /// Fewer frames, days and seconds: enough to see that the probe works, not to trust its figure.
    bool quick = false;
};

/// The monotonic clock that the bench, its probes and the floor share, in nanoseconds.
long long MonotonicNs();
/// The middle of the values (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

// Each probe runs the game in the current process and prints `key value` lines on its standard output;
// each answers the process's exit code. The program is the Qt application already made.

/// Real time, as the game program runs: prints `ready NS` (the monotonic clock) once the menu's play
/// button is shown, uncovered and takes taps.
int ProbeStart();
/// Simulated time: prints `scene SECONDS`, the real time from the start of the frame in which the game
/// scene is loaded to the first frame drawn after it, and `scene_shown SECONDS`, from the tap that starts a
/// new game, through the menu's closing wipe and the scene's opening one, until the money shows.
int ProbeScene(const ProbeOptions& options);
/// Simulated time: opens every panel of a late game, one after the other, by touch.
int ProbePanels(const ProbeOptions& options);
/// Simulated time: prints `frame_p99 SECONDS` over the frames of the busiest street game, each frame its
/// logic and its drawing, with a finger moving the catcher all the while.
int ProbeFrames(const ProbeOptions& options);
/// Real time: prints `idle_fps N` on the main screen with the clock running and dry weather, then
/// `paused_fps N` with the pause menu open.
int ProbeLive(const ProbeOptions& options);
/// Simulated time: prints `day10_kb N` and `day100_kb N`, the resident memory on those days of play.
int ProbeGrowth(const ProbeOptions& options);
/// No window: prints `save SECONDS` for saving a late-game slot through the save manager and `write
/// SECONDS` for one bare durable write of the same bytes, both medians over `runs`.
int ProbeSave(const ProbeOptions& options, int runs);

} // namespace tamzo::Bench

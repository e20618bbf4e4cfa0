/*
 * Carries SIGINT and SIGTERM out of the signal handler into Qt's event loop. The handler writes a
 * byte to a pipe, the notifier on the read end wakes the loop, and the callback then runs as
 * ordinary code. The pipe and the owner pointer are shared by the whole process.
 */
#include "app/bootstrap/QuitSignals.h"

#include "engine/core/Log.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tamzo::GameBehaviour {

namespace {
// The pipe that the handler writes to; only write() is safe inside a signal handler.
int pipeEnds[2] = {-1, -1};
QuitSignals* installed = nullptr;
} // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit)
    : _onQuit(std::move(onQuit))
{
    if (installed != nullptr) {
        Engine::Log::Warning("quit signals: already handled by another owner");
        return;
    }
    // Non-blocking on both ends: the drain loop stops once the pipe is empty, and a full pipe
    // cannot stall the handler.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        Engine::Log::Warning("quit signals: no pipe for them; SIGINT and SIGTERM end the game unsaved");
        return;
    }
    installed = this;
    _notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char drained[16];
        // Emptied before the callback, so three signals waiting together make one call.
        while (::read(pipeEnds[0], drained, sizeof drained) > 0) { }
        if (_onQuit)
            _onQuit();
    });
    struct sigaction action
    { };
    action.sa_handler = &QuitSignals::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (installed != this)
        return;
    // The handlers go first, so that no signal writes to a closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    _notifier.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
    installed = nullptr;
}

void QuitSignals::OnSignal(int /*signal*/)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace tamzo::GameBehaviour

#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace tamzo::Engine {

/// Tells whether the network reaches a host: a TCP connection to it within a time-out. It needs no
/// privileges (an echo request would need a raw socket), and it sends nothing once connected.
class ConnectionProbe
{
public:
    /// Connects on the calling thread; true when a connection is made within `timeoutMs`. Every failure
    /// (no network, an unknown name, a refusal, the time-out) is false.
    static bool Check(const std::string& host, int port, int timeoutMs);

    /// The same on a worker thread. The handle may be dropped at any time; the worker finishes alone.
    static ConnectionProbe Start(std::string host, int port, int timeoutMs);
    [[nodiscard]] bool IsDone() const { return _state->done.load(); }
    /// The answer once done; false before.
    [[nodiscard]] bool Result() const { return _state->done.load() && _state->result.load(); }

private:
    struct State
    {
        std::atomic<bool> done {false};
        std::atomic<bool> result {false};
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace tamzo::Engine

/*
 * Tests reachability by opening a TCP connection and closing it at once. `Check` resolves the host
 * and tries its addresses in turn until one connects or the time is used up; `Start` runs the same
 * check on a detached thread and shares the outcome through atomics.
 */
#include "engine/platform/ConnectionProbe.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tamzo::Engine {

namespace {
bool TryAddress(const addrinfo& address, int timeoutMs)
{
    // Non-blocking, so that `connect` returns at once and `poll` can bound the wait.
    const int fd = ::socket(
        address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return false;
    bool connected = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        pollfd poll {fd, POLLOUT, 0};
        if (::poll(&poll, 1, timeoutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            // A socket also becomes writable when its connection fails, so the pending socket
            // error decides.
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}
} // namespace

bool ConnectionProbe::Check(const std::string& host, int port, int timeoutMs)
{
    if (host.empty() || port <= 0 || port > 65535)
        return false;
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const auto service = std::to_string(port);
    // Taken before the name lookup, whose time therefore counts: with 3000 ms allowed and 1000
    // spent, the first address gets 2000.
    const auto start = std::chrono::steady_clock::now();
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &addresses) != 0)
        return false;
    bool connected = false;
    for (const addrinfo* address = addresses; address != nullptr && !connected; address = address->ai_next) {
        const auto spent
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        const int left = timeoutMs - static_cast<int>(spent.count());
        if (left <= 0)
            break;
        connected = TryAddress(*address, left);
    }
    ::freeaddrinfo(addresses);
    return connected;
}

ConnectionProbe ConnectionProbe::Start(std::string host, int port, int timeoutMs)
{
    ConnectionProbe probe;
    // The thread holds its own reference to the state, which therefore survives a dropped handle.
    std::thread([state = probe._state, host = std::move(host), port, timeoutMs] {
        state->result = Check(host, port, timeoutMs);
        // Set last, so whoever sees `done` also sees the final result.
        state->done = true;
    }).detach();
    return probe;
}

} // namespace tamzo::Engine

/*
 * Probes a real TCP listener on the loopback address, so no outside network is needed. Check
 * answers within the call, while Start works in the background and is polled with IsDone before
 * Result is read. Closing the listener turns a port that answered into one that refuses.
 */
#include "engine/platform/ConnectionProbe.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using tamzo::Engine::ConnectionProbe;

namespace {
/// A listening socket on the loopback address, on a port the system picks.
class LoopbackListener
{
public:
    LoopbackListener()
        : _fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The port stays zero, which asks the system for a free one; getsockname then reads back
        // the number it chose.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The system completes connections into this queue by itself, so a probe succeeds without
        // an accept.
        EXPECT_EQ(::listen(_fd, 4), 0);
        socklen_t length = sizeof address;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { Close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    // Leaves -1 behind, so the destructor's call after an early Close does not close the
    // descriptor number again.
    void Close()
    {
        if (_fd >= 0)
            ::close(std::exchange(_fd, -1));
    }
    [[nodiscard]] int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};
} // namespace

TEST(ConnectionProbe, AnswersTrueForAListenerAndFalseOnceItIsGone)
{
    LoopbackListener listener;
    EXPECT_TRUE(ConnectionProbe::Check("127.0.0.1", listener.Port(), 1000));
    EXPECT_TRUE(ConnectionProbe::Check("localhost", listener.Port(), 1000));
    const int port = listener.Port();
    listener.Close();
    EXPECT_FALSE(ConnectionProbe::Check("127.0.0.1", port, 1000));
    EXPECT_FALSE(ConnectionProbe::Check("", port, 1000));
    EXPECT_FALSE(ConnectionProbe::Check("127.0.0.1", 0, 1000));
}

TEST(ConnectionProbe, RunsOnAWorkerAndCanBeDropped)
{
    LoopbackListener listener;
    auto probe = ConnectionProbe::Start("127.0.0.1", listener.Port(), 1000);
    // The deadline keeps a probe that never finishes from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!probe.IsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(probe.IsDone());
    EXPECT_TRUE(probe.Result());
    {
        // Destroyed at once, possibly while its check is still running.
        auto dropped = ConnectionProbe::Start("127.0.0.1", listener.Port(), 1000);
    }
}

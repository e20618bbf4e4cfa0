/*
 * Checks that the connection probe goes to the host and port in the application settings, by
 * pointing them at a loopback socket that the test opens and later closes. The probe is a task
 * that needs the frame loop, so a helper advances the loop until the task is done.
 */
#include "engine/core/AppSettings.h"
#include "engine/core/FrameLoop.h"
#include "framework/addons/Extensions.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace tamzo;

namespace {
bool Probe(Engine::FrameLoop& loop)
{
    auto task = Addons::Extensions::HasInternetConnectionAsync();
    // The deadline keeps a probe that does not finish from hanging the run. The sleep between
    // frames gives the sockets real time, which Advance alone does not.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
        loop.Advance(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() && task.Result();
}
} // namespace

TEST(Extensions, TheConnectionProbeAsksTheConfiguredHost)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port lets the kernel choose a free one, so the test cannot collide with a port in
    // use; getsockname reads the choice back.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // No accept is needed, since the kernel completes connections into the backlog by itself.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const auto saved = Engine::AppSettings::Current();
    auto settings = saved;
    settings.ProbeHost = "127.0.0.1";
    settings.ProbePort = ntohs(address.sin_port);
    Engine::AppSettings::Install(settings);
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope(loop);
    EXPECT_TRUE(Probe(loop));
    ::close(listener);
    // The settings are unchanged, but nobody listens on the port now, so the same probe must
    // report false.
    EXPECT_FALSE(Probe(loop));
    Engine::AppSettings::Install(saved);
}

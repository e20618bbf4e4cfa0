/*
 * Picks the platform at compile time from Qt's system macros, with an unlisted system counted as
 * Linux. An override in one shared static is looked at first, so it also steers IsMobilePlatform.
 */
#include "engine/platform/Device.h"

namespace tamzo::Engine {

namespace {
std::optional<Device::RuntimePlatform>& Pretended()
{
    static std::optional<Device::RuntimePlatform> platform;
    return platform;
}
} // namespace

Device::RuntimePlatform Device::CurrentPlatform()
{
    if (Pretended())
        return *Pretended();
#if defined(Q_OS_ANDROID)
    return RuntimePlatform::Android;
#elif defined(Q_OS_IOS)
    return RuntimePlatform::IPhonePlayer;
#elif defined(Q_OS_WASM)
    return RuntimePlatform::WebGLPlayer;
#elif defined(Q_OS_WIN)
    return RuntimePlatform::WindowsPlayer;
#elif defined(Q_OS_MACOS)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

bool Device::IsMobile(RuntimePlatform platform)
{
    // A browser build is WebGLPlayer and so does not count as mobile, even on a phone.
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

bool Device::IsMobilePlatform()
{
    return IsMobile(CurrentPlatform());
}

void Device::SetPlatformForTests(std::optional<RuntimePlatform> platform)
{
    Pretended() = platform;
}

} // namespace tamzo::Engine

#pragma once

#include <QObject>

#include <optional>

namespace tamzo::Engine {

/// Questions about the device. Never made: it is a class only to name its enumeration for scenes.
class Device : public QObject
{
    Q_OBJECT

public:
    /// What the game runs on.
    enum class RuntimePlatform
    {
        LinuxPlayer = 0,
        WindowsPlayer = 1,
        OSXPlayer = 2,
        Android = 3,
        IPhonePlayer = 4,
        WebGLPlayer = 5
    };
    Q_ENUM(RuntimePlatform)

    Device() = delete;

    [[nodiscard]] static RuntimePlatform CurrentPlatform();
    [[nodiscard]] static bool IsMobilePlatform();
    [[nodiscard]] static bool IsMobile(RuntimePlatform platform);
    /// Makes the game believe it runs on `platform` (nothing: the real one), for tests of phone behaviour.
    static void SetPlatformForTests(std::optional<RuntimePlatform> platform);
};

} // namespace tamzo::Engine

/*
 * Passes calls from scenes on to the audio manager, the frame loop and Qt's override cursor.
 * Volume and mute requests first go through `ChannelOf`, which turns the game's sound type into a
 * mixer channel; frame rate and time scale go straight to the current frame loop. The cursor is
 * the one piece of state held here: `ToggleCursor` decides from `_cursorMode`, and `SetCursorMode`
 * changes it.
 */
#include "app/bootstrap/ApplicationBehaviour.h"

#include "engine/core/FrameLoop.h"
#include "engine/platform/Device.h"

#include <QCursor>
#include <QGuiApplication>

namespace tamzo::GameBehaviour {

void ApplicationBehaviour::Start()
{
    _audio->SetMasterVolume(1.0F);
}

bool ApplicationBehaviour::ChannelOf(AudioType type, Engine::AudioChannel& channel)
{
    switch (type) {
    case AudioType::Music:
        channel = Engine::AudioChannel::Music;
        return true;
    case AudioType::Sound:
        channel = Engine::AudioChannel::Sound;
        return true;
    case AudioType::Ambience:
        channel = Engine::AudioChannel::Voice;
        return true;
    }
    // Reached by a value outside the enum, such as 3; `channel` stays untouched and the callers
    // drop the request.
    return false;
}

void ApplicationBehaviour::SetAudioVolume(AudioType type, float value)
{
    Engine::AudioChannel channel {};
    if (ChannelOf(type, channel))
        _audio->SetVolume(channel, value);
}

void ApplicationBehaviour::MuteAllVolume(bool state)
{
    for (const auto type : {AudioType::Music, AudioType::Sound, AudioType::Ambience})
        MuteAudioVolume(type, state);
}

void ApplicationBehaviour::MuteAudioVolume(AudioType type, bool state)
{
    Engine::AudioChannel channel {};
    if (ChannelOf(type, channel))
        _audio->SetMute(channel, state);
}

void ApplicationBehaviour::SetFPS(int value)
{
    Engine::FrameLoop::Current().SetTargetFrameRate(value);
}

void ApplicationBehaviour::SetTimeScale(float scale)
{
    Engine::FrameLoop::Current().SetTimeScale(scale);
}

void ApplicationBehaviour::ToggleCursor()
{
    if (Engine::Device::IsMobilePlatform())
        return;
    // Anything but Locked counts as free, so a Confined cursor becomes Locked too.
    SetCursorMode(_cursorMode == CursorLockMode::Locked ? CursorLockMode::None : CursorLockMode::Locked);
}

void ApplicationBehaviour::SetCursorMode(CursorLockMode mode)
{
    // Qt keeps override cursors on a stack. Ignoring a repeated mode keeps one push to one pop,
    // where locking twice would leave the cursor hidden after a single unlock.
    if (Engine::Device::IsMobilePlatform() || mode == _cursorMode)
        return;
    // A locked cursor is hidden over the window; the window system confines none here.
    if (_cursorMode == CursorLockMode::Locked)
        QGuiApplication::restoreOverrideCursor();
    if (mode == CursorLockMode::Locked)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    // Confined is recorded but changes no cursor.
    _cursorMode = mode;
}

} // namespace tamzo::GameBehaviour

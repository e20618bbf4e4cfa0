/*
 * Subscribes once to the presses of buttons and turns each key into a clip and a channel for the
 * audio manager.
 */
#include "game/ui/services/ButtonSounds.h"

#include "engine/core/Log.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/model/config/AudioLibraryKeys.h"
#include "game/ui/audio/AudioLibrary.h"

#include <QMetaEnum>

namespace tamzo::UI {

void ButtonSounds::Start()
{
    ButtonEventTrigger::PressSounds().Subscribe(this, &ButtonSounds::Play);
}

void ButtonSounds::Play(const QString& key)
{
    bool known = false;
    // The key must match an enumerator's name exactly. `keyToValue` gives -1 for an unknown name,
    // so `known` tells failure and not the value.
    const int value
        = QMetaEnum::fromType<AudioLibrarySounds>().keyToValue(key.toLatin1().constData(), &known);
    if (!known) {
        Engine::Log::Error(
            "a button asks for the sound \"" + key.toStdString() + "\", which the library lacks");
        return;
    }
    const auto sound = static_cast<AudioLibrarySounds>(value);
    _audio->Play(Audio::AudioLibrary::ClipName(sound), Audio::AudioLibrary::ChannelOf(sound));
}

} // namespace tamzo::UI

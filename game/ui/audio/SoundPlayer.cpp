/*
 * Plays a library sound in one of three ways chosen in PlayAndGetHelper: without a position when
 * there is no target, following the target when attached, or at the spot the target holds now.
 * Name and channel are looked up at each call, so ChangeSound takes effect from the next play.
 */
#include "game/ui/audio/SoundPlayer.h"

#include "engine/scene/RectTransform.h"
#include "game/ui/audio/AudioLibrary.h"

namespace tamzo::Audio {

namespace {
Engine::AudioPosition ToAudio(QVector3D position)
{
    return {position.x(), position.y(), position.z()};
}
} // namespace

void SoundPlayer::Start()
{
    if (_onStart)
        Play();
}

QVector3D SoundPlayer::TargetPosition() const
{
    if (PlayTarget.isNull())
        return PlayOffset;
    const QPointF world = Engine::RectTransform(PlayTarget).WorldPosition();
    return QVector3D(static_cast<float>(world.x()), static_cast<float>(world.y()), 0.0F) + PlayOffset;
}

std::shared_ptr<Engine::AudioSource> SoundPlayer::PlayAndGetHelper()
{
    if (Mute || !_audio)
        return nullptr;
    const auto name = AudioLibrary::ClipName(_sound);
    const auto channel = AudioLibrary::ChannelOf(_sound);
    // A looped noise (the ambience bed, the rain) loops by itself; everything else plays once.
    const bool loop = _sound == AudioLibrarySounds::Ambience || _sound == AudioLibrarySounds::Rain;
    if (PlayTarget.isNull())
        return _audio->Play(name, channel, loop);
    if (_isAttached) {
        // The source may outlive this component, so the callback checks a QPointer and otherwise
        // keeps answering the last position it worked out.
        return _audio->PlayAttached(
            name, channel, [self = QPointer<SoundPlayer>(this), last = TargetPosition()]() mutable {
                if (self)
                    last = self->TargetPosition();
                return ToAudio(last);
            });
    }
    return _audio->PlayAt(name, channel, ToAudio(TargetPosition()));
}

} // namespace tamzo::Audio

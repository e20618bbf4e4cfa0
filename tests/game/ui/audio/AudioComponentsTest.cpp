/*
 * Drives sound players and the music and ambience loops on a silent audio manager and a
 * hand-advanced frame loop, and checks how often clips were started. The fixture registers
 * two-second clips and counts starts by clip name through a subscription to the manager's start
 * event. The waits in the tests are derived from that clip length and the pinned delays, so
 * changing either shifts the expected counts. The last test uses no fixture and loads the real
 * sound folder into its own manager.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/platform/audio/AudioManager.h"
#include "game/ui/audio/AmbienceSystem.h"
#include "game/ui/audio/AudioLibrary.h"
#include "game/ui/audio/MusicPlayer.h"
#include "game/ui/audio/MusicSystem.h"
#include "game/ui/audio/SoundPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace tamzo;
using namespace tamzo::Audio;

namespace {
class AudioComponentsTest : public ::testing::Test
{
protected:
    // Declaration order matters: the scope refers to the loop, and since members are destroyed in
    // reverse, the subscription's lifetime goes before the map its handler writes to.
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope {loop};
    std::shared_ptr<Engine::AudioManager> audio
        = std::make_shared<Engine::AudioManager>(Engine::AudioManager::Output::Silent);
    std::map<std::string, int> plays;
    Engine::Lifetime listening;

    void SetUp() override
    {
        // A fixed seed makes draws from the shared generator repeat from run to run.
        Engine::Random::Shared().Seed(7);
        for (const auto sound : {AudioLibrarySounds::Music, AudioLibrarySounds::AmbienceNoises,
                 AudioLibrarySounds::AmbienceRare, AudioLibrarySounds::Ambience, AudioLibrarySounds::Eat})
            audio->AddClip(AudioLibrary::ClipName(sound),
                Engine::AudioClip::FromSamples(std::vector<float>(std::size_t {44100} * 2), 1, 44100));
        audio->Started.Subscribe(listening, [this](const std::string& name) { ++plays[name]; });
    }

    std::unique_ptr<SoundPlayer> Player(AudioLibrarySounds sound)
    {
        auto player = std::make_unique<SoundPlayer>();
        player->ChangeSound(sound);
        player->_audio.Set(audio);
        return player;
    }
    void Run(double seconds)
    {
        // Advances in steps of at most a quarter second: 2.9 becomes eleven full steps and one of
        // 0.15. The threshold drops a floating-point remainder instead of advancing by it.
        for (double left = seconds; left > 1e-9; left -= 0.25)
            loop.Advance(std::min(0.25, left));
    }
};
} // namespace

TEST_F(AudioComponentsTest, MutedPlayerPlaysNothingEvenOnStartAndPlaysAtItsOffsetWithoutATarget)
{
    auto muted = Player(AudioLibrarySounds::Eat);
    muted->setProperty("onStart", true);
    muted->Mute = true;
    ASSERT_TRUE(muted->StartIn(nullptr));
    EXPECT_EQ(muted->PlayAndGetHelper(), nullptr);
    // Looking up a clip that never started inserts it with a count of zero, so no entry has to
    // exist beforehand.
    EXPECT_EQ(plays["Eat"], 0);

    auto player = Player(AudioLibrarySounds::Eat);
    player->PlayOffset = QVector3D(0, 1, 0);
    const auto source = player->PlayAndGetHelper();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Channel(), Engine::AudioChannel::Sound);
    EXPECT_EQ(player->TargetPosition(), QVector3D(0, 1, 0));
}

TEST_F(AudioComponentsTest, MusicLoopStartsOnceWaitsForTheTuneAndThePauseAndNeverRestartsAfterStop)
{
    auto music = Player(AudioLibrarySounds::Music);
    // Declared after the player it gets as a raw pointer, so it is destroyed first.
    MusicSystem system;
    system.SetMusic(music.get());
    system.setProperty("delay", QPointF(1.0, 1.0));
    system.StartMusicLoop();
    system.StartMusicLoop();
    EXPECT_EQ(plays["Music"], 1);
    Run(2.9); // the two-second tune and a one-second pause
    EXPECT_EQ(plays["Music"], 1);
    // Now 3.1 seconds in, just past the clip length plus the pause (2 + 1).
    Run(0.2);
    EXPECT_EQ(plays["Music"], 2);

    loop.SetTimeScale(0.0F); // the pause menu stops the music's waits
    Run(10.0);
    EXPECT_EQ(plays["Music"], 2);
    loop.SetTimeScale(1.0F);

    system.StopMusicLoop();
    system.StartMusicLoop();
    Run(10.0);
    EXPECT_EQ(plays["Music"], 2);
    EXPECT_FALSE(system.IsLooping());
}

TEST_F(AudioComponentsTest, RareNoiseChanceDecidesWhichNoisePlays)
{
    struct Case
    {
        float chance;
        int common;
        int rare;
    };
    for (const auto& [chance, common, rare] : {Case {0.0F, 5, 0}, Case {1.0F, 0, 5}}) {
        plays.clear();
        auto bed = Player(AudioLibrarySounds::Ambience);
        auto noises = Player(AudioLibrarySounds::AmbienceNoises);
        auto rareNoise = Player(AudioLibrarySounds::AmbienceRare);
        AmbienceSystem ambience;
        ambience.SetNoiseLooped(bed.get());
        ambience.SetNoises(noises.get());
        ambience.SetRareNoise(rareNoise.get());
        ambience.setProperty("delay", QPointF(1.0, 1.0));
        ambience.setProperty("rareNoiseChance", chance);
        ambience.Initialize();
        // Noises start when the one-second waits end, at 1, 2, 3, 4 and 5 seconds, which makes
        // five. The two-second clip length adds nothing here, unlike in the music loop.
        Run(5.1);
        EXPECT_EQ(plays["Ambience"], 1) << chance;
        EXPECT_EQ(plays["AmbienceNoises"], common) << chance;
        EXPECT_EQ(plays["AmbienceRare"], rare) << chance;
    }
}

TEST_F(AudioComponentsTest, StoppingTheAmbienceDuringAWaitLetsExactlyOneMoreNoisePlay)
{
    auto bed = Player(AudioLibrarySounds::Ambience);
    auto noises = Player(AudioLibrarySounds::AmbienceNoises);
    auto rareNoise = Player(AudioLibrarySounds::AmbienceRare);
    AmbienceSystem ambience;
    ambience.SetNoiseLooped(bed.get());
    ambience.SetNoises(noises.get());
    ambience.SetRareNoise(rareNoise.get());
    ambience.setProperty("delay", QPointF(2.0, 2.0));
    ambience.Initialize();
    Run(2.5);
    ASSERT_EQ(plays["AmbienceNoises"], 1);
    // This comes at 2.5 seconds, inside the wait that runs from 2 to 4. That wait still ends in a
    // noise, but no further wait follows it.
    ambience.StopAmbienceLoop();
    Run(10.0);
    EXPECT_EQ(plays["AmbienceNoises"], 2);
}

TEST(AudioLibrary, LoadsEveryKeyFromTheContentFolder)
{
    Engine::FrameLoop loop;
    Engine::FrameLoop::Scope scope(loop);
    Engine::AudioManager audio(Engine::AudioManager::Output::Silent);
    EXPECT_EQ(AudioLibrary::LoadAll(audio, DOORSTEP_SOUNDS_DIR), 0);
    EXPECT_TRUE(audio.HasClip("ButtonPress"));
    EXPECT_TRUE(audio.HasClip("music/Homeless"));
    EXPECT_EQ(AudioLibrary::ChannelOf(AudioLibrarySounds::Rain), Engine::AudioChannel::Voice);
}

/*
 * Plays generated tones and the game's own sound files through the audio manager, and judges the
 * result by loudness and by which sounds are still playing. With the loopback output a test pulls
 * the mix out itself, and the amount it renders is what moves playback forward; with the silent
 * output the frame loop's time does that. Several checks compare one stretch of the mix with an
 * earlier one, so the order and length of the listening calls are part of those tests.
 */
#include "engine/platform/audio/AudioManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace tamzo::Engine;

namespace {
// Makes a mono 440 Hz sine at the loopback rate. The root mean square of a sine is its amplitude
// divided by the square root of 2, so the default 0.5 gives about 0.35 before any volume is
// applied.
std::shared_ptr<AudioClip> Tone(double seconds, float amplitude = 0.5F)
{
    const int rate = AudioManager::LOOPBACK_RATE;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i]
            = amplitude * std::sin(2.0F * std::numbers::pi_v<float> * 440.0F * static_cast<float>(i) / rate);
    return AudioClip::FromSamples(std::move(samples), 1, rate);
}

// Root mean square of the mix; an empty mix counts as silence instead of dividing by zero.
double Rms(const std::vector<float>& mix)
{
    double sum = 0.0;
    for (const float sample : mix)
        sum += static_cast<double>(sample) * sample;
    return mix.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(mix.size()));
}

class LoopbackTest : public ::testing::Test
{
protected:
    FrameLoop loop;
    // Declared between the loop and the audio manager on purpose: members are built in this order
    // and destroyed in reverse, so the loop is current for the manager's whole life.
    FrameLoop::Scope scope {loop};
    AudioManager audio {AudioManager::Output::Loopback};

    void SetUp() override
    {
        ASSERT_EQ(audio.CurrentOutput(), AudioManager::Output::Loopback);
        audio.AddClip("Tone", Tone(2.0));
    }
    // Renders the next stretch and answers its loudness. Each call uses up playing time, so a call
    // whose result is dropped serves to skip ahead.
    double Listen(double seconds)
    {
        return Rms(audio.Render(static_cast<int>(seconds * AudioManager::LOOPBACK_RATE)));
    }
};
} // namespace

TEST_F(LoopbackTest, ChannelVolumesAndMutesScaleWhatIsHeard)
{
    audio.Play("Tone", AudioChannel::Sound);
    // Measured before any volume is changed; the later checks are ratios to it, so they don't
    // depend on the tone's absolute level in the mix.
    const double full = Listen(0.1);
    ASSERT_GT(full, 0.05);

    audio.SetVolume(AudioChannel::Sound, 0.5F);
    EXPECT_NEAR(Listen(0.1) / full, 0.5, 0.05);
    audio.SetMasterVolume(0.5F);
    // The two volumes multiply: 0.5 for the channel times 0.5 for the master is 0.25.
    EXPECT_NEAR(Listen(0.1) / full, 0.25, 0.05);

    audio.SetMute(AudioChannel::Sound, true);
    Listen(0.05); // the mixer ramps gain changes over a few milliseconds
    EXPECT_LT(Listen(0.1), 1e-4);

    // Muting sounds leaves the music channel alone.
    audio.Play("Tone", AudioChannel::Music);
    // The music channel still has its own full volume, so the master's 0.5 is the one factor left,
    // and the muted sound adds nothing.
    EXPECT_NEAR(Listen(0.1) / full, 0.5, 0.05);
}

TEST_F(LoopbackTest, FadeInRisesFromSilenceAndFadeOutSinksToItWhilePlaying)
{
    // The stretches listened to below add up to 2.1 seconds, more than the 2-second tone, so
    // without the last argument the track would be over before the final check.
    auto music = audio.Play("Tone", AudioChannel::Music, true);
    ASSERT_NE(music, nullptr);
    music->StartFade(1.0);
    // This stretch covers the first tenth of the fade and the late one covers 0.8 to 0.9 of it,
    // which leaves a wide margin for the factor of 0.25.
    const double start = Listen(0.1);
    Listen(0.7);
    const double late = Listen(0.1);
    EXPECT_LT(start, late * 0.25);
    EXPECT_GT(late, 0.1);

    // The fade-out has to start from the level reached so far; a jump to silence would fail the
    // check on the early stretch. By the last measurement 1.1 seconds have gone by, past the
    // fade's end.
    music->StartFadeOut(1.0);
    const double early = Listen(0.1);
    Listen(0.8);
    EXPECT_GT(early, late * 0.75);
    Listen(0.2);
    EXPECT_LT(Listen(0.1), 1e-4);
    // Fading out silences the track but does not stop it.
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(LoopbackTest, FinishedSoundsLeaveAndStopAllStopsOneChannel)
{
    audio.AddClip("Blip", Tone(0.2));
    audio.Play("Blip", AudioChannel::Sound);
    auto music = audio.Play("Tone", AudioChannel::Music, true);
    // Half a second outlasts the 0.2-second blip, so the music alone is left in the list.
    Listen(0.5);
    ASSERT_EQ(audio.Playing().size(), 1U);
    EXPECT_EQ(audio.Playing().front(), music);

    audio.StopAll(AudioChannel::Music);
    EXPECT_TRUE(audio.Playing().empty());
    EXPECT_FALSE(music->IsPlaying());
    // Skips the moments right after the stop, so that a short tail does not count against the
    // silence.
    Listen(0.05);
    EXPECT_LT(Listen(0.1), 1e-4);
}

TEST(AudioManager, SilentOutputKeepsTimeAndReportsAMissingSoundOnce)
{
    FrameLoop loop;
    FrameLoop::Scope scope(loop);
    AudioManager audio(AudioManager::Output::Silent);
    audio.AddClip("Tone", Tone(1.0));
    auto tone = audio.Play("Tone", AudioChannel::Sound);
    ASSERT_NE(tone, nullptr);
    EXPECT_DOUBLE_EQ(tone->Clip()->Length(), 1.0);
    // Nothing is rendered here, so the clip ends by loop time: 0.5 seconds is inside its 1.0, and
    // 0.5 plus 0.6 is past it.
    loop.Advance(0.5);
    EXPECT_TRUE(tone->IsPlaying());
    loop.Advance(0.6);
    EXPECT_FALSE(tone->IsPlaying());

    std::vector<std::string> errors;
    auto sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    // Quiet mode must not cut off the sink, because the list of errors checked below is filled
    // while it is on.
    Log::SetQuiet(true);
    EXPECT_EQ(audio.Play("Nothing", AudioChannel::Sound), nullptr);
    EXPECT_EQ(audio.Play("Nothing", AudioChannel::Sound), nullptr);
    Log::SetQuiet(false);
    EXPECT_EQ(errors, (std::vector<std::string> {"no sound named Nothing"}));
}

TEST_F(LoopbackTest, AClipFromAFileIsDecodedWhenPlayedAndLetGoOnceTheDeviceHasIt)
{
    const auto path = (Paths::ContentRoot() / "sounds" / "ButtonPress.ogg").string();
    const auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->Length(), 0.0);
    // Rounded, since length times rate is a floating-point product that can land just under the
    // whole frame count. The sample vector holds one value for each channel of a frame.
    const auto frames = static_cast<std::size_t>(std::llround(clip->Length() * clip->SampleRate()));
    EXPECT_EQ(clip->Samples().size(), frames * static_cast<std::size_t>(clip->Channels()));
    // Dropped before playing, so the sound heard below needs the samples to be decoded again.
    clip->ReleaseSamples();
    audio.AddClip("press", clip);
    ASSERT_TRUE(audio.Play("press", AudioChannel::Sound));
    EXPECT_GT(Rms(audio.Render(4096)), 0.0001);
    // The device plays its own copy; asked again, the clip decodes the same samples.
    EXPECT_EQ(clip->Samples().size(), frames * static_cast<std::size_t>(clip->Channels()));
    EXPECT_FALSE(AudioClip::Load((Paths::ContentRoot() / "sounds" / "NoSuchSound.ogg").string()));
}

TEST(AudioClipTest, EverySoundOfTheGameIsAsLongAsWhatItDecodesTo)
{
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::ContentRoot() / "sounds")) {
        if (entry.path().extension() != ".ogg")
            continue;
        ++sounds;
        SCOPED_TRACE(entry.path().string());
        const auto clip = AudioClip::Load(entry.path().string());
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->Channels() == 1 || clip->Channels() == 2);
        EXPECT_GT(clip->SampleRate(), 0);
        const auto frames = static_cast<std::size_t>(std::llround(clip->Length() * clip->SampleRate()));
        EXPECT_EQ(clip->Samples().size(), frames * static_cast<std::size_t>(clip->Channels()));
    }
    // Without this a wrong or empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(sounds, 20);
}

TEST(AudioClipTest, AFileThatOnlyBeginsAsOggIsRefused)
{
    const auto path = std::filesystem::temp_directory_path() / "doorstep-not-a-sound.ogg";
    {
        // The inner block closes the stream, so the bytes are written out before the clip is
        // loaded.
        std::ofstream out(path, std::ios::binary);
        out << "OggS" << std::string(200, '\x01');
    }
    Log::SetQuiet(true);
    EXPECT_FALSE(AudioClip::Load(path.string()));
    Log::SetQuiet(false);
    std::filesystem::remove(path);
}

TEST_F(LoopbackTest, ALongTrackIsStreamedFromItsFileAndKeepsPlayingPastWhatIsQueued)
{
    const auto clip = AudioClip::Load((Paths::ContentRoot() / "sounds" / "Music.ogg").string());
    ASSERT_TRUE(clip);
    // The test needs a track much longer than the 7.5 seconds it listens to, so that it cannot
    // pass by reaching the end or starting over.
    ASSERT_GT(clip->Length(), 30.0);
    audio.AddClip("music", clip);
    const auto track = audio.Play("music", AudioChannel::Music, true);
    ASSERT_TRUE(track);
    // No gap while the pieces after the first are decoded, one an update.
    for (int quarter = 0; quarter < 10; ++quarter)
        EXPECT_GT(Listen(0.25), 0.0001) << "quarter " << quarter;
    // Well past the pieces queued at the start: only refilling keeps it sounding.
    Listen(4.0);
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_GT(Listen(1.0), 0.0001);
    track->Stop();
    EXPECT_FALSE(track->IsPlaying());
    EXPECT_TRUE(audio.Playing().empty());
}

TEST(AudioManager, ADeviceOpenedOnAnotherThreadPlaysInTheManagerThatTakesItWhateverWasMadeOrLetGoMeanwhile)
{
    FrameLoop loop;
    FrameLoop::Scope scope(loop);
    // Opened on a worker; another manager is made before it is taken and let go after.
    auto opened = std::async(
        std::launch::async, [] { return AudioManager::Device::Open(AudioManager::Output::Loopback); });
    // Waits for the worker and moves the device to this thread.
    auto device = opened.get();
    auto older = std::make_unique<AudioManager>(AudioManager::Output::Loopback);
    AudioManager newer(std::move(device));
    // Letting the older manager go must leave the newer one's device running.
    older.reset();
    {
        // One that no manager takes closes itself.
        const AudioManager::Device unused = AudioManager::Device::Open(AudioManager::Output::Loopback);
    }
    ASSERT_EQ(newer.CurrentOutput(), AudioManager::Output::Loopback);
    newer.AddClip("Tone", Tone(2.0));
    newer.Play("Tone", AudioChannel::Sound);
    EXPECT_GT(Rms(newer.Render(4410)), 0.05);
}

#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Reactive.h"
#include "engine/platform/audio/AudioClip.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tamzo::Engine {

/// The three mixer channels; the voice channel carries the city's ambience.
enum class AudioChannel
{
    Music,
    Sound,
    Voice
};

struct AudioPosition
{
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};

class AudioManager;

/// One sound that is playing: the answer to a play request.
class AudioSource
{
public:
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    [[nodiscard]] AudioChannel Channel() const { return _channel; }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] AudioPosition Position() const { return _position; }
    /// The gain this source is mixed with now: master × channel × mute × fade.
    [[nodiscard]] float Gain() const;

    void Stop();
    /// Fades in from silence over `seconds` of real time.
    void StartFade(double seconds);
    /// Fades from the present level down to silence over `seconds` of real time; the sound keeps
    /// playing, silent, until it is stopped.
    void StartFadeOut(double seconds);

private:
    friend class AudioManager;
    /// The fade's share of the gain now, 0 to 1.
    [[nodiscard]] float FadeLevel() const;
    void FadeTo(float from, float to, double seconds);

    AudioManager* _manager = nullptr;
    std::shared_ptr<AudioClip> _clip;
    AudioChannel _channel = AudioChannel::Sound;
    bool _loop = false;
    bool _stopped = false;
    unsigned _source = 0;
    double _startedAt = 0.0;
    double _fadeStart = 0.0;
    double _fadeLength = 0.0;
    float _fadeFrom = 0.0F;
    float _fadeTo = 1.0F;
    AudioPosition _position;
    bool _positional = false;
    std::function<AudioPosition()> _follow;
    /// A long track is played from its file a piece at a time, through a few buffers queued in turn.
    std::unique_ptr<AudioStream> _stream;
    std::vector<unsigned> _queue;
    /// The stream's buffers not queued yet since it started.
    std::vector<unsigned> _spare;
    bool _streamEnded = false;
};

/// Plays the library's named sounds on an OpenAL device, a loopback device that tests read back, or on
/// nothing at all when the machine has no sound card (the game then runs silent but keeps time).
class AudioManager
{
public:
    enum class Output
    {
        Device,
        Loopback,
        Silent
    };
    static constexpr int LOOPBACK_RATE = 44100;

    /// An opened sound device, not yet given to a manager. Opening one takes a while (the system's sound
    /// server is asked), so it may be opened on any thread; the manager that takes it tells what went
    /// wrong, on its own thread. One that no manager took closes itself.
    class Device
    {
    public:
        static Device Open(Output output);
        Device() = default;
        ~Device();
        Device(Device&& other) noexcept;
        Device& operator=(Device&& other) noexcept;
        Device(const Device&) = delete;
        Device& operator=(const Device&) = delete;

    private:
        friend class AudioManager;
        void Close();

        Output _output = Output::Silent;
        void* _device = nullptr;
        void* _context = nullptr;
        void* _render = nullptr;
        /// Why the device runs silent when it was asked for sound; empty otherwise.
        std::string _problem;
    };

    explicit AudioManager(Output output = Output::Device);
    explicit AudioManager(Device device);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    [[nodiscard]] Output CurrentOutput() const { return _output; }

    void AddClip(const std::string& name, std::shared_ptr<AudioClip> clip);
    /// Loads a file under `name`; answers false and logs when it cannot be read.
    bool LoadClip(const std::string& name, const std::string& path);
    [[nodiscard]] bool HasClip(const std::string& name) const { return _clips.contains(name); }

    /// Plays a clip plainly. Answers null (and logs once per name) when there is no such clip.
    std::shared_ptr<AudioSource> Play(const std::string& name, AudioChannel channel, bool loop = false);
    /// Plays a clip at a point in world units.
    std::shared_ptr<AudioSource> PlayAt(
        const std::string& name, AudioChannel channel, AudioPosition position);
    /// Plays a clip that follows `target` while it plays.
    std::shared_ptr<AudioSource> PlayAttached(
        const std::string& name, AudioChannel channel, std::function<AudioPosition()> target);

    void StopAll(AudioChannel channel);
    void StopEverything();

    void SetMasterVolume(float volume);
    void SetVolume(AudioChannel channel, float volume);
    void SetMute(AudioChannel channel, bool mute);
    [[nodiscard]] float MasterVolume() const { return _master; }
    [[nodiscard]] float Volume(AudioChannel channel) const { return _volumes[Index(channel)]; }
    [[nodiscard]] bool IsMuted(AudioChannel channel) const { return _mutes[Index(channel)]; }

    /// The sources still playing.
    [[nodiscard]] std::vector<std::shared_ptr<AudioSource>> Playing() const;

    /// Loopback only: mixes `frames` stereo frames and answers them interleaved.
    std::vector<float> Render(int frames);

    /// Moves followers, fades and finished sources on; the frame loop calls it every frame.
    void Update();

    /// Tells the name of every clip that starts playing (what tests and the scenario driver listen to).
    Subject<std::string> Started;

private:
    friend class AudioSource;
    static constexpr std::size_t Index(AudioChannel channel) { return static_cast<std::size_t>(channel); }
    std::shared_ptr<AudioSource> Start(const std::string& name, AudioChannel channel, bool loop,
        bool positional, AudioPosition position, std::function<AudioPosition()> follow);
    unsigned BufferFor(const std::string& name, const AudioClip& clip);
    /// Starts streaming a long clip into `source`; answers false (and the clip is played whole) when the
    /// file cannot be opened for it.
    bool StartStream(AudioSource& source, const AudioClip& clip);
    /// Refills the buffers the device has played, and restarts a stream that ran dry during a long frame.
    void Refill(AudioSource& source) const;
    /// Decodes the stream's next piece into `buffer`; answers false once a stream that does not loop ends.
    bool FillFromStream(AudioSource& source, unsigned buffer) const;
    void ApplyGain(AudioSource& source) const;
    void ApplyPosition(AudioSource& source) const;
    [[nodiscard]] double Now() const;
    void Release(AudioSource& source);

    Output _output = Output::Silent;
    void* _device = nullptr;
    void* _context = nullptr;
    void* _render = nullptr;
    float _master = 1.0F;
    std::array<float, 3> _volumes {1.0F, 1.0F, 1.0F};
    std::array<bool, 3> _mutes {false, false, false};
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
    std::unordered_map<std::string, unsigned> _buffers;
    std::unordered_map<std::string, bool> _reportedMissing;
    std::vector<std::shared_ptr<AudioSource>> _sources;
    double _renderedSeconds = 0.0;
    Lifetime _lifetime;
};

} // namespace tamzo::Engine

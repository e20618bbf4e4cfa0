#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Engine {

/// Sound: interleaved float samples with their rate and channel count.
///
/// A clip read from a file is decoded when its samples are first asked for, and may let them go again
/// once the device holds its own copy: a library of sounds costs only what is being played.
class AudioClip
{
public:
    /// Reads the header of an Ogg (or any format libsndfile reads); answers null and logs the cause when
    /// the file cannot be read or holds no mono or stereo sound.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// A clip made in memory (tests, generated tones).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int sampleRate);

    /// The samples, decoded now if they are not yet (empty, with the cause logged, if the file broke).
    [[nodiscard]] const std::vector<float>& Samples() const;
    /// Lets the decoded samples of a clip read from a file go; the next `Samples` decodes them again.
    void ReleaseSamples() const;
    [[nodiscard]] int Channels() const { return _channels; }
    /// The file a clip was read from; empty for a clip made in memory.
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    /// Length in seconds.
    [[nodiscard]] double Length() const;

private:
    mutable std::vector<float> _samples;
    /// The file of a clip read from one; empty for a clip made in memory.
    std::string _path;
    long long _frames = 0;
    int _channels = 1;
    int _sampleRate = 44100;
};

/// Reads a sound file a piece at a time from its start, so that a long track is never decoded whole.
class AudioStream
{
public:
    explicit AudioStream(const std::string& path);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    [[nodiscard]] bool IsOpen() const { return _file != nullptr; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    /// Reads up to `frames` interleaved frames into `out`, going back to the start at the end when `loop`;
    /// answers the frames read, 0 once a stream that does not loop has ended.
    long long Read(float* out, long long frames, bool loop);

private:
    void* _file = nullptr;
    int _channels = 1;
    int _sampleRate = 44100;
};

} // namespace tamzo::Engine

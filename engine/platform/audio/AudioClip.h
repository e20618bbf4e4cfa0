#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Engine {

/// Decoded sound: interleaved float samples with their rate and channel count.
class AudioClip
{
public:
    /// Decodes an Ogg (or any format libsndfile reads); answers null and logs the cause on failure.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// A clip made in memory (tests, generated tones).
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int sampleRate);

    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    /// Length in seconds.
    [[nodiscard]] double Length() const;

private:
    std::vector<float> _samples;
    int _channels = 1;
    int _sampleRate = 44100;
};

} // namespace tamzo::Engine

#include "engine/platform/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <sndfile.h>

namespace tamzo::Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        Log::Error("cannot read sound " + path + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0) {
        sf_close(file);
        Log::Error("sound " + path + " must be mono or stereo and not empty");
        return nullptr;
    }
    std::vector<float> samples(
        static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const auto read = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    return FromSamples(std::move(samples), info.channels, info.samplerate);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels, int sampleRate)
{
    auto clip = std::make_shared<AudioClip>();
    clip->_samples = std::move(samples);
    clip->_channels = channels;
    clip->_sampleRate = sampleRate;
    return clip;
}

double AudioClip::Length() const
{
    if (_channels <= 0 || _sampleRate <= 0)
        return 0.0;
    return static_cast<double>(_samples.size()) / _channels / _sampleRate;
}

} // namespace tamzo::Engine

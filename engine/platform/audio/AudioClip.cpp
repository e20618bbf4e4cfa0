#include "engine/platform/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <sndfile.h>

#include <algorithm>

namespace tamzo::Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        Log::Error("cannot read sound " + path + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    sf_close(file);
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0) {
        Log::Error("sound " + path + " must be mono or stereo and not empty");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->_path = path;
    clip->_frames = info.frames;
    clip->_channels = info.channels;
    clip->_sampleRate = info.samplerate;
    return clip;
}

const std::vector<float>& AudioClip::Samples() const
{
    if (!_samples.empty() || _path.empty())
        return _samples;
    SF_INFO info {};
    SNDFILE* file = sf_open(_path.c_str(), SFM_READ, &info);
    if (file == nullptr || info.channels != _channels) {
        if (file != nullptr)
            sf_close(file);
        Log::Error("cannot read sound " + _path + ": " + sf_strerror(nullptr));
        return _samples;
    }
    _samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const auto read = sf_readf_float(file, _samples.data(), info.frames);
    sf_close(file);
    _samples.resize(
        static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * static_cast<std::size_t>(info.channels));
    return _samples;
}

void AudioClip::ReleaseSamples() const
{
    if (!_path.empty())
        std::vector<float>().swap(_samples);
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
    if (!_path.empty())
        return static_cast<double>(_frames) / _sampleRate;
    return static_cast<double>(_samples.size()) / _channels / _sampleRate;
}

AudioStream::AudioStream(const std::string& path)
{
    SF_INFO info {};
    _file = sf_open(path.c_str(), SFM_READ, &info);
    if (_file == nullptr) {
        Log::Error("cannot read sound " + path + ": " + sf_strerror(nullptr));
        return;
    }
    _channels = info.channels;
    _sampleRate = info.samplerate;
}

AudioStream::~AudioStream()
{
    if (_file != nullptr)
        sf_close(static_cast<SNDFILE*>(_file));
}

long long AudioStream::Read(float* out, long long frames, bool loop)
{
    if (_file == nullptr)
        return 0;
    auto* file = static_cast<SNDFILE*>(_file);
    long long done = 0;
    bool rewound = false;
    while (done < frames) {
        const auto read = sf_readf_float(file, out + done * _channels, frames - done);
        if (read > 0) {
            done += read;
            rewound = false;
            continue;
        }
        // At the end: a loop starts over, unless the file gave nothing even from its start.
        if (!loop || rewound || sf_seek(file, 0, SEEK_SET) < 0)
            break;
        rewound = true;
    }
    return done;
}

} // namespace tamzo::Engine

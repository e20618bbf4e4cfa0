#include "engine/platform/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace tamzo::Engine {

namespace {

/// What a sound file says of itself: its channels, its rate and its length in frames.
struct Header
{
    int channels = 0;
    int sampleRate = 0;
    long long frames = 0;
};

std::uint32_t Le32(const std::vector<unsigned char>& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

std::int64_t Le64(const std::vector<unsigned char>& bytes, std::size_t at)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    return static_cast<std::int64_t>(value);
}

constexpr std::size_t PAGE_HEADER = 27;

/// The channels and the rate from the Vorbis identification packet that opens the first page, and the
/// stream's serial number; nothing when the page does not open one Vorbis stream.
std::optional<std::pair<Header, std::uint32_t>> ReadIdentification(std::ifstream& file)
{
    std::vector<unsigned char> head(PAGE_HEADER + 255 + 30);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    if (head.size() < PAGE_HEADER || std::memcmp(head.data(), "OggS", 4) != 0 || head[4] != 0)
        return std::nullopt;
    const std::size_t packet = PAGE_HEADER + head[26];
    if (head[26] == 0 || head.size() < packet + 16 || head[packet] != 1
        || std::memcmp(head.data() + packet + 1, "vorbis", 6) != 0 || Le32(head, packet + 7) != 0)
        return std::nullopt;
    Header header;
    header.channels = head[packet + 11];
    header.sampleRate = static_cast<int>(Le32(head, packet + 12));
    return std::pair {header, Le32(head, 14)};
}

/// The stream's length in frames: the granule position of its last page, the one of this stream that
/// ends exactly where the file does; nothing when no such page is found.
std::optional<long long> ReadLastGranule(std::ifstream& file, std::uint32_t serial)
{
    // The largest an Ogg page can be: its header, 255 lacing values and 255 segments of 255 bytes.
    constexpr std::size_t LARGEST_PAGE = PAGE_HEADER + 255 + std::size_t {255} * 255;
    file.clear();
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0));
    const std::size_t tailSize = std::min(size, LARGEST_PAGE);
    std::vector<unsigned char> tail(tailSize);
    file.seekg(static_cast<std::streamoff>(size - tailSize));
    file.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tailSize));
    if (static_cast<std::size_t>(file.gcount()) != tailSize)
        return std::nullopt;
    for (std::size_t at = tailSize >= PAGE_HEADER ? tailSize - PAGE_HEADER + 1 : 0; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "OggS", 4) != 0 || tail[at + 4] != 0
            || Le32(tail, at + 14) != serial)
            continue;
        const std::size_t lacing = at + PAGE_HEADER;
        if (lacing + tail[at + 26] > tailSize)
            continue;
        std::size_t end = lacing + tail[at + 26];
        for (std::size_t i = lacing; i < lacing + tail[at + 26]; ++i)
            end += tail[i];
        if (end != tailSize)
            continue;
        const std::int64_t granule = Le64(tail, at + 6);
        if (granule <= 0)
            return std::nullopt;
        return granule;
    }
    return std::nullopt;
}

/// The header of an Ogg Vorbis file, read from its first page and its last. Setting up a decoder to learn
/// as much costs many times more, for every sound of the game at its start. Nothing when the file is not
/// plainly one Vorbis stream, for the full reader to judge.
std::optional<Header> ReadOggVorbisHeader(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    auto identification = ReadIdentification(file);
    if (!identification)
        return std::nullopt;
    const auto frames = ReadLastGranule(file, identification->second);
    if (!frames)
        return std::nullopt;
    identification->first.frames = *frames;
    return identification->first;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    SF_INFO info {};
    if (const auto header = ReadOggVorbisHeader(path)) {
        info.channels = header->channels;
        info.samplerate = header->sampleRate;
        info.frames = header->frames;
    } else {
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        if (file == nullptr) {
            Log::Error("cannot read sound " + path + ": " + sf_strerror(nullptr));
            return nullptr;
        }
        sf_close(file);
    }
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

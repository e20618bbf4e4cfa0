/*
 * Plays named clips through OpenAL, or keeps time for them silently when there is no device. Start
 * makes an AudioSource, which the caller and _sources share; Update, run by the frame loop or by
 * Render, moves followers, applies fades, feeds streams and drops what has ended. Short clips
 * share one buffer per name, while long files are streamed through a small queue of their own.
 * Stopping a source releases its OpenAL objects and clears its _manager, so a handle kept
 * afterwards does not reach back into the manager.
 */
#include "engine/platform/audio/AudioManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tamzo::Engine {

namespace {
// Positions are in canvas units; this maps the canvas edge to one unit left or right of the listener.
constexpr float POSITION_SCALE = 1.0F / 200.0F;
// Loopback renders in blocks this long so that fades and followers move smoothly in tests too.
constexpr int RENDER_BLOCK = 441;
// Clips longer than this are streamed from their file rather than decoded whole.
constexpr double STREAM_LONGER_THAN = 20.0;
// A stream keeps this many pieces queued, each this long: two seconds ahead of the device in all.
constexpr int STREAM_BUFFERS = 4;
constexpr double STREAM_PIECE_SECONDS = 0.5;

// Converts float samples to 16-bit ones for the device; count is in samples, not frames. Clamping
// comes first so the cast cannot overflow: 1.5 becomes 1.0 and then 32767, while 0.5 gives
// 16383.5, rounded to 16384.
void UploadPcm(unsigned buffer, const float* samples, std::size_t count, int channels, int rate)
{
    std::vector<std::int16_t> pcm(count);
    std::transform(samples, samples + count, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767.0F));
    });
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
        static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), rate);
}

ALCdevice* AsDevice(void* device)
{
    return static_cast<ALCdevice*>(device);
}
} // namespace

bool AudioSource::IsPlaying() const
{
    if (_stopped || _manager == nullptr)
        return false;
    if (_source != 0) {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        // A stream that ran dry before its end is restarted by the next update.
        return state == AL_PLAYING || state == AL_INITIAL || (_stream && !_streamEnded);
    }
    // Without an OpenAL source the clock decides: a loop plays until stopped, and another sound
    // lasts as long as its clip would have.
    return _loop || _manager->Now() - _startedAt < _clip->Length();
}

float AudioSource::Gain() const
{
    if (_manager == nullptr)
        return 0.0F;
    const auto index = AudioManager::Index(_channel);
    if (_manager->_mutes[index])
        return 0.0F;
    // The factors multiply: master 0.8, channel 0.5 and a fade at 0.25 give 0.1.
    return _manager->_master * _manager->_volumes[index] * FadeLevel();
}

float AudioSource::FadeLevel() const
{
    if (_manager == nullptr)
        return 0.0F;
    // A fade of no length is already at its target, and returning here also avoids dividing by
    // zero.
    if (_fadeLength <= 0.0)
        return _fadeTo;
    const auto done = static_cast<float>(std::clamp((_manager->Now() - _fadeStart) / _fadeLength, 0.0, 1.0));
    // Halfway through a fade from 0.8 to 0 the level is 0.8 + (0 - 0.8) * 0.5 = 0.4. Past the end,
    // done stays at 1 and the level at the target.
    return _fadeFrom + (_fadeTo - _fadeFrom) * done;
}

void AudioSource::Stop()
{
    if (_stopped)
        return;
    // Set before the release, and never unset, so a second Stop does nothing.
    _stopped = true;
    if (_manager != nullptr)
        _manager->Release(*this);
}

void AudioSource::StartFade(double seconds)
{
    FadeTo(0.0F, 1.0F, seconds);
}

void AudioSource::StartFadeOut(double seconds)
{
    // Starts from the present level, so cutting short a fade in that has reached 0.3 goes down
    // from 0.3 without a jump. Reaching zero does not stop the source; it plays on unheard until
    // it ends or is stopped.
    FadeTo(FadeLevel(), 0.0F, seconds);
}

void AudioSource::FadeTo(float from, float to, double seconds)
{
    if (_manager == nullptr)
        return;
    _fadeFrom = from;
    _fadeTo = to;
    _fadeStart = _manager->Now();
    _fadeLength = std::max(0.0, seconds);
    // Applied at once, so a fade in starts at zero now rather than at the next update.
    _manager->ApplyGain(*this);
}

// Opens a device and its context, or returns a Device holding neither. A failure is only noted in
// _problem, which the manager's constructor logs; chosen silence leaves no problem and so no
// warning.
AudioManager::Device AudioManager::Device::Open(Output output)
{
    Device opened;
    if (output == Output::Silent)
        return opened;
    ALCdevice* device = nullptr;
    if (output == Output::Loopback) {
        // Loopback is an OpenAL extension, so its functions are looked up at run time. If the
        // opening one is not found, device stays null and takes the same path as a missing sound
        // device.
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        opened._render = reinterpret_cast<void*>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device = open != nullptr ? open(nullptr) : nullptr;
    } else {
        device = alcOpenDevice(nullptr);
    }
    if (device == nullptr) {
        opened._problem = "no sound device: the game runs silent";
        return opened;
    }
    const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE, 0};
    // Made, not made current: the context is the manager's to make current, on the thread that plays.
    ALCcontext* context = alcCreateContext(device, output == Output::Loopback ? loopbackAttributes : nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        opened._problem = "the sound device refused a context: the game runs silent";
        return opened;
    }
    opened._device = device;
    opened._context = context;
    // Set only when device and context both exist, so a failed opening does not pass for a working
    // output.
    opened._output = output;
    return opened;
}

AudioManager::Device::~Device()
{
    Close();
}

AudioManager::Device::Device(Device&& other) noexcept
    : _output(std::exchange(other._output, Output::Silent))
    , _device(std::exchange(other._device, nullptr))
    , _context(std::exchange(other._context, nullptr))
    , _render(std::exchange(other._render, nullptr))
    , _problem(std::move(other._problem))
{ }

AudioManager::Device& AudioManager::Device::operator=(Device&& other) noexcept
{
    if (this != &other) {
        // What this object held must be closed before its handles are overwritten, or nothing
        // could close them later.
        Close();
        _output = std::exchange(other._output, Output::Silent);
        _device = std::exchange(other._device, nullptr);
        _context = std::exchange(other._context, nullptr);
        _render = std::exchange(other._render, nullptr);
        _problem = std::move(other._problem);
    }
    return *this;
}

void AudioManager::Device::Close()
{
    // An object moved from, or one whose opening failed, has no context and nothing to close.
    if (_context == nullptr)
        return;
    // OpenAL does not destroy a context that is still current, so it is detached first.
    if (alcGetCurrentContext() == _context)
        alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(AsDevice(_device));
    _context = nullptr;
    _device = nullptr;
    _output = Output::Silent;
}

AudioManager::AudioManager(Output output)
    : AudioManager(Device::Open(output))
{ }

// Takes the handles out of device, leaving nulls, so that the parameter's destructor does not
// close what the manager now owns. This constructor makes the context current, so it must run on
// the thread that plays.
AudioManager::AudioManager(Device device)
    : _output(std::exchange(device._output, Output::Silent))
    , _device(std::exchange(device._device, nullptr))
    , _context(std::exchange(device._context, nullptr))
    , _render(std::exchange(device._render, nullptr))
{
    // A context that cannot be made current is given up entirely, and the manager carries on as a
    // silent one.
    if (_context != nullptr && alcMakeContextCurrent(static_cast<ALCcontext*>(_context)) == ALC_FALSE) {
        alcDestroyContext(static_cast<ALCcontext*>(_context));
        alcCloseDevice(AsDevice(_device));
        _context = nullptr;
        _device = nullptr;
        _render = nullptr;
        _output = Output::Silent;
        device._problem = "the sound device refused a context: the game runs silent";
    }
    if (_context != nullptr)
        alDistanceModel(AL_NONE);
    if (!device._problem.empty())
        Log::Warning(device._problem);
    // Registered for a silent manager too, since its sources also have to end and leave the list.
    _lifetime.Add(FrameLoop::Current().OnUpdate([this](double) { Update(); }, Clock::Unscaled));
}

AudioManager::~AudioManager()
{
    // Ends the updates first, so none runs while the sources and buffers are taken down.
    _lifetime.Clear();
    auto* own = static_cast<ALCcontext*>(_context);
    // Its sources and buffers are let go in its own context; a newer manager's stays current after.
    ALCcontext* current = own != nullptr ? alcGetCurrentContext() : nullptr;
    if (own != nullptr)
        alcMakeContextCurrent(own);
    // Sources go before the shared buffers, because OpenAL refuses to delete a buffer still
    // attached to a source.
    StopEverything();
    if (own == nullptr)
        return;
    for (const auto& [name, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(current != own ? current : nullptr);
    alcDestroyContext(own);
    alcCloseDevice(AsDevice(_device));
}

void AudioManager::AddClip(const std::string& name, std::shared_ptr<AudioClip> clip)
{
    if (auto buffer = _buffers.find(name); buffer != _buffers.end()) {
        alDeleteBuffers(1, &buffer->second);
        // Without this BufferFor would keep returning the old sound for the name.
        _buffers.erase(buffer);
    }
    _clips[name] = std::move(clip);
}

bool AudioManager::LoadClip(const std::string& name, const std::string& path)
{
    auto clip = AudioClip::Load(path);
    if (!clip)
        return false;
    AddClip(name, std::move(clip));
    return true;
}

// The clock for starts and fades. In loopback it advances only by what Render has produced, so
// results do not depend on how fast the frames run.
double AudioManager::Now() const
{
    if (_output == Output::Loopback)
        return _renderedSeconds;
    return FrameLoop::Current().Now(Clock::Unscaled);
}

// Uploads a clip on the first play of its name; later plays, even overlapping ones, share that
// buffer. The destructor or a new AddClip deletes it, not the sources that use it.
unsigned AudioManager::BufferFor(const std::string& name, const AudioClip& clip)
{
    if (auto found = _buffers.find(name); found != _buffers.end())
        return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    UploadPcm(buffer, clip.Samples().data(), clip.Samples().size(), clip.Channels(), clip.SampleRate());
    _buffers[name] = buffer;
    // The device holds its own copy now.
    clip.ReleaseSamples();
    return buffer;
}

bool AudioManager::StartStream(AudioSource& source, const AudioClip& clip)
{
    auto stream = std::make_unique<AudioStream>(clip.Path());
    // Checked before source is touched, so that after false Start can fall back to a whole buffer.
    if (!stream->IsOpen() || stream->Channels() != clip.Channels())
        return false;
    source._stream = std::move(stream);
    source._queue.assign(STREAM_BUFFERS, 0);
    alGenBuffers(STREAM_BUFFERS, source._queue.data());
    // One piece is decoded now, so that starting a track costs a scene little; the others follow, one an
    // update, well before the first has played.
    source._spare.assign(source._queue.begin() + 1, source._queue.end());
    if (FillFromStream(source, source._queue.front()))
        alSourceQueueBuffers(source._source, 1, &source._queue.front());
    return true;
}

// Decodes the next piece into buffer, which must not be queued at the time. At 44100 Hz a piece is
// 22050 frames, or 44100 samples in stereo; the last may be shorter. False means nothing was left:
// the stream is marked ended and the caller must not queue the buffer.
bool AudioManager::FillFromStream(AudioSource& source, unsigned buffer) const
{
    auto& stream = *source._stream;
    const auto frames = static_cast<long long>(STREAM_PIECE_SECONDS * stream.SampleRate());
    std::vector<float> samples(static_cast<std::size_t>(frames * stream.Channels()));
    const auto read = stream.Read(samples.data(), frames, source._loop);
    if (read <= 0) {
        source._streamEnded = true;
        return false;
    }
    UploadPcm(buffer, samples.data(), static_cast<std::size_t>(read * stream.Channels()), stream.Channels(),
        stream.SampleRate());
    return true;
}

// Keeps a stream supplied: played pieces are unqueued, refilled and queued again at the back,
// which keeps the sound in order. After the stream has ended, unqueued buffers stay idle in _queue
// until Release deletes them.
void AudioManager::Refill(AudioSource& source) const
{
    if (!source._stream || source._source == 0)
        return;
    ALint processed = 0;
    alGetSourcei(source._source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source._source, 1, &buffer);
        if (!source._streamEnded && FillFromStream(source, buffer))
            alSourceQueueBuffers(source._source, 1, &buffer);
    }
    // Takes only one spare per update, spreading the decoding at the start of a track: with four
    // buffers the queue is full after three updates.
    if (!source._spare.empty() && !source._streamEnded) {
        const ALuint buffer = source._spare.back();
        source._spare.pop_back();
        if (FillFromStream(source, buffer))
            alSourceQueueBuffers(source._source, 1, &buffer);
    }
    ALint state = AL_STOPPED;
    ALint queued = 0;
    alGetSourcei(source._source, AL_SOURCE_STATE, &state);
    alGetSourcei(source._source, AL_BUFFERS_QUEUED, &queued);
    // OpenAL stops a source that has played all it had queued, so after a late update new pieces
    // would stay unheard without another play call.
    if (state == AL_STOPPED && queued > 0 && !source._streamEnded)
        alSourcePlay(source._source);
}

std::shared_ptr<AudioSource> AudioManager::Start(const std::string& name, AudioChannel channel, bool loop,
    bool positional, AudioPosition position, std::function<AudioPosition()> follow)
{
    const auto clip = _clips.find(name);
    if (clip == _clips.end()) {
        // A missing name is logged once, not at every attempt to play it.
        if (!_reportedMissing[name])
            Log::Error("no sound named " + name);
        _reportedMissing[name] = true;
        return nullptr;
    }
    auto source = std::make_shared<AudioSource>();
    source->_manager = this;
    source->_clip = clip->second;
    source->_channel = channel;
    source->_loop = loop;
    source->_startedAt = Now();
    source->_positional = positional;
    // A follower is asked for its place now, so the sound does not begin somewhere else and jump
    // at the first update.
    source->_position = follow ? follow() : position;
    source->_follow = std::move(follow);
    if (_context != nullptr) {
        ALuint id = 0;
        alGenSources(1, &id);
        source->_source = id;
        const auto& played = *clip->second;
        // The order matters, as StartStream changes the source: it runs only for a clip that has a
        // file and lasts over 20 seconds. One of exactly 20 seconds is decoded whole.
        const bool streamed
            = !played.Path().empty() && played.Length() > STREAM_LONGER_THAN && StartStream(*source, played);
        if (!streamed)
            alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferFor(name, played)));
        // A stream loops by rewinding its file in AudioStream::Read; looping in OpenAL would
        // repeat the queued pieces instead.
        alSourcei(id, AL_LOOPING, loop && !streamed ? AL_TRUE : AL_FALSE);
        // A sound without a position is placed relative to the listener, at zero offset, so it
        // stays centred.
        alSourcei(id, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
        // Position and gain go in before the play call, or the first moment could sound at
        // OpenAL's defaults, full gain in the centre.
        ApplyPosition(*source);
        ApplyGain(*source);
        alSourcePlay(id);
    }
    // Listed and announced with or without a context, so a silent manager behaves the same to its
    // callers.
    _sources.push_back(source);
    Started.OnNext(name);
    return source;
}

std::shared_ptr<AudioSource> AudioManager::Play(const std::string& name, AudioChannel channel, bool loop)
{
    return Start(name, channel, loop, false, {}, nullptr);
}

std::shared_ptr<AudioSource> AudioManager::PlayAt(
    const std::string& name, AudioChannel channel, AudioPosition position)
{
    return Start(name, channel, false, true, position, nullptr);
}

std::shared_ptr<AudioSource> AudioManager::PlayAttached(
    const std::string& name, AudioChannel channel, std::function<AudioPosition()> target)
{
    return Start(name, channel, false, true, {}, std::move(target));
}

void AudioManager::ApplyGain(AudioSource& source) const
{
    if (source._source != 0)
        alSourcef(source._source, AL_GAIN, source.Gain());
}

void AudioManager::ApplyPosition(AudioSource& source) const
{
    if (source._source == 0)
        return;
    if (!source._positional) {
        alSource3f(source._source, AL_POSITION, 0.0F, 0.0F, 0.0F);
        return;
    }
    // A sound at x = 100 lies 100 / 200 = 0.5 to the right. The -1 puts the canvas plane one unit
    // in front of the listener, so a sound at the origin is ahead and not inside the head.
    alSource3f(source._source, AL_POSITION, source._position.x * POSITION_SCALE,
        source._position.y * POSITION_SCALE, -1.0F + source._position.z * POSITION_SCALE);
}

void AudioManager::Release(AudioSource& source)
{
    if (source._source != 0) {
        alSourceStop(source._source);
        // Detaches whatever buffers the source holds, including a stream's queue, so that they can
        // be deleted below.
        alSourcei(source._source, AL_BUFFER, 0);
        alDeleteSources(1, &source._source);
        source._source = 0;
    }
    if (!source._queue.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(source._queue.size()), source._queue.data());
        source._queue.clear();
        source._spare.clear();
    }
    source._stream.reset();
    // Marks the handle as finished: its gain is now zero, and its fades and IsPlaying no longer
    // ask the manager.
    source._manager = nullptr;
}

void AudioManager::StopAll(AudioChannel channel)
{
    auto sources = _sources;
    for (auto& source : sources) {
        if (source->_channel == channel)
            source->Stop();
    }
    // Also drops sources stopped earlier through their own handles, which otherwise wait for the
    // next update.
    std::erase_if(_sources, [](const auto& s) { return s->_stopped; });
}

void AudioManager::StopEverything()
{
    auto sources = std::move(_sources);
    _sources.clear();
    for (auto& source : sources)
        source->Stop();
}

void AudioManager::SetMasterVolume(float volume)
{
    _master = std::clamp(volume, 0.0F, 1.0F);
    // All sources are recomputed from the stored volumes; those already released have no OpenAL
    // source and are passed over.
    for (auto& source : _sources)
        ApplyGain(*source);
}

void AudioManager::SetVolume(AudioChannel channel, float volume)
{
    _volumes[Index(channel)] = std::clamp(volume, 0.0F, 1.0F);
    for (auto& source : _sources)
        ApplyGain(*source);
}

void AudioManager::SetMute(AudioChannel channel, bool mute)
{
    _mutes[Index(channel)] = mute;
    for (auto& source : _sources)
        ApplyGain(*source);
}

std::vector<std::shared_ptr<AudioSource>> AudioManager::Playing() const
{
    std::vector<std::shared_ptr<AudioSource>> playing;
    std::copy_if(_sources.begin(), _sources.end(), std::back_inserter(playing),
        [](const auto& s) { return s->IsPlaying(); });
    return playing;
}

void AudioManager::Update()
{
    for (auto& source : _sources) {
        if (source->_follow) {
            source->_position = source->_follow();
            ApplyPosition(*source);
        }
        if (source->_fadeLength > 0.0)
            ApplyGain(*source);
        // Must come before the check for finished sources below, so that a stream is fed before it
        // is judged.
        Refill(*source);
    }
    // Partition gathers the finished sources at the end in one pass but may reorder the rest, so
    // the order in Playing means nothing.
    auto finished
        = std::partition(_sources.begin(), _sources.end(), [](const auto& s) { return s->IsPlaying(); });
    std::vector<std::shared_ptr<AudioSource>> done(finished, _sources.end());
    _sources.erase(finished, _sources.end());
    for (auto& source : done)
        source->Stop();
}

// Produces interleaved stereo, two floats a frame, from the loopback device. Other outputs give
// silence of the same length, and zero or negative frames give an empty result.
std::vector<float> AudioManager::Render(int frames)
{
    std::vector<float> mix(static_cast<std::size_t>(std::max(0, frames)) * 2, 0.0F);
    if (_output != Output::Loopback || _render == nullptr)
        return mix;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(_render);
    for (int done = 0; done < frames;) {
        // For 1000 frames the blocks are 441, 441 and 118. The update before each one lets fades
        // and followers step within a single call.
        const int block = std::min(RENDER_BLOCK, frames - done);
        Update();
        render(AsDevice(_device), mix.data() + static_cast<std::size_t>(done) * 2, block);
        done += block;
        // Moves the clock behind Now, on which the next block's fades depend.
        _renderedSeconds += static_cast<double>(block) / LOOPBACK_RATE;
    }
    return mix;
}

} // namespace tamzo::Engine

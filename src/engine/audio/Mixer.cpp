/*
 * Plays clips through OpenAL, on a sound device or into a recording. Each playing is a Voice with
 * its own OpenAL source: short clips share one decoded buffer per path, while long ones stream
 * through a ring of small buffers. Advance must be called regularly, since it refills the streams
 * and removes the voices that have ended. Where no device or context can be had, the silent base
 * class takes over.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/VorbisReader.h"
#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace engine
{
namespace
{

// Longer clips are decoded while they play; shorter ones once, and kept.
constexpr float kStreamAboveSeconds = 6;
// Two seconds are queued in all, so that music outlasts the loading of a scene.
constexpr int kStreamBuffers = 16;
// Each buffer holds an eighth of a second, so the 16 make up the two seconds. At 44100 Hz that is
// 5512 frames a buffer.
constexpr int kStreamBuffersPerSecond = 8;
// Must agree with the ALC_STEREO_SOFT that Mixer::Open asks for, or Record would size its space
// wrongly.
constexpr int kOutputChannels = 2;

// Decodes up to `frames` frames into an OpenAL buffer; false at the end of the file.
bool Fill(ALuint buffer, VorbisReader& reader, std::int64_t frames, bool loop, std::vector<std::int16_t>& scratch)
{
    scratch.resize(static_cast<std::size_t>(frames * reader.Channels()));
    // The count covers all channels and may fall short of the request at the end of the file, so
    // only that many samples are handed to OpenAL.
    const std::size_t samples = reader.Read(scratch, loop);
    if (samples == 0)
        return false;
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, scratch.data(),
                 static_cast<ALsizei>(samples * sizeof(std::int16_t)), reader.SampleRate());
    return true;
}

// An OpenAL source that plays either one whole buffer or a stream.
class Voice
{
public:
    explicit Voice(float gain)
    {
        alGenSources(1, &mSource);
        SetGain(gain);
    }

    // The destructor deletes the OpenAL source, so a copy would delete it twice.
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ~Voice()
    {
        // The source goes first, because OpenAL refuses to delete a buffer that is still attached
        // to one. A whole buffer belongs to the mixer and is left alone.
        alDeleteSources(1, &mSource);
        if (mStream)
            alDeleteBuffers(kStreamBuffers, mBuffers.data());
    }

    void SetGain(float gain) { alSourcef(mSource, AL_GAIN, gain); }

    void Play(ALuint buffer, bool loop)
    {
        alSourcei(mSource, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(mSource, AL_LOOPING, loop);
        alSourcePlay(mSource);
    }

    void Play(std::unique_ptr<VorbisReader> stream, bool loop)
    {
        mStream = std::move(stream);
        mLoop = loop;
        alGenBuffers(kStreamBuffers, mBuffers.data());
        // A stream that ends early leaves the remaining buffers unqueued; the destructor deletes
        // them all the same.
        for (const ALuint buffer : mBuffers)
            Queue(buffer);
        alSourcePlay(mSource);
    }

    // Refills what has been heard; false once the voice has ended.
    bool Feed()
    {
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        if (!mStream)
            return playing;

        // At the end of the file Queue adds nothing, so the queue shrinks with each buffer heard
        // until it is empty and the voice has ended. A looping stream keeps being refilled.
        for (ALint heard = Get(AL_BUFFERS_PROCESSED); heard > 0; --heard)
        {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(mSource, 1, &buffer);
            Queue(buffer);
        }
        if (Get(AL_BUFFERS_QUEUED) == 0)
            return false;
        if (!playing) // It ran dry during a stall.
            alSourcePlay(mSource);
        return true;
    }

private:
    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(mSource, property, &value);
        return value;
    }

    void Queue(ALuint buffer)
    {
        if (Fill(buffer, *mStream, mStream->SampleRate() / kStreamBuffersPerSecond, mLoop, mScratch))
            alSourceQueueBuffers(mSource, 1, &buffer);
    }

    ALuint mSource = 0;
    std::unique_ptr<VorbisReader> mStream;
    std::array<ALuint, kStreamBuffers> mBuffers{};
    std::vector<std::int16_t> mScratch;
    bool mLoop = false;
};

// Owns the device, the context, the voices and the decoded short clips. An id without a voice,
// whether stopped, ended or never opened, is ignored by Stop and SetGain.
class OpenAlMixer final : public Mixer
{
public:
    OpenAlMixer(ALCdevice* device, ALCcontext* context, bool loopback)
        : mDevice(device), mContext(context), mLoopback(loopback)
    {
        alcMakeContextCurrent(mContext);
    }

    ~OpenAlMixer() override
    {
        // Voices go before the buffers they may be playing, and both before the context that their
        // OpenAL calls need. Left to the member's own destructor, the voices would outlive the
        // context.
        mVoices.clear();
        for (const auto& [path, buffer] : mBuffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(mContext);
        alcCloseDevice(mDevice);
    }

    VoiceId Play(const AudioClip& clip, float gain, bool loop) override
    {
        // Counting starts at 1, since zero stands for no voice.
        const VoiceId id{++mLastId};
        // A clip of exactly 6 seconds is still decoded whole. Voices are built inside the map
        // because they cannot be copied or moved.
        if (clip.length <= kStreamAboveSeconds)
            mVoices.try_emplace(id, gain).first->second.Play(WholeBuffer(clip), loop);
        else if (auto stream = VorbisReader::Open(clip.file))
            mVoices.try_emplace(id, gain).first->second.Play(std::move(stream), loop);
        return id;
    }

    void Stop(VoiceId id) override { mVoices.erase(id); }

    void SetGain(VoiceId id, float gain) override
    {
        if (const auto voice = mVoices.find(id); voice != mVoices.end())
            voice->second.SetGain(gain);
    }

    void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }

    void SetPaused(bool paused) override
    {
        // A loopback device renders only when Record asks, so it stands still by itself while no
        // frames are stepped.
        if (!mLoopback)
            paused ? alcDevicePauseSOFT(mDevice) : alcDeviceResumeSOFT(mDevice);
    }

    void Advance(float seconds) override
    {
        // Rendering uses up stream buffers, so it comes before the voices are fed and the ended
        // ones removed.
        if (mLoopback)
            Record(seconds);
        for (auto voice = mVoices.begin(); voice != mVoices.end();)
            voice = voice->second.Feed() ? std::next(voice) : mVoices.erase(voice);
    }

    std::vector<float> TakeRecording() override { return std::exchange(mRecording, {}); }

private:
    ALuint WholeBuffer(const AudioClip& clip)
    {
        // The entry is made before decoding. If the file cannot be read, its buffer stays empty
        // and later plays get that same buffer without another try.
        const auto [entry, isNew] = mBuffers.try_emplace(clip.path);
        if (!isNew)
            return entry->second;

        alGenBuffers(1, &entry->second);
        std::vector<std::int16_t> samples;
        if (const auto reader = VorbisReader::Open(clip.file))
            Fill(entry->second, *reader, reader->FrameCount(), false, samples);
        return entry->second;
    }

    void Record(float seconds)
    {
        // A step of 1/60 second gives 735 frames, which is 1470 floats in stereo.
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * kSampleRate));
        const std::size_t start = mRecording.size();
        mRecording.resize(start + static_cast<std::size_t>(frames) * kOutputChannels);
        // The address is taken after the resize, which may have moved the recording.
        alcRenderSamplesSOFT(mDevice, mRecording.data() + start, frames);
    }

    ALCdevice* mDevice;
    ALCcontext* mContext;
    bool mLoopback;
    std::uint32_t mLastId = 0;
    std::map<VoiceId, Voice> mVoices;
    std::unordered_map<std::string, ALuint> mBuffers;
    std::vector<float> mRecording;
};

// OpenAL tries one sound system after the other, and each that fails prints its troubles straight to standard error.
ALCdevice* OpenDeviceQuietly()
{
    // Standard error is pointed at the null device while OpenAL searches, then put back from this
    // duplicate. The redirection holds for the whole process, so other threads' messages vanish
    // meanwhile too.
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal >= 0)
        dup2(sink, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(sink);

    if (!device)
        LogInfo("There is no sound device: playing in silence");
    return device;
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output)
{
    if (output == AudioOutput::None)
        return std::make_unique<Mixer>();

    const bool loopback = output == AudioOutput::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDeviceQuietly();
    if (!device)
        return std::make_unique<Mixer>();

    // The limiter keeps a pile of overlapping clips from clipping.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no format of its own to fall back on, so rate, channels and sample
    // type are fixed here to what Record expects.
    if (loopback)
        attributes.insert(attributes.end(), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    // The list is made of pairs of name and value, and a zero ends it.
    attributes.push_back(0);

    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context)
    {
        // No mixer has taken over the device yet; from the last line on, OpenAlMixer closes it.
        alcCloseDevice(device);
        return std::make_unique<Mixer>();
    }
    return std::make_unique<OpenAlMixer>(device, context, loopback);
}

} // namespace engine

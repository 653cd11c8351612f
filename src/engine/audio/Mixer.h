// The back end that makes clips audible.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

enum class AudioOutput
{
    None,     // Nothing is decoded or mixed.
    Device,   // The default sound device, or None where there is no such thing.
    Loopback, // Mixed in step with the game's clock, into a recording.
};

// One playing of a clip; zero is none.
enum class VoiceId : std::uint32_t
{
};

// This base class is the silent back end.
class Mixer
{
public:
    // Frames a second of a loopback recording, which is interleaved stereo.
    static constexpr int kSampleRate = 44100;

    static std::unique_ptr<Mixer> Open(AudioOutput output);
    virtual ~Mixer() = default;

    // A voice that does not loop frees itself at its end; its id then does nothing.
    virtual VoiceId Play(const AudioClip&, float /*gain*/, bool /*loop*/) { return {}; }
    virtual void Stop(VoiceId) {}
    virtual void SetGain(VoiceId, float /*gain*/) {}
    virtual void SetMasterGain(float /*gain*/) {}
    virtual void SetPaused(bool /*paused*/) {}

    // Keeps the streams fed. A loopback mixer also records that many seconds.
    virtual void Advance(float /*seconds*/) {}
    virtual std::vector<float> TakeRecording() { return {}; }
};

} // namespace engine

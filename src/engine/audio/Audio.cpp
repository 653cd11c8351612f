/*
 * Holds the run's mixer, its master volume and the event for started clips. Sources play through
 * the mixer that is current, which Open can replace at any time.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/RunState.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine
{
namespace
{

struct AudioState
{
    // Silent from the start, so that Output() has a mixer to return before Open is called.
    std::unique_ptr<Mixer> mixer = Mixer::Open(AudioOutput::None);
    Event<const AudioClip&> clipStarted;
    float volume = 1;
};

} // namespace

float AudioListener::Volume()
{
    return RunState<AudioState>().volume;
}

void AudioListener::SetVolume(float volume)
{
    RunState<AudioState>().volume = std::clamp(volume, 0.0f, 1.0f);
    Audio::Output().SetMasterGain(Volume());
}

void Audio::Open(AudioOutput output)
{
    AudioState& state = RunState<AudioState>();
    state.mixer.reset(); // one OpenAL context is current at a time
    state.mixer = Mixer::Open(output);
    // A new mixer knows nothing of a volume set earlier.
    state.mixer->SetMasterGain(state.volume);
}

Mixer& Audio::Output()
{
    return *RunState<AudioState>().mixer;
}

Event<const AudioClip&>& Audio::ClipStarted()
{
    return RunState<AudioState>().clipStarted;
}

void Audio::Update()
{
    // Sources go first, so a delayed clip that starts now is already in the mixer when it
    // advances.
    AudioSource::AdvanceAll(Time::UnscaledDelta());
    Output().Advance(Time::UnscaledDelta());
}

} // namespace engine

/*
 * Moves each source through waiting, sounding and stopped by adding up frame times, and tells the
 * mixer when to start or silence a voice. The mixer never reports back, so the clip's length alone
 * decides when a source has stopped.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Roster.h"
#include "engine/time/Time.h"

#include <cmath>

namespace engine
{

void AudioSource::SetClip(const AudioClip* clip)
{
    if (clip != mClip)
        Stop();
    mClip = clip;
}

void AudioSource::SetMute(bool mute)
{
    mMute = mute;
    Audio::Output().SetGain(mVoice, Gain());
}

void AudioSource::SetVolume(float volume)
{
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    Audio::Output().SetGain(mVoice, Gain());
}

void AudioSource::PlayDelayed(float seconds)
{
    Stop();
    if (!mClip || !IsRunning())
        return;
    mState = State::Waiting;
    // Counts up to zero. With a delay of 0.5 and steps of 0.25, two calls of Advance reach 0 and
    // the third starts the sound.
    mPosition = -seconds;
    if (seconds <= 0)
        Sound();
}

void AudioSource::Stop()
{
    mState = State::Stopped;
    Audio::Output().Stop(std::exchange(mVoice, {}));
}

void AudioSource::AdvanceAll(float seconds)
{
    Roster<AudioSource>::ForEach([seconds](AudioSource& source) { source.Advance(seconds); });
}

void AudioSource::OnEnable()
{
    Roster<AudioSource>::Add(*this);
}

void AudioSource::Sound()
{
    mState = State::Sounding;
    mPosition = 0;
    // Kept apart from mLoop, which may change while the voice goes on as it was started.
    mVoiceLoops = mLoop;
    mVoice = Audio::Output().Play(*mClip, Gain(), mLoop);
    Audio::ClipStarted()(*mClip);
}

void AudioSource::Advance(float seconds)
{
    if (mState == State::Waiting && mPosition >= -kTimeTolerance)
        Sound();
    if (mState == State::Stopped)
        return;

    mPosition += seconds;
    if (mPosition < mClip->length)
        return;
    if (mVoiceLoops)
    {
        // The overshoot carries into the next round: 2.1 seconds into a clip of 2 becomes 0.1.
        mPosition = std::fmod(mPosition, mClip->length);
        return;
    }
    // A device lags a little behind the clock, so the voice is left to end by itself.
    mState = State::Stopped;
    mVoice = {};
}

} // namespace engine

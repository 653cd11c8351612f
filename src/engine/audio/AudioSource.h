// Plays one clip at a time. Its state follows the engine's unscaled clock, so it is the same with or without a device.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace engine
{

class AudioSource : public Component
{
public:
    // Null plays nothing. A new clip stops the old one.
    const AudioClip* Clip() const { return mClip; }
    void SetClip(const AudioClip* clip);
    // Takes effect at the next Play.
    bool Loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    bool Mute() const { return mMute; }
    void SetMute(bool mute);
    float Volume() const { return mVolume; }
    void SetVolume(float volume);

    // From the beginning. A source that is not running plays nothing, and one that stops running falls silent.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    // Also while a delayed start is pending.
    bool IsPlaying() const { return mState != State::Stopped; }
    // Seconds into the clip.
    float Position() const { return mState == State::Sounding ? mPosition : 0; }

    static void AdvanceAll(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    enum class State
    {
        Stopped,
        Waiting,
        Sounding,
    };

    void Sound();
    void Advance(float seconds);
    float Gain() const { return mMute ? 0 : mVolume; }

    const AudioClip* mClip = nullptr;
    bool mLoop = false;
    bool mMute = false;
    float mVolume = 1;
    State mState = State::Stopped;
    bool mVoiceLoops = false;
    float mPosition = 0; // negative while waiting
    VoiceId mVoice{};
};

} // namespace engine

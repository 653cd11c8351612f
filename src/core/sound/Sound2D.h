// Owns every audio source of the game: one for the music and a pool for the effects. It sits on the application
// object, so sounds outlast a scene. Clips are named by their resource paths, and fades run on unscaled time.
#pragma once

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace larkspur
{

class Sound2D : public Component
{
public:
    static bool IsSoundEffectMute();
    static void SetIsSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetIsBackgroundMute(bool mute);

    static void PlayBackground(std::string_view path, float volume, float fadeInDuration, float lastFadeoutDuration);
    static void StopBackground(float fadeoutDuration = 0);

    // They return the effect's id, which is never 0 and never used again.
    static int PlayEffect(std::string_view path, bool isLoop, float delay, float volume);
    static int PlayEffect(std::string_view path, float delay = 0) { return PlayEffect(path, false, delay, 1); }
    static void StopEffect(int id);
    static void StopAllEffect();
    static bool IsEffectPlaying(int id);
    static float GetEffectTime(int id);
    // Null once the effect has ended.
    static AudioSource* QueryEffect(int id);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace larkspur

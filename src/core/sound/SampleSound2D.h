// Music and sound effects by their keys in the sound table. A key without a row plays nothing.
#pragma once

#include "core/Prelude.h"

namespace engine
{
class AudioSource;
}

namespace larkspur
{

struct SoundInfo
{
    std::string clipPath;
    bool isLoop = false;
    float delay = 0;
    float volume = 1;
};

class SampleSound2D
{
public:
    // The lookups, which the launch installs: of everything, and of the clip's path alone.
    static std::function<std::optional<SoundInfo>(std::string_view key)>& OnKey2Audio();
    static std::function<std::optional<std::string>(std::string_view key)>& OnKey2AudioNoParam();

    // Both switches are saved.
    static bool IsSoundEffectMute();
    static void SetIsSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void SetIsBackgroundMute(bool mute);

    // Cross-fades to that track, unless it is the one that plays.
    static void PlayBackground(std::string_view key, float fadeInDuration, float lastFadeoutDuration);
    // At once.
    static void StopBackground();

    static void PlayEffect(std::string_view key);
    static void PlayEffect(std::string_view key, bool isLoop, float delay, float volume);
    // False, and silent, when this call played the key less than `minInterval` seconds of game time ago.
    static bool PlayEffectByInterval(std::string_view key, float minInterval);
    static void StopAllEffect();

    // These concern the latest effect of the key.
    static void StopEffect(std::string_view key);
    static bool IsEffectPlaying(std::string_view key);
    static float GetEffectTime(std::string_view key);
    static AudioSource* QueryEffect(std::string_view key);
};

// The lookups that read the sound table.
class Sound2DKey2AudioProxy
{
public:
    static std::optional<SoundInfo> OnKey2Audio(std::string_view key);
    static std::optional<std::string> OnKey2AudioNoParam(std::string_view key);
};

} // namespace larkspur

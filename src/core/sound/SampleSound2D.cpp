/*
 * Turns sound keys into clips and settings and hands them to Sound2D, which does the playing. The
 * two lookups are replaceable functions kept in run state, and they must be installed before a key
 * can sound. For effects the latest id of each key is remembered, so that the key can later stop
 * or query its effect; the mute switches pass straight through.
 */
#include "core/sound/SampleSound2D.h"

#include "core/sound/Sound2D.h"
#include "data/tables/SoundTemplate.h"
#include "engine/time/Time.h"

namespace larkspur
{

namespace
{

struct Keys
{
    std::function<std::optional<SoundInfo>(std::string_view)> fullLookup;
    std::function<std::optional<std::string>(std::string_view)> pathLookup;
    std::map<std::string, double> sLastSoundEffectPlayTime;
    std::map<std::string, int, std::less<>> sSoundKeys; // the id of each key's latest effect
};

// Both lookups return an optional, so a lookup that was not installed and an unknown key look
// alike to the callers, which then play nothing.
template <class Lookup>
typename Lookup::result_type LookUp(const Lookup& lookup, std::string_view key)
{
    if (lookup)
        return lookup(key);
    LogError("必须做一个Key转audio信息的代理！");
    return std::nullopt;
}

// A second effect of the same key replaces the id of the first, which plays on but can no longer
// be reached by its key; a loop started twice needs StopAllEffect to end both.
void Play(std::string_view key, const SoundInfo& sound)
{
    RunState<Keys>().sSoundKeys[std::string(key)] =
        Sound2D::PlayEffect(sound.clipPath, sound.isLoop, sound.delay, sound.volume);
}

// 0, which no effect has, for a key that has not been played.
int LatestId(std::string_view key)
{
    const auto& ids = RunState<Keys>().sSoundKeys;
    const auto found = ids.find(key);
    return found == ids.end() ? 0 : found->second;
}

} // namespace

std::function<std::optional<SoundInfo>(std::string_view)>& SampleSound2D::OnKey2Audio()
{
    return RunState<Keys>().fullLookup;
}

std::function<std::optional<std::string>(std::string_view)>& SampleSound2D::OnKey2AudioNoParam()
{
    return RunState<Keys>().pathLookup;
}

bool SampleSound2D::IsSoundEffectMute()
{
    return Sound2D::IsSoundEffectMute();
}

void SampleSound2D::SetIsSoundEffectMute(bool mute)
{
    Sound2D::SetIsSoundEffectMute(mute);
}

bool SampleSound2D::IsBackgroundMute()
{
    return Sound2D::IsBackgroundMute();
}

void SampleSound2D::SetIsBackgroundMute(bool mute)
{
    Sound2D::SetIsBackgroundMute(mute);
}

void SampleSound2D::PlayBackground(std::string_view key, float fadeInDuration, float lastFadeoutDuration)
{
    if (const std::optional<SoundInfo> sound = LookUp(OnKey2Audio(), key))
        Sound2D::PlayBackground(sound->clipPath, sound->volume, fadeInDuration, lastFadeoutDuration);
}

void SampleSound2D::StopBackground()
{
    Sound2D::StopBackground();
}

void SampleSound2D::PlayEffect(std::string_view key)
{
    if (const std::optional<SoundInfo> sound = LookUp(OnKey2Audio(), key))
        Play(key, *sound);
}

void SampleSound2D::PlayEffect(std::string_view key, bool isLoop, float delay, float volume)
{
    // Only the path is looked up; loop, delay and volume are the caller's, whatever the table
    // says.
    if (const std::optional<std::string> path = LookUp(OnKey2AudioNoParam(), key))
        Play(key, {*path, isLoop, delay, volume});
}

bool SampleSound2D::PlayEffectByInterval(std::string_view key, float minInterval)
{
    const double now = Time::Scaled();
    // A new key is stored with the current time and plays at once. With an interval of 0.1, a play
    // at 5.00 refuses 5.05 and allows 5.12. Refused calls do not move the stored time, so frequent
    // calls cannot silence the key for good.
    const auto [last, isFirst] = RunState<Keys>().sLastSoundEffectPlayTime.try_emplace(std::string(key), now);
    if (!isFirst && now - last->second < minInterval)
        return false;
    last->second = now;
    PlayEffect(key);
    return true;
}

void SampleSound2D::StopAllEffect()
{
    Sound2D::StopAllEffect();
}

void SampleSound2D::StopEffect(std::string_view key)
{
    // An id of 0 or of a forgotten effect matches nothing in Sound2D, so the call then does
    // nothing.
    Sound2D::StopEffect(LatestId(key));
}

bool SampleSound2D::IsEffectPlaying(std::string_view key)
{
    return Sound2D::IsEffectPlaying(LatestId(key));
}

float SampleSound2D::GetEffectTime(std::string_view key)
{
    return Sound2D::GetEffectTime(LatestId(key));
}

AudioSource* SampleSound2D::QueryEffect(std::string_view key)
{
    return Sound2D::QueryEffect(LatestId(key));
}

std::optional<SoundInfo> Sound2DKey2AudioProxy::OnKey2Audio(std::string_view key)
{
    if (const SoundTemplate* row = SoundTemplate::Tem(key))
        return SoundInfo{row->ClipPath, row->IsLoop, row->Delay, row->volume};
    LogWarning("There is no sound \"{}\"", key);
    return std::nullopt;
}

std::optional<std::string> Sound2DKey2AudioProxy::OnKey2AudioNoParam(std::string_view key)
{
    const std::optional<SoundInfo> sound = OnKey2Audio(key);
    return sound ? std::optional(sound->clipPath) : std::nullopt;
}

} // namespace larkspur

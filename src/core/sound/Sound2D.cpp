/*
 * Plays one looping music track and many effects through audio sources added to a single
 * component's object. The state sits in the run's Player, and OnCreate must set its instance
 * before anything is played, since new sources are added there. Music gets a fresh source for each
 * track, so old and new can overlap while fading. Effects reuse a pool of sources and are known by
 * ids, which are dropped once their source has fallen silent.
 */
#include "core/sound/Sound2D.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <map>

namespace larkspur
{

namespace
{

constexpr std::string_view kEffectMuteKey = "IsSoundEffectMute";
constexpr std::string_view kMusicMuteKey = "IsBackgroundMute";
constexpr float kShortestFade = 0.01f;

struct Player
{
    Handle<Sound2D> _instance;
    Handle<AudioSource> sAudioBackgroundSource;
    std::string sLastClipResName;
    // The effects that have not been seen to end, by id.
    std::map<int, Handle<AudioSource>> sAudioEffectSources;
    std::vector<Handle<AudioSource>> sAudioEffectSourceBuffer;
    // Raised before each use, so the first id is 1 and 0 stays free to mean no effect.
    int sAutomaticId = 0;

    AudioSource& AddSource() const { return _instance->Object().AddComponent<AudioSource>(); }

    void ForgetEndedEffects()
    {
        std::erase_if(sAudioEffectSources, [](const auto& effect) { return !effect.second->IsPlaying(); });
    }

    AudioSource& FreeSource()
    {
        // Or an old id would lead to the new effect.
        ForgetEndedEffects();
        auto& pool = sAudioEffectSourceBuffer;
        // The pool grows only when every source in it is busy, so three effects at once leave
        // three sources for later ones.
        const auto idle = std::ranges::find_if(pool, [](Handle<AudioSource> source) { return !source->IsPlaying(); });
        return idle != pool.end() ? **idle : *pool.emplace_back(AddSource());
    }
};

Player& State()
{
    return RunState<Player>();
}

Tween FadeTo(AudioSource& source, float volume, float seconds)
{
    // Ends a fade still running on this source, or two would set its volume in turn. The new one
    // starts from the volume reached so far: music stopped at 0.3 on its way up falls from 0.3.
    tween::KillTarget(source);
    return tween::Value(&source, source.Volume(), volume, seconds, [&source](float now) { source.SetVolume(now); })
        .SetUnscaled();
}

} // namespace

void Sound2D::OnCreate()
{
    // Starts afresh but carries the id counter over, so an id handed out before cannot match a new
    // effect.
    State() = {._instance = this, .sAutomaticId = State().sAutomaticId};
    Object().GetOrAdd<AudioListener>();
}

void Sound2D::OnUpdate()
{
    State().ForgetEndedEffects();
}

bool Sound2D::IsSoundEffectMute()
{
    return Store::GetInt(kEffectMuteKey) == 1;
}

void Sound2D::SetIsSoundEffectMute(bool mute)
{
    Store::SetInt(kEffectMuteKey, mute);
    for (const Handle<AudioSource>& source : State().sAudioEffectSourceBuffer)
        source->SetMute(mute);
}

bool Sound2D::IsBackgroundMute()
{
    return Store::GetInt(kMusicMuteKey) == 1;
}

void Sound2D::SetIsBackgroundMute(bool mute)
{
    Store::SetInt(kMusicMuteKey, mute);
    if (const Handle<AudioSource> music = State().sAudioBackgroundSource)
        music->SetMute(mute);
}

void Sound2D::PlayBackground(std::string_view path, float volume, float fadeInDuration, float lastFadeoutDuration)
{
    Player& player = State();
    // The track in play goes on untouched, even if another volume is asked for.
    if (path == player.sLastClipResName)
        return;
    // Must come before the new source is stored, as it takes whatever music the state holds and
    // clears its name.
    StopBackground(lastFadeoutDuration);

    AudioSource& music = player.AddSource();
    player.sAudioBackgroundSource = music;
    player.sLastClipResName = path;
    music.SetClip(LoadAudioClip(path));
    music.SetLoop(true);
    music.SetMute(IsBackgroundMute());
    music.SetVolume(0);
    FadeTo(music, volume, fadeInDuration);
    music.Play();
}

void Sound2D::StopBackground(float fadeoutDuration)
{
    AudioSource* music = std::exchange(State().sAudioBackgroundSource, {}).Get();
    State().sLastClipResName.clear();
    if (!music)
        return;
    // Fades of up to 0.01 seconds count as none: 0 destroys the source here, while 0.5 leaves that
    // to the end of the tween.
    if (fadeoutDuration > kShortestFade)
        FadeTo(*music, 0, fadeoutDuration).OnComplete({music, &Component::Destroy});
    else
        music->DestroyImmediately();
}

int Sound2D::PlayEffect(std::string_view path, bool isLoop, float delay, float volume)
{
    Player& player = State();
    AudioSource& source = player.FreeSource();
    const int id = ++player.sAutomaticId;
    player.sAudioEffectSources[id] = source;
    source.SetClip(LoadAudioClip(path));
    source.SetLoop(isLoop);
    source.SetMute(IsSoundEffectMute());
    source.SetVolume(volume);
    source.PlayDelayed(std::max(delay, 0.0f));
    return id;
}

void Sound2D::StopEffect(int id)
{
    if (AudioSource* source = QueryEffect(id))
        source->Stop();
    State().sAudioEffectSources.erase(id);
}

void Sound2D::StopAllEffect()
{
    for (const auto& [id, source] : std::exchange(State().sAudioEffectSources, {}))
        source->Stop();
}

bool Sound2D::IsEffectPlaying(int id)
{
    const AudioSource* source = QueryEffect(id);
    return source && source->IsPlaying();
}

float Sound2D::GetEffectTime(int id)
{
    const AudioSource* source = QueryEffect(id);
    return source ? source->Position() : 0;
}

AudioSource* Sound2D::QueryEffect(int id)
{
    const auto& effects = State().sAudioEffectSources;
    const auto found = effects.find(id);
    return found == effects.end() ? nullptr : found->second.Get();
}

} // namespace larkspur

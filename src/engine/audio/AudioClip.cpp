/*
 * Finds clips by resource path and keeps what it learns for the run, failures included. Only the
 * length is worked out here: 88200 frames at 44100 a second make 2 seconds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/RunState.h"

#include <map>
#include <optional>

namespace engine
{
namespace
{

struct ClipCache
{
    // An empty optional marks a clip that could not be read, so it is neither tried nor warned
    // about again. Map nodes stay where they are, which keeps the returned pointers valid as more
    // clips are added.
    std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
};

std::optional<AudioClip> ReadClip(const std::string& path)
{
    const std::string file = ResourcePath(path + ".ogg");
    const auto reader = VorbisReader::Open(file);
    if (!reader)
    {
        LogWarning("There is no audio clip \"{}\"", path);
        return std::nullopt;
    }
    return AudioClip{path, file, static_cast<float>(reader->FrameCount()) / static_cast<float>(reader->SampleRate())};
}

} // namespace

const AudioClip* LoadAudioClip(std::string_view path)
{
    auto& clips = RunState<ClipCache>().clips;
    auto entry = clips.find(path);
    if (entry == clips.end())
        entry = clips.emplace(path, ReadClip(std::string(path))).first;
    return entry->second ? &*entry->second : nullptr;
}

} // namespace engine

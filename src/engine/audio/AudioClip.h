// A packaged sound. Its samples are read only when an output plays it.
#pragma once

#include <string>
#include <string_view>

namespace engine
{

struct AudioClip
{
    std::string path; // the resource path, such as "Sound/click"
    std::string file;
    float length = 0; // seconds
};

// Valid for the whole run. Null, with one warning in the log, when the clip is missing or damaged.
const AudioClip* LoadAudioClip(std::string_view path);

} // namespace engine

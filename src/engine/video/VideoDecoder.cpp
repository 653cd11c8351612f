#include "engine/video/VideoDecoder.h"

#include "engine/base/Log.h"

#include <dlfcn.h>

namespace engine
{
namespace
{

using Entry = decltype(&EngineOpenVideo);

// The codec libraries cost tens of milliseconds and megabytes to load, and most runs play no video.
Entry LoadModule()
{
    std::error_code ignored;
    const auto module = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "libengine_video.so";
    void* library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "EngineOpenVideo") : nullptr;
    if (!entry)
        LogError("Cannot load the video module: {}", dlerror());
    return reinterpret_cast<Entry>(entry);
}

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file)
{
    static const Entry openVideo = LoadModule();
    std::unique_ptr<VideoDecoder> decoder;
    if (openVideo)
        openVideo(file.c_str(), decoder);
    if (!decoder)
        LogWarning("Cannot play {} as an MP4 video", file.string());
    return decoder;
}

} // namespace engine

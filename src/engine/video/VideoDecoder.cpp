#include "engine/video/VideoDecoder.h"

#include "engine/base/LibraryFunction.h"
#include "engine/base/Log.h"

namespace engine
{
namespace
{

using Entry = decltype(&EngineOpenVideo);

// The codec libraries cost tens of milliseconds and megabytes to load, and most runs play no video.
Entry LoadModule()
{
    try
    {
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return LibraryFunction(folder / "libengine_video.so", "EngineOpenVideo");
    }
    catch (const std::runtime_error& error)
    {
        LogError("No video can be played. {}", error.what());
        return nullptr;
    }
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

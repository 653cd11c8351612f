// Decoding of video files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace engine
{

// Reads the pictures of a local MP4 file, one after the other. Sound is left out.
class VideoDecoder
{
public:
    virtual ~VideoDecoder() = default;

    // Nothing, with a warning, when the file is no MP4 video. The first call loads the module that holds the codecs.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);

    // Moves on to the next picture. False at the end of the video, or of its readable part.
    virtual bool Advance() = 0;
    // When the current picture gives way to the next, in seconds from the video's start.
    virtual double PictureEnd() const = 0;
    // Scales the current picture to fill width x height opaque RGBA pixels, top row first, cropping what sticks out.
    virtual bool CopyPicture(std::span<std::byte> pixels, int width, int height) = 0;
    // Goes back to before the first picture.
    virtual void Rewind() = 0;
};

} // namespace engine

// The module's entry point. Leaves the decoder empty when the file cannot be played.
extern "C" void EngineOpenVideo(const char* file, std::unique_ptr<engine::VideoDecoder>& decoder);

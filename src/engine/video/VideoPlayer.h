// Plays a local MP4 file, without its sound, into a texture. It rests while its object is inactive.
#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoDecoder.h"

namespace engine
{

class VideoPlayer final : public Component
{
public:
    // The video fills the texture; what does not fit its shape is cropped.
    void SetTarget(std::shared_ptr<RenderTexture> target) { mTarget = std::move(target); }
    void SetLoop(bool loop) { mLoop = loop; }

    // A file that is no video is logged as a warning, and leaves the texture as it is.
    void Play(const std::string& file);
    void Stop() { mDecoder.reset(); }
    bool IsPlaying() const { return mDecoder != nullptr; }

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    bool NextPicture();
    void ShowPicture();

    std::shared_ptr<RenderTexture> mTarget;
    std::unique_ptr<VideoDecoder> mDecoder;
    double mPosition = 0; // unscaled seconds from the video's start
    bool mLoop = false;
};

} // namespace engine

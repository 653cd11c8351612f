/*
 * Runs a clock in seconds of video and decodes onwards while the current picture ends at or before
 * it. Only the last picture decoded in a frame is copied to the target.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{

// A video that cannot be decoded in time slows down, rather than the game.
constexpr int kMostPicturesAFrame = 2;

} // namespace

void VideoPlayer::Describe(Fields& fields)
{
    fields("loop", mLoop);
}

void VideoPlayer::Play(const std::string& file)
{
    mDecoder = VideoDecoder::Open(file);
    mPosition = 0;
    if (mDecoder && NextPicture())
        ShowPicture();
}

void VideoPlayer::OnUpdate()
{
    if (!mDecoder)
        return;

    mPosition += Time::UnscaledDelta();
    int decoded = 0;
    for (; decoded < kMostPicturesAFrame && mPosition >= mDecoder->PictureEnd(); ++decoded)
        if (!NextPicture())
            return;

    // Holds the clock back when decoding lags, so the video does not race to catch up later.
    mPosition = std::min(mPosition, mDecoder->PictureEnd());
    if (decoded > 0)
        ShowPicture();
}

// Stops the player when there is none.
bool VideoPlayer::NextPicture()
{
    if (mDecoder->Advance())
        return true;

    // Carries the overshoot into the next round: 10.02 in a video of 10 seconds becomes 0.02. The
    // end must be read before rewinding.
    mPosition -= mDecoder->PictureEnd();
    mDecoder->Rewind();
    if (!mLoop || !mDecoder->Advance())
        Stop();
    return IsPlaying();
}

void VideoPlayer::ShowPicture()
{
    if (!mTarget)
        return;

    Bitmap picture(mTarget->Width(), mTarget->Height());
    // If the copy fails, the target keeps its previous picture.
    if (mDecoder->CopyPicture(std::as_writable_bytes(std::span(picture.pixels)), picture.width, picture.height))
        mTarget->SetPixels(std::move(picture));
}

} // namespace engine

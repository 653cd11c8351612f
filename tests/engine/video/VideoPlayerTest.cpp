/*
 * Plays small sample videos into a render texture and judges progress by the colour of one pixel.
 * The helper starts the engine, writes the given bytes to a file and plays it, so each test only
 * chooses the contents and whether to loop, then waits and looks.
 */
#include "engine/video/VideoPlayer.h"

#include "support/Fixture.h"
#include "support/SampleVideo.h"

namespace engine
{
namespace
{

class VideoPlayerTest : public Fixture<Driver>
{
protected:
    VideoPlayer& Play(const std::string& contents, bool loop)
    {
        Start();
        const std::string file = mFolder.Path() + "/video.mp4";
        WriteFileAtomically(file, contents);
        VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
        mTexture = RenderTexture::GetTemporary(33, 47);
        player.SetTarget(mTexture);
        player.SetLoop(loop);
        player.Play(file);
        return player;
    }

    // Samples the last pixel, which stays unpainted if the picture doesn't fill the whole target.
    std::string Shown() const { return SampleColorOf(mTexture->Pixels().pixels.back()); }

    TemporaryFolder mFolder;
    std::shared_ptr<RenderTexture> mTexture;
};

TEST_F(VideoPlayerTest, LoopsAtTheVideosOwnPace)
{
    Play(MakeSampleVideo(), true);
    // The waits of a round add up to one second, with looks at 0.05, 0.45 and 0.95 s. Drift at the
    // loop's seam would add up over five rounds and show the wrong colour.
    for (int round = 0; round < 5; ++round)
    {
        Wait(0.05);
        EXPECT_EQ(Shown(), "red") << round;
        Wait(0.4);
        EXPECT_EQ(Shown(), "red") << round;
        Wait(0.5);
        EXPECT_EQ(Shown(), "blue") << round;
        Wait(0.05);
    }
}

TEST_F(VideoPlayerTest, WithoutLoopingStopsOnTheLastPicture)
{
    const VideoPlayer& player = Play(MakeSampleVideo(), false);
    Wait(1.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Shown(), "blue");
}

TEST_F(VideoPlayerTest, ShowsNothingOfAFileThatIsNoMp4)
{
    const std::string video = MakeSampleVideo();
    // A real video lies beside the playlist below, so following the playlist would show a picture.
    WriteFileAtomically(mFolder.Path() + "/other.mp4", video);
    std::string hollow = video;
    // Overwrites the data after the "mdat" type but stops 4 bytes before "moov", where that box's
    // size field begins. The file keeps its structure while its pictures can't be decoded.
    const std::size_t pictures = hollow.find("mdat") + 4;
    std::fill(hollow.begin() + pictures, hollow.begin() + hollow.find("moov") - 4, '\xff');

    for (const std::string& contents : {std::string(), std::string("ffconcat version 1.0\nfile other.mp4\n"),
                                        MakeSampleVideo("matroska"), video.substr(0, video.size() / 2), hollow})
    {
        // Looping is on, so a file without usable pictures must end playback, not be tried over
        // and over.
        const VideoPlayer& player = Play(contents, true);
        Wait(0.2);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(mTexture->Pixels().pixels.back(), Pixel{});
    }
}

} // namespace
} // namespace engine

// What comes out of the mixer while a level is played.
#include "board/BoardTest.h"

#include "core/effects/IconFlight.h"
#include "core/sound/SampleSound2D.h"
#include "support/Loudness.h"

namespace larkspur
{
namespace
{

using testing::Each;
using testing::Gt;

constexpr double kSilence = -90; // decibels

class RecordingTest : public BoardTest
{
protected:
    static constexpr int kTaps = 4;
    static constexpr double kTapInterval = 0.5;

    RecordingTest() { Listens = true; }

    // The same run each time: the switches are set as the music plays, and then come four taps, the last a triple.
    std::vector<float> RecordPlay(bool music, bool effects)
    {
        Play();
        SampleSound2D::SetIsBackgroundMute(!music);
        SampleSound2D::SetIsSoundEffectMute(!effects);
        Wait(1);
        TakeRecording();
        for (const int kind : {1, 2, 1, 1})
        {
            TapKinds({kind});
            Wait(kTapInterval - 2.0 / kFramesPerSecond);
        }
        return TakeRecording();
    }
};

TEST_F(RecordingTest, HoldsTheMusicAndTheTapsAndEachSwitchSilencesItsOwnPart)
{
    const std::vector<float> music = RecordPlay(true, false);
    const std::vector<float> effects = RecordPlay(false, true);
    std::vector<float> both = RecordPlay(true, true);
    EXPECT_LT(LevelOf(RecordPlay(false, false)), kSilence);

    EXPECT_THAT(LevelsOf(music, 0.25), Each(Gt(-50)));
    for (int tap = 0; tap < kTaps; ++tap)
    {
        const Samples heard = Samples(effects).subspan(SamplesIn(tap * kTapInterval));
        EXPECT_LT(LevelOf(heard.first(SamplesIn(0.01))), kSilence) << "before tap " << tap;
        EXPECT_GT(LevelOf(heard.first(SamplesIn(0.07))), LevelOf(music) + 6) << "tap " << tap;
    }

    // The whole is the two parts and nothing else.
    ASSERT_EQ(both.size(), music.size());
    ASSERT_EQ(both.size(), effects.size());
    for (std::size_t i = 0; i < both.size(); ++i)
        both[i] -= music[i] + effects[i];
    EXPECT_LT(LevelOf(both), kSilence);
}

TEST_F(RecordingTest, TwentyRewardIconsLandWithoutReachingTheLimiter)
{
    Play();
    GameObject& bar = Board().ccTiles();
    for (int flight = 1; flight <= 5; ++flight) // each with other landing times
    {
        Board().StartSequence(FlyIcons({.icon = kGoldIcon, .from = bar, .to = bar}));
        Wait(2.5);
        EXPECT_EQ(CountSounds("2003"), 20 * flight);
    }
    EXPECT_LT(Decibels(PeakOf(TakeRecording())), -1);
}

} // namespace
} // namespace larkspur

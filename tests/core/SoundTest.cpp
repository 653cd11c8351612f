/*
 * Covers background music, pooled effects, repeat intervals and the two mute switches. The tests
 * play sounds by key through SampleSound2D and look at the audio sources below the application
 * object, whose order tells which sound started first.
 */
#include "core/CoreTest.h"

#include "core/sound/SampleSound2D.h"
#include "core/sound/Sound2D.h"
#include "engine/time/Time.h"

namespace larkspur
{
namespace
{

using testing::ElementsAre;

class SoundTest : public CoreTest
{
protected:
    SoundTest() { Boot(); }

    static std::vector<AudioSource*> Sources() { return App().Object().FindAllInTree<AudioSource>(); }
};

TEST_F(SoundTest, MusicCrossFadesAndIsNotRestarted)
{
    // Fades must go on while the game clock stands still.
    Time::SetScale(0);
    SampleSound2D::PlayBackground("1001", 1, 1);
    Wait(1.1);
    const float full = Sources().at(0)->Volume();
    SampleSound2D::PlayBackground("1001", 1, 1);
    // Asking for the music that is already playing starts nothing new.
    EXPECT_EQ(TakeSounds().size(), 1u);

    SampleSound2D::PlayBackground("1002", 1, 1);
    Wait(0.5);
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_LT(Sources()[0]->Volume(), full);
    EXPECT_GT(Sources()[1]->Volume(), 0);
    Wait(0.6);
    // The old source is removed once its fade is over.
    EXPECT_EQ(Sources().size(), 1u);

    SampleSound2D::StopBackground();
    EXPECT_TRUE(Sources().empty());
    // Stopping also forgets the current key, or this call would be taken for a repeat.
    SampleSound2D::PlayBackground("1002", 1, 1);
    EXPECT_TRUE(Sources().at(0)->IsPlaying());
}

TEST_F(SoundTest, EffectsShareAPoolAndStopByTheirLatestKey)
{
    SampleSound2D::PlayEffect("1004");
    SampleSound2D::PlayEffect("1004");
    SampleSound2D::StopEffect("1004");
    ASSERT_EQ(Sources().size(), 2u);
    // Only the later of the two equal effects was stopped; the earlier plays on, though its key no
    // longer reports it.
    EXPECT_TRUE(Sources()[0]->IsPlaying());
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("1004"));

    // The source is taken over in the frame in which its effect ends; the old key must not reach the new effect.
    SampleSound2D::PlayEffect("1003");
    SampleSound2D::QueryEffect("1003")->Stop();
    SampleSound2D::PlayEffect("2003");
    SampleSound2D::StopEffect("1003");
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("2003"));

    SampleSound2D::PlayEffect("no such key");
    EXPECT_EQ(Sources().size(), 2u);
}

TEST_F(SoundTest, AnIntervalThinsOutRepeats)
{
    std::vector<bool> played;
    for (int i = 0; i < 3; ++i, Wait(0.3))
        played.push_back(SampleSound2D::PlayEffectByInterval("1003", 0.5f));
    // The tries come at 0, 0.3 and 0.6 seconds. The refused one does not restart the interval, so
    // the third is measured from the first and passes.
    EXPECT_THAT(played, ElementsAre(true, false, true));
}

TEST_F(SoundTest, EachSwitchMutesItsOwnPartAndIsSaved)
{
    SampleSound2D::SetIsSoundEffectMute(true);
    // Booting again shows that the switch was read back from the store.
    Boot();
    SampleSound2D::PlayBackground("1001", 1, 1);
    SampleSound2D::PlayEffect("1004");
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_FALSE(Sources()[0]->Mute());
    EXPECT_TRUE(Sources()[1]->Mute());

    SampleSound2D::SetIsSoundEffectMute(false);
    SampleSound2D::SetIsBackgroundMute(true);
    EXPECT_TRUE(Sources()[0]->Mute());
    EXPECT_FALSE(Sources()[1]->Mute());
}

} // namespace
} // namespace larkspur

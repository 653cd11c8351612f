/*
 * Checks playback by its clock and by the sound that comes out. Tests make a steady tone, play it
 * through an AudioSource and look at the source's state, at the names of started sounds or at
 * peaks of the recorded mix. Tests that measure peaks call StartListening first.
 */
#include "ToolkitTest.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "support/Loudness.h"

namespace engine
{
namespace
{

class AudioTest : public ToolkitTest
{
protected:
    // A source with a loud, steady tone of that length.
    static AudioSource& Tone(int seconds)
    {
        // The length names the file, so repeated calls in a test share one tone. At 44100 samples
        // a second, 441 Hz has exactly 100 samples per wave, so the end of the tone joins its
        // start smoothly.
        const std::string path = fmt::format("tone{}", seconds);
        const std::string file = ResourcePath(path + ".ogg");
        if (!FileExists(file))
        {
            const std::string command =
                fmt::format("sox -n -r 44100 -c 2 '{}' synth {} sine 441 vol 0.6", file, seconds);
            EXPECT_EQ(std::system(command.c_str()), 0);
        }
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(LoadAudioClip(path));
        return source;
    }

    float PeakOver(double seconds)
    {
        // Taking the recording here throws away what was heard before, so the peak covers just the
        // given time.
        TakeRecording();
        Wait(seconds);
        return PeakOf(TakeRecording());
    }

    float SettledPeak()
    {
        // A change of volume gets 0.05 s to take hold before the measurement; a whole call uses
        // 0.1 s of the clip.
        Wait(0.05);
        return PeakOver(0.05);
    }
};

TEST_F(AudioTest, ASourceKeepsTimeWithoutADeviceWhateverTheTimeScale)
{
    Time::SetScale(0);
    AudioSource& source = Tone(1);
    source.PlayDelayed(0.3f);
    // The source counts as playing during its delay, though no sound has started.
    Wait(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(TakeSounds(), testing::IsEmpty());
    Wait(0.5);
    EXPECT_THAT(TakeSounds(), testing::ElementsAre("tone1"));
    EXPECT_NEAR(source.Position(), 0.5, 0.001);
    Wait(0.52);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedClipPlaysNothing)
{
    // The text opens with the signature of an Ogg page, so a check of the first bytes alone would
    // accept it.
    WriteFileAtomically(ResourcePath("damaged.ogg"), "OggS and then nonsense");
    AudioSource& source = Tone(1);
    for (const char* path : {"missing", "damaged"})
    {
        source.SetClip(LoadAudioClip(path));
        source.Play();
        EXPECT_FALSE(source.IsPlaying()) << path;
    }
}

TEST_F(AudioTest, VolumesAndSwitchesReachTheMix)
{
    StartListening();
    AudioSource& source = Tone(1);
    source.Play();
    // The six readings in this test take 0.6 s of a one-second tone, so silence can't come from
    // the clip running out.
    const float full = SettledPeak();
    EXPECT_GT(full, 0.3f);

    source.SetVolume(0.5f);
    EXPECT_NEAR(SettledPeak(), full / 2, 0.02);
    source.SetMute(true);
    EXPECT_LT(SettledPeak(), 0.001f);
    source.SetMute(false);
    AudioListener::SetVolume(0);
    EXPECT_LT(SettledPeak(), 0.001f);
    AudioListener::SetVolume(1);
    EXPECT_NEAR(SettledPeak(), full / 2, 0.02);
    source.Destroy();
    EXPECT_LT(SettledPeak(), 0.001f);
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapOrElseEnds)
{
    StartListening();
    AudioSource& music = Tone(7);
    music.SetLoop(true);
    music.Play();
    // Fifteen seconds cross the seam of the seven-second tone twice, and a gap of one frame would
    // fail.
    for (int frame = 0; frame < 15 * kFramesPerSecond; ++frame)
        ASSERT_GT(PeakOver(1.0 / kFramesPerSecond), 0.3f) << "frame " << frame;

    music.SetLoop(false);
    music.Play();
    // The reading after this ends at 6.9 s; the last one covers 7.05 to 7.1 s, just past the end.
    Wait(6.8);
    EXPECT_GT(SettledPeak(), 0.3f);
    Wait(0.1);
    EXPECT_LT(SettledPeak(), 0.001f);
}

TEST_F(AudioTest, TwentyClipsAtOnceDoNotClip)
{
    StartListening();
    for (int i = 0; i < 20; ++i)
        Tone(1).Play();
    // Twenty tones of amplitude 0.6 could add up to 12, yet the mix must stay within 1 and still
    // be loud.
    EXPECT_THAT(PeakOver(1), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.0001f)));
}

} // namespace
} // namespace engine

// The packaged clips, decoded and measured.
#include "content/Content.h"

#include "engine/audio/VorbisReader.h"
#include "engine/base/Files.h"
#include "support/Loudness.h"

namespace larkspur
{
namespace
{

using namespace engine;

// FileOf puts the extension on here, since ClipPath is stored without one.
std::string FileOf(const SoundTemplate& sound)
{
    return ResourcePath(sound.ClipPath + ".ogg");
}

// The result is interleaved, one sample per channel in turn. A clip of another format throws,
// because the measurements below would otherwise come from wrongly spaced samples.
std::vector<float> Decode(const SoundTemplate& sound)
{
    const auto reader = VorbisReader::Open(FileOf(sound));
    if (!reader || reader->Channels() != kStereo || reader->SampleRate() != Mixer::kSampleRate)
        throw std::runtime_error(sound.ClipPath + " is no stereo clip at the mixer's rate");

    // The reader counts frames, and a frame holds a sample for each channel, so 100 stereo frames
    // need room for 200 samples.
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(reader->FrameCount()) * kStereo);
    reader->Read(pcm, false);
    std::vector<float> samples(pcm.begin(), pcm.end());
    // Full scale becomes 1: 32767 maps to 1 exactly and -32768 to slightly below -1.
    for (float& sample : samples)
        sample /= INT16_MAX;
    return samples;
}

// The music is what loops.
RowList<SoundTemplate> Sounds(bool music)
{
    RowList<SoundTemplate> sounds = SoundTemplate::Lis();
    std::erase_if(sounds, [music](const SoundTemplate* sound) { return sound->IsLoop != music; });
    // With an empty list the callers' loops would pass without checking a clip.
    EXPECT_FALSE(sounds.empty());
    return sounds;
}

// The largest change from one sample to the next of its channel.
float SteepestStep(Samples samples)
{
    float steepest = 0;
    // The first frame has no predecessor, so the comparison starts at the second. A span of one
    // frame or less gives 0.
    for (std::size_t i = kStereo; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - kStereo]));
    return steepest;
}

TEST_F(Content, EverySoundHasAClipOfItsOwnThatIsNeitherSilentNorClipped)
{
    std::set<std::string> clips;
    for (const SoundTemplate* sound : SoundTemplate::Lis())
    {
        SCOPED_TRACE(sound->ClipPath);
        EXPECT_THAT(Decibels(PeakOf(Decode(*sound))), testing::AllOf(testing::Gt(-12), testing::Lt(-1)));
        // The set holds whole file contents, so two paths with identical bytes are caught as well.
        EXPECT_TRUE(clips.insert(ReadFile(FileOf(*sound)).value()).second) << "Another key sounds the same";
    }
}

TEST_F(Content, EffectsStartWithinTenMillisecondsAndEndWithoutAClick)
{
    for (const SoundTemplate* sound : Sounds(false))
    {
        SCOPED_TRACE(sound->ClipPath);
        const std::vector<float> clip = Decode(*sound);
        // Both ends are measured against the clip's own peak, so quiet and loud effects meet the
        // same limits.
        const float peak = PeakOf(clip);
        EXPECT_GT(Decibels(PeakOf(Samples(clip).first(SamplesIn(0.01))) / peak), -30);
        EXPECT_LT(Decibels(PeakOf(Samples(clip).last(SamplesIn(0.001))) / peak), -40);
    }
}

TEST_F(Content, MusicLastsAMinuteAndItsEndsMeet)
{
    for (const SoundTemplate* sound : Sounds(true))
    {
        SCOPED_TRACE(sound->ClipPath);
        std::vector<float> clip = Decode(*sound);
        // The seam check below cuts two seconds out of the clip, so a shorter one must not get
        // that far.
        ASSERT_GE(clip.size(), SamplesIn(60));

        // The seam moves to one second in.
        const std::size_t seam = SamplesIn(1);
        // The last second moves to the front. The old end and the old start now touch at index
        // seam, where a plain subspan can reach across both.
        std::ranges::rotate(clip, clip.end() - static_cast<std::ptrdiff_t>(seam));
        const Samples loop = clip;
        const std::size_t reach = SamplesIn(0.005);
        const float stepsBefore = SteepestStep(loop.subspan(seam - reach, reach));
        // These two frames lie on either side of the seam, so the one step measured per channel is
        // the jump from end to start.
        EXPECT_LT(SteepestStep(loop.subspan(seam - kStereo, 2 * kStereo)), 2 * stepsBefore) << "A click";
        EXPECT_GT(std::ranges::min(LevelsOf(loop.first(2 * seam), 0.02)), LevelOf(loop) - 20) << "A gap";
    }
}

TEST_F(Content, EveryEffectStandsOutFromTheMusic)
{
    double musicLevel = Decibels(0);
    for (const SoundTemplate* sound : Sounds(true))
        musicLevel = std::max(musicLevel, LevelOf(Decode(*sound)) + Decibels(sound->volume));

    for (const SoundTemplate* sound : Sounds(false))
    {
        // An effect counts by its loudest window, as its quiet tail would pull down an average.
        // Volume is a factor, so its decibels are added: halving it costs about 6.
        const double level = std::ranges::max(LevelsOf(Decode(*sound), 0.05)) + Decibels(sound->volume);
        EXPECT_GT(level, musicLevel + 6) << sound->ClipPath;
    }
}

// Nice, perfect and unbelievable: each grade lasts longer than the one before, and is audibly louder.
TEST_F(Content, PraiseRisesInThreeGrades)
{
    constexpr double kAudibleStep = 1; // decibels
    double lastLength = 0;
    double lastLevel = Decibels(0);
    // The order of the keys matters, since each grade is compared with the one before it.
    for (const char* key : {"2007", "2008", "2009"})
    {
        const SoundTemplate* praise = SoundTemplate::Tem(key);
        ASSERT_TRUE(praise) << key;
        const std::vector<float> clip = Decode(*praise);
        const double length = static_cast<double>(clip.size()) / SamplesIn(1);
        const double level = std::ranges::max(LevelsOf(clip, 0.05)) + Decibels(praise->volume);
        EXPECT_GT(length, lastLength) << key;
        EXPECT_GT(level, lastLevel + kAudibleStep) << key;
        lastLength = length;
        lastLevel = level;
    }
}

} // namespace
} // namespace larkspur

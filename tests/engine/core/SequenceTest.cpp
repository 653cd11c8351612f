/*
 * Covers sequences, timed calls, frame time and random draws, all on the engine's virtual clock.
 * Script writes marks into a string at each stage, so the order of waiting and resuming can be
 * read from it. Frames of a sixtieth of a second place each check just before or just after a
 * deadline.
 */
#include "CoreFixture.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"

#include <set>

namespace engine
{
namespace
{

class Script : public Component
{
public:
    Sequence Say(std::string word, float after)
    {
        // Written before the first wait, so it shows that the sequence began within StartSequence.
        said += "(";
        co_await Seconds(after);
        if (word.empty())
            throw std::runtime_error("speechless");
        said += word;
    }

    // Waits first for a sequence of its own, then for one that is already running. An exception in
    // the inner one ends this one too, before the "!".
    Sequence Chain(std::string first, RunningSequence other)
    {
        Sequence inner = Say(first, 0.5f);
        co_await inner;
        co_await other;
        said += "!";
    }

    Sequence Vanish()
    {
        Object().DestroyImmediately();
        // The object is gone by now, so this wait must never resume.
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its object was destroyed";
    }

    std::string said;
};

class SequenceTest : public CoreTest
{
protected:
    Script& script = GameObject::Create("script").AddComponent<Script>();
};

TEST_F(SequenceTest, RunsToTheFirstWaitAtOnceAndWaitsForOthers)
{
    const RunningSequence slow = script.StartSequence(script.Say("b", 1));
    script.StartSequence(script.Chain("a", slow));
    // 29 frames are 0.483 seconds, just short of the inner wait of 0.5. The 30th frame ends it;
    // the 60th ends the slow one, and the chain goes on in that same frame.
    Frames(29);
    EXPECT_EQ(script.said, "((");
    Frames(1);
    EXPECT_EQ(script.said, "((a");
    Frames(30);
    EXPECT_EQ(script.said, "((ab!");
}

TEST_F(SequenceTest, EndsWithDeactivationDestructionOrAnException)
{
    script.StartSequence(script.Say("lost", 0.1f));
    // Switching the object off ends its sequence for good. Switching it on again doesn't revive
    // it, so "lost" leaves only its bracket.
    script.Object().SetActive(false);
    script.Object().SetActive(true);
    script.StartSequence(script.Chain("", {}));
    script.StartSequence(script.Say("kept", 0.5f));
    Script& doomed = GameObject::Create("doomed").AddComponent<Script>();
    doomed.StartSequence(doomed.Vanish());

    Frames(60);
    EXPECT_EQ(script.said, "(((kept");
    EXPECT_THAT(errors, testing::ElementsAre("speechless"));
}

TEST_F(SequenceTest, TimedCallsFollowGameTimeAndCancelByName)
{
    int once = 0;
    int ticks = 0;
    script.CallAfter("once", 0.25f, [&] { ++once; });
    script.CallRepeating("tick", 0, 0.25f, [&] { ++ticks; });
    Time::SetScale(0.5f);
    // At half speed 29 frames are 0.242 seconds of game time, just before the call at 0.25. After
    // 60 frames 0.5 seconds have passed, with ticks at 0, 0.25 and 0.5.
    Frames(29);
    EXPECT_TRUE(script.IsCallPending("once"));
    Frames(31);
    EXPECT_FALSE(script.IsCallPending("once"));
    script.CancelCalls("tick");
    Frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, LongFrameIsCappedForGameTimeOnly)
{
    engine.Step(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_EQ(Time::Real(), 5);
    EXPECT_EQ(Time::UnixSeconds(), 1005);
}

TEST_F(SequenceTest, SeedReplaysDrawsThatCoverTheirRange)
{
    const auto draw = [] {
        Random::Seed(9);
        std::vector<int> draws(200);
        std::ranges::generate(draws, [] { return Random::Range(-1, 3); });
        return draws;
    };
    const std::vector<int> draws = draw();
    EXPECT_EQ(draws, draw());
    // The upper bound is excluded: Range(-1, 3) gives -1 to 2.
    EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{-1, 0, 1, 2}));
}

TEST_F(SequenceTest, CosmeticDrawsReplayWithoutMovingTheGamesDraws)
{
    const auto draw = [](int cosmeticPerDraw) {
        Random::Seed(9);
        std::pair<std::vector<int>, std::vector<int>> gameAndCosmetic;
        for (int i = 0; i < 50; ++i)
        {
            for (int j = 0; j < cosmeticPerDraw; ++j)
                gameAndCosmetic.second.push_back(Random::Cosmetic::Range(0, 1000));
            gameAndCosmetic.first.push_back(Random::Range(0, 1000));
        }
        return gameAndCosmetic;
    };
    // Three cosmetic draws before each game draw must not change the game's numbers. Both streams
    // replay from one seed, yet differ from each other.
    EXPECT_EQ(draw(3).first, draw(0).first);
    EXPECT_EQ(draw(1).second, draw(1).second);
    EXPECT_NE(draw(1).second, draw(0).first);
}

} // namespace
} // namespace engine

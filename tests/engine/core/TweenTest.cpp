/*
 * Checks tweens by stepping frames and comparing an object's position with values worked out by
 * hand. Completion callbacks append to a shared string, which shows whether and in what order they
 * ran. The cases go from single tweens over loops, killing and lost targets to timelines, shakes
 * and the easing curves themselves.
 */
#include "CoreFixture.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine
{
namespace
{

class TweenTest : public CoreTest
{
protected:
    float X() const { return object.LocalPosition().x; }
    Action Note(std::string word)
    {
        return {kUnowned, [this, word] { notes += word; }};
    }

    GameObject& object = GameObject::Create("object");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut)
{
    tween::MoveLocalX(object, 200, 1).SetDelay(0.5f).OnComplete(Note("done"));
    Frames(10);
    // Moved during the delay, so the tween must start from 100. After 60 frames it is half through
    // its second; the default easing has covered 0.75 of the way, giving 175. Only x is driven, so
    // y keeps its 7.
    object.SetLocalPosition(100, 7);
    Frames(50);
    EXPECT_NEAR(X(), 175, 0.01);
    Frames(30);
    EXPECT_EQ(object.LocalPosition(), Vec3(200, 7, 0));
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, LoopKinds)
{
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
    for (const auto& [type, inSecondLoop, atEnd] : cases)
    {
        object.SetLocalX(0);
        tween::MoveLocalX(object, 100, 1).SetEase(Ease::Linear).SetLoops(2, type);
        // 75 frames are 1.25 seconds, a quarter into the second loop: 25 when restarted, 75 on the
        // way back, 125 when the loops add up.
        Frames(75);
        EXPECT_NEAR(X(), inSecondLoop, 0.01);
        Frames(45);
        EXPECT_NEAR(X(), atEnd, 0.01);
        EXPECT_FALSE(tween::IsTweening(object));
    }
}

TEST_F(TweenTest, LaterWinsAndKillingSkipsTheCompletion)
{
    tween::MoveLocalX(object, 100, 1).SetId("first").OnComplete(Note("first"));
    tween::MoveLocalX(object, -100, 1).OnComplete(Note("second"));
    Frames(30);
    EXPECT_LT(X(), 0);
    tween::KillId("first");
    Frames(30);
    EXPECT_EQ(notes, "second");
}

TEST_F(TweenTest, DiesWithItsTargetUnlessItHasNone)
{
    int count = 0;
    tween::Scale(object, 2, 0.5f).OnComplete(Note("scaled"));
    // The largest int can't be held exactly by a float, so the final value must not pass through
    // one. With no target and unscaled time, this tween outlives the object and the halted clock.
    tween::Count(nullptr, 0, 2147483647, 0.5f, [&](int value) { count = value; }).SetUnscaled();
    // Throws on its first call; a single logged error shows that it isn't called again.
    tween::Value(nullptr, 0, 1, 0.5f, [](float) { throw std::runtime_error("once"); });
    object.Destroy();
    Frames(1);
    Time::SetScale(0);
    Frames(29);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(count, 2147483647);
    EXPECT_THAT(errors, testing::ElementsAre("once"));
}

TEST_F(TweenTest, TimelinePlaysEveryPartOncePerLoopEvenInLongFrames)
{
    // A loop lasts 0.15 seconds: 0.03 for the longer of the joined parts, 0.1 of pause and 0.02
    // for the relative move. Three steps of 0.1 thus cover both loops, with the loop change inside
    // the second step. Each loop moves to 10 and adds 5, so x ends at 15.
    tween::Timeline(&object)
        .AppendCallback(Note("<"))
        .Append(tween::MoveLocalX(object, 10, 0.02f).OnComplete(Note("a")))
        .Join(tween::Scale(object, 2, 0.03f))
        .AppendInterval(0.1f)
        .Append(tween::MoveLocalX(object, 5, 0.02f).SetRelative())
        .AppendCallback(Note(">"))
        .SetLoops(2)
        .OnComplete(Note("."));
    engine.Step(0.1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(object.LocalScale().x, 2);
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(X(), 15);
    EXPECT_EQ(notes, "<a><a>.");
}

TEST_F(TweenTest, OverlappingShakesStayInReachAndEndAtRest)
{
    float farthest = 0;
    tween::ShakePosition(object, 0.5f);
    for (int frame = 0; frame < 45; ++frame)
    {
        // Starts while the first shake has the object displaced; rest must still be 0, not the
        // place found here.
        if (frame == 5)
            tween::ShakePosition(object, 0.5f);
        Frames(1);
        farthest = std::max(farthest, std::hypot(X(), object.LocalPosition().y));
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(5), testing::Le(20)));
    EXPECT_NEAR(X(), 0, 1e-3);
}

TEST(EaseTest, CurvesMeetKnownValuesAndHaveNoJumps)
{
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1, 0.001);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.25f), 0.0625, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutSine, 1.0f / 3), 0.5, 1e-6);
    // Relies on the easing values being numbered without gaps from 0 to InOutBounce.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(Ease(ease), step / 1000.0f), Evaluate(Ease(ease), (step + 1) / 1000.0f), 0.05)
                << EnumName(Ease(ease));
}

} // namespace
} // namespace engine

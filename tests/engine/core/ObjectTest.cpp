/*
 * Checks the rules that game objects keep: when components are created, started and destroyed,
 * when handles turn empty, what a clone copies, and how placement, events and messages behave. The
 * tests build small trees by hand, step the engine where time matters, and compare Probe's journal
 * or the resulting numbers.
 */
#include "CoreFixture.h"

namespace engine
{
namespace
{

using ObjectTest = CoreTest;

TEST_F(ObjectTest, LifeCycleWaitsForActivationAndEndsWithTheFrame)
{
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    const Handle<Probe> probe = object.AddComponent<Probe>();
    Frames(1);
    EXPECT_EQ(TakeJournal(), "");

    object.SetActive(true);
    EXPECT_EQ(TakeJournal(), "a:create ");
    // Start waits for the first frame after creation and comes just before the first update.
    Frames(2);
    EXPECT_EQ(TakeJournal(), "a:start a:update a:update ");

    probe->SetEnabled(false);
    Frames(1);
    probe->SetEnabled(true);
    // Destroy only marks the object. The handle still holds, the probe gets one more update, and
    // the end happens within that frame, so the second frame adds nothing.
    object.Destroy();
    EXPECT_TRUE(probe);
    Frames(2);
    EXPECT_EQ(TakeJournal(), "a:update a:destroy ");
    EXPECT_THROW(probe->Note("late"), std::logic_error);
}

TEST_F(ObjectTest, HandleStaysEmptyWhenItsPlaceIsReused)
{
    const Handle<GameObject> first = GameObject::Create("first");
    first->DestroyImmediately();
    const Handle<GameObject> second = GameObject::Create("second");
    // Makes sure that the place really was reused; otherwise the empty handle below would prove
    // little.
    ASSERT_EQ(first.Id().index, second.Id().index);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Handle<GameObject>());
}

TEST_F(ObjectTest, CopyKeepsFieldsAndPointsIntoItself)
{
    GameObject& outside = GameObject::Create("outside");
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root);
    Probe& probe = root.AddComponent<Probe>();
    probe.number = 7;
    probe.peer = child.AddComponent<Probe>();
    // One reference inside the cloned tree and one outside it: the first must move to the copied
    // child, the second must stay.
    probe.objects = {child, outside};
    probe.poked.Add(kUnowned, [] {});

    GameObject& copy = root.Clone();
    const Probe& copied = copy.Get<Probe>();
    EXPECT_EQ(copied.number, 7);
    EXPECT_EQ(&copied.peer->Object(), &copy.Child(0));
    EXPECT_THAT(copied.objects, testing::ElementsAre(Handle(copy.Child(0)), Handle(outside)));
    EXPECT_TRUE(copied.poked.IsEmpty());
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlacementEvenUnderAFlatScale)
{
    GameObject& parent = GameObject::Create("parent");
    parent.SetLocalPosition(100, 0);
    parent.SetLocalScale({2, 2, 0});
    parent.SetLocalRotation(90);
    GameObject& object = GameObject::Create("object");
    object.SetLocalPosition({100, 20, 5});

    object.SetParent(&parent);
    // Seen from the parent the object is 20 above; turning back by 90 degrees makes that (20, 0),
    // and the scale of 2 halves it to 10. The z scale of 0 can't be divided by, so z becomes 0 and
    // its scale stays 1.
    EXPECT_NEAR(object.LocalPosition().x, 10, 1e-4);
    EXPECT_NEAR(object.Position().y, 20, 1e-4);
    EXPECT_EQ(object.LocalPosition().z, 0);
    EXPECT_EQ(object.LocalScale(), Vec3(0.5, 0.5, 1));
    EXPECT_EQ(object.Rotation(), 0);
    EXPECT_THROW(parent.SetParent(&object), std::logic_error);
}

TEST_F(ObjectTest, AnchoredChildrenFollowTheParentsRectangle)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& bar = GameObject::Create("bar", &parent);
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -40}, {-30, 0});

    parent.SetSize({200, 100});
    // The parent reaches from -100 to 100 with its top at 50. The offsets put the bar at -90 to 70
    // and 10 to 50, hence 160 by 40 around (-10, 30). With the pivot in the corner, everything
    // moves by (100, 50).
    EXPECT_EQ(bar.Size(), Vec2(160, 40));
    EXPECT_EQ(bar.LocalPosition(), Vec3(-10, 30, 0));
    parent.SetPivot({0, 0});
    EXPECT_EQ(bar.LocalPosition(), Vec3(90, 80, 0));
}

TEST_F(ObjectTest, EventSurvivesFailingGoneAndRemovedHandlers)
{
    Probe& gone = GameObject::Create("gone").AddComponent<Probe>();
    Event<int> event;
    Subscription removed{};
    int sum = 0;
    event.Add(kUnowned, [](int) { throw std::runtime_error("boom"); });
    event.Add(&gone, [&](int) { sum += 1000; });
    // Removes the next handler while the event is being sent. The amounts 1000, 100 and 3 show in
    // the sum which handlers ran.
    event.Add(kUnowned, [&](int) { event.Remove(removed); });
    removed = event.Add(kUnowned, [&](int) { sum += 100; });
    event.Add(kUnowned, [&](int value) { sum += value; });
    gone.DestroyImmediately();

    event(3);
    EXPECT_EQ(sum, 3);
    EXPECT_THAT(errors, testing::ElementsAre("boom"));
}

TEST_F(ObjectTest, MessageReachesTheActiveObjectOfThatName)
{
    GameObject::Create("box").SetActive(false);
    GameObject::Create("box", &GameObject::Create("root")).AddComponent<Probe>();
    SendMessage("box", "note", "hello");
    EXPECT_EQ(TakeJournal(), "box:create box:hello ");
    EXPECT_THAT(errors, testing::IsEmpty());
    SendMessage("box", "unknown");
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace engine

/*
 * Covers finding objects and components by name, creating objects under a parent, the cached
 * accessors and reading packaged files. The accessor test follows one Owner while children named X
 * are added, renamed and destroyed, because what an accessor returns depends on what it found
 * before.
 */
#include "core/CoreTest.h"

#include "core/Cached.h"
#include "engine/base/Files.h"
#include "engine/graphics/CanvasGroup.h"

namespace larkspur
{
namespace
{

using namespace KavoUtils;

class ObjectLookupTest : public CoreTest
{
protected:
    ObjectLookupTest() { Boot(); }
};

struct Owner : Component
{
    // Without a name the accessor gives the object that holds the component.
    Cached<GameObject> ccOwner{this};
    Cached<GameObject> ccX{this, "X"};
    Cached<CanvasGroup> ccX_CanvasGroup{this, "X"};
    CachedArray<CanvasGroup> ccX_CanvasGroup_Array{this, "X"};
};

TEST_F(ObjectLookupTest, ChildrenComeFirstAndThenWholeSubtreesInOrder)
{
    // The root is itself named X, to show that a search leaves out the object it starts from.
    GameObject& root = CreateGameObject("X", {});
    GameObject& a = CreateGameObject("A", root);
    GameObject& b = CreateGameObject("B", root);
    for (const char* name : {"X", "a", "A "})
        EXPECT_EQ(FindGameObjectByNameInAllChildren(root, name), nullptr) << name;

    CreateGameObject("X", b).AddComponent<CanvasGroup>();
    // This X is found before the one directly under B, because the whole subtree of A is searched
    // first, even though A is inactive and this X lies deeper.
    GameObject& deep = CreateGameObject("X", CreateGameObject("Between", a));
    a.SetActive(false);
    EXPECT_EQ(FindGameObjectByNameInAllChildren(root, "X"), &deep);
    // This search looks at direct children only, and so does FindComponent.
    EXPECT_EQ(FindGameObjectByName(root, "X"), nullptr);
    EXPECT_EQ(FindComponent<CanvasGroup>(root, "X"), nullptr);
    EXPECT_NE(FindComponent<CanvasGroup>(b, "X"), nullptr);

    GameObject& child = CreateGameObject("X", root);
    CreateGameObject("X", root);
    // A direct child wins over deeper matches, and the earlier of two equal names over the later.
    EXPECT_EQ(FindGameObjectByNameInAllChildren(root, "X"), &child);

    // A handle to a destroyed object must give no result instead of failing.
    const Handle<GameObject> gone = root;
    root.DestroyImmediately();
    EXPECT_EQ(FindGameObjectByNameInAllChildren(gone, "X"), nullptr);
}

TEST_F(ObjectLookupTest, NewObjectsArePlacedInTheirParentsSpace)
{
    GameObject& parent = CreateGameObject("Parent", {}, {100, 0, 0}, 0, Vec3(2));
    const GameObject& loose = KavoUtils::Instantiate("UI/Prefabs/Tips");
    const GameObject& held = KavoUtils::Instantiate("UI/Prefabs/Tips", parent);
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_EQ(held.Position(), Vec3(100, 0, 0) + loose.Position() * 2.0f);

    const GameObject& placed = KavoUtils::Instantiate("UI/Prefabs/Tips", parent, {10, 0, 0}, 30, Vec3(3));
    // The parent's scale applies to the offset: 100 + 2 * 10 = 120, and the scales multiply to 2 *
    // 3 = 6.
    EXPECT_EQ(placed.Position(), Vec3(120, 0, 0));
    EXPECT_EQ(placed.WorldScale(), Vec3(6));
    EXPECT_EQ(placed.LocalRotation(), 30);
    EXPECT_ANY_THROW(KavoUtils::Instantiate("UI/Prefabs/Absent", parent));
    // The failed call has left no child behind; these two are held and placed.
    EXPECT_EQ(parent.ChildCount(), 2);

    EXPECT_EQ(&RootCanvas(), &mCanvas->Get<Canvas>());
    mCanvas->SetActive(false);
    EXPECT_ANY_THROW(RootCanvas());
}

TEST_F(ObjectLookupTest, AnAccessorSearchesAgainOnlyWhileItHoldsNothingAlive)
{
    // A sibling of the owner with the wanted name, which the accessors must not pick up.
    CreateGameObject("X", mCanvas);
    GameObject& root = CreateGameObject("Owner", mCanvas);
    const Owner& owner = root.AddComponent<Owner>();
    EXPECT_EQ(&owner.ccOwner(), &root);
    EXPECT_EQ(owner.ccX.Find(), nullptr);
    // A missing object is an error for the component accessors, whereas an object that only lacks
    // the component gives null.
    EXPECT_ANY_THROW(owner.ccX_CanvasGroup.Find());
    EXPECT_ANY_THROW(owner.ccX_CanvasGroup_Array());

    GameObject& first = CreateGameObject("X", root);
    EXPECT_EQ(&owner.ccX(), &first);
    EXPECT_EQ(owner.ccX_CanvasGroup.Find(), nullptr);
    EXPECT_TRUE(owner.ccX_CanvasGroup_Array().empty());
    const CanvasGroup& group = first.AddComponent<CanvasGroup>();
    EXPECT_EQ(&owner.ccX_CanvasGroup(), &group);
    EXPECT_TRUE(owner.ccX_CanvasGroup_Array().empty());

    first.SetName("Renamed");
    GameObject& second = CreateGameObject("X", root);
    const CanvasGroup& secondGroup = second.AddComponent<CanvasGroup>();
    // The held object is not checked against the name again, so the renamed one stays until it is
    // destroyed.
    EXPECT_EQ(&owner.ccX(), &first);
    first.DestroyImmediately();
    EXPECT_EQ(&owner.ccX(), &second);
    EXPECT_EQ(&owner.ccX_CanvasGroup(), &secondGroup);
}

TEST_F(ObjectLookupTest, AnEmptyPackagedFileCountsAsMissing)
{
    const TemporaryFolder resources;
    EngineConfig config = DefaultConfig();
    config.resourceDir = resources.Path();
    // Restarts the engine on an empty resource folder, so that only the files written below exist.
    Start(config);
    WriteFileAtomically(StreamingAssetsPath("a b/full.json"), "{}");
    WriteFileAtomically(StreamingAssetsPath("empty.json"), "");
    EXPECT_EQ(ReadStreamingAssets("a b/full.json"), "{}");
    EXPECT_FALSE(ReadStreamingAssets("empty.json"));
    EXPECT_FALSE(ReadStreamingAssets("absent.json"));
}

} // namespace
} // namespace larkspur

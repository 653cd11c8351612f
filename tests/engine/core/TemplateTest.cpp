/*
 * Checks how XML templates and scenes become objects. Each test writes its files into the engine's
 * temporary resource folder, then instantiates or loads them. Covered are included templates with
 * overrides, the messages for faulty files, and which objects live through a scene change.
 */
#include "CoreFixture.h"

#include "engine/base/Files.h"
#include "engine/base/Xml.h"

namespace engine
{
namespace
{

class TemplateTest : public CoreTest
{
protected:
    static void Write(const std::string& path, std::string_view text)
    {
        WriteFileAtomically(ResourcePath(path + ".xml"), text);
    }
};

TEST_F(TemplateTest, IncludeIsOverriddenAndKeepsItsOwnReferences)
{
    // Both files have an object named Label; the reference in Part must find its own, not the one
    // in Whole.
    Write("Part", R"(<Object name="Part" size="10 10"><Probe number="1" objects="Label"/>
                       <Object name="Label" pos="0 3"/></Object>)");
    Write("Whole", R"(<Object name="Whole"><Object name="Label"/>
                        <Object name="A" template="Part" pos="5 0"><Probe number="2" friend="B"/>
                          <Edit object="Label" name="@1"/></Object>
                        <Object name="B" template="Part"/></Object>)");

    const GameObject& whole = Instantiate("Whole");
    const GameObject& a = *whole.FindChild("A");
    // The Probe element in Whole changes the included probe and adds no second one, so number is 2
    // while the size still comes from Part.
    ASSERT_EQ(a.Components().size(), 1u);
    EXPECT_EQ(a.Size(), Vec2(10));
    EXPECT_EQ(a.Get<Probe>().number, 2);
    EXPECT_EQ(a.Get<Probe>().peer->number, 1);
    // The reference follows the object, not the name, and so survives the renaming to "@1".
    EXPECT_EQ(a.Get<Probe>().objects.at(0)->Path(), "Whole/A/@1");
    EXPECT_EQ(a.Child(0).Position(), Vec3(5, 3, 0));
    EXPECT_EQ(TakeJournal(), "A:create B:create ");
}

TEST_F(TemplateTest, FaultsNameTheFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Object name=oops/>", "attribute"},        {"<Nonsense/>", "Nonsense"},
        {"<Probe colour='1'/>", "colour"},           {"<Probe number='many'/>", "many"},
        {"<Probe friend='Nobody'/>", "Nobody"},      {"<Object position='1 2'/>", "position"},
        {"<Object template='Missing'/>", "Missing"}, {"<Object template='Bad'/>", "includes itself"},
        {"<Edit object='Nothing'/>", "Nothing"},
    };
    for (const auto& [element, hint] : cases)
    {
        Write("Bad", fmt::format("<Object>\n<!-- comment -->\n{}\n</Object>", element));
        EXPECT_THAT([] { Instantiate("Bad"); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                                    testing::StartsWith("Bad.xml:3: "), testing::HasSubstr(hint))));
    }
    // A template that fails halfway leaves no objects behind.
    EXPECT_THAT(RootObjects(), testing::IsEmpty());
}

TEST_F(TemplateTest, SingleLoadSparesOnlyWhatIsKept)
{
    Write("scenes/One",
          R"(<Scene><Object name="a"><Probe friend="b"/></Object><Object name="b"><Probe/></Object></Scene>)");
    Write("scenes/Two", R"(<Scene><Object name="c"/></Scene>)");
    // Loads only queue up until the next frame. The additive one then joins the first without
    // becoming the active scene, which makes three root objects: a, b and c.
    LoadScene("One");
    LoadScene("Two", LoadMode::Additive);
    EXPECT_TRUE(IsLoadingScene());
    Frames(1);
    EXPECT_EQ(TakeJournal(), "a:create b:create a:start b:start a:update b:update ");
    EXPECT_EQ(ActiveSceneName(), "One");
    EXPECT_EQ(RootObjects().size(), 3u);

    FindActiveObject("a")->KeepAcrossScenes();
    LoadScene("Missing");
    // The missing scene costs one logged error and doesn't hold up this load. The kept a survives,
    // b goes and leaves a's reference empty, and a new c replaces the old: two roots.
    LoadScene("Two");
    Frames(1);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(TakeJournal(), "b:destroy a:update ");
    EXPECT_FALSE(FindActiveObject("a")->Get<Probe>().peer);
    EXPECT_EQ(RootObjects().size(), 2u);
}

} // namespace
} // namespace engine

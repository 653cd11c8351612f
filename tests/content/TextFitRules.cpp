// Every text of the story, laid out in the template that shows it and at the size that the game gives it there.
#include "content/Content.h"

#include "core/KavoUtils.h"
#include "core/Texts.h"
#include "data/ConfigManager.h"
#include "home_content/Bubble.h"
#include "home_content/BubbleTelephoneItem.h"
#include "home_content/Talk.h"

namespace larkspur
{

// Lays texts out in shared samples of the templates and measures the result. Where a template's
// height depends on the text, the sample must be resized before its texts are checked.
class TextFit : public Content
{
protected:
    // The share of its size that a text may lose by shrinking before it stands out from its neighbours.
    static constexpr float kLeastScale = 0.85f;

    // The one copy of that template.
    GameObject& Sample(const std::string& path)
    {
        // The first request for a path inserts an empty handle, which is then filled. Later rows
        // get the same object back, still holding the text and size that the row before gave it.
        Handle<GameObject>& sample = mSamples[path];
        if (!sample)
            sample = KavoUtils::Instantiate(path);
        return *sample;
    }

    static bool IsChineseEdition() { return ConfigManager::onLanguageConvert()("") == "chinese"; }

    // A missing row passes, so callers hand over optional texts unchecked. The label itself must
    // exist below the sample, because the search result is used at once.
    void RequireFit(const GameObject& sample, std::string_view label, const StringTemplate* row)
    {
        if (!row)
            return;
        Text& text = sample.FindDescendant(label)->Get<Text>();
        text.SetText(WithLineBreaks(row->text));
        // Both conditions count: a text may stay inside its box only by shrinking too far. At a
        // font size of 40, a fitted size of 35 passes and 33 does not.
        Require(!text.Overflows() && text.FittedFontSize() >= text.FontSize() * kLeastScale,
                fmt::format("\"{}\" fits {}", row->text, label));
    }

    void RequireBubbleFits(const TalkActionTemplate& step)
    {
        const GameObject& bubble = Sample("UI/Prefabs/" + step.TalkPrefabPath);
        if (step.TalkType < talk::kFirstUnsized)
        {
            GameObject& frame = *bubble.Get<Bubble>().Rect_Bubble;
            // Only the height follows the text; the width stays as the template has it. It comes
            // from the step's TalkInfo, and the variants below must all fit into that one height.
            frame.SetSize({frame.Size().x, Bubble::HeightFor(talk::TextOf(step.TalkInfo).size(), IsChineseEdition())});
        }
        RequireFit(bubble, "TalkTitle", step.TalkTitle);
        for (const StringTemplate* variant : step.TalkInfoList)
            RequireFit(bubble, "TalkInfo", variant);
        for (const StringTemplate* answer : step.TalkButtonInfoList)
            RequireFit(bubble, "AnswerText", answer);
    }

    void RequireMessageFits(const TalkActionTemplate& step)
    {
        const GameObject& phone = Sample("UI/Prefabs/BubbleTelephone");
        const GameObject& message = *phone.FindDescendant(step.TalkSide == "L" ? "MessageL" : "MessageR");
        const int bytes = talk::TextOf(step.TalkInfo).size();
        GameObject& plate = *message.FindChild("Plate");
        plate.SetSize({plate.Size().x, BubbleTelephoneItem::MeasureFor(bytes, IsChineseEdition()).height});
        RequireFit(phone, "ContactName", step.TalkTitle);
        // Searched below the chosen message, not the whole phone, so that the text measured
        // belongs to the side whose plate was just resized. The contact name is looked up from the
        // phone.
        RequireFit(message, "MessageText", step.TalkInfo);
    }

    void RequireCallFits(const TalkActionTemplate& step)
    {
        const GameObject& call = Sample("UI/Prefabs/TelephoneAppear");
        RequireFit(call, "CallerName", step.TalkTitle);
        RequireFit(call, "CallText", step.TalkInfo);
    }

private:
    std::map<std::string, Handle<GameObject>> mSamples;
};

TEST_F(TextFit, EveryLineFitsItsBubbleOrItsPlaceOnThePhone)
{
    ForEachRow([&](const TalkActionTemplate& step) {
        // The order matters: a step with a prefab path is checked as a bubble whatever its type.
        // What is left is story text in its own CGPrefabName template, and a step without text
        // there asks for no sample at all.
        if (!step.TalkPrefabPath.empty())
            RequireBubbleFits(step);
        else if (step.TalkType == talk::kCall)
            RequireCallFits(step);
        else if (step.TalkType == talk::kMessage || step.TalkType == talk::kLastMessage)
            RequireMessageFits(step);
        else if (step.TalkInfo)
            RequireFit(Sample(step.CGPrefabName), "StoryText", step.TalkInfo);
    });
}

TEST_F(TextFit, EveryTaskFitsItsRow)
{
    ForEachRow([&](const TaskTemplate& task) { RequireFit(Sample("UI/Prefabs/UITaskBoard"), "TaskText", task.Des); });
}

} // namespace larkspur

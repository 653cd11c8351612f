/*
 * Shows the name, use and icon of the tool that AdPosition stands for, and gives one of that tool
 * for a watched ad, after which the board's tool counts are refreshed and the panel hides.
 */
#include "level_panels/UIGetTool.h"

#include "board/BoardTool.h"
#include "board/GameScene.h"
#include "core/RewardedAd.h"
#include "core/Texts.h"
#include "core/widgets/UGUIAtlas.h"

namespace larkspur
{
namespace
{

struct ToolTexts
{
    std::string_view name;
    std::string_view use;
};

ToolTexts TextsOf(const BoardTool& tool)
{
    if (&tool == &kTipsTool)
        return {"@3013", "@5471"};
    if (&tool == &kUndoTool)
        return {"@3012", "@5472"};
    // Whatever is neither the tips nor the undo tool ends up here, so a further tool needs its own
    // case above.
    return {"@3014", "@5473"};
}

} // namespace

UIGetTool& UIGetTool::Create()
{
    return CreateUnder(GameScene::Instance()->ccUIPop());
}

void UIGetTool::Init()
{
    ccButtonClose_Button().onClick.Add(this, &UIGetTool::OnClickClose);
    ccButtonFree_Button().onClick.Add(this, &UIGetTool::OnClickAd);
}

void UIGetTool::UIAppear()
{
    Open("1004");
    const BoardTool* tool = BoardTool::At(AdPosition);
    if (!tool)
        return;

    ccToolName_Text().SetText(StoredText(TextsOf(*tool).name));
    ccToolUse_Text().SetText(StoredText(TextsOf(*tool).use));
    for (const char* icon : {"ToolIcon1", "ToolIcon2", "ToolIcon3"})
        KavoUtils::FindComponent<Image>(Object(), icon)->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, tool->icon));
}

void UIGetTool::DisAppear()
{
    Close();
}

void UIGetTool::OnClickAd()
{
    // The tool is looked up at the click and captured by value, so the grant needs nothing of the
    // panel and a later change of AdPosition cannot redirect it.
    const auto grant = [tool = BoardTool::At(AdPosition)] {
        if (tool)
            tool->Add(1);
    };
    WatchRewardedAd({.place = AdPosition,
                     .buttons = {ccButtonFree_Button()},
                     .grant = grant,
                     .rewarded = {this, &UIGetTool::ShowGain}});
}

// Only shows the result; the adding is done by the grant in OnClickAd.
void UIGetTool::ShowGain()
{
    GameScene::Instance()->PlayEffectWithSound(AdPosition);
    GameScene::Instance()->UpdateToolsCount();
    DisAppear();
}

void UIGetTool::OnClickClose()
{
    DisAppear();
}

} // namespace larkspur

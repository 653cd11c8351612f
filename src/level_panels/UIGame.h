// Stands before a level, with its goal and the stock of tools. On the board it offers the retry after a loss.
#pragma once

#include "core/UIPanel.h"
#include "engine/ui/Button.h"
#include "level_panels/TaskIcon.h"

namespace larkspur
{

struct LevelTemplate;

class UIGame : public Panel<UIGame>
{
public:
    static UIGame& Create(GameObject& transform);
    // Creates, sets up and shows the panel, in each of its two roles.
    static void ShowAtHome(std::string inType);
    static void ShowRetry();

    bool IsGame = false;   // it serves the board
    std::string InType;    // where the player came from, for the analytics
    bool CloseThis = true; // hiding it on the board leaves for home

    void UIAppear() override;
    void DisAppear() override;

    void UpdateLevelTaskInfo();
    void UpdateToolInfo();
    void PlayEffectWithSound();

private:
    void Init() override;
    void AddGoalIcons(const LevelTemplate& level);
    void SetPlayGuideShown(bool shown);
    void LeaveBoard();
    void OnClickClose();
    void OnClickPlayGame();
    void OnClickWatchAd();

    std::vector<Handle<TaskIcon>> TaskIconList;

    Cached<GameObject> ccFrame{this, "Frame"};
    Cached<GameObject> ccTaskIconPoint{this, "TaskIconPoint"};
    Cached<GameObject> ccTaskIcon{this, "TaskIcon"};
    Cached<GameObject> ccTaskBarPoint{this, "TaskBarPoint"};
    Cached<Text> ccTaskCount_Text{this, "TaskCount"};
    Cached<Text> ccTaskBarShow_Text{this, "TaskBarShow"};
    Cached<Text> ccTextLevel_Text{this, "TextLevel"};
    Cached<GameObject> ccTool1{this, "Tool1"};
    Cached<GameObject> ccTool2{this, "Tool2"};
    Cached<GameObject> ccTool3{this, "Tool3"};
    Cached<Text> ccTool1Text_Text{this, "Tool1Text"};
    Cached<Text> ccTool2Text_Text{this, "Tool2Text"};
    Cached<Text> ccTool3Text_Text{this, "Tool3Text"};
    Cached<Button> ccButtonPlay_Button{this, "ButtonPlay"};
    Cached<Button> ccButtonAd_Button{this, "ButtonAd"};
    Cached<Button> ccButtonClose_Button{this, "ButtonClose"};
};

} // namespace larkspur

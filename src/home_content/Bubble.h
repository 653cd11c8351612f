// A talk bubble: the speaker, her name, her line and perhaps answers to pick from. It shows the lines that follow in
// the same bubble by itself, and only then hands the story back to the queue.
#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "home_content/BubbleChooseButton.h"

namespace larkspur
{

class Character;
struct TalkActionTemplate;

class Bubble : public Component
{
public:
    // `isPlayAni` brings the bubble in; without it the row takes the place of the last one.
    void ShowBubble(const TalkActionTemplate& row, bool isPlayAni);
    void HideBubble();
    // Takes the answer of that number, counted from 1. Only the first of a showing counts.
    void Answer(int index);
    // Drops that many steps, and then the head.
    void ToNextAction(int index);

    // The bubble's height for a text of that many bytes.
    static float HeightFor(int bytes, bool isChinese);

    void Describe(Fields& fields) override;

    bool IsTalkShow = false; // it has shown a row at some time

    Handle<GameObject> Rect_Bubble;

protected:
    void OnCreate() override;

private:
    void ClearLine();
    void ShowSpeaker(const TalkActionTemplate& row);
    void DressFigure(const TalkActionTemplate& row);
    void ShowAnswers(const TalkActionTemplate& row);
    void RevealText(const TalkActionTemplate& row);
    void SetCanClickScreen(bool canClick);
    void OnClickBubble();
    void HandBack();

    Handle<Button> Button_Bubble;
    Handle<Text> Text_TalkInfo;
    Handle<Text> Text_Title;
    Handle<GameObject> Trans_Npc;
    Handle<Image> Image_Npc;
    Handle<GameObject> Trans_Player;
    Handle<GameObject> Trans_Born;
    Handle<Image> Image_TalkFrame;
    Handle<Animator> _Animator;
    Handle<GameObject> Obj_Goon; // the arrow that asks for a tap
    Handle<GameObject> ChooseModel;

    int BubbleID = 0; // the talk type on show; 0 while hidden
    bool CanClickScreen = false;
    int IndexAction = 1; // the place in the queue of the row after the one on show
    Handle<Character> CharacterShow;
    std::vector<Handle<BubbleChooseButton>> BubbleChooseButtonList;
    // Counts the rows shown and hidden, so that a reveal that comes too late is dropped.
    int mShowing = 0;
    Tween mTextFade;
};

} // namespace larkspur

/*
 * Shows one speaker's lines in a speech bubble and steers the story queue by the player's taps and
 * answers. ShowBubble sets up speaker, size and answers, then reveals the text after a short
 * delay, and a tap counts only once the fade is over. Following lines of the same bubble and type
 * are read ahead while the first stays at the head of the queue; HandBack then drops the lines
 * already shown and moves the story on. A chosen answer reaches the next line through the scene's
 * ChooseTalkIndex, where it picks the wording.
 */
#include "home_content/Bubble.h"

#include "core/KavoUtils.h"
#include "core/widgets/UGUIAtlas.h"
#include "engine/graphics/GraphicTweens.h"
#include "engine/scene/Fields.h"
#include "home/StoreScene.h"
#include "home_content/Character.h"
#include "home_content/Talk.h"
#include "home_content/TalkActionSystem.h"

namespace larkspur
{
namespace
{

constexpr float kWidth = 650;
constexpr float kRevealDelay = 0.3f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kArrowNudge = 5;
constexpr float kArrowSeconds = 0.25f;

// The variant for the pending answer, where the row has one.
std::string_view LineFor(const TalkActionTemplate& row, int answer)
{
    // Answers count from 1, and 0 means none. With a list of three, answers 1 and 2 pick their
    // entries, while 0 or 3 falls back to TalkInfo.
    const bool hasVariant = answer > 0 && answer < std::ssize(row.TalkInfoList);
    return talk::TextOf(hasVariant ? row.TalkInfoList[answer] : row.TalkInfo);
}

} // namespace

void Bubble::Describe(Fields& fields)
{
    fields("Rect_Bubble", Rect_Bubble);
    fields("Button_Bubble", Button_Bubble);
    fields("Text_TalkInfo", Text_TalkInfo);
    fields("Text_Title", Text_Title);
    fields("Trans_Npc", Trans_Npc);
    fields("Image_Npc", Image_Npc);
    fields("Trans_Player", Trans_Player);
    fields("Trans_Born", Trans_Born);
    fields("Image_TalkFrame", Image_TalkFrame);
    fields("_Animator", _Animator);
    fields("Obj_Goon", Obj_Goon);
    fields("ChooseModel", ChooseModel);
}

void Bubble::OnCreate()
{
    Button_Bubble->onClick.Add(this, &Bubble::OnClickBubble);
    Obj_Goon->SetActive(false);
    // The target is worked out from the resting position, so this is started once; afterwards the
    // arrow is just switched on and off.
    tween::MoveLocalX(*Obj_Goon, Obj_Goon->LocalPosition().x + kArrowNudge, kArrowSeconds).SetLoops(kLoopForever);
}

// Turns a byte count into a height, adding 32 for each full 30 letters. 70 bytes of English give
// 70 / 30 = 2 steps, so 224; 120 bytes count as 130 and give 4 steps, so 288. 90 bytes of Chinese
// count as 52 letters and give 192. Up to 30 letters the height stays 160, and from 180 it is 350.
float Bubble::HeightFor(int bytes, bool isChinese)
{
    constexpr float kLeastHeight = 160;
    constexpr float kGreatestHeight = 350;
    constexpr float kLineHeight = 32;
    constexpr int kLineLength = 30;
    constexpr int kGreatestLength = 180;
    constexpr float kChineseBytesPerLetter = 1.73f;
    // A long text loses room where its lines break.
    constexpr int kLongText = 100;
    constexpr int kLongTextSlack = 10;

    const int length =
        isChinese ? static_cast<int>(bytes / kChineseBytesPerLetter) : bytes + (bytes > kLongText ? kLongTextSlack : 0);
    if (length <= kLineLength)
        return kLeastHeight;
    if (length >= kGreatestLength)
        return kGreatestHeight;
    return kLeastHeight + length / kLineLength * kLineHeight;
}

// Starts a conversation with isPlayAni true; later lines in the same open bubble pass false and
// leave the animation alone.
void Bubble::ShowBubble(const TalkActionTemplate& row, bool isPlayAni)
{
    IsTalkShow = true;
    BubbleID = row.TalkType;
    // Must come before the reveal is set up, since it raises the count that the reveal compares.
    ClearLine();
    Button_Bubble->Object().SetActive(true);
    Text_Title->SetText(talk::TextOf(row.TalkTitle));
    if (isPlayAni)
    {
        Object().SetActive(true);
        _Animator->SetTrigger("play");
    }

    ShowSpeaker(row);
    if (!row.TalkFramePath.empty())
        Image_TalkFrame->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, row.TalkFramePath));
    if (row.TalkType < talk::kFirstUnsized)
        Rect_Bubble->SetSize({kWidth, HeightFor(talk::TextOf(row.TalkInfo).size(), talk::IsChinese())});
    if (row.TalkType != talk::kThought)
        ShowAnswers(row);

    // The count is copied when the delay starts. If the bubble is hidden or given another line
    // meanwhile, mShowing differs and the stale text is not revealed.
    const auto reveal = [this, row = &row, showing = mShowing] {
        if (showing == mShowing)
            RevealText(*row);
    };
    Hub().DelayDoAction(kRevealDelay, {this, reveal});
}

void Bubble::HideBubble()
{
    // Played again, the leaving would bring a hidden bubble back for a moment.
    if (BubbleID != 0)
        _Animator->SetTrigger("stop");
    // Zero marks the bubble as hidden, which Answer and a second HideBubble test for.
    BubbleID = 0;
    ClearLine();
    Button_Bubble->Object().SetActive(false);
    Text_Title->SetText("");
}

// Raising the count cancels a reveal that is still waiting, and killing the fade stops one that is
// under way. Taps stay off until the next text has faded in.
void Bubble::ClearLine()
{
    ++mShowing;
    mTextFade.Kill();
    Text_TalkInfo->SetText("");
    Text_TalkInfo->SetAlpha(0);
    Obj_Goon->SetActive(false);
    SetCanClickScreen(false);
}

// Guests take their portrait from the Half atlas, thoughts from the UI atlas, and the heroine
// appears as a dressed figure. Other types show neither.
void Bubble::ShowSpeaker(const TalkActionTemplate& row)
{
    const bool isGuest = talk::IsGuest(row.TalkType);
    const bool hasPortrait = isGuest || row.TalkType == talk::kThought;
    const bool hasFigure = talk::IsHeroine(row.TalkType);

    Trans_Npc->SetActive(hasPortrait);
    Trans_Player->SetActive(hasFigure);
    if (hasPortrait)
        Image_Npc->SetSprite(UGUIAtlas::GetSprite(isGuest ? UGUIAtlas::Half : UGUIAtlas::UI, row.NPCPicPath));
    if (hasFigure)
        DressFigure(row);
}

void Bubble::DressFigure(const TalkActionTemplate& row)
{
    // The figure is built for the first line that needs it and then redressed for later ones.
    if (!CharacterShow)
    {
        CharacterShow = KavoUtils::Instantiate("UI/Prefabs/Character", Trans_Born, Vec3(0)).Get<Character>();
        CharacterShow->InitCharacter(false);
    }
    if (row.Player)
    {
        // What she wore for an earlier line must not decide what comes off now.
        CharacterShow->FinalWearClothesList.clear();
        CharacterShow->AppointWear(*row.Player);
    }
    // Single items go on after the full outfit, so they change it. In a row without a Player they
    // change what she already wears.
    for (const DressUpTemplate* item : row.ChangeDressUpList)
        CharacterShow->WearDressUpFunc(*item);
}

// ChooseModel stays hidden as the pattern; its clones are the visible buttons. Those of the
// previous line are destroyed first.
void Bubble::ShowAnswers(const TalkActionTemplate& row)
{
    ChooseModel->SetActive(false);
    for (const Handle<BubbleChooseButton>& button : BubbleChooseButtonList)
        button->Object().Destroy();
    BubbleChooseButtonList.clear();

    // With answers on offer, a tap elsewhere must not move the story on.
    if (!row.TalkButtonInfoList.empty())
        Button_Bubble->Object().SetActive(false);
    for (const StringTemplate* answer : row.TalkButtonInfoList)
    {
        auto& button = KavoUtils::AddChild(ChooseModel->Clone(), ChooseModel->Parent()).Get<BubbleChooseButton>();
        BubbleChooseButtonList.emplace_back(button);
        // Taken after the insertion, so the first button gets 1 and 0 stays free for no answer.
        button.Index = BubbleChooseButtonList.size();
        button.ShowKey = answer->key;
        button.InitInfo(*this);
        button.Object().SetActive(true);
    }
}

void Bubble::RevealText(const TalkActionTemplate& row)
{
    // A reference to the scene's own value, so the reset below clears it there too. LineFor must
    // read it first. A row with TalkChooseSymbol keeps the answer for the line after it.
    int& answer = StoreScene::Instance()->ChooseTalkIndex;
    Text_TalkInfo->SetText(LineFor(row, answer));
    if (!row.TalkChooseSymbol)
        answer = 0;

    const auto askForTap = [this] {
        SetCanClickScreen(true);
        Obj_Goon->SetActive(true);
    };
    mTextFade = tween::Fade(*Text_TalkInfo, 1, kRevealSeconds).OnComplete({this, askForTap});
}

void Bubble::SetCanClickScreen(bool canClick)
{
    CanClickScreen = canClick;
    Button_Bubble->SetInteractable(canClick);
}

void Bubble::OnClickBubble()
{
    if (!CanClickScreen)
        return;

    TalkActionSystem& story = TalkActionSystem::Instance();
    const TalkActionData* head = story.GetCurrentAction();
    // The head stays in the queue while its followers are shown, so IndexAction is the distance
    // from it to the next unread line.
    const TalkActionTemplate* next = story.GetNextAction(IndexAction);
    // The bubble goes on by itself only if the next line has the same prefab and the same type.
    // Otherwise the story has to decide what comes next.
    if (!head || !next || next->TalkPrefabPath != head->TalkTemplate->TalkPrefabPath || next->TalkType != BubbleID)
        return HandBack();

    if (next->Sound)
        Hub().PlaySoundEffect(next->Sound->key);
    ++IndexAction;
    ShowBubble(*next, false);
}

void Bubble::Answer(int index)
{
    // A hidden bubble takes no answer, so a second press cannot advance the story twice.
    if (BubbleID == 0)
        return;
    // Stored before the story moves on, as the next line reads it to choose its wording.
    StoreScene::Instance()->ChooseTalkIndex = index;
    HideBubble();
    HandBack();
}

void Bubble::HandBack()
{
    SetCanClickScreen(false);
    // The button covers the screen, and would take the taps meant for whatever comes next.
    Button_Bubble->Object().SetActive(false);
    // After three lines IndexAction is 3, so two rows are removed and NextAction leaves the third.
    // It is back at 1 before the story moves, because the next step may use this same bubble.
    ToNextAction(std::exchange(IndexAction, 1) - 1);
}

void Bubble::ToNextAction(int index)
{
    TalkActionSystem& story = TalkActionSystem::Instance();
    for (int i = 0; i < index; ++i)
        story.RemoveCurrentAction();
    story.NextAction();
}

} // namespace larkspur

#pragma once

#include "data/Enums.h"
#include "data/Table.h"
#include "data/tables/DressUpTemplate.h"
#include "data/tables/NpcTemplate.h"
#include "data/tables/RoomTemplate.h"
#include "data/tables/SoundTemplate.h"
#include "data/tables/StringTemplate.h"

namespace larkspur
{

// One step of a story. Its key is its group, "_" and its number, counted from 1.
struct TalkActionTemplate : Table<TalkActionTemplate>
{
    static constexpr std::string_view kName = "TalkActionTemplate";
    using Table::Table;

    float Delay = NextCell();                // Seconds before the step runs.
    int EnumActionType = NextCell();         // An EnumTalkAction.
    int TalkType = NextCell();               // 101-103 guest, 201-203 heroine, 301 special, 401 call, 402-403 chat.
    std::string TalkPrefabPath = NextCell(); // "Bubble_L", "Bubble_R" or "BubbleWithHead".
    std::string TalkFramePath = NextCell();  // In the UI atlas; empty keeps the bubble's frame.
    std::string TalkSide = NextCell();       // "L" for a chat message on the left.
    RowList<StringTemplate> TalkTitleList = NextCell();
    const StringTemplate* TalkTitle = First(TalkTitleList);
    RowList<StringTemplate> TalkInfoList = NextCell(); // The plain text, then one for each answer.
    const StringTemplate* TalkInfo = First(TalkInfoList);
    std::string NPCPicPath = NextCell();                     // In the Half atlas for a guest, else in the UI atlas.
    RowList<StringTemplate> TalkButtonInfoList = NextCell(); // The answers.
    const StringTemplate* TalkButtonInfo = First(TalkButtonInfoList);
    bool TalkChooseSymbol = NextCell(); // The last answer still counts for the next step.
    std::string BGPath = NextCell();
    RowList<RoomTemplate> RoomList = NextCell();
    const RoomTemplate* Room = First(RoomList);
    RowList<NpcTemplate> PlayerList = NextCell();
    const NpcTemplate* Player = First(PlayerList);
    bool IsShowBg = NextCell(); // The room changes behind a screen transition.
    bool IsPlayerShow = NextCell();
    RowList<DressUpTemplate> ChangeDressUpList = NextCell(); // Put on the figure in the bubble.
    const DressUpTemplate* ChangeDressUp = First(ChangeDressUpList);
    RowList<SoundTemplate> SoundList = NextCell();
    const SoundTemplate* Sound = First(SoundList);
    std::string EffectPath = NextCell();
    std::string EffectPos = NextCell();
    float EffectDelay = NextCell();             // Seconds until the step after an effect.
    std::string AnimationName = NextCell();     // Trigger of a picture or a text animation.
    EnumDecorateType DecorateType = NextCell(); // The slot that an animation takes over.
    bool IsBGHide = NextCell();
    std::string CGPrefabName = NextCell();  // Template of a picture or an animation.
    std::string JumpNextStory = NextCell(); // On a story's end: the chapter that follows, if any.
};

} // namespace larkspur

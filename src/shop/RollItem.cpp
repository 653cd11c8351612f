#include "shop/RollItem.h"

#include "core/Texts.h"
#include "core/widgets/UGUIAtlas.h"
#include "data/PlayerData.h"
#include "data/tables/TurnTableTemplate.h"
#include "engine/scene/Fields.h"
#include "shop/Bundle.h"

namespace larkspur
{

void RollItem::OnCreate()
{
    Text_TopPrize->SetText(StoredText("@3036"));
}

void RollItem::InitRollItemInfo(const TurnTableTemplate& prize)
{
    _TurnTableTemplate = &prize;
    Index = prize.PosId;
    PrizeIndex = prize.PrizeRound;
    Object().SetLocalRotation(Angle());

    // A kind that the wheel does not know keeps the template's text.
    if (prize.RewardType == RewardType::heart)
        Text_Number->SetText(MinutesText(prize.RewardCount));
    else if (prize.RewardType > RewardType::None && prize.RewardType < RewardType::Quantity)
        Text_Number->SetText(std::to_string(prize.RewardCount));
    Image_Icon->SetSprite(UGUIAtlas::GetSprite(UGUIAtlas::UI, prize.IconName));
    Obj_TopPrize->SetActive(prize.IsTopPrize);
    Obj_Finish->SetActive(PlayerData::Instance().GetTurnTableIndex() >= PrizeIndex);
}

void RollItem::Describe(Fields& fields)
{
    fields("Image_Icon", Image_Icon);
    fields("Text_Number", Text_Number);
    fields("Obj_Finish", Obj_Finish);
    fields("Obj_TopPrize", Obj_TopPrize);
    fields("Text_TopPrize", Text_TopPrize);
}

} // namespace larkspur

#include "shop/UIRate.h"

#include "core/Application.h"
#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/tables/DifferenceTemplate.h"
#include "home/StoreScene.h"

namespace larkspur
{

UIRate& UIRate::Create()
{
    return CreateUnder(StoreScene::Instance()->ccUIFrontTransform());
}

void UIRate::Init()
{
    ccButtonLike_Button().onClick.Add(this, &UIRate::OnClickLike);
    ccButtonRefuse_Button().onClick.Add(this, &UIRate::OnClikcRefuse);
}

void UIRate::UIAppear()
{
    Open();
}

void UIRate::DisAppear()
{
    Close();
}

void UIRate::OnClickLike()
{
    if (Hub().difference->ShowRate)
    {
        PlayerData::Instance().SetIsRate();
        LogInfo("跳转到评论");
        App().RateByUrl();
    }
    Answer("yes");
}

void UIRate::OnClikcRefuse()
{
    Answer("refuse");
}

void UIRate::Answer(std::string_view behavior)
{
    Hub().TrackWithGroup("qx_yes_open", {{"task_id", TaskId}, {"behavior", behavior}});
    DisAppear();
}

} // namespace larkspur

// The tutorial at home: a veil over everything but one button, and a hand that points at it.
#include "home/StoreScene.h"

#include "core/Application.h"
#include "core/GameManager.h"

namespace larkspur
{

namespace
{

constexpr std::pair<const char*, EnumGuidePoint> kRemoteSwitches[] = {
    {"guide_task01", EnumGuidePoint::Guide_MainTask},
    {"guide_task02", EnumGuidePoint::Guide_SecondTask},
    {"guide_lev1", EnumGuidePoint::Guide_PlayGame},
};

void PutAfter(GameObject& group, const GameObject& sibling)
{
    group.SetParent(sibling.Parent());
    group.SetAsLastSibling();
    group.SetSiblingIndex(sibling.SiblingIndex() + 1);
}

} // namespace

void StoreScene::SkipDisabledGuides()
{
    for (const auto& [key, guide] : kRemoteSwitches)
        if (!App().GetRemoteBool(key, true))
            Hub().SaveGuide(guide);
}

void StoreScene::ShowPendingGuide()
{
    // An opening hides the veil, and would hide a lifted button with it. Its end places the guide instead.
    if (IsOpeningDue())
        return;
    const bool firstTaskDue = Hub().CheckHasGuide(EnumGuidePoint::Guide_MainTask);
    if (!firstTaskDue && Hub().CheckHasGuide(EnumGuidePoint::Guide_PlayGame))
        ShowPlayGuide();
    else if (firstTaskDue || Hub().CheckHasGuide(EnumGuidePoint::Guide_SecondTask))
        ShowTaskGuide();
}

void StoreScene::ShowTaskGuide()
{
    ccGuideMaskPoint().SetActive(true);
    ccTaskButtonPoint().SetParent(&ccGuideMaskPoint());
    ccPoint1().SetActive(true);
}

void StoreScene::ShowPlayGuide()
{
    ccGuideMaskPoint().SetActive(true);
    ccGameButtonPoint().SetParent(&ccGuideMaskPoint());
    ccPoint3().SetActive(true);
}

void StoreScene::EndTaskGuide()
{
    PutAfter(ccTaskButtonPoint(), ccPointWash());
    ccGuideMaskPoint().SetActive(false);
    ccPoint1().SetActive(false);
}

void StoreScene::EndPlayGuide()
{
    PutAfter(ccGameButtonPoint(), ccCharacterPoint());
    ccGuideMaskPoint().SetActive(false);
    ccPoint3().SetActive(false);
}

} // namespace larkspur

// The bursts and meteors that show where a triple went. Meteors fly in the frame of the object "Meteor" (see
// FlightFrame.h), in which the bar's places are 100 apart.
#include "board/GameScene.h"

#include "core/GameManager.h"
#include "core/KavoUtils.h"
#include "core/effects/AutoDestory.h"
#include "core/effects/CurveFlight.h"

namespace larkspur
{
namespace
{

constexpr std::string_view kBurst = "Effect/kill";
constexpr float kBurstLife = 1;
constexpr float kMeteorBurstLife = 1.5f;
constexpr float kMeteorTotalTime = 1;

constexpr float kPlacePitch = 100;
constexpr Vec3 kStartToTileCentre{30, 0, 0};
constexpr Vec3 kChargeLeftEnd{80, 1370, -100};
constexpr float kChargeLength = 600;
constexpr Vec3 kBoomArc{0, 200, 0};

// At the middle tile of the triple that ends at this place of the bar.
Vec3 MeteorStart(int index)
{
    return {kPlacePitch * (index - 1), 0, -100};
}

// A meteor swings out towards the nearer edge of the screen.
Vec3 MeteorMiddle(int index)
{
    const int x = index <= 3 ? Random::Cosmetic::Range(-300, -200) : Random::Cosmetic::Range(700, 800);
    return {x, Random::Cosmetic::Range(700, 800), 0};
}

} // namespace

void GameScene::LaunchMeteor(int index, Vec3 end, bool isSpecial)
{
    auto& meteor = ccMeteor().Clone(ccMeteor().Parent()).Get<MeteorFly>();
    meteor.InitMeteor(MeteorStart(index), MeteorMiddle(index), end, kMeteorTotalTime, isSpecial, false);
}

void GameScene::TileEffectFly(int index)
{
    LaunchMeteor(index, kChargeLeftEnd + Vec3(ccCharge_Image().FillAmount() * kChargeLength, 0, 0), false);
    SpawnEffect(kBurst, ccMeteor().Parent(), MeteorStart(index) + kStartToTileCentre, kMeteorBurstLife);
}

void GameScene::TileEffectFlyType(TaskIconModel& tim, int startIndex, bool isSpecialLv, bool isFinalHit)
{
    if (UseBoom)
        return;
    if (isSpecialLv)
        ShowNormalHitEffect(isFinalHit);
    const GameObject& target = isSpecialLv ? ccSpecialEffectMovePoint() : tim.Object();
    LaunchMeteor(startIndex, ccMeteor().Parent()->WorldToLocal(target.Position()), isSpecialLv);
}

void GameScene::TileEffectFly(std::string_view name)
{
    GameObject& target = ccSpecialEffectMovePoint();
    const Vec3 start = target.WorldToLocal(ccSpecialToolButton().Position());
    auto& bomb = KavoUtils::Instantiate(name, target).Get<MeteorFly>();
    bomb.InitMeteor(start, start / 2.0f + kBoomArc, Vec3(0), kMeteorTotalTime, true, true);
}

void GameScene::EliminateEffect(int startIndex)
{
    SpawnEffect(kBurst, ccTiles(), BarPlace(startIndex + 1), kBurstLife);
}

} // namespace larkspur

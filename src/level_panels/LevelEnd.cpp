/*
 * Turns a LevelEnd record into the qx_end_lev event, and writes an interstitial's outcome to the
 * debug log.
 */
#include "level_panels/LevelEnd.h"

#include "board/GameScene.h"
#include "core/DebugTool.h"
#include "core/GameManager.h"

namespace larkspur
{

void TrackLevelEnd(const LevelEnd& end)
{
    AnalyticsParams parameters{{"play_lev", end.level},
                               {"result", end.result},
                               {"duration", GameScene::Instance()->GameTimeDuration},
                               {"behavior", end.behavior},
                               {"multipleDrill", end.multiplier},
                               {"levelEndMoney", end.gold},
                               {"levelEndDrill", end.crystals},
                               {"failTimes", end.failTimes}};
    // With withLives false the parameter is left out altogether, not sent as 0.
    if (end.withLives)
        parameters.emplace_back("lifeNub", PlayerData::Instance().GetLifeCount());
    Hub().TrackWithGroup("qx_end_lev", std::move(parameters));
}

void LogInterstitialResult(bool shown)
{
    DebugTool::Instance().Log(fmt::format("插屏广告结果:{}", shown ? "True" : "False"));
}

} // namespace larkspur

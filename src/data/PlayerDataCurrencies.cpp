/*
 * Holds the gold and crystal balances in the store and reports their changes to the analytics
 * through GameManager. Gains and costs follow the same path for both currencies: refuse a negative
 * amount, change the stored balance, then deal with the counter on screen and the tracking. The
 * starting balances come from the parameters that GameManager holds, so it must have them before
 * the first read.
 */
#include "data/PlayerData.h"

#include "core/GameManager.h"
#include "data/SavedValues.h"
#include "data/tables/MainTemplate.h"

namespace larkspur
{

namespace
{

constexpr std::string_view kGoldKey = "GoldNumber";
constexpr std::string_view kCrystalKey = "CrystalNumber";
constexpr float kCounterSeconds = 1;

} // namespace

const OrlaineTemplate& PlayerData::Parameters()
{
    return GameManager::Instance().Parameters();
}

int PlayerData::GetGoldNumber()
{
    return saved::IntOrCreate(kGoldKey, Parameters().OriginGoldNum);
}

int PlayerData::GetCrystalNumber()
{
    return saved::IntOrCreate(kCrystalKey, Parameters().OriginCrystalNum);
}

bool PlayerData::IsGoldEnough(int neednumber)
{
    return GetGoldNumber() >= neednumber;
}

bool PlayerData::IsCrystalEnough(int neednumber)
{
    return GetCrystalNumber() >= neednumber;
}

void PlayerData::AddGold(int addNumber, const std::string& path, bool updateShow)
{
    if (addNumber < 0)
        return;
    // The sum is made in 64 bits, so a large gain on a large balance is clamped instead of
    // overflowing.
    saved::SetClampedInt(kGoldKey, std::int64_t{GetGoldNumber()} + addNumber);
    // Without updateShow the balance is already raised, but the counter is not refreshed from
    // here.
    if (updateShow)
        GameManager::Instance().UpgradeResItem(kCounterSeconds);
    // Reports the amount asked for, even where the clamp stored less.
    GameManager::Instance().TrackEventGetRes(EnumItemID::Money, addNumber, path);
}

void PlayerData::AddCrystal(int addNumber, const std::string& path, bool updateShow)
{
    if (addNumber < 0)
        return;
    saved::SetClampedInt(kCrystalKey, std::int64_t{GetCrystalNumber()} + addNumber);
    if (updateShow)
        GameManager::Instance().UpdateResItem(true, kCounterSeconds);
    GameManager::Instance().TrackEventGetRes(EnumItemID::Drill, addNumber, path);
}

void PlayerData::CostGold(int costNumber, const std::string& path)
{
    // A negative cost would pass the balance test below and then be added as gold.
    if (costNumber < 0)
        return;
    // With 50 gold a cost of 50 leaves 0, while a cost of 51 takes nothing and is not tracked.
    if (IsGoldEnough(costNumber))
    {
        saved::AddToInt(kGoldKey, -costNumber);
        GameManager::Instance().TrackEventCostRes(EnumItemID::Money, costNumber, path);
    }
    GameManager::Instance().UpgradeResItem(kCounterSeconds);
}

void PlayerData::CostCrystal(int costNumber, const std::string& path)
{
    if (costNumber < 0)
        return;
    if (IsCrystalEnough(costNumber))
    {
        saved::AddToInt(kCrystalKey, -costNumber);
        GameManager::Instance().TrackEventCostRes(EnumItemID::Drill, costNumber, path);
    }
    // Runs for a refused cost as well, as only the deduction and the tracking depend on the
    // balance.
    GameManager::Instance().UpdateResItem(true, kCounterSeconds);
}

} // namespace larkspur

/*
 * Writes whole numbers into texts, either at once or through a tween that rewrites the text as it
 * runs. No number is stored beside the text, so a new count starts from whatever the text shows at
 * that moment.
 */
#include "core/widgets/Counters.h"

#include "data/PlayerData.h"
#include "engine/tween/Tween.h"

namespace larkspur
{

void ShowNumber(Text& counter, int number)
{
    counter.SetText(std::to_string(number));
}

void CountTo(Text& counter, int number, float seconds)
{
    // An older count that lasted longer would leave its own, outdated number behind.
    const std::string id = fmt::format("count{}", counter.Id().index);
    tween::KillId(id);
    if (seconds <= 0)
    {
        ShowNumber(counter, number);
        return;
    }
    // A text that does not parse as a whole number counts up from 0.
    const int shown = ParseNumber<int>(counter.GetText()).value_or(0);
    tween::Count(&counter, shown, number, seconds, [&counter](int value) { ShowNumber(counter, value); }).SetId(id);
}

Sequence CountUpBalances(Handle<Text> gold, Handle<Text> crystals, float delay, float changeTime)
{
    co_await Seconds(delay);
    // The handles are tested after the wait, since either text may be gone by then.
    if (gold)
        CountTo(*gold, PlayerData::Instance().GetGoldNumber(), changeTime);
    if (crystals)
        CountTo(*crystals, PlayerData::Instance().GetCrystalNumber(), changeTime);
}

} // namespace larkspur

/*
 * Puts the player into one group of each named experiment. Set turns a variant count into equal
 * weights for SetWithWeights, which takes the group from Store or draws and saves a new one, and
 * then hands it to Fixed. Get and ToString read the map that Fixed fills, so a group saved in an
 * earlier run shows up after the experiment has been set again in this one.
 */
#include "core/tracking/ABTestManager.h"

#include "core/Prelude.h"
#include "engine/storage/Store.h"
#include "engine/time/Random.h"
#include "platform/Settings.h"

#include <map>
#include <numeric>

namespace larkspur
{

namespace
{

std::map<std::string, int>& Groups()
{
    struct Known
    {
        std::map<std::string, int> functions;
    };
    return RunState<Known>().functions;
}

// Walks along the weights, taking off each one that the drawn number reaches. With weights 1 and
// 3, a draw of 2 passes the first, becomes 1 and stops in group 1.
int Draw(const std::vector<int>& weights)
{
    int rest = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int group = 0;
    while (group < std::ssize(weights) && rest >= weights[group])
        rest -= weights[group++];
    return group;
}

} // namespace

std::string ABTestManager::autoName()
{
    return "v" + Settings::Current().appVersion;
}

std::string ABTestManager::abtValue()
{
    return fmt::format("{0}.{1}", autoName(), Get());
}

std::string ABTestManager::SavedKey(const std::string& name)
{
    return fmt::format("abtest_{0}", name);
}

void ABTestManager::SetWithWeights(const std::string& name, const std::vector<int>& weights)
{
    const std::string key = SavedKey(name);
    const int groupCount = static_cast<int>(weights.size());
    // The default is one past the last group, so a missing entry fails the test below just as a
    // group does that the weights no longer have.
    int group = Store::GetInt(key, groupCount);
    if (group >= groupCount)
    {
        group = Draw(weights);
        Store::SetInt(key, group);
        Store::Save();
    }
    Fixed(name, group);
}

void ABTestManager::Set(const std::string& name, int variantCount)
{
    SetWithWeights(name, std::vector<int>(std::max(variantCount, 0), 1));
}

void ABTestManager::Fixed(const std::string& name, int value)
{
    Groups()[name] = value;
}

int ABTestManager::Get(const std::string& name)
{
    const auto found = Groups().find(name);
    return found == Groups().end() ? 0 : found->second;
}

std::string ABTestManager::ToString()
{
    std::vector<std::string> entries;
    for (const auto& [name, group] : Groups())
        entries.push_back(fmt::format("{0}-{1}", name, group));
    return Join(entries, ",");
}

void ABTestManager::Log(const std::string& log)
{
    LogInfo("<color=#FFFF00>{}</color>", log);
}

} // namespace larkspur

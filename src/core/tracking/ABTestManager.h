// The player's A/B groups: drawn once for each experiment, saved, and held in memory for the run.
#pragma once

#include <string>
#include <vector>

namespace larkspur
{

// An operation without a name means the experiment of this version of the app.
class ABTestManager
{
public:
    // "v1.0.0"
    static std::string autoName();
    // "v1.0.0.2", for group 2.
    static std::string abtValue();
    // Where an experiment's group is saved.
    static std::string SavedKey(const std::string& name = autoName());

    // Keeps the saved group if the weights still have it, and otherwise draws one.
    static void SetWithWeights(const std::string& name, const std::vector<int>& weights);
    static void SetWithWeights(const std::vector<int>& weights) { SetWithWeights(autoName(), weights); }
    // With equal chances.
    static void Set(const std::string& name, int variantCount);
    static void Set(int variantCount) { Set(autoName(), variantCount); }
    // For this run only.
    static void Fixed(const std::string& name, int value);
    static void Fixed(int value) { Fixed(autoName(), value); }
    // 0 when it has no group.
    static int Get(const std::string& name = autoName());

    // "name-group,name-group"
    static std::string ToString();
    static void Log(const std::string& log);
};

} // namespace larkspur

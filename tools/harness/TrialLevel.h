// A level that is not among the game's own, for tests and benchmarks that need a board of a known shape.
#pragma once

#include "data/VedezeVevaData.h"
#include "harness/Harness.h"

namespace larkspur
{

struct TrialLevel
{
    // Full square layers, every other one moved by half a cell on both axes.
    static VedezeVevaData Stack(int side, int layers);

    VedezeVevaData layout = Stack(6, 1);
    int kinds = 12;
    // The goal: that many triples, unless there are goal kinds. The lists are written as in a level's row.
    int triples = 999;
    std::string goalKinds{};
    std::string goalCounts{};
    std::string faceDown{};
    std::string reward = "1_50";
    // A special level has an invisible character with one mood, and offers its boom after that many seconds.
    bool isSpecial = false;
    int boomOfferSeconds = 999;

    // Makes this the only level, with the id 1; it follows itself. Its files are written into the run's data folder.
    void Install() const;
};

} // namespace larkspur

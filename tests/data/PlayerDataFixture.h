#pragma once

#include "core/GameManager.h"
#include "data/PlayerData.h"
#include "data/Tables.h"
#include "engine/base/Strings.h"
#include "engine/storage/Store.h"
#include "support/GameTest.h"

namespace larkspur
{

// The packaged tables, but game parameters of its own, so that balancing the game changes no test.
class PlayerDataTest : public GameTest
{
protected:
    PlayerDataTest() { StartWith({}); }

    void StartWith(engine::StoreValues values)
    {
        Prepare();
        engine::Store::DeleteAll();
        for (const auto& [key, value] : values)
            engine::Store::Set(key, value);
        // 100 gold, 20 crystals; 1 tip, 2 undos, 3 reshuffles; 5 lives of 1800 s each, free up to level 3.
        OrlaineTemplate::SetSerializeCsv(engine::ReplaceAll("Default|100|20|1|2|3||||||12|5|1800|3||", "|", "%^%"));
    }

    static PlayerData& Player() { return PlayerData::Instance(); }
};

} // namespace larkspur

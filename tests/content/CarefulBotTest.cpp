// The bot that measures the levels may know no more than a player sees.
#include "level_report/CarefulBot.h"
#include "board/rules/Dealing.h"
#include "content/Content.h"
#include "data/VedezeVevaData.h"

#include <numeric>
#include <random>

namespace larkspur
{

// Shuffles the kinds of the hidden tiles among themselves and asks the bot again. Everything that
// a player sees stays as it was, and so does the number of tiles of each kind, so a different
// choice means that the bot looked at a hidden kind.
TEST_F(Content, TheCarefulBotIgnoresTheKindsThatAPlayerCannotSee)
{
    // Drives the shuffles only; the deal and the choice of face-down tiles do not draw from it.
    std::mt19937 random(7);
    for (const int id : {35, 62, 100})
    {
        const LevelTemplate& level = *LevelTemplate::Tem(id);
        const std::vector<rules::TilePlace> places = rules::PlacesOf(*VedezeVevaData::Load(level.LevelName));
        std::vector<int> kinds(OrlaineTemplate::Lis().at(0)->TileTypeCount);
        std::iota(kinds.begin(), kinds.end(), 1);
        const rules::Deal deal = rules::DealKinds(level, places, kinds);
        const std::vector<bool> faceDown = rules::ChooseFaceDown(level.MaskIcon, places);

        bot::Position position;
        std::vector<std::size_t> hidden; // face down, or right under a tile of a higher layer
        for (std::size_t i = 0; i < places.size(); ++i)
        {
            const MYVector2 at = rules::HalfCells(places[i].x, places[i].y, places[i].offset);
            position.tiles.push_back({at, deal.kinds[i], faceDown[i]});
            // Only a tile at exactly the same half cell hides the one below completely. One
            // shifted by half a cell leaves part of it in view, so that tile's kind is not secret.
            const bool buried = std::ranges::any_of(places, [&](const rules::TilePlace& other) {
                const MYVector2 above = rules::HalfCells(other.x, other.y, other.offset);
                return other.layer > places[i].layer && above.X == at.X && above.Y == at.Y;
            });
            if (faceDown[i] || buried)
                hidden.push_back(i);
        }
        // With few hidden tiles the shuffles would change next to nothing and the test would pass
        // without proving much.
        ASSERT_GT(hidden.size(), 10u) << "Level " << id;
        // A hidden tile matches the bar, which would tempt a bot that peeks.
        position.bar = {deal.kinds[hidden.front()]};

        const int choice = bot::ChooseTile(position);
        for (int shuffle = 0; shuffle < 20; ++shuffle)
        {
            std::vector<int> secret;
            for (const std::size_t i : hidden)
                secret.push_back(position.tiles[i].kind);
            std::ranges::shuffle(secret, random);
            for (std::size_t n = 0; n < hidden.size(); ++n)
                position.tiles[hidden[n]].kind = secret[n];
            EXPECT_EQ(bot::ChooseTile(position), choice) << "Level " << id;
        }
    }
}

} // namespace larkspur

// Every table. Code that needs only a few includes their own headers.
#pragma once

#include "data/tables/DecorateTemplate.h"
#include "data/tables/DifferenceTemplate.h"
#include "data/tables/DiscountShopTemplate.h"
#include "data/tables/DressUpTemplate.h"
#include "data/tables/LevelTemplate.h"
#include "data/tables/MainTemplate.h"
#include "data/tables/MessageTemplate.h"
#include "data/tables/NpcTemplate.h"
#include "data/tables/OrlaineTemplate.h"
#include "data/tables/RoomTemplate.h"
#include "data/tables/SoundTemplate.h"
#include "data/tables/StoryTemplate.h"
#include "data/tables/StringTemplate.h"
#include "data/tables/TalkActionTemplate.h"
#include "data/tables/TaskTemplate.h"
#include "data/tables/ToolShopTemplate.h"
#include "data/tables/TurnTableTemplate.h"

namespace larkspur
{

template <class... Rows>
struct TableList
{
    // Calls a generic lambda, `[]<class Row>() { ... }`, for each table.
    template <class Visitor>
    static void ForEach(Visitor visit)
    {
        (visit.template operator()<Rows>(), ...);
    }
};

// In load order.
using AllTables =
    TableList<DecorateTemplate, DifferenceTemplate, DiscountShopTemplate, DressUpTemplate, LevelTemplate, MainTemplate,
              MessageTemplate, NpcTemplate, OrlaineTemplate, RoomTemplate, SoundTemplate, StoryTemplate, StringTemplate,
              TalkActionTemplate, TaskTemplate, ToolShopTemplate, TurnTableTemplate>;

} // namespace larkspur

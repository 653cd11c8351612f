#pragma once

#include "data/Table.h"
#include "data/tables/TaskTemplate.h"

namespace larkspur
{

// A chapter.
struct StoryTemplate : Table<StoryTemplate>
{
    static constexpr std::string_view kName = "StoryTemplate";
    using Table::Table;

    std::string TalkActionGameIn = NextCell(); // The group of story steps that opens it.
    RowList<TaskTemplate> TaskGroupList = NextCell();
    const TaskTemplate* TaskGroup = First(TaskGroupList);
};

} // namespace larkspur

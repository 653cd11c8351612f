// The enumerations that the tables, the save and the analytics share. Their names and values are stored: keep both.
#pragma once

#include "engine/base/Enum.h"

namespace larkspur
{

using engine::EnumName;
using engine::ParseEnum;

// Holds nothing: the enumerations stand at namespace level beside it.
class EnumDefine
{
};

// The slots of a room. A slot's images are named after it, up to the first "_".
enum class EnumDecorateType
{
    None = -1,
    Bathtub,
    Bed,
    Carpet,
    Dancepaper,
    Decorater,
    Floor,
    Floordeco,
    Lamp,
    Light,
    Paper,
    Pedal,
    Sofa,
    Stool,
    Table,
    Tdeco,
    Topdeco,
    Tpose,
    Tpose_s,
    Trash01,
    Trash02,
    Trash03,
    Trash04,
    Trash05,
    Wardrobe,
    Washstand,
    Window,
    Quantity,
};

constexpr auto EnumNames(EnumDecorateType)
{
    return engine::NamesFrom(-1, "None", "Bathtub", "Bed", "Carpet", "Dancepaper", "Decorater", "Floor", "Floordeco",
                             "Lamp", "Light", "Paper", "Pedal", "Sofa", "Stool", "Table", "Tdeco", "Topdeco", "Tpose",
                             "Tpose_s", "Trash01", "Trash02", "Trash03", "Trash04", "Trash05", "Wardrobe", "Washstand",
                             "Window", "Quantity");
}

// The slots of the figure, whose images are named in the same way.
enum class EnumDressUpType
{
    None = -1,
    Bag,
    Dirtybody,
    Dirtydress,
    Dirtyface,
    Dress,
    Earing,
    Eye,
    Glasses,
    Hair,
    Hat,
    Jacket,
    Mouth,
    Neck,
    Pants,
    Shoes,
    Quantity,
};

constexpr auto EnumNames(EnumDressUpType)
{
    return engine::NamesFrom(-1, "None", "Bag", "Dirtybody", "Dirtydress", "Dirtyface", "Dress", "Earing", "Eye",
                             "Glasses", "Hair", "Hat", "Jacket", "Mouth", "Neck", "Pants", "Shoes", "Quantity");
}

// What a home task does; the two Eliminate members are the goals of levels.
enum class EnumTaskType
{
    None = -1,
    ChangePlayer,
    CleanBody,
    CleanFace,
    CleanRoom,
    CleanWall,
    Continue,
    Decorate,
    DecorateFinish,
    DressFinish,
    DressUp,
    EliminateCount,
    EliminateTypeAndCount,
    FixRoom,
    MakeUp,
    WashFace,
    Quantity,
};

constexpr auto EnumNames(EnumTaskType)
{
    return engine::NamesFrom(-1, "None", "ChangePlayer", "CleanBody", "CleanFace", "CleanRoom", "CleanWall", "Continue",
                             "Decorate", "DecorateFinish", "DressFinish", "DressUp", "EliminateCount",
                             "EliminateTypeAndCount", "FixRoom", "MakeUp", "WashFace", "Quantity");
}

// The sets of tile faces. A face's sprite is the set's name followed by the kind.
enum class EnumTileType
{
    None = -1,
    tile_season01_,
    tile_season02_,
    tile_season05_,
    tile_season06_,
    tile_season07_,
    Quantity,
};

constexpr auto EnumNames(EnumTileType)
{
    return engine::NamesFrom(-1, "None", "tile_season01_", "tile_season02_", "tile_season05_", "tile_season06_",
                             "tile_season07_", "Quantity");
}

// The prizes of the lucky wheel.
enum class RewardType
{
    None = -1,
    drill, // crystals
    heart, // seconds of unlimited lives
    money, // gold
    remap,
    tips,
    Quantity,
};

constexpr auto EnumNames(RewardType)
{
    return engine::NamesFrom(-1, "None", "drill", "heart", "money", "remap", "tips", "Quantity");
}

// The kinds of story step. ChangeExpression and PlaySkeletalAnimation have no handler.
enum class EnumTalkAction
{
    StoryStart = 1,
    TalkAppear,
    ChangeExpression,
    TalkDisappear,
    NpcHeadIn,
    PlaySound,
    PlayEffect,
    CGIn,
    PlayAnimation,
    PlaySkeletalAnimation,
    ChangeBG,
    StoryEnd,
    InDecorate,
    TextAnimation,
    SavePlayerWear,
    DeletePlayerWear,
    SaveRoomKey,
    HideShowPlayer,
};

constexpr auto EnumNames(EnumTalkAction)
{
    return engine::NamesFrom(1, "StoryStart", "TalkAppear", "ChangeExpression", "TalkDisappear", "NpcHeadIn",
                             "PlaySound", "PlayEffect", "CGIn", "PlayAnimation", "PlaySkeletalAnimation", "ChangeBG",
                             "StoryEnd", "InDecorate", "TextAnimation", "SavePlayerWear", "DeletePlayerWear",
                             "SaveRoomKey", "HideShowPlayer");
}

// The places that ask for an ad. GtinTiles and EndTiles are the interstitials at a level's start and end.
enum class EnumAdPosition
{
    TaskPopToolGet,
    DressUnLock,
    NoEnoughDrill,
    TipsToolGet,
    UndoToolGet,
    ReMapToolGet,
    UnLockTile,
    RewardRate,
    BalloonTipsToolGet,
    BalloonUndoToolGet,
    BalloonReMapToolGet,
    Revive,
    AddLife,
    GtinTiles,
    EndTiles,
    Turntable,
    ToolTilesSpineBoom,
    ToolTilesPopBoom,
};

constexpr auto EnumNames(EnumAdPosition)
{
    return engine::NamesFrom(0, "TaskPopToolGet", "DressUnLock", "NoEnoughDrill", "TipsToolGet", "UndoToolGet",
                             "ReMapToolGet", "UnLockTile", "RewardRate", "BalloonTipsToolGet", "BalloonUndoToolGet",
                             "BalloonReMapToolGet", "Revive", "AddLife", "GtinTiles", "EndTiles", "Turntable",
                             "ToolTilesSpineBoom", "ToolTilesPopBoom");
}

// The steps of the tutorial.
enum class EnumGuidePoint
{
    Guide_MainTask,
    Guide_PlayGame,
    Guide_SecondTask,
};

constexpr auto EnumNames(EnumGuidePoint)
{
    return engine::NamesFrom(0, "Guide_MainTask", "Guide_PlayGame", "Guide_SecondTask");
}

enum class EnumItemID
{
    Drill = 1, // crystals
    Money = 2, // gold
};

} // namespace larkspur

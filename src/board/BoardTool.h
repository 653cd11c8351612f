// What tells the three stocked tools apart, for the code that treats them alike.
#pragma once

#include "data/PlayerData.h"

namespace larkspur
{

// Gathers a tool's names, ad positions and PlayerData methods in one constant, so that shared code
// can work through a pointer to the tool instead of branching on its kind. It holds no stock of
// its own: the methods below call through the member pointers on the PlayerData singleton.
struct BoardTool
{
    std::string_view word;   // in the analytics
    std::string_view button; // the name of its button on the board
    std::string_view icon;   // in the UI atlas
    // At() leads from either of these positions back to the tool, so no two tools may share one.
    EnumAdPosition offerPosition;
    EnumAdPosition balloonPosition;
    // Each tool must set all four pointers, because the calls below do not check for null.
    int (PlayerData::*count)();
    void (PlayerData::*use)();
    void (PlayerData::*add)(int);
    bool (PlayerData::*hasPackOnOffer)();

    // The tool that an ad at this place gives, if any.
    static const BoardTool* At(EnumAdPosition position);

    // The inner parentheses are required, since a call binds more tightly than the .* operator.
    int Stock() const { return (PlayerData::Instance().*count)(); }
    void Use() const { (PlayerData::Instance().*use)(); }
    void Add(int amount) const { (PlayerData::Instance().*add)(amount); }
    bool HasPackOnOffer() const { return (PlayerData::Instance().*hasPackOnOffer)(); }
};

// The values are matched to the fields by position. Two strings or two ad positions in the wrong
// order would still compile.
inline constexpr BoardTool kTipsTool{"tips",
                                     "Tips",
                                     "icon_tips",
                                     EnumAdPosition::TipsToolGet,
                                     EnumAdPosition::BalloonTipsToolGet,
                                     &PlayerData::GetTipsToolCount,
                                     &PlayerData::UseTipsTool,
                                     &PlayerData::AddTipsTool,
                                     &PlayerData::HasTipsPackageBuy};
inline constexpr BoardTool kRemapTool{"remap",
                                      "RemapVedezeVeva",
                                      "icon_refresh",
                                      EnumAdPosition::ReMapToolGet,
                                      EnumAdPosition::BalloonReMapToolGet,
                                      &PlayerData::GetRemapToolCount,
                                      &PlayerData::UseRempapTool,
                                      &PlayerData::AddRemapTool,
                                      &PlayerData::HasRemapPackageBuy};
inline constexpr BoardTool kUndoTool{"undo",
                                     "Undo",
                                     "icon_return",
                                     EnumAdPosition::UndoToolGet,
                                     EnumAdPosition::BalloonUndoToolGet,
                                     &PlayerData::GetUndoToolCount,
                                     &PlayerData::UseUndoTool,
                                     &PlayerData::AddUndoTool,
                                     &PlayerData::HasUndoPackageBuy};

// At() searches only this list, so a tool missing here is not found by its ad positions.
inline constexpr const BoardTool* kBoardTools[] = {&kTipsTool, &kRemapTool, &kUndoTool};

// Defined below the constants because it reads kBoardTools. BalloonUndoToolGet, for example,
// passes over tips and remap and yields &kUndoTool.
inline const BoardTool* BoardTool::At(EnumAdPosition position)
{
    for (const BoardTool* tool : kBoardTools)
        if (position == tool->offerPosition || position == tool->balloonPosition)
            return tool;
    // A position that belongs to no tool ends here, so callers must allow for null.
    return nullptr;
}

} // namespace larkspur

// The careful bot at a running board, which it reads as a player would see it.
#pragma once

#include "board/GameScene.h"

namespace larkspur::bot
{

// The tile that the careful bot taps next; empty when the board has none that takes a tap.
Handle<ItemIconView> CarefulChoice(const GameScene& board);

} // namespace larkspur::bot

// What nearly every file of the game needs of the engine, under plain names.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/RunState.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"

namespace larkspur
{

using namespace engine;

} // namespace larkspur

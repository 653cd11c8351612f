// The switch for the taps of a canvas: while its object has a disabled one, nothing on or below it takes taps.
#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class GraphicRaycaster final : public Component
{
};

} // namespace engine

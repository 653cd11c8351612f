// The components of one object that take part in drawing: at most one of each kind.
#pragma once

namespace engine
{

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Renderer;

struct DrawParts
{
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Renderer* renderer = nullptr;
    Mask* mask = nullptr;
};

} // namespace engine

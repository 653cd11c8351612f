// Whatever a quad can show: a sprite, a glyph or a texture.
#pragma once

#include "engine/base/Math.h"

namespace engine
{

// The part of a sheet that outlasts its pixels (see SheetCache.h).
struct SheetSlot
{
    // Counts how often the sheet was dropped, which tells stale regions from good ones.
    unsigned generation = 0;
};

// Where a picture's pixels are on the device. They may be dropped between frames; the picture then adds them again.
struct Region
{
    SheetSlot* sheet = nullptr;
    unsigned generation = 0;
    // In the sheet's pixels from its top left, which stay put when the sheet grows.
    Vec2 origin{0};
    Vec2 size{0};

    bool IsResident() const { return sheet && sheet->generation == generation; }
};

// How finely a picture is about to be drawn.
struct PictureRequest
{
    // Target pixels for one of the picture's own units (for a glyph, an em).
    float pixelsPerUnit = 1;
    // Target pixels for one canvas unit: what an animated scale usually comes to rest at.
    float pixelsPerCanvasUnit = 1;
    bool gray = false;
};

class Picture
{
public:
    virtual ~Picture() = default;

    // Makes pixels of a fitting resolution resident; null when there are none to be had.
    virtual const Region* Resolve(const PictureRequest& request) const = 0;
};

} // namespace engine

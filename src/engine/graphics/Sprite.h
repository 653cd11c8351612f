// A packaged picture. A sprite is only a description that lives as long as the process, so a plain pointer is the
// way to keep one; its pixels are loaded when it is first drawn.
#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Fields.h"

#include <array>
#include <future>

namespace engine
{

class Sprite final : public Picture
{
public:
    struct Description
    {
        std::string name;
        std::string file;
        Vec2 size{0};
        float density = 1;
        // Where the file's pixels lie in the untrimmed picture, from its top left.
        glm::ivec2 trimCorner{0};
        glm::ivec2 trimSize{0};
        Vec2 borderMin{0};
        Vec2 borderMax{0};
    };

    explicit Sprite(Description description);

    // Without the atlas's name.
    const std::string& Name() const { return mDescription.name; }
    // The native size in canvas units.
    Vec2 Size() const { return mDescription.size; }
    // The nine-slice borders in canvas units: left and bottom, right and top.
    Vec2 BorderMin() const { return mDescription.borderMin; }
    Vec2 BorderMax() const { return mDescription.borderMax; }
    bool HasBorder() const { return BorderMin() + BorderMax() != Vec2(0); }
    // The part that has pixels, in canvas units from the lower left corner. Texture coordinates span this part.
    const Rect& Painted() const { return mPainted; }

    // The pixels of the painted part. Nothing, and an error in the log, when the file cannot be read.
    std::optional<Bitmap> ReadPixels() const;

    const Region* Resolve(const PictureRequest& request) const override;

private:
    // Each level has half the resolution of the one before.
    static constexpr int kLevels = 3;
    using Levels = std::array<Region, kLevels>;

    int LevelFor(float pixelsPerUnit) const;
    // It logs nothing, so that another thread may call it.
    std::optional<Bitmap> Read(bool premultiplied) const;
    void Load(Bitmap bitmap, Levels& levels, int wanted, const PictureRequest& request) const;

    Rect mPainted;
    mutable Levels mColored;
    Description mDescription;
    glm::ivec2 mMargin;
    glm::ivec2 mPixelSize;
    mutable Levels mGray;
    mutable bool mUnreadable = false;
    // A window's frame does not wait for the file: it is read on another thread while frames go on without it.
    mutable std::future<std::optional<Bitmap>> mReading;
};

// "UI/icon_gold" is the sprite "icon_gold" of the atlas "UI". Null when there is none.
const Sprite* LoadSprite(std::string_view path);

// In a template an unknown sprite is an error; an empty text is no sprite.
template <>
struct FieldCodec<const Sprite*>
{
    static const Sprite* Parse(std::string_view text, const FieldContext& context);
};

} // namespace engine

// A sprite in an object's rectangle. One with borders is drawn as a nine-slice.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Sprite.h"

namespace engine
{

// The way in which a partly filled image grows; reversed, it grows the other way.
enum class FillMethod
{
    Horizontal, // from the left
    Vertical,   // from the bottom
    Radial,     // clockwise from the top
};

constexpr auto EnumNames(FillMethod)
{
    return NamesFrom(0, "horizontal", "vertical", "radial");
}

class Image : public Graphic
{
public:
    // Without a sprite an image draws nothing, unless it is solid.
    const engine::Sprite* Sprite() const { return mSprite; }
    // An object that has no size yet takes the sprite's.
    void SetSprite(const engine::Sprite* sprite);
    // Gives the object the sprite's size; does nothing without a sprite.
    void SetNativeSize();

    // Whether the rectangle is filled with the colour while there is no sprite.
    void SetSolid(bool solid);
    void SetPreserveAspect(bool preserve);

    // From 0 to 1.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method, bool reversed = false);

    void Describe(Fields& fields) override;
    void OnLoaded() override { AdoptNativeSize(); }

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    void AdoptNativeSize();
    Rect ShownRect(const Rect& rect) const;
    void CutToFill(Mesh& mesh, const Rect& rect);

    const engine::Sprite* mSprite = nullptr;
    float mBorderScale = 1;
    float mFillAmount = 1;
    FillMethod mFillMethod = FillMethod::Horizontal;
    bool mFillReversed = false;
    bool mSliced = true;
    bool mSolid = false;
    bool mPreserveAspect = false;
    Mesh mUncut;
};

} // namespace engine

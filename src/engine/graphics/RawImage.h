// A texture stretched over an object's rectangle. Without one it draws nothing.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/graphics/Texture.h"

#include <memory>

namespace engine
{

class RawImage final : public Graphic
{
public:
    const std::shared_ptr<engine::Texture>& Texture() const { return mTexture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture);

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

private:
    std::shared_ptr<engine::Texture> mTexture;
};

} // namespace engine

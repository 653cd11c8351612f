// Builds trees of objects from the elements of templates and scenes.
#pragma once

#include "engine/base/Xml.h"
#include "engine/scene/GameObject.h"

namespace engine
{

// Builds an <Object>, or a <Scene> as an object that holds the scene's top-level objects. The tree stands outside
// the scene and is inactive. A fault throws an AssetError and leaves nothing behind.
GameObject& ReadTree(const XmlNode& element);

} // namespace engine

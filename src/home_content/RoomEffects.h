// The motions of a room's images. The room adds each to the object that is to move.
#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace larkspur
{

// Empties the fill of its image, then destroys its object.
class ImageEffect : public Component
{
protected:
    void OnStart() override;
};

// Shows its object above its place and drops it in.
class DecorateEffect : public Component
{
public:
    void StartEffect();
};

// Fades its image out, then hides its object.
class DTRoomDisappear : public Component
{
protected:
    void OnStart() override;
};

// Ends whatever moves or fades the object, so that a new decoration is not carried off by the last one's motion.
void StopRoomEffects(GameObject& object);

} // namespace larkspur

#include "engine/base/Handle.h"

#include "engine/base/Strings.h"

#include <stdexcept>

namespace engine
{

Entity::Entity()
{
    if (sFreeSlots.empty())
    {
        sFreeSlots.push_back(static_cast<std::uint32_t>(sSlots.size()));
        sSlots.emplace_back();
        // Room for every slot, so that giving one back never allocates.
        sFreeSlots.reserve(sSlots.capacity());
    }
    Slot& slot = sSlots[sFreeSlots.back()];
    slot.entity = this;
    mId = {sFreeSlots.back(), slot.generation};
    sFreeSlots.pop_back();
}

Entity::~Entity()
{
    Expire();
}

void Entity::Expire()
{
    if (!IsAlive())
        return;
    Slot& slot = sSlots[mId.index];
    slot.entity = nullptr;
    // A slot that has run out of generations is retired.
    if (++slot.generation != 0)
        sFreeSlots.push_back(mId.index);
}

void ThrowEmptyHandle(const std::type_info& type)
{
    throw std::logic_error("Used a " + TypeName(type) + " that is missing or destroyed");
}

} // namespace engine

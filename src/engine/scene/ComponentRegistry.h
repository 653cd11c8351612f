// The components that templates and scenes may name.
#pragma once

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace engine
{

void RegisterComponent(std::string name, ComponentFactory factory);
ComponentFactory FindComponentFactory(std::string_view name);

// Registers each class under its own name.
template <class... Components>
void RegisterComponents()
{
    (RegisterComponent(TypeName(typeid(Components)), &MakeComponent<Components>), ...);
}

} // namespace engine

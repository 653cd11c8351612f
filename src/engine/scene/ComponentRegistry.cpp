/*
 * Keeps a name-to-factory table in the run state; looking up an unregistered name gives a null
 * factory, which the caller must check for.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/base/RunState.h"

#include <map>

namespace engine
{
namespace
{

struct Registry
{
    std::map<std::string, ComponentFactory, std::less<>> factories;
};

} // namespace

void RegisterComponent(std::string name, ComponentFactory factory)
{
    // Registering a name again replaces its factory.
    RunState<Registry>().factories[std::move(name)] = factory;
}

ComponentFactory FindComponentFactory(std::string_view name)
{
    const auto& factories = RunState<Registry>().factories;
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

} // namespace engine

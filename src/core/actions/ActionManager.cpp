#include "core/actions/ActionManager.h"

namespace larkspur
{

namespace
{

template <class Entry>
void Tick(std::vector<std::shared_ptr<Entry>>& entries)
{
    // An entry may add to the list or remove from it, itself included: hence the index, and the share in it.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const std::shared_ptr<Entry> entry = entries[i]; entry->enable)
            entry->UpdateLogic();
    std::erase_if(entries, [](const auto& entry) { return !entry->enable; });
}

} // namespace

void ActionManager::AddAction(std::shared_ptr<BaseAction> action)
{
    action->SetBelongToManager(this);
    m_listAction.push_back(std::move(action));
}

void ActionManager::StopAction(std::string_view label)
{
    std::erase_if(m_listAction, [label](const auto& action) { return action->label == label; });
}

void ActionManager::StopActionByName(std::string_view name)
{
    std::erase_if(m_listAction, [name](const auto& action) { return action->name == name; });
}

void ActionManager::UpdateLogic()
{
    Tick(m_listAction);
}

void ActionMainManager::UpdateLogic()
{
    Tick(m_listActionMain);
}

} // namespace larkspur

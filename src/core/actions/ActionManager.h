// The per-frame scheduler: a root of managers, each a list of actions. What is added during a tick is reached in it.
#pragma once

#include "core/actions/BaseAction.h"

namespace larkspur
{

class ActionManager
{
public:
    bool enable = true;

    void AddAction(std::shared_ptr<BaseAction> action);
    // Only disables it; the next tick drops it.
    void RemoveAction(BaseAction& action) { action.enable = false; }
    // These three drop their actions at once.
    void StopAllAction() { m_listAction.clear(); }
    void StopAction(std::string_view label);
    void StopActionByName(std::string_view name);

    void UpdateLogic();

private:
    std::vector<std::shared_ptr<BaseAction>> m_listAction;
};

class ActionMainManager
{
public:
    void AddActionManager(std::shared_ptr<ActionManager> manager) { m_listActionMain.push_back(std::move(manager)); }
    // Only disables it; the next tick drops it.
    void RemoveActionManager(ActionManager& manager) { manager.enable = false; }
    void Release() { m_listActionMain.clear(); }

    void UpdateLogic();

private:
    std::vector<std::shared_ptr<ActionManager>> m_listActionMain;
};

} // namespace larkspur

/*
 * Adds up frame times until a delayed action is due, then disables it and runs its callback.
 */
#include "core/actions/BaseAction.h"

#include "core/actions/ActionManager.h"
#include "engine/time/Time.h"

namespace larkspur
{

void BaseAction::RemoveSelfFromManager()
{
    if (m_belongToManager)
        m_belongToManager->RemoveAction(*this);
}

void DelayDo::Init(float time, ActionCallback cb, std::string sname)
{
    FixPlanTime = time;
    actionCallBackFunction = std::move(cb);
    name = std::move(sname);
}

void DelayDo::UpdateLogic()
{
    FixElapseTime += Time::Delta();
    if (FixElapseTime + kTimeTolerance < FixPlanTime)
        return;
    // This only clears `enable`; the share that the manager's tick holds keeps the action alive
    // through its callback.
    RemoveSelfFromManager();
    actionCallBackFunction();
}

} // namespace larkspur

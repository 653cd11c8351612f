// Work that is ticked once a frame until it disables itself.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

class ActionManager;

class BaseAction
{
public:
    using ActionCallback = Action;

    virtual ~BaseAction() = default;
    virtual void UpdateLogic() {}

    ActionCallback actionCallBackFunction;
    bool enable = true;
    std::string label;
    std::string name;

    void SetLabel(std::string newLabel) { label = std::move(newLabel); }
    ActionManager* GetBelongToManager() const { return m_belongToManager; }
    void SetBelongToManager(ActionManager* manager) { m_belongToManager = manager; }
    void RemoveSelfFromManager();

private:
    ActionManager* m_belongToManager = nullptr;
};

// Runs its callback once, in the first frame in which enough game time has passed.
class DelayDo : public BaseAction
{
public:
    void Init(float time, ActionCallback cb, std::string sname);
    void UpdateLogic() override;

private:
    double FixPlanTime = 0;
    double FixElapseTime = 0;
};

} // namespace larkspur

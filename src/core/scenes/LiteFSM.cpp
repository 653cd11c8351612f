/*
 * Keeps named states and runs the handlers of at most one of them. A request for another state
 * only stores its name; the next update makes the switch, running the old state's exit and the new
 * one's enter, and the update after that is the first to tick the new state. Handlers get the
 * state itself and may request the next switch from there.
 */
#include "core/scenes/LiteFSM.h"

namespace larkspur
{

void LiteFSMState::OnNotifyUpdate()
{
    ++LoopTimes;
    OnUpdate(*this);
}

void LiteFSMState::OnNotifyEnter()
{
    LoopTimes = 0;
    OnEnter(*this);
}

void LiteFSMState::OnNotifyExit()
{
    OnExit(*this);
}

LiteFSMState& LiteFSM::Add(Name name, std::shared_ptr<LiteFSMState> state)
{
    if (!mStates.emplace(name, state).second)
        throw std::invalid_argument(fmt::format("There already is a state \"{}\"", name));
    state->Name = name;
    state->Performer = this;
    return *state;
}

LiteFSMState& LiteFSM::Add(Name name, Handler onEnter, Handler onUpdate, Handler onExit)
{
    LiteFSMState& state = Add(name, std::make_shared<LiteFSMState>());
    state.OnEnter = std::move(onEnter);
    state.OnUpdate = std::move(onUpdate);
    state.OnExit = std::move(onExit);
    return state;
}

void LiteFSM::Clear()
{
    mActiveState.reset();
    mNextState.clear();
    mStates.clear();
}

void LiteFSM::SetNextState(Name name)
{
    if (StateLocked)
        return;
    if (mActiveState && mActiveState->Name == name)
    {
        mNextState.clear();
        return;
    }
    mNextState = name;
    if (name.empty() && mActiveState)
        std::exchange(mActiveState, nullptr)->OnNotifyExit();
}

void LiteFSM::Update(float deltaTime)
{
    if (!mNextState.empty())
    {
        Switch();
        return;
    }
    // This copy keeps the state alive if its own handler calls Clear.
    if (const std::shared_ptr<LiteFSMState> state = mActiveState)
    {
        state->DeltaTime = deltaTime;
        state->TickTime += deltaTime;
        state->OnNotifyUpdate();
    }
}

void LiteFSM::Switch()
{
    const std::shared_ptr<LiteFSMState> next = Read(mStates, mNextState, {});
    if (!next)
    {
        // Emptying the name logs the error once; otherwise every tick would fail again and the
        // active state would no longer be ticked.
        LogError("There is no state \"{}\" to switch to", std::exchange(mNextState, {}));
        return;
    }
    const std::shared_ptr<LiteFSMState> last = mActiveState;
    next->LastState = last ? last->Name : "";
    next->TickTime = 0;
    if (last)
        last->OnNotifyExit();
    mActiveState = next;
    // Cleared before the enter handler runs, so a switch requested there survives to the next
    // tick.
    mNextState.clear();
    next->OnNotifyEnter();
}

} // namespace larkspur

// A small machine of named states, which switches at its next tick.
#pragma once

#include "core/Prelude.h"

#include <map>

namespace larkspur
{

class LiteFSM;

class LiteFSMState
{
public:
    using Handler = Callback<LiteFSMState&>;

    virtual ~LiteFSMState() = default;
    virtual void OnNotifyUpdate();
    virtual void OnNotifyEnter();
    virtual void OnNotifyExit();

    std::string Name = "None";
    std::string LastState = "None"; // empty when it was entered from no state
    float TickTime = 0;             // seconds in this state
    float DeltaTime = 0;
    int LoopTimes = 0; // ticks since it was entered
    LiteFSM* Performer = nullptr;
    Handler OnUpdate;
    Handler OnEnter;
    Handler OnExit;
};

class LiteFSM
{
public:
    using Name = const std::string&;
    using Handler = LiteFSMState::Handler;

    // Throws for a name that is taken.
    LiteFSMState& Add(Name name, std::shared_ptr<LiteFSMState> state);
    LiteFSMState& Add(Name name, Handler onEnter, Handler onUpdate, Handler onExit);
    // Drops every state; the active one does not exit.
    void Clear();
    void Update(float deltaTime);

    // While set, requests for a switch are ignored.
    bool StateLocked = false;
    LiteFSMState* activeState() const { return mActiveState.get(); }
    Name nextState() const { return mNextState; }
    // The active state's name cancels a pending switch, and an empty one leaves the active state at once.
    void SetNextState(Name name);

    // Values that the states share.
    int SetIntParam(Name name, int value) { return mIntParams[name] = value; }
    float SetFloatParam(Name name, float value) { return mFloatParams[name] = value; }
    std::int64_t SetLongParam(Name name, std::int64_t value) { return mLongParams[name] = value; }
    bool SetBoolParam(Name name, bool value) { return mBoolParams[name] = value; }
    std::string SetStringParam(Name name, std::string value) { return mStringParams[name] = std::move(value); }
    Vec3 SetVec3Param(Name name, Vec3 value) { return mVec3Params[name] = value; }
    Handle<GameObject> SetGameObjParam(Name name, Handle<GameObject> value) { return mGameObjectParams[name] = value; }

    int GetIntParam(Name name, int fallback) const { return Read(mIntParams, name, fallback); }
    float GetFloatParam(Name name, float fallback) const { return Read(mFloatParams, name, fallback); }
    std::int64_t GetLongParam(Name name, std::int64_t fallback) const { return Read(mLongParams, name, fallback); }
    bool GetBoolParam(Name name, bool fallback) const { return Read(mBoolParams, name, fallback); }
    std::string GetStringParam(Name name, Name fallback) const { return Read(mStringParams, name, fallback); }
    Vec3 GetVec3Param(Name name, Vec3 fallback = Vec3(0)) const { return Read(mVec3Params, name, fallback); }
    Handle<GameObject> GetGameObjParam(Name name, Handle<GameObject> fallback = {}) const
    {
        return Read(mGameObjectParams, name, fallback);
    }

private:
    template <class T>
    using ByName = std::map<std::string, T>;

    template <class T>
    static T Read(const ByName<T>& values, Name name, const T& fallback)
    {
        const auto found = values.find(name);
        return found == values.end() ? fallback : found->second;
    }

    void Switch();

    ByName<std::shared_ptr<LiteFSMState>> mStates;
    ByName<int> mIntParams;
    ByName<float> mFloatParams;
    ByName<std::int64_t> mLongParams;
    ByName<bool> mBoolParams;
    ByName<std::string> mStringParams;
    ByName<Vec3> mVec3Params;
    ByName<Handle<GameObject>> mGameObjectParams;
    std::shared_ptr<LiteFSMState> mActiveState;
    std::string mNextState;
};

} // namespace larkspur

// Adds up the player's time in the game, and reports it every half minute, on losing the focus and on quitting.
#pragma once

#include "core/Prelude.h"

namespace larkspur
{

// It sits beside the application on its object.
class OnlineTime : public Component
{
public:
    // Seconds, over all runs.
    float TotalOnlineTime() const;
    void SetTotalOnlineTime(float seconds);

    void OnTick();
    void TrackOnlineTime();

protected:
    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { TrackOnlineTime(); }

private:
    float UnrecordedSeconds() const;

    float mTotalOnlineTime = 0;
    double mLastRecordTime = 0; // real seconds since the launch
    bool mFocused = true;
};

} // namespace larkspur

#pragma once
// The incoming mission call: once the open world has begun and story missions remain, a random delay is
// counted down while the player roams, then the phone rings. With the phone's airplane mode on, a due call
// shows the hint to switch it off instead and the count starts again.
#include "game/core/helpers/Singleton.h"

namespace game {

class CallReceiverController : public Singleton<CallReceiverController> {
public:
    bool canReceiveCall = true;            ///< the countdown runs
    bool airplaneModeFlag = false;         ///< the phone's airplane mode is on (set by the phone)
    float timeDelayToStartCall = 90.0f;    ///< seconds before the phone rings; default 90
    float timePassedSinceLastCall = 0.0f;  ///< seconds counted so far

    /// timeDelayToStartCall = a random time from minTime to maxTime seconds.
    void CalcuateTimeDelayToCall(float minTime, float maxTime);
    /// Restarts the count with a new random delay; calls allowed.
    void StartCounterToReceiveCall(float minTime, float maxTime);
    /// Count reset; calls not allowed.
    void StopCounterToReceiveCall();

public:  // engine hooks
    void Start() override;
    void Update() override;
};

}  // namespace game

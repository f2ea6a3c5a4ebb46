#pragma once
// The call-in-progress timer: from 0 each time the screen shows, whole seconds as "mm:ss" (01:05).
#include "game/core/helpers/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class CallTimeUpdater : public Behaviour {
public:
    Ref<Text> callTimerText;      ///< taken from this object when not set
    float timeSinceeCall = 0.0f;  ///< seconds of game time since the screen showed

    /// "mm:ss" of whole seconds.
    static std::string Format(float seconds);

public:  // engine hooks
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game

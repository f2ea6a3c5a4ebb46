#pragma once
// Shows the average frame rate since the last reset (every 60 s), refreshed every updateInterval.
#include "engine/ui/Text.h"
#include "game/core/helpers/Prelude.h"

namespace game {

class AverageFPSCounter : public Behaviour {
public:
    Ref<Text> fpsText;            ///< shows the average
    float updateInterval = 0.5f;  ///< real seconds between refreshes; default 0.5
    float accum = 0.0f;           ///< sum of frame rates since the last reset
    int frames = 0;               ///< frames since the last reset
    float timeleft = 0.0f;        ///< real seconds to the next refresh
    float timeToReset = 0.0f;     ///< real seconds to the next reset of the average

    /// The last value shown, frames per second.
    int shownFps() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    int shown_ = 0;
};

}  // namespace game

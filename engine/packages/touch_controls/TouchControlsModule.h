#pragma once
// Engine module "touch_controls" (order 60): at each frame's end hands the movement each enabled
// TouchPad gathered during the frame on to its axes, so the next frame reads it.
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class TouchPad;

class TouchControlsModule : public EngineModule {
public:
    ~TouchControlsModule() override;
    const char* name() const override { return "touch_controls"; }
    void OnFrameEnd() override;

    /// Enabled pads (they add and remove themselves).
    static void Add(TouchPad* pad);
    static void Remove(TouchPad* pad);
};

}  // namespace engine

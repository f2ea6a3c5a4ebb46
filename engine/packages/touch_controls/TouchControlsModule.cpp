/*
 * Keeps the list of enabled touch pads and flushes each of them when a frame ends.
 */
#include "engine/packages/touch_controls/TouchControlsModule.h"

#include <algorithm>
#include <memory>

#include "engine/packages/touch_controls/TouchPad.h"

namespace engine {

namespace {

std::vector<TouchPad*>& Pads() {
    static std::vector<TouchPad*> pads;
    return pads;
}

const ModuleRegistration registration("touch_controls", 60,
                                      [] { return std::make_unique<TouchControlsModule>(); });

}  // namespace

// The list is static and outlives the module, so it is emptied here.
TouchControlsModule::~TouchControlsModule() { Pads().clear(); }

void TouchControlsModule::OnFrameEnd() {
    // Loops over a copy, so a pad added or removed during a Flush does not invalidate the
    // iteration.
    for (TouchPad* pad : std::vector<TouchPad*>(Pads())) pad->Flush();
}

void TouchControlsModule::Add(TouchPad* pad) {
    if (std::find(Pads().begin(), Pads().end(), pad) == Pads().end()) Pads().push_back(pad);
}

void TouchControlsModule::Remove(TouchPad* pad) { std::erase(Pads(), pad); }

}  // namespace engine

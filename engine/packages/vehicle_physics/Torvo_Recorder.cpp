/*
 * Registers the recorder and its mode names with the reflection system, with no behaviour attached
 * to any mode.
 */
#include "engine/packages/vehicle_physics/Torvo_Recorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

// A static object, so registration happens during program start-up.
static Registrar reg([] {
    using R = Torvo_Recorder;
    Enum<R::RecorderMode>("Torvo_Recorder.RecorderMode", {{"Neutral", R::RecorderMode::Neutral},
                                                          {"Play", R::RecorderMode::Play},
                                                          {"Record", R::RecorderMode::Record}});
    Class<R, Behaviour>("Torvo_Recorder").Field("mode", &R::mode);
});

}  // namespace engine

#pragma once
// The replay recorder slot of a package car, an optional add-on. Only the mode is kept: recording and
// playing back are not built, so cars stay in mode 0.
#include "engine/core/Behaviour.h"

namespace engine {

class Torvo_Recorder : public Behaviour {
public:
    enum class RecorderMode { Neutral = 0, Play = 1, Record = 2 };
    RecorderMode mode = RecorderMode::Neutral;  ///< 0 none, 1 playing back, 2 recording
};

}  // namespace engine

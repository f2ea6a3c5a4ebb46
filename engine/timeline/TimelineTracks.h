#pragma once
// The tracks a TimelinePlayer plays: what each drives and when. Times are seconds from the start of the
// timeline; a clip covers [start, end).
#include <string>
#include <vector>

#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;
class CameraBrain;
class GameObject;
class VirtualCamera;

/// One shot of a camera track: the brain shows `camera` while the shot runs.
struct TimelineCameraShot {
    float start = 0.0f;
    float end = 0.0f;
    Ref<VirtualCamera> camera;  ///< kept disabled outside its shots
};

/// Shots shown on one brain; the brain is bound in data or by code (BindCameraBrain) before playing.
struct TimelineCameraTrack {
    Ref<CameraBrain> brain;
    std::vector<TimelineCameraShot> shots;
};

/// An animation clip: at `start` the animator goes to `state` (cross-faded over `crossFade` seconds).
struct TimelineAnimationClip {
    float start = 0.0f;
    std::string state;
    float crossFade = 0.0f;
};

struct TimelineAnimationTrack {
    Ref<Animator> animator;
    std::vector<TimelineAnimationClip> clips;
};

/// While the timeline plays, `target` is active exactly inside its clips; afterwards it is left as
/// `activeWhenDone` says.
struct TimelineActivationClip {
    float start = 0.0f;
    float end = 0.0f;
};

struct TimelineActivationTrack {
    Ref<GameObject> target;
    std::vector<TimelineActivationClip> clips;
    bool activeWhenDone = false;
};

/// A call at a time. A retroactive signal still fires when the timeline is skipped past it, so what
/// the cut scene hands on (a task step done, a door opened) happens on a skip as well.
struct TimelineSignal {
    float time = 0.0f;
    bool retroactive = false;
    PersistentEvent<> onSignal;
};

}  // namespace engine

#pragma once
// On the decal of every bullet mark: the mark shows fully for markDuration seconds, fades out over about
// one second, and goes back to the object pool markDuration seconds after that.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Renderer;
}

namespace game {

class FadeOutDecals : public Behaviour {
public:
    int markDuration = 10;  ///< seconds
    float startTime = 0.0f;
    Ref<Renderer> myRenderer;
    Color tempColor = Color::white();
    Ref<GameObject> parentObj;
    Ref<Transform> parentObjTransform, myTransform;

    /// Restarts the mark's life: full colour again, fading after markDuration seconds.
    void InitializeDecal();

    void Awake() override;
    void Update() override;
};

}  // namespace game

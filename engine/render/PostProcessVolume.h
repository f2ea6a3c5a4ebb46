#pragma once
// Puts a post-processing profile in effect: the enabled global volume of highest priority wins.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

class PostProcessVolume : public Behaviour {
public:
    Ref<PostProcessProfile> profile;
    bool isGlobal = true;   ///< only global volumes are drawn
    float priority = 0.0f;  ///< higher wins
    float weight = 1.0f;    ///< 0..1: how strongly the effects apply

    /// The profile drawn this frame (null when none).
    static PostProcessVolume* Current();

    void OnEnable() override;
    void OnDisable() override;
    ~PostProcessVolume() override;

private:
    bool listed_ = false;
};

}  // namespace engine

#pragma once
// A spent casing from the object pool: its first landing after being enabled plays one of its clips.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
}

namespace game {

class shell : public Behaviour {
public:
    std::vector<Ref<AudioClip>> shellsounds;
    bool isPlaying = false;  ///< the landing sound has played since the casing was enabled

    void OnEnable() override { isPlaying = false; }
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game

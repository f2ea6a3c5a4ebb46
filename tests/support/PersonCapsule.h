#pragma once
// The capsule of a person-sized test character: 1.8 m tall and 0.3 m round, its feet at the object's
// origin, as the character templates have it.
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"

namespace testing_support {

inline engine::CapsuleCollider* AddPersonCapsule(engine::GameObject* go) {
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->center = engine::Vector3(0, 0.9f, 0);
    capsule->radius = 0.3f;
    capsule->height = 1.8f;
    return capsule;
}

}  // namespace testing_support

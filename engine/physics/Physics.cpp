/*
 * Forwards static calls to the current PhysicsModule; without one, getters return fixed defaults
 * and setters drop their value. Layer pairs differ: they are written to ProjectSettings first, so
 * the change is kept even with no module.
 */
#include "engine/physics/Physics.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine {

using detail::PhysicsAccess;
using detail::PhysicsModule;

bool Physics::queriesHitTriggers = true;

Vector3 Physics::gravity() {
    PhysicsModule* m = PhysicsModule::Get();
    return m ? m->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vector3 g) {
    // Also wakes the bodies that use gravity, so sleeping ones respond.
    if (PhysicsModule* m = PhysicsModule::Get()) m->SetGravity(g);
}

float Physics::bounceThreshold() {
    PhysicsModule* m = PhysicsModule::Get();
    return m ? m->bounceThreshold() : 2.0f;
}

void Physics::SetBounceThreshold(float metresPerSecond) {
    // The module clamps negative values to 0.
    if (PhysicsModule* m = PhysicsModule::Get()) m->SetBounceThreshold(metresPerSecond);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!Check(layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32, nullptr,
               "IgnoreLayerCollision: layers are 0..31"))
        return;
    ProjectSettings& s = ProjectSettings::Get();
    if (ignore) {
        // Both rows must agree, since PairFilter tests group against mask both ways: layers 3 and
        // 5 clear bit 5 of row 3 and bit 3 of row 5.
        s.collisionMatrix[layer1] &= ~(1u << layer2);
        s.collisionMatrix[layer2] &= ~(1u << layer1);
    } else {
        s.collisionMatrix[layer1] |= 1u << layer2;
        s.collisionMatrix[layer2] |= 1u << layer1;
    }
    // FilterOf copies matrix rows into masks, so editing the matrix alone would not update masks
    // already handed out.
    if (PhysicsModule* m = PhysicsModule::Get()) {
        m->Flush();
        m->RefreshLayers((1u << layer1) | (1u << layer2));
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Out-of-range layers count as not ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !ProjectSettings::Get().LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!Check(a && b, nullptr, "IgnoreCollision: both colliders are needed")) return;
    if (PhysicsModule* m = PhysicsModule::Get())
        m->IgnoreCollision(PhysicsAccess::Impl(*a), PhysicsAccess::Impl(*b), ignore);
}

void Physics::SyncTransforms() {
    if (PhysicsModule* m = PhysicsModule::Get()) m->SyncTransforms();
}

}  // namespace engine

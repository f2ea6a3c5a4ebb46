/*
 * Shares a collision out to nearby parts and totals the car's damage. The collision hook passes
 * the impulse's magnitude and the first contact point to the impact step, where a part's share
 * falls linearly to zero at the radius. Parts join the list through the refresh, which they can
 * request as they wake.
 */
#include "engine/packages/vehicle_physics/Torvo_Damage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"
#include "engine/physics/Collision.h"

namespace engine {

void Torvo_Damage::RefreshParts() {
    for (Torvo_DetachablePart* p : GetComponentsInChildren<Torvo_DetachablePart>(true)) {
        // Matching by pointer lets this run again for each waking part without listing one twice.
        const bool known = std::any_of(detachableParts.begin(), detachableParts.end(),
                                       [p](const Ref<Torvo_DetachablePart>& r) { return r.get() == p; });
        if (!known) detachableParts.emplace_back(p);
    }
}

void Torvo_Damage::OnImpact(float impulse, Vector3 point) {
    if (impulse < minimumImpulse) return;
    damage += impulse;
    // The floor keeps the division below defined for a radius of zero or less.
    const float radius = std::max(0.01f, damageRadius);
    // Copied first: a part that comes loose leaves the car during the call.
    const std::vector<Ref<Torvo_DetachablePart>> parts = detachableParts;
    for (const Ref<Torvo_DetachablePart>& p : parts) {
        if (!p) continue;
        const float d = Vector3::Distance(p->transform()->position(), point);
        // At the defaults, 4000 N·s at 0.75 m gives 4000 * 0.002 * 0.5 = 4.
        if (d < radius) p->OnCollision(impulse * impulseToPart * (1.0f - d / radius));
    }
}

void Torvo_Damage::OnCollisionEnter(const Collision& collision) {
    if (collision.contacts.empty()) return;
    OnImpact(collision.impulse.magnitude(), collision.contacts.front().point);
}

static Registrar reg([] {
    using D = Torvo_Damage;
    Class<D, Behaviour>("Torvo_Damage")
        .Field("detachableParts", &D::detachableParts)
        .Field("minimumImpulse", &D::minimumImpulse)
        .Field("damageRadius", &D::damageRadius)
        .Field("impulseToPart", &D::impulseToPart);
});

}  // namespace engine

/*
 * Draws the rope in LateUpdate from the state of the Grappling component, which it reads and does
 * not change. A line with zero points doubles as the sign that a throw is new, so the spring gets
 * its starting velocity once per throw; clearing the line on take-down arms it again.
 */
#include "game/player/GrapplingRope_Kavo.h"

#include "engine/core/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "game/player/Grappling.h"

namespace game {

void GrapplingRope_Kavo::Awake() {
    lr = GetComponent<LineRenderer>();
    if (!lr) Log::Warning(this, "GrapplingRope_Kavo: no LineRenderer on this object; the rope is not drawn");
    spring.SetTarget(0.0f);
}

void GrapplingRope_Kavo::LateUpdate() { DrawRope(); }

void GrapplingRope_Kavo::DrawRope() {
    Grappling* rope = grappling.get();
    Transform* hand = rope ? rope->handObjectReference() : nullptr;
    LineRenderer* line = lr.get();
    if (!rope || !rope->grappling) {
        if (hand) currentGrapplePosition = hand->position();
        spring.Reset();
        if (line && line->positionCount() > 0) line->SetPositionCount(0);
        return;
    }
    if (!line || !hand) return;
    if (line->positionCount() == 0) {
        spring.SetVelocity(velocity);
        line->SetPositionCount(quality + 1);
    }
    spring.SetDamper(damper);
    spring.SetStrength(strength);
    spring.Update(Time::deltaTime());

    const Vector3 start = hand->position();
    const Vector3 point = rope->GetGrapplePoint();
    const Vector3 toAnchor = point - start;
    // LookRotation points forward along the rope, so its up vector is at right angles to it. The
    // length test keeps a hand lying on the anchor from being normalized.
    const Vector3 up = toAnchor.sqrMagnitude() > 1e-10f
                           ? Quaternion::LookRotation(toAnchor.normalized(), Vector3::up()) * Vector3::up()
                           : Vector3::up();
    // At a 0.02 s frame the end covers 16% of the remaining way; from 0.125 s on, the clamp lands
    // it on the anchor.
    currentGrapplePosition =
        Vector3::Lerp(currentGrapplePosition, point, Mathf::Clamp01(Time::deltaTime() * 8.0f));
    // Keeps the division valid when quality is 0.
    const int n = quality > 0 ? quality : 1;
    for (int i = 0; i <= quality; ++i) {
        const float delta = static_cast<float>(i) / static_cast<float>(n);
        const Vector3 offset = up * waveHeight * Mathf::Sin(delta * waveCount * Mathf::PI) * spring.Value() *
                               affectCurve.Evaluate(delta);
        line->SetPosition(i, Vector3::Lerp(start, currentGrapplePosition, delta) + offset);
    }
}

static Registrar reg([] {
    using R = GrapplingRope_Kavo;
    Class<R, Behaviour>("GrapplingRope_Kavo")
        .Field("grappling", &R::grappling)
        .Field("quality", &R::quality)
        .Field("damper", &R::damper)
        .Field("strength", &R::strength)
        .Field("velocity", &R::velocity)
        .Field("waveCount", &R::waveCount)
        .Field("waveHeight", &R::waveHeight)
        .Field("affectCurve", &R::affectCurve);
});

}  // namespace game

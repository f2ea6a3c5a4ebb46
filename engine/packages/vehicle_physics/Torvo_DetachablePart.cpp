#include "engine/packages/vehicle_physics/Torvo_DetachablePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Torvo_DetachablePart::Awake() {
    LooseHealth = LooseForce;
    if (LooseForce <= 0.0f) SetAsLoose();
}

void Torvo_DetachablePart::OnCollision(float impulse) {
    if (!gameObject()->activeInHierarchy() || IsLoose || LooseForce <= 0.0f || impulse <= 0.0f) return;
    if (UseLoseHealth) {
        LooseHealth -= impulse;
        if (LooseHealth <= 0.0f) SetAsLoose();
    } else if (impulse >= LooseForce) {
        SetAsLoose();
    }
}

void Torvo_DetachablePart::SetAsLoose() {
    if (IsLoose) return;
    IsLoose = true;
    Rigidbody* parentBody = GetComponentInParent<Rigidbody>();
    const Vector3 velocity = parentBody ? parentBody->GetPointVelocity(transform()->position()) : Vector3{};
    transform()->SetParent(nullptr, true);
    IsDetached = true;
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) rb = gameObject()->AddComponent<Rigidbody>();
    rb->mass = Mass;
    rb->SetVelocity(velocity);
    Destroy(gameObject(), 10.0f);
}

static Registrar reg([] {
    using P = Torvo_DetachablePart;
    Class<P, Behaviour>("Torvo_DetachablePart")
        .Field("LooseForce", &P::LooseForce)
        .Field("UseLoseHealth", &P::UseLoseHealth)
        .Field("Mass", &P::Mass);
});

}  // namespace engine

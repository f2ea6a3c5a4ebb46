#pragma once
// A door, bonnet or bumper of a package car that hits can knock loose: the car's damage component hands
// it collision impulses; once they add up to `LooseForce` the part comes loose and swings on a hinge to
// the car's body (one of `Joints`, chosen at random). It falls off when the hinge breaks or stretches
// more than 0.5 m, and vanishes 10 s later. A loose part can be repaired back into place.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class HingeJoint;
class Rigidbody;

class Torvo_DetachablePart : public Behaviour {
public:
    /// One candidate hinge of the loose part.
    struct PartJoint {
        Vector3 hingeAnchor;                ///< local point of the part the hinge turns through
        Vector3 hingeAxis = Vector3::up();  ///< local axis
        bool useLimits = false;
        float minLimit = 0.0f, maxLimit = 0.0f;  ///< degrees
        float bounciness = 0.0f;                 ///< 0..1
        bool useSpring = false;
        float springForce = 0.0f, springDamper = 0.0f, springTargetPosition = 0.0f;
    };

    bool doAddToDamageObjectList = false;  ///< on creation, the car's damage component refreshes its parts
    float Mass = 30.0f;                    ///< kg of the loose part; taken off the car's body while loose
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    float LooseForce =
        10.0f;  ///< N·s of impulse (summed, see `UseLoseHealth`) that loosens it; 0 loose at once
    float BreakForce = 80000.0f;                 ///< N: break force of the hinge
    std::vector<PartJoint> Joints{PartJoint{}};  ///< candidate hinges; none: a loose part falls off at once
    bool UseLoseHealth = true;  ///< true: impulses add up against `LooseHealth`; false: one must reach it
    bool SetNewLayerAfterDetach = false;
    LayerMask LayerAfterDetach;  ///< its lowest layer becomes the detached part's layer

    Ref<Collider> partCollider;  ///< switched on when the part comes loose (it may start off)
    Ref<Transform> TR;           ///< the part's transform (set on creation)
    Ref<Rigidbody> RB;           ///< the part's own body, added when it comes loose
    Ref<Rigidbody> ParentBody;   ///< the car's body; without it a loose part falls free
    Ref<Transform> COM;          ///< the loose part's centre of mass; optional

    Vector3 OnStartJointPos;    ///< the hinge anchor in the parent's space when the hinge was made
    float LooseHealth = 10.0f;  ///< what is left of `LooseForce`
    bool IsLoose = false;
    bool IsDetached = false;
    Ref<HingeJoint> Hinge;
    Vector3 InitialPos;  ///< local position on creation

    /// A hit of `impulse` N·s (the damage component's share for this part).
    void OnCollision(float impulse);
    /// Lets the part go (once): a body of its own, hinged to the car when it has one.
    void SetAsLoose();
    /// Puts a loose part back in place, unhurt, and gives its mass back to the car. A detached part
    /// (already off the car) is not brought back.
    void OnRepair();
    /// Deactivates the part's object after `delay` seconds.
    void DisablePart(float delay);
    /// The hinge broke: the part falls off.
    void OnJointBreak(float force);

    // ---- engine hooks ----
    void Awake() override;
    void Update() override;

private:
    void Detach();
    bool massTaken_ = false;  // Mass was taken off ParentBody and not given back yet
};

}  // namespace engine

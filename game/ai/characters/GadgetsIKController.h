#pragma once
// On the character's animator object: hands each inverse-kinematics pass to the gadget being ridden.
#include "game/core/helpers/Prelude.h"

namespace game {

class Gadget;

class GadgetsIKController : public Behaviour {
public:
    Ref<Gadget> currentGadget;  ///< the gadget being ridden, or nothing

    /// Runs the ridden gadget's IK while it is shown; a gadget put away is forgotten.
    void OnAnimatorIK(int layer) override;
};

}  // namespace game

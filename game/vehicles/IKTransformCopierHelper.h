#pragma once
// Authoring aid: copies a set of hand and foot targets from one vehicle to another (local placement of
// each of the four targets), so a new vehicle of the same build starts from a fitted set.
#include "game/core/helpers/Prelude.h"

namespace game {

class TwoWheelerHandReferences;

class IKTransformCopierHelper : public Behaviour {
public:
    Ref<TwoWheelerHandReferences> copyValuesFromObject;
    Ref<TwoWheelerHandReferences> pasteValuesToObject;

    /// Each destination target's local position and rotation = the source target's (missing targets are
    /// skipped).
    void CopyValueFromOneObjectToOther();
};

}  // namespace game

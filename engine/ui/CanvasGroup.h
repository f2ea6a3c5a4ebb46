#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Fades and gates a whole subtree: alpha multiplies every graphic below, and interactable /
/// blocksRaycasts switch controls and hit-testing off for it (down to a group that ignores its parents).
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.0f;               ///< 0..1, multiplies the subtree's colours
    bool interactable = true;         ///< false: controls below do not respond (they still block)
    bool blocksRaycasts = true;       ///< false: graphics below are not hit, pointers go through
    bool ignoreParentGroups = false;  ///< true: groups above this one have no effect here

    CanvasGroup() { uiRoles_ = kCanvasGroup; }
};

}  // namespace engine

#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Clips everything below this object to its rect (scroll view viewports): children outside are
/// neither drawn nor hit. Rotated masks clip to their screen-aligned bounds.
class Mask : public UIBehaviour {
public:
    bool showMaskGraphic =
        true;  ///< false: this object's own graphic is not drawn (it still clips and is hit)

    Mask() { uiRoles_ = kMask; }
};

}  // namespace engine

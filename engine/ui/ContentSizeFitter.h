#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Sizes its own rect to its content: the minimum or preferred size its layout elements (a text, a
/// layout group) report.
class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter() { uiRoles_ = kSizeFitter; }

protected:
    void SetLayoutSelf() override;
};

}  // namespace engine

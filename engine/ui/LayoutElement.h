#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Overrides the sizes layout groups read for this object (values below 0 leave them alone), or
/// takes it out of its parent's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    const ILayoutElement* layoutElement() const override { return this; }
    bool ignoreLayout = false;           ///< true: the parent group neither places nor counts this object
    float minWidthValue = -1.0f;         ///< "minWidth"
    float minHeightValue = -1.0f;        ///< "minHeight"
    float preferredWidthValue = -1.0f;   ///< "preferredWidth"
    float preferredHeightValue = -1.0f;  ///< "preferredHeight"
    float flexibleWidthValue = -1.0f;    ///< "flexibleWidth": share of spare space
    float flexibleHeightValue = -1.0f;   ///< "flexibleHeight"
    int priority = 1;                    ///< "layoutPriority"

    bool ignoresLayout() const override { return ignoreLayout; }
    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine

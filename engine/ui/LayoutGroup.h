#pragma once
#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct Registrar;

/// Space kept free inside a rect's edges, canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// Base of the layout groups: places the active children (those not ignoring layout) inside the
/// padded rect each frame, overriding their anchors, positions and (when controlled) sizes. Its own
/// min / preferred / flexible sizes are the children's combined, for a parent group or a fitter.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    const ILayoutElement* layoutElement() const override { return this; }
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;  ///< where children sit when they leave space over

    LayoutGroup() { uiRoles_ = kLayoutGroup; }

    float minWidth() const override { return Totals(0).min; }
    float preferredWidth() const override { return Totals(0).preferred; }
    float flexibleWidth() const override { return Totals(0).flexible; }
    float minHeight() const override { return Totals(1).min; }
    float preferredHeight() const override { return Totals(1).preferred; }
    float flexibleHeight() const override { return Totals(1).flexible; }

    /// The children this group places, in order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    struct Sizes {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
    };
    /// Combined sizes of the children along an axis (0 horizontal, 1 vertical).
    virtual Sizes Totals(int axis) const = 0;
    /// Places the children along one axis.
    virtual void SetChildrenAlongAxis(int axis) = 0;
    void SetLayoutChildren() override;

    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1 along the axis (1 on the vertical axis means the bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// Anchors the child to the top-left and places it `pos` from the padded edge; `size` < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size = -1.0f);
    float rectSize(int axis) const;
};

}  // namespace engine

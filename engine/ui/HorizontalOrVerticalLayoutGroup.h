#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in a row or a column, `spacing` apart. Controlled sizes run from the children's min to
/// preferred sizes as space allows, then share what is left by their flexible sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;               ///< canvas units between children
    bool childForceExpandWidth = true;  ///< children count as flexible (at least 1) across
    bool childForceExpandHeight = true;
    bool childControlWidth = true;  ///< the group sets the children's widths
    bool childControlHeight = true;
    bool reverseArrangement = false;  ///< last child first

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Sizes Totals(int axis) const override;
    void SetChildrenAlongAxis(int axis) override;

private:
    bool vertical_;
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
};

}  // namespace engine

/*
 * Supplies what the concrete groups share: the list of children that take part, the alignment
 * arithmetic and the final write into a child's RectTransform. Positions are measured from the
 * group's left or top edge, growing right and down, until SetChildAlongAxis converts them.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

static Registrar registration([] {
    Struct<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    Class<LayoutGroup, UIBehaviour>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
});

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    RectTransform* self = rectTransform();
    if (!self) return out;
    for (Transform* t : self->transform()->children()) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy() || go->destroyPending()) continue;
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetLayoutChildren() {
    // Widths go first, so the height pass already sees the children's new widths.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

float LayoutGroup::rectSize(int axis) const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().size()[axis] : 0.0f;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    // The value counts row by row, three to a row: 5 gives 1 across (right) and 0.5 down (middle).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    // The surplus turns negative when the content is too large; centred content then overflows
    // equally on both sides.
    float surplus = rectSize(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {0.0f, 1.0f};
    if (size >= 0.0f)
        rect->sizeDelta[axis] = size;
    else
        size = rect->sizeDelta[axis];
    // Anchored to the top left with y pointing up, position 10, size 40 and pivot 0.5 give x 30 or
    // y -30.
    rect->anchoredPosition[axis] =
        axis == 0 ? pos + size * rect->pivot[axis] : -pos - size * (1.0f - rect->pivot[axis]);
}

}  // namespace engine

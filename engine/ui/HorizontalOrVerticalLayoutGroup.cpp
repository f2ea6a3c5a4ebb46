/*
 * Measures and places children in one line, for rows and columns alike. An axis is either along
 * the line, where the children's sizes add up, or across it, where each child is sized on its own.
 * Totals condenses what the children ask for, and SetChildrenAlongAxis turns the same figures into
 * positions; both read them through ChildSizes, so the reported size and the placement agree.
 * Along the line, placement starts from the result of Totals, which already includes padding and
 * gaps.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

static Registrar registration([] {
    Class<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    Class<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
    Class<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
});

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // An uncontrolled child keeps its own sizeDelta: with min equal to preferred, the lerp in
    // SetChildrenAlongAxis cannot change it.
    if (!control) {
        min = child->sizeDelta[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This also applies to an uncontrolled child, which then gets a larger slot but keeps its
    // size. A flexible size of 3 stays 3; 0 becomes 1.
    if (expand) flexible = std::max(flexible, 1.0f);
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    float padding2 = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    Sizes t{padding2, padding2, 0.0f};
    // True when the children do not line up on this axis: axis 0 in a column, axis 1 in a row.
    bool across = vertical_ ^ (axis == 1);
    auto children = rectChildren();
    for (RectTransform* c : children) {
        float mn, pref, flex;
        ChildSizes(c, axis, mn, pref, flex);
        if (across) {
            t.min = std::max(mn + padding2, t.min);
            t.preferred = std::max(pref + padding2, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        } else {
            t.min += mn + spacing;
            t.preferred += pref + spacing;
            t.flexible += flex;
        }
    }
    // The loop adds a gap after each child, so the last gap comes off: three children of 50 with
    // spacing 10 give 180, then 170, plus padding.
    if (!across && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = rectSize(axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = vertical_ ^ (axis == 1);
    auto children = rectChildren();
    // Only this local list is reversed, so the hierarchy order stays as it is.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float padding2 = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    if (across) {
        float inner = size - padding2;
        for (RectTransform* c : children) {
            float mn, pref, flex;
            ChildSizes(c, axis, mn, pref, flex);
            // A flexible child fills the inner size, others stop at preferred: size 200, padding
            // 20 and preferred 50 give 180 or 50.
            float required = Mathf::Clamp(inner, mn, flex > 0.0f ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control)
                SetChildAlongAxis(c, axis, start, required);
            else
                SetChildAlongAxis(c, axis, start + (required - c->sizeDelta[axis]) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    Sizes totals = Totals(axis);
    float flexMultiplier = 0.0f;
    float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        // With nobody to take the surplus, the whole block is aligned instead. GetStartOffset adds
        // the padding itself, so it is taken out here.
        if (totals.flexible == 0.0f)
            pos = GetStartOffset(axis, totals.preferred - padding2);
        else if (totals.flexible > 0.0f)
            flexMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0.0f;
    // The check avoids dividing by zero. Min 100, preferred 300 and size 200 give 0.5, so a child
    // of 40 to 120 gets 80; below the total min, children stay at min and overflow.
    if (totals.min != totals.preferred)
        minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* c : children) {
        float mn, pref, flex;
        ChildSizes(c, axis, mn, pref, flex);
        float childSize = Mathf::LerpUnclamped(mn, pref, minMaxLerp) + flex * flexMultiplier;
        // An uncontrolled child is aligned inside its slot: 60 wide in a slot of 100, centred, it
        // moves by 20.
        if (control)
            SetChildAlongAxis(c, axis, pos, childSize);
        else
            SetChildAlongAxis(c, axis, pos + (childSize - c->sizeDelta[axis]) * alignment);
        pos += childSize + spacing;
    }
}

}  // namespace engine

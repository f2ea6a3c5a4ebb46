/*
 * Resizes the object's own rect, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Reflect.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static Registrar registration([] {
    Enum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode",
                                     {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                      {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                      {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    Class<ContentSizeFitter, UIBehaviour>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
});

void ContentSizeFitter::SetLayoutSelf() {
    RectTransform* rt = rectTransform();
    // Without a RectTransform there is nothing to size.
    if (!rt) return;
    // Width first: a wrapped text's preferred height depends on it.
    for (int axis = 0; axis < 2; ++axis) {
        FitMode fit = axis == 0 ? horizontalFit : verticalFit;
        // An unconstrained axis keeps the size it has, so the two axes can be fitted
        // independently.
        if (fit == FitMode::Unconstrained) continue;
        float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
        // This must happen before the next axis is measured, because the height query reads the
        // width set here.
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine

/*
 * Answers size queries for one rect by asking the layout elements among its enabled UI components
 * and merging their answers into one number. Both axes and all three kinds of size run through the
 * same merge, with a different getter passed in. Nothing is cached, so a query reads the
 * components afresh.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

namespace {
/// Highest priority wins; within a priority the largest; negative values have no say.
template <class F>
float Property(const RectTransform* rect, F get, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (UIBehaviour* u : rect->uiComponents()) {
        const ILayoutElement* e = u->layoutElement();
        if (!e) continue;
        int prio = e->layoutPriority();
        if (prio < best) continue;
        float v = get(e);
        // Skipped before `best` is raised, so an element with no opinion does not silence lower
        // priorities: -1 at priority 1 beside 40 and 60 at priority 0 gives 60.
        if (v < 0.0f) continue;
        // A higher priority replaces even a larger value: 80 at priority 0, then 30 at priority 1,
        // gives 30.
        if (prio > best) {
            value = v;
            best = prio;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement* e) { return e->minWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement* e) { return e->minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? Property(
                                 rect, [](const ILayoutElement* e) { return e->preferredWidth(); }, 0.0f)
                           : Property(
                                 rect, [](const ILayoutElement* e) { return e->preferredHeight(); }, 0.0f);
    // The two sizes may come from different elements, so preferred 20 with min 50 must return 50.
    float mn = GetMinSize(rect, axis);
    return pref > mn ? pref : mn;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement* e) { return e->flexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement* e) { return e->flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect) return true;
    for (UIBehaviour* u : rect->uiComponents())
        if (u->ignoresLayout()) return true;
    return false;
}

}  // namespace engine

/*
 * Copies positions from the children to the line on every Update, or once from the line to the
 * children. The reverse copy also clears isRunningUpdate, so the children stop driving the line
 * afterwards.
 */
#include "game/core/behaviours/LineRendererPointsPositionSetter.h"

#include "engine/core/Reflect.h"

namespace game {

void LineRendererPointsPositionSetter::Update() {
    LineRenderer* l = lineRenderer.get();
    if (!isRunningUpdate || !l) return;
    Transform* t = transform();
    // The count is set first so that each index written below exists.
    l->SetPositionCount(t->childCount());
    for (int i = 0; i < t->childCount(); ++i) l->SetPosition(i, t->GetChild(i)->position());
}

void LineRendererPointsPositionSetter::SetPointsPositionsToObjectAfterSimplified() {
    isRunningUpdate = false;
    LineRenderer* l = lineRenderer.get();
    if (!l) return;
    Transform* t = transform();
    for (int i = 0; i < l->positionCount() && i < t->childCount(); ++i)
        t->GetChild(i)->SetPosition(l->GetPosition(i));
    // Runs from the last child down, because DestroyImmediate removes a child at once and would
    // shift the indices after it. Five children and three points remove child 4, then 3.
    for (int i = t->childCount() - 1; i >= l->positionCount(); --i)
        Object::DestroyImmediate(t->GetChild(i)->gameObject());
}

static Registrar reg([] {
    using T = LineRendererPointsPositionSetter;
    Class<T, Behaviour>("LineRendererPointsPositionSetter")
        .Field("lineRenderer", &T::lineRenderer)
        .Field("isRunningUpdate", &T::isRunningUpdate)
        .Method("SetPointsPositionsToObjectAfterSimplified", &T::SetPointsPositionsToObjectAfterSimplified);
});

}  // namespace game

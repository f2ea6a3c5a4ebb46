/*
 * Works in three steps that must be called in order, each using the list left by the one before:
 * collect the transforms, pick out the mirrored ones with a box collider, then flip their scales.
 * The lists are not refreshed on their own, so collect again after the hierarchy changes.
 */
#include "game/core/devtools/ReferencesToAllNegativeScales.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"

namespace game {

namespace {
// Depth first, with each parent ahead of its children; MakeChildsScaleToPositive relies on this
// order.
void Collect(Transform* t, std::vector<Ref<Transform>>& out) {
    out.emplace_back(t);
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}
bool AnyNegative(Vector3 s) { return s.x < 0.0f || s.y < 0.0f || s.z < 0.0f; }
}  // namespace

void ReferencesToAllNegativeScales::GetAllChilds() {
    allChilds.clear();
    Collect(transform(), allChilds);
}

void ReferencesToAllNegativeScales::GetAllChildsWithNegativeSize() {
    allChildsWithNegativeSize.clear();
    for (auto& r : allChilds) {
        Transform* t = r.get();
        if (t && AnyNegative(t->lossyScale()) && t->gameObject()->GetComponent<BoxCollider>())
            allChildsWithNegativeSize.push_back(r);
    }
}

void ReferencesToAllNegativeScales::MakeChildsScaleToPositive() {
    for (auto& r : allChildsWithNegativeSize) {
        Transform* t = r.get();
        if (!t) continue;
        // Read afresh for each transform, since flipping a parent changes its children. With a
        // listed parent at local x -1 and a listed child at 1, both start with world x -1; once
        // the parent becomes 1, the child's world x is 1 and it is left alone.
        const Vector3 w = t->lossyScale();
        Vector3 l = t->localScale();
        if (w.x < 0.0f) l.x = -l.x;
        if (w.y < 0.0f) l.y = -l.y;
        if (w.z < 0.0f) l.z = -l.z;
        t->SetLocalScale(l);
    }
}

static Registrar reg([] {
    using T = ReferencesToAllNegativeScales;
    Class<T, DeveloperOnlyBehaviour>("ReferencesToAllNegativeScales")
        .Field("allChilds", &T::allChilds)
        .Field("allChildsWithNegativeSize", &T::allChildsWithNegativeSize)
        .Method("GetAllChilds", &T::GetAllChilds)
        .Method("GetAllChildsWithNegativeSize", &T::GetAllChildsWithNegativeSize)
        .Method("MakeChildsScaleToPositive", &T::MakeChildsScaleToPositive);
});

}  // namespace game

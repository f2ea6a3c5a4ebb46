/*
 * Writes two shader distances into the materials of two lists of renderers. Reset refills only the
 * mesh renderer list, from the object and its descendants; the skinned list has to be filled
 * separately. Awake applies the values once, so later changes to the fields do not reach the
 * materials.
 */
#include "game/core/behaviours/MaterialFadeDistanceSetter.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"

namespace game {

namespace {
void Collect(Transform* t, std::vector<Ref<MeshRenderer>>& out) {
    if (auto* r = t->gameObject()->GetComponent<MeshRenderer>()) out.emplace_back(r);
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), out);
}
// Takes the base Renderer so that both lists can share it, and skips empty references.
void SetDistances(Renderer* r, float lo, float hi) {
    if (!r) return;
    Material* m = r->material();  // this renderer's own copy
    m->SetFloat("_MinDistance", lo);
    m->SetFloat("_MaxDistance", hi);
}
}  // namespace

void MaterialFadeDistanceSetter::Reset() {
    // Cleared first, so a repeated run does not list a renderer twice.
    meshRenderers.clear();
    Collect(transform(), meshRenderers);
}

void MaterialFadeDistanceSetter::Awake() {
    for (auto& r : meshRenderers) SetDistances(r.get(), minDistanceToSet, maxDistanceToSet);
    for (auto& r : skinnedMeshRenderers) SetDistances(r.get(), minDistanceToSet, maxDistanceToSet);
}

static Registrar reg([] {
    using T = MaterialFadeDistanceSetter;
    Class<T, Behaviour>("MaterialFadeDistanceSetter")
        .Field("meshRenderers", &T::meshRenderers)
        .Field("skinnedMeshRenderers", &T::skinnedMeshRenderers)
        .Field("minDistanceToSet", &T::minDistanceToSet)
        .Field("maxDistanceToSet", &T::maxDistanceToSet)
        .Method("Reset", &T::Reset);
});

}  // namespace game

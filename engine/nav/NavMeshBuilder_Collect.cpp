// The collection rule: which colliders of the loaded scenes a bake walks on (see NavMesh.h).
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

namespace {

/// The nearest enabled modifier on the object or above it.
const NavMeshModifier* ModifierOf(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (auto* m = t->gameObject()->GetComponent<NavMeshModifier>(); m && m->enabled()) return m;
    return nullptr;
}

}  // namespace

void NavMeshBuilder::CollectSources(std::vector<NavMeshBuildSource>& sources, int layerMask, int defaultArea,
                                    const Transform* root) {
    for (Collider* c : FindObjectsOfType<Collider>()) {
        if (!c->enabled() || c->isTrigger() || c->attachedRigidbody()) continue;
        const GameObject* go = c->gameObject();
        if (root && !go->transform()->IsChildOf(root)) continue;
        const NavMeshModifier* mod = ModifierOf(go);
        if (mod && mod->ignoreFromBuild) continue;
        if (!mod && !((layerMask >> (go->layer & 31)) & 1)) continue;
        NavMeshBuildSource src;
        c->GetWorldTriangles(src.vertices, src.indices);
        if (src.indices.empty()) continue;
        src.area = mod && mod->overrideArea ? mod->area : defaultArea;
        // Boxes, spheres, capsules and convex meshes are closed volumes; a plain mesh is a surface.
        const auto* mesh = dynamic_cast<const MeshCollider*>(c);
        src.solid = !mesh || mesh->convex;
        sources.push_back(std::move(src));
    }
}

}  // namespace engine

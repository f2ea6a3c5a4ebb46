/*
 * Picks a detail level from how much of a camera's view height a group covers. GetRelativeHeight()
 * turns worldSize() and the distance to the reference point into that fraction, and
 * LevelForRelativeHeight() matches it against the levels. Size and reference point are stored in
 * the object's space, so they follow its transform without being recalculated. Enabled groups sit
 * in a shared render list.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/device/QualitySettings.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/RenderLists.h"

namespace engine {

namespace {
float LargestAxis(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

LODGroup::~LODGroup() { detail::ListRemove(detail::Lists().lodGroups, this, listed_); }
void LODGroup::OnEnable() { detail::ListAdd(detail::Lists().lodGroups, this, listed_); }
void LODGroup::OnDisable() {
    detail::ListRemove(detail::Lists().lodGroups, this, listed_);
    // A disabled group must not go on reporting the level of its last rendered frame.
    currentLOD_ = -1;
}

void LODGroup::SetLODs(std::vector<LOD> lods) {
    // Equal heights count as out of order too: with 0.5 and 0.5, level 0 catches everything level
    // 1 could. Only the first such pair is logged.
    for (size_t i = 1; i < lods.size(); ++i)
        if (lods[i].screenRelativeTransitionHeight >= lods[i - 1].screenRelativeTransitionHeight) {
            Log::Warning(this,
                         "LODGroup: level {} has a transition height of {} after {} for level {}; levels "
                         "should go from high to low (the first match wins)",
                         i, lods[i].screenRelativeTransitionHeight,
                         lods[i - 1].screenRelativeTransitionHeight, i - 1);
            break;
        }
    lods_ = std::move(lods);
}

void LODGroup::SetSize(float size) { size_ = std::max(0.0f, size); }

void LODGroup::RecalculateBounds() {
    // Tells the first box, which replaces the default one, from later boxes that extend it;
    // merging into the default would distort the result.
    bool any = false;
    Bounds box;
    for (const LOD& level : lods_)
        for (const Ref<Renderer>& r : level.renderers) {
            if (!r) continue;
            const Bounds b = r->bounds();
            if (!any)
                box = b;
            else
                box.Encapsulate(b);
            any = true;
        }
    if (!any) return;
    localReferencePoint_ = transform()->InverseTransformPoint(box.center);
    const float scale = LargestAxis(transform()->lossyScale());
    const float side = LargestAxis(box.size());
    // Divides out the scale that worldSize() multiplies back in: a side of 6 at scale 2 stores 3.
    // At zero scale the side is kept undivided.
    size_ = scale > 0.0f ? side / scale : side;
}

Vector3 LODGroup::worldReferencePoint() const { return transform()->TransformPoint(localReferencePoint_); }

// Clamped again because the reflected "size" field writes size_ directly, bypassing SetSize().
float LODGroup::worldSize() const { return std::max(0.0f, size_) * LargestAxis(transform()->lossyScale()); }

float LODGroup::GetRelativeHeight(const Camera& camera) const {
    const float bias = std::max(0.0f, QualitySettings::lodBias);
    const float world = worldSize();
    if (camera.orthographic) {
        const float half = std::max(camera.orthographicSize, 1e-6f);
        return world / (2.0f * half) * bias;
    }
    const float distance = Vector3::Distance(camera.transform()->position(), worldReferencePoint());
    const float halfTan = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // View height at the group's distance. At 60 degrees and distance 10 it is about 11.55, so a
    // world size of 2 covers about 0.17 with a bias of 1.
    const float viewHeight = 2.0f * distance * halfTan;
    // A camera at the reference point sees the group fill the view.
    if (viewHeight <= 1e-6f) return bias > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return world / viewHeight * bias;
}

int LODGroup::LevelForRelativeHeight(float relativeHeight) const {
    // With transitions 0.5 and 0.1, a height of 0.17 picks level 1 and 0.05 is culled. A last
    // transition of 0 is reached by any height from 0 up, so that group is not culled.
    for (size_t i = 0; i < lods_.size(); ++i)
        if (relativeHeight >= lods_[i].screenRelativeTransitionHeight) return static_cast<int>(i);
    return -1;
}

// LODGroup names this struct as a friend, which lets the registration take pointers to its private
// members.
struct LODGroupAccess {
    static void Register() {
        Struct<LOD>("LOD")
            .Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight)
            .Field("renderers", &LOD::renderers);
        Class<LODGroup, Behaviour>("LODGroup")
            .Field("lods", &LODGroup::lods_)
            .Field("size", &LODGroup::size_)
            .Field("localReferencePoint", &LODGroup::localReferencePoint_);
    }
};

static Registrar reg([] { LODGroupAccess::Register(); });

}  // namespace engine

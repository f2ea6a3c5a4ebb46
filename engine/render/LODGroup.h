#pragma once
// Level-of-detail group: a list of levels, each a set of renderers, from the most detailed (0) to the
// coarsest. Each rendered frame (headless too) the renderer works out, for every camera, how much of the
// view height the group covers:
//   relative height = worldSize / (2 * distance * tan(fieldOfView / 2)) * QualitySettings::lodBias
// (orthographic cameras: worldSize / (2 * orthographicSize) * lodBias), where distance runs from the
// camera to the group's reference point. The first level whose transition height that value reaches is
// shown; below the last level's transition the group is culled. Renderers of the levels not shown are
// neither drawn nor visible (Renderer::isVisible) for that camera; renderers outside every group are not
// affected, and a disabled group shows all its renderers as usual.
//
//   group->SetLODs({{0.5f, {nearMesh}}, {0.1f, {farMesh}}});   // culled below a tenth of the screen
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

/// One level of a LOD group. Scene files: {"screenRelativeTransitionHeight": 0.5, "renderers": [refs]}.
struct LOD {
    /// 0..1 of the view height: the level is shown while the group covers at least this much (and no
    /// earlier level matched). Levels go from high to low.
    float screenRelativeTransitionHeight = 0.0f;
    /// Drawn while this level is shown; may live on any object.
    std::vector<Ref<Renderer>> renderers;

    LOD() = default;
    LOD(float transitionHeight, std::vector<Ref<Renderer>> levelRenderers)
        : screenRelativeTransitionHeight(transitionHeight), renderers(std::move(levelRenderers)) {}
};

class LODGroup : public Behaviour {
public:
    /// Replaces the levels ("lods" in scene files). Transition heights that do not fall from one level to
    /// the next are kept as given, with a warning (the first match still wins).
    void SetLODs(std::vector<LOD> lods);
    const std::vector<LOD>& GetLODs() const { return lods_; }
    int lodCount() const { return static_cast<int>(lods_.size()); }

    /// Size of the group in its object's space (metres at scale 1); the world size is this times the
    /// largest axis of the object's world scale. Default 1; negative values are taken as 0.
    float size() const { return size_; }
    void SetSize(float size);
    /// Where distances are measured to, in the object's space; default the object's origin.
    Vector3 localReferencePoint() const { return localReferencePoint_; }
    void SetLocalReferencePoint(Vector3 p) { localReferencePoint_ = p; }
    /// Fits the reference point and size to the world bounds of every level's renderers (the size
    /// becomes the largest side of that box); does nothing when the levels have no renderers.
    void RecalculateBounds();

    /// The reference point in world space.
    Vector3 worldReferencePoint() const;
    /// size() times the largest axis of the object's world scale.
    float worldSize() const;
    /// How much of `camera`'s view height the group covers, times QualitySettings::lodBias (0 or more).
    float GetRelativeHeight(const Camera& camera) const;
    /// The level shown at `relativeHeight`: the first whose transition height it reaches; -1 (culled)
    /// below the last one or when there are no levels.
    int LevelForRelativeHeight(float relativeHeight) const;
    /// The level chosen in the last rendered frame for the main camera (the first camera when none is
    /// tagged "MainCamera"); -1 when culled, when no camera was on, or before the first frame.
    int currentLOD() const { return currentLOD_; }

    void OnEnable() override;
    void OnDisable() override;
    ~LODGroup() override;

private:
    friend struct LODGroupAccess;
    friend class RenderModule;
    std::vector<LOD> lods_;
    float size_ = 1.0f;
    Vector3 localReferencePoint_;
    int currentLOD_ = -1;
    bool listed_ = false;
};

}  // namespace engine

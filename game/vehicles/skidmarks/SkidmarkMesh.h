#pragma once
// Marks left by sliding wheels, as one mesh of quads in world coordinates: a fixed-size ring of sections
// (section k lives in slot k mod `maxMarks`, so the oldest marks give way to new ones), each joined to the
// previous section of its trail. The mesh is rebuilt after a frame in which marks were added.
// `Skidmarks` (road) and `WaterSkidMarks` (the jet ski's wake) are the two scene meshes built on it.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Mesh;
}

namespace game {

/// One section of a trail.
struct markSection {
    Vector3 pos;
    Vector3 normal;
    Vector4 tangent;
    Vector3 posl, posr;  ///< left and right edge points
    float intensity = 0.0f;
    int lastIndex = 0;  ///< the previous section of the same trail; -1 at a trail start
};

class SkidmarkMesh : public Behaviour {
public:
    int maxMarks = 1024;         ///< ring size; default 1024
    float markWidth = 0.275f;    ///< metres; default 0.275
    float groundOffset = 0.02f;  ///< metres along the surface normal, against z-fighting; default 0.02
    float minDistance = 0.1f;    ///< kept for the data; the sections' spacing is the wheels'
    int indexShift = 0;          ///< kept for the data
    float waitTime = 0.0f;       ///< kept for the data
    int numMarks = 0;            ///< sections ever added
    std::vector<markSection> skidmarks;
    bool updated = false;  ///< the mesh must be rebuilt

    /// Adds a section at `pos` (lifted by `groundOffset` along `normal`) joined to section `lastIndex`
    /// (-1 starts a trail); `intensity` is capped at 1. Returns the new section's index, or -1 (nothing
    /// added) when `intensity` is negative.
    int AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex);
    /// Writes the quads of the sections still in the ring into `mesh`.
    void BuildMesh(engine::Mesh& mesh) const;

    // ---- engine hooks ----
    void Awake() override;
    void Start() override;

protected:
    /// Rebuilds the object's mesh when marks were added since the last rebuild.
    void RebuildIfUpdated();
};

/// The road's skid marks.
class Skidmarks : public SkidmarkMesh {
public:
    void LateUpdate() override { RebuildIfUpdated(); }
};

}  // namespace game

#pragma once
// Which mesh a MeshRenderer draws: "mesh" in data is a built-in primitive name or a mesh asset name.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    ~MeshFilter() override;
    /// The shared mesh (built-in or asset); may be null.
    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* m);
    /// This filter's own mesh to edit (a copy of the shared one, or empty), made on first use.
    Mesh* mesh();
    /// What is drawn: the own mesh, else the shared one.
    const Mesh* drawnMesh() const { return ownMesh_ ? ownMesh_.get() : sharedMesh_.get(); }

private:
    friend struct MeshFilterAccess;
    Ref<Mesh> sharedMesh_;
    std::unique_ptr<Mesh> ownMesh_;
};

}  // namespace engine

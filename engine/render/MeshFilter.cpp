/*
 * Keeps the mesh an object is drawn with and reads it from data. A filter can point at a shared
 * mesh and can own a private one, and the private one wins when both are set. The private one
 * comes from the first mesh() call, an inline mesh in data or a clone, and SetSharedMesh() drops
 * it again.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/detail/CustomField.h"

namespace engine {

// Lets the field callbacks below, which are not members, set the two private pointers separately.
struct MeshFilterAccess {
    static Ref<Mesh>& Shared(MeshFilter& f) { return f.sharedMesh_; }
    static std::unique_ptr<Mesh>& Own(MeshFilter& f) { return f.ownMesh_; }
};

MeshFilter::~MeshFilter() = default;

Mesh* MeshFilter::sharedMesh() const { return ownMesh_ ? ownMesh_.get() : sharedMesh_.get(); }

// Destroys the own mesh, so pointers obtained from mesh() must not be used afterwards.
void MeshFilter::SetSharedMesh(Mesh* m) {
    sharedMesh_ = m;
    ownMesh_.reset();
}

// The copy is made once; later changes to the shared mesh do not reach it.
Mesh* MeshFilter::mesh() {
    if (!ownMesh_) {
        ownMesh_ = std::make_unique<Mesh>();
        if (const Mesh* s = sharedMesh_.get()) {
            ownMesh_->vertices = s->vertices;
            ownMesh_->normals = s->normals;
            ownMesh_->uv = s->uv;
            ownMesh_->colors = s->colors;
            ownMesh_->triangles = s->triangles;
            ownMesh_->name = s->name + " (Instance)";
        } else {
            ownMesh_->name = gameObject() ? gameObject()->name + " mesh" : "mesh";
        }
        ownMesh_->MarkModified();
    }
    return ownMesh_.get();
}

namespace {
// Keeps the name as it is, where mesh() adds " (Instance)".
std::unique_ptr<Mesh> CopyMesh(const Mesh& s) {
    auto m = std::make_unique<Mesh>();
    m->name = s.name;
    m->vertices = s.vertices;
    m->normals = s.normals;
    m->uv = s.uv;
    m->colors = s.colors;
    m->triangles = s.triangles;
    m->MarkModified();
    return m;
}
}  // namespace

static Registrar reg([] {
    Class<MeshFilter, Component>("MeshFilter");
    // "mesh": a built-in primitive ("Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"), a mesh asset
    // name, or the mesh written inline {"vertices": [...], "triangles": [...]}.
    detail::AddCustomField<MeshFilter>(
        "mesh", "Mesh",
        [](MeshFilter& f, const Json& j, ReadContext& c) {
            if (j.is_null()) {
                f.SetSharedMesh(nullptr);
            } else if (j.is_string()) {
                const std::string n = j.get<std::string>();
                Mesh* m = Mesh::Builtin(n);
                // Built-in names are tried first, so a primitive hides an asset of the same name.
                if (!m) m = static_cast<Mesh*>(c.LoadAsset(n, &TypeOf<Mesh>()));
                f.SetSharedMesh(m);
            } else if (j.is_object()) {
                auto m = std::make_unique<Mesh>();
                Json fields = j;
                fields.erase("type");
                detail::ReadStruct(m.get(), TypeOf<Mesh>(), fields, c);
                // Checked before the filter is touched: a bad inline mesh leaves the old one in
                // place.
                std::string problem = m->Validate();
                if (!problem.empty()) {
                    c.Error(problem);
                    return;
                }
                // Four vertices with no normals, for example, get computed ones.
                if (m->normals.size() != m->vertices.size()) m->RecalculateNormals();
                m->MarkModified();
                MeshFilterAccess::Shared(f) = nullptr;
                MeshFilterAccess::Own(f) = std::move(m);
            } else {
                c.Error(
                    "expected a mesh name (\"Cube\", \"Sphere\", ... or an asset) or an inline mesh, found " +
                    detail::JsonTypeName(j));
            }
        },
        [](MeshFilter& dst, const MeshFilter& src, CloneContext&) {
            auto& s = const_cast<MeshFilter&>(src);
            MeshFilterAccess::Shared(dst) = MeshFilterAccess::Shared(s);
            const auto& own = MeshFilterAccess::Own(s);
            // Both filters refer to the same shared mesh, but an own mesh is duplicated so that
            // edits to one do not show in the other.
            MeshFilterAccess::Own(dst) = own ? CopyMesh(*own) : nullptr;
        },
        [](const MeshFilter& f) {
            const Mesh* m = f.drawnMesh();
            return m ? Json(m->name) : Json(nullptr);
        });
});

}  // namespace engine

#pragma once
// A baked navigation mesh for one agent type: tiles of convex polygons with their areas.
// Made by NavMeshBuilder, saved by a tool with Save(), and loaded as an asset: a file
// "<name>.navmesh" under assets/resources/ loads with Resources::Load<NavMeshData>("<name>").
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

namespace detail {
struct NavMeshDataImpl;
}

class NavMeshData : public Object {
public:
    NavMeshData();
    ~NavMeshData() override;

    /// The agent type and settings it was baked with.
    const NavMeshBuildSettings& buildSettings() const;
    int agentTypeID() const { return buildSettings().agentTypeID; }
    /// World box of the walkable surface.
    Bounds bounds() const;
    int tileCount() const;
    int polygonCount() const;

    /// Writes the mesh to a binary file; false (logged, naming the file) on failure.
    bool Save(const std::string& path) const;
    /// Reads a file written by Save(); null (logged, naming the file and what was wrong) on failure.
    /// The file's size and checksum are checked first, then every tile's counts and indices, so a damaged
    /// file is refused with a message and never reaches the navigation library.
    static std::unique_ptr<NavMeshData> LoadFromFile(const std::string& path);
    /// The same from a file's bytes in memory; `path` names them in the message.
    static std::unique_ptr<NavMeshData> LoadFromMemory(const std::vector<char>& bytes,
                                                       const std::string& path);
    /// True when it holds a mesh (an unreadable file's placeholder does not).
    bool hasMesh() const;

    /// Engine-private: the library's mesh.
    detail::NavMeshDataImpl& impl() const { return *impl_; }

private:
    std::unique_ptr<detail::NavMeshDataImpl> impl_;
};

}  // namespace engine

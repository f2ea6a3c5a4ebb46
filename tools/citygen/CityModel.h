#pragma once
// The city as plain data: what the generator decides before anything is written. Every writer (scene
// JSON, render meshes, map image, navigation bake) reads this one model, so the colliders, the meshes,
// the picture and the navigation mesh always describe the same place.
//
// World frame: Y up, +Z north, +X east, metres. The play zone's centre is the origin.
#include <cstdint>
#include <string>
#include <vector>

namespace citygen {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }

/// An axis-aligned rectangle on the ground (x0 < x1, z0 < z1).
struct Rect {
    double x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    double width() const { return x1 - x0; }
    double depth() const { return z1 - z0; }
    double cx() const { return 0.5 * (x0 + x1); }
    double cz() const { return 0.5 * (z0 + z1); }
    Rect Inset(double d) const { return {x0 + d, z0 + d, x1 - d, z1 - d}; }
    bool Contains(double x, double z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    /// Interiors overlap by more than `eps` on both axes (touching edges do not count).
    bool Overlaps(const Rect& o, double eps = 1e-6) const {
        return x0 < o.x1 - eps && o.x0 < x1 - eps && z0 < o.z1 - eps && o.z0 < z1 - eps;
    }
};

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
};

/// What a surface is: decides its colour in the meshes and on the map.
enum class Surface {
    Road,
    Sidewalk,
    Grass,
    Plaza,
    Parking,
    Bank,
    RiverBed,
    Bridge,
    Railing,
    Building,
    Ramp,
    Trunk,
    Ground,
};

/// Navigation area of a solid (the engine's area numbers), or left out of the bake.
enum class NavArea { Ignored = -1, Walkable = 0, NotWalkable = 1, Road = 2 };

/// Which top-level group of the city an object belongs to (its parent object in the scene).
enum class Group {
    Ground,     ///< the land around the city: not baked
    Roads,      ///< asphalt: roads, junctions, bridge decks ("Road" area)
    Blocks,     ///< raised blocks: sidewalks, lots, the park lawn
    River,      ///< promenades, banks, the river bed and the pond
    Bridges,    ///< bridge sidewalks, railings, piers and abutments
    Buildings,  ///< "Walls" layer, tag "Wall"
    Props,      ///< tree trunks and the like
    Ramps,      ///< jump ramps out in the fields
};

/// A static collider box (and, unless `hidden`, the faces drawn for it). Rotation: `pitch` about X first,
/// then `yaw` about Y (the engine's Euler order for these two), degrees.
struct Solid {
    std::string name;
    Group group = Group::Blocks;
    Surface surface = Surface::Sidewalk;
    NavArea area = NavArea::Walkable;
    Vec3 center;
    Vec3 size;
    double pitch = 0, yaw = 0;
    /// Side faces are drawn from this height up (what lies below is buried); the top face always.
    double drawFrom = 0;
    bool hidden = false;
    bool drawTop = true;      ///< off where another surface is drawn over it (a bridge deck's road)
    bool drawBottom = false;  ///< the underside shows (bridge decks seen from the water)
    Rgb color;
    double top() const { return center.y + 0.5 * size.y; }
    double bottom() const { return center.y - 0.5 * size.y; }
    Rect footprint() const {
        return {center.x - 0.5 * size.x, center.z - 0.5 * size.z, center.x + 0.5 * size.x,
                center.z + 0.5 * size.z};
    }
};

enum class BuildingKind { Office, Tower, Residential, Shop, GunStore, Pub, Garage };

/// A building: a box standing on its block (its collider is on the "Walls" layer, tagged "Wall").
struct Building {
    std::string name;
    BuildingKind kind = BuildingKind::Office;
    Rect footprint;
    double base = 0.15;  ///< ground level under it (the block's top)
    double height = 10;  ///< metres above `base`
    Rgb wall;
    Rgb roof;
    int blockI = 0, blockJ = 0;
};

/// A paved or planted patch drawn on top of a block (no collider of its own).
struct Decal {
    Rect rect;
    double y = 0;
    Rgb color;
};

/// Boxes drawn but without colliders: lamp posts, tree tops, signs.
struct Prop {
    Vec3 center;
    Vec3 size;
    Rgb color;
};

/// A traffic waypoint: along a lane, or inside a junction on a turn.
struct Waypoint {
    std::string name;
    int street = 0;  ///< index of the parent object ("Traffic/<street>")
    Vec3 position;
    int next = -1;   ///< nextWaypoint
    int inter = -1;  ///< interConnectionWaypoint
    double radius = 1.0;
    std::vector<int> connections;  ///< the route graph's edges (every legal move from here)
};

/// A lane: one direction of one road segment, as its chain of waypoints.
struct Lane {
    std::string name;
    std::vector<int> waypoints;
};

/// A pedestrian route node (a child of its route, in route order).
struct PedNode {
    std::string name;
    int group = 0;
    Vec3 position;
    bool jumpPlatformSpot = false;  ///< an open spot for the jump platforms (park, plazas)
    std::vector<int> connections;
};

/// A pedestrian route: its nodes (children, in order) and the order walked (`route`, indices into `nodes`).
struct PedGroup {
    std::string name;
    std::vector<int> nodes;
    std::vector<int> route;
};

/// A water volume (a trigger on the "Water" layer); its top is the water surface.
struct WaterVolume {
    std::string name;
    Vec3 center;
    Vec3 size;
    bool deadly = false;  ///< deep water that drowns the player; lies inside a swimming volume, not drawn
};

/// A named point: spawn points, entrances, parking spots, mission starts. With a non-zero trigger size a
/// trigger box (on "Ignore Raycast") is placed at the point, its bottom at the point.
struct Marker {
    std::string name;
    std::string parent;  ///< the group object it sits under
    Vec3 position;
    double yaw = 0;
    Vec3 trigger;
    std::vector<Marker> children;
};

/// A copy of a game template (a breakable prop, a pick-up) standing at a point, under a group object.
struct Placement {
    std::string name;
    std::string parent;        ///< the group object it sits under
    std::string templateName;  ///< resource name, e.g. "Props/Bin"
    Vec3 position;
    double yaw = 0;
};

struct City {
    uint64_t seed = 0;
    std::vector<Solid> solids;
    std::vector<Building> buildings;
    std::vector<Decal> decals;
    std::vector<Prop> props;
    std::vector<std::string> streets;  ///< names of the traffic parents
    std::vector<Waypoint> waypoints;
    std::vector<Lane> lanes;
    std::vector<PedNode> pedNodes;
    std::vector<PedGroup> pedGroups;
    std::vector<WaterVolume> water;
    std::vector<Marker> markers;
    std::vector<Placement> placements;  ///< template copies, under their group objects
    /// Road and crosswalk quads for the road mesh: rectangles with their texture mapping.
    struct RoadQuad {
        Rect rect;
        bool alongX = true;  ///< the road (or the crosswalk's walking direction) runs along X
        enum Kind { Segment, Junction, Crosswalk } kind = Segment;
        double y = 0;
    };
    std::vector<RoadQuad> roadQuads;
};

}  // namespace citygen

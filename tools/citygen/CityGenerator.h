#pragma once
// Lays out the city (see Layout.h for the fixed plan) and fills it: ground, roads, the river and its
// bridges, blocks cut into lots with buildings, the park, plazas, parking, property lots, the gun store,
// the pub and the garage, props, traffic lanes with junction turns, sidewalk routes and the named points
// later code looks for. The same seed always gives the same city.
//
// Files: CityGenerator.cpp (driver and self-checks), _Ground.cpp (land, roads, river, bridges),
// _Blocks.cpp (lots, buildings, park, special lots), _Traffic.cpp (lanes and junctions),
// _Pedestrians.cpp (sidewalk routes), _Points.cpp (spawn, missions, ramps, props).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/citygen/CityModel.h"
#include "tools/citygen/Random.h"

namespace citygen {

class CityGenerator {
public:
    explicit CityGenerator(uint64_t seed) : seed_(seed) {}

    /// Builds the city into `out`. False with `error` when a self-check fails (a generator bug, not bad
    /// input).
    bool Generate(City& out, std::string& error);

    /// Direction names, east/north/west/south, for object names.
    static const char* DirName(int dx, int dz);

private:
    // ---- ground, roads, river (CityGenerator_Ground.cpp) ----
    void BuildGround();
    void BuildRoads();
    void BuildRiver();
    void BuildBridges();
    // ---- blocks (CityGenerator_Blocks.cpp) ----
    void BuildBlocks();
    void BuildBlock(int i, int j);
    void BuildPark(const Rect& block);
    void PlaceBuilding(const Rect& lot, const Rect& lotArea, int i, int j, Random& rng);
    void PlaceSpecial(BuildingKind kind, int i, int j, int sideDx, int sideDz);
    void PlacePlaza(const Rect& lot);
    void PlaceParking(const Rect& lot, const Rect& lotArea);
    void PlaceProperty(const Rect& lot, const Rect& lotArea);
    // ---- traffic (CityGenerator_Traffic.cpp) ----
    void BuildTraffic();
    // ---- pedestrians (CityGenerator_Pedestrians.cpp) ----
    void BuildPedestrians();
    int AddPedLoop(const std::string& name, const std::vector<Vec3>& corners, double spacing, bool jumpSpots);
    int AddPedLine(const std::string& name, Vec3 from, Vec3 to, double spacing);
    // ---- points and props (CityGenerator_Points.cpp) ----
    void BuildPoints();
    void BuildRamps();
    void BuildLamps();
    void BuildTrees();
    // ---- breakable street props and pick-ups (CityGenerator_Breakables.cpp) ----
    void BuildBreakables();

    // ---- self-checks (CityGenerator.cpp) ----
    bool CheckTrafficGraph(std::string& error) const;
    bool CheckLayout(std::string& error) const;

    /// A solid box by its ground rectangle and vertical extent.
    Solid& AddSolid(std::string name, Group group, Surface surface, NavArea area, const Rect& r,
                    double bottom, double top, Rgb color);
    Marker& AddMarker(std::string name, std::string parent, Vec3 position, double yaw, Vec3 trigger = {});

    uint64_t seed_;
    City city_;
    int pedJumpCount_ = 0;
    /// Lot rectangles chosen for the special buildings, plazas and properties (for the pedestrian pass).
    std::vector<Rect> plazas_;
    /// Rectangles lamps and trees must keep clear of (entrances, parking bays).
    std::vector<Rect> keepClear_;
    int propertyCount_ = 0;
    int parkingCount_ = 0;
};

}  // namespace citygen

// Pedestrian routes: a loop round the sidewalk of every block, back-and-forth walks along the river
// promenades, the park's path loop and a small loop round each plaza. Nodes are their route's children in
// walking order (the spawner gives a pedestrian the node's index among its siblings). The park and plaza
// nodes are the open spots the jump platforms are put on. Neighbouring blocks' corner nodes are joined
// across the crosswalks in the route graph.
#include <cmath>
#include <string>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/Layout.h"

namespace citygen {

using namespace layout;

namespace {
constexpr double kNodeHeight = kCurb + 0.1;  ///< a ray down from 0.5 above finds the sidewalk
constexpr double kWalkInset = 1.5;           ///< sidewalk nodes: the middle of the 3 m sidewalk
}  // namespace

int CityGenerator::AddPedLoop(const std::string& name, const std::vector<Vec3>& corners, double spacing,
                              bool jumpSpots) {
    const int g = static_cast<int>(city_.pedGroups.size());
    PedGroup group;
    group.name = name;
    for (size_t c = 0; c < corners.size(); ++c) {
        const Vec3 a = corners[c], b = corners[(c + 1) % corners.size()];
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.z - a.z) / spacing - 1e-9)));
        for (int k = 0; k < steps; ++k) {
            PedNode n;
            n.group = g;
            n.position = a + (b - a) * (static_cast<double>(k) / steps);
            n.jumpPlatformSpot = jumpSpots;
            n.name = jumpSpots ? "JumpPlatformNode_" + std::to_string(pedJumpCount_++)
                               : "Node_" + std::to_string(group.nodes.size());
            group.nodes.push_back(static_cast<int>(city_.pedNodes.size()));
            city_.pedNodes.push_back(std::move(n));
        }
    }
    const int n = static_cast<int>(group.nodes.size());
    for (int k = 0; k < n; ++k) {
        group.route.push_back(k);
        PedNode& node = city_.pedNodes[group.nodes[k]];
        node.connections.push_back(group.nodes[(k + 1) % n]);
        node.connections.push_back(group.nodes[(k + n - 1) % n]);
    }
    city_.pedGroups.push_back(std::move(group));
    return g;
}

int CityGenerator::AddPedLine(const std::string& name, Vec3 from, Vec3 to, double spacing) {
    const int g = static_cast<int>(city_.pedGroups.size());
    PedGroup group;
    group.name = name;
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.z - from.z) / spacing - 1e-9)));
    for (int k = 0; k <= steps; ++k) {
        PedNode n;
        n.group = g;
        n.position = from + (to - from) * (static_cast<double>(k) / steps);
        n.name = "Node_" + std::to_string(k);
        group.nodes.push_back(static_cast<int>(city_.pedNodes.size()));
        city_.pedNodes.push_back(std::move(n));
    }
    // Out and back: the walker loops over its route, so the return leg is listed too.
    for (int k = 0; k <= steps; ++k) group.route.push_back(k);
    for (int k = steps - 1; k >= 1; --k) group.route.push_back(k);
    for (int k = 0; k <= steps; ++k) {
        PedNode& node = city_.pedNodes[group.nodes[k]];
        if (k < steps) node.connections.push_back(group.nodes[k + 1]);
        if (k > 0) node.connections.push_back(group.nodes[k - 1]);
    }
    city_.pedGroups.push_back(std::move(group));
    return g;
}

void CityGenerator::BuildPedestrians() {
    // Sidewalk loops, counter-clockwise from the south-west corner; remember each block's corner nodes.
    struct Corners {
        int sw = -1, se = -1, ne = -1, nw = -1;
    };
    std::vector<Corners> corners(kLines * kLines);
    for (int j = 0; j < kLines - 1; ++j)
        for (int i = 0; i < kLines - 1; ++i) {
            if (!HasBlock(i, j)) continue;
            const Rect r = Rect{Line(i) + kRoadHalf, Line(j) + kRoadHalf, Line(i + 1) - kRoadHalf,
                                Line(j + 1) - kRoadHalf}
                               .Inset(kWalkInset);
            const std::vector<Vec3> c = {{r.x0, kNodeHeight, r.z0},
                                         {r.x1, kNodeHeight, r.z0},
                                         {r.x1, kNodeHeight, r.z1},
                                         {r.x0, kNodeHeight, r.z1}};
            const int g =
                AddPedLoop("Sidewalk_" + std::to_string(i) + "_" + std::to_string(j), c, kPedSpacing, false);
            const auto& nodes = city_.pedGroups[g].nodes;
            const int perSide = static_cast<int>(nodes.size()) / 4;
            corners[j * kLines + i] = {nodes[0], nodes[perSide], nodes[2 * perSide], nodes[3 * perSide]};
        }
    auto link = [&](int a, int b) {
        if (a < 0 || b < 0) return;
        city_.pedNodes[a].connections.push_back(b);
        city_.pedNodes[b].connections.push_back(a);
    };
    for (int j = 0; j < kLines - 1; ++j)
        for (int i = 0; i < kLines - 1; ++i) {
            if (!HasBlock(i, j)) continue;
            const Corners& c = corners[j * kLines + i];
            if (HasBlock(i + 1, j)) {
                link(c.se, corners[j * kLines + i + 1].sw);
                link(c.ne, corners[j * kLines + i + 1].nw);
            }
            if (HasBlock(i, j + 1)) {
                link(c.nw, corners[(j + 1) * kLines + i].sw);
                link(c.ne, corners[(j + 1) * kLines + i].se);
            }
        }

    // The promenades inside the city, between the bridges.
    std::vector<double> xs = {-kCityHalf};
    for (int b : kBridges) {
        xs.push_back(Line(b) - kBridgeHalf);
        xs.push_back(Line(b) + kBridgeHalf);
    }
    xs.push_back(kCityHalf);
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        const double xa = xs[k] + 2.0, xb = xs[k + 1] - 2.0;
        const std::string id = std::to_string(k / 2);
        const double zs = kRiverSouth + 0.5 * kPromenade, zn = kRiverNorth - 0.5 * kPromenade;
        AddPedLine("Promenade_S_" + id, {xa, kNodeHeight, zs}, {xb, kNodeHeight, zs}, kPedSpacing);
        AddPedLine("Promenade_N_" + id, {xa, kNodeHeight, zn}, {xb, kNodeHeight, zn}, kPedSpacing);
    }

    // Open spots: the park's path loop and round each plaza.
    const Rect park = Rect{Line(kParkI) + kRoadHalf, Line(kParkJ) + kRoadHalf, Line(kParkI + 1) - kRoadHalf,
                           Line(kParkJ + 1) - kRoadHalf}
                          .Inset(kParkPathInset);
    AddPedLoop("ParkPath",
               {{park.x0, kNodeHeight, park.z0},
                {park.x1, kNodeHeight, park.z0},
                {park.x1, kNodeHeight, park.z1},
                {park.x0, kNodeHeight, park.z1}},
               14.0, true);
    for (size_t k = 0; k < plazas_.size(); ++k) {
        const Rect r = plazas_[k].Inset(2.5);
        AddPedLoop("Plaza_" + std::to_string(k),
                   {{r.x0, kNodeHeight, r.z0},
                    {r.x1, kNodeHeight, r.z0},
                    {r.x1, kNodeHeight, r.z1},
                    {r.x0, kNodeHeight, r.z1}},
                   12.0, true);
    }
}

}  // namespace citygen

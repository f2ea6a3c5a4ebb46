#pragma once
// The city's fixed plan: an 11 x 11 grid of streets 120 m apart (1.2 km across, centred on the play
// zone), an east-west river in place of one row of blocks with four bridges over it, and the land
// around it out to 1 km from the centre (the play zone warns at 700 m and kills at 900 m).
//
// Heights: roads and junctions have their top at 0, blocks (sidewalks and lots) at kCurb; the river's
// water surface is at kWaterSurface over a bed at kRiverBed.
#include <array>

namespace citygen::layout {

constexpr int kLines = 11;       ///< streets per axis
constexpr double kFirst = -600;  ///< the first street's centre line, metres
constexpr double kPitch = 120;   ///< metres between street centre lines
inline constexpr double Line(int i) { return kFirst + kPitch * i; }

constexpr double kRoadHalf = 4;    ///< half the asphalt: two 4 m lanes
constexpr double kLaneOffset = 2;  ///< lane centre from the road's centre line
constexpr double kSidewalk = 3;    ///< sidewalk ring of every block
constexpr double kCurb = 0.15;     ///< block top above the road
constexpr double kStopBack = 7.5;  ///< lanes end this far from a junction's centre (before the crosswalk)
constexpr double kCrosswalk = 3;   ///< crosswalk width, just outside the junction square
constexpr double kWaypointSpacing = 36;  ///< at most this far between waypoints along a lane
constexpr double kPedSpacing = 28;       ///< at most this far between pedestrian nodes

constexpr double kCityHalf = kRoadHalf - kFirst;  ///< 604: the outer roads' outer edge
constexpr double kWorldHalf = 1000;               ///< the land ends here

// The river replaces the row of blocks between streets 7 and 8.
constexpr int kRiverRow = 7;
constexpr std::array<int, 4> kBridges = {1, 4, 6, 9};  ///< north-south streets that cross the river
constexpr double kRiverSouth = 240 + kRoadHalf;        ///< 244: south promenade starts
constexpr double kRiverNorth = 360 - kRoadHalf;        ///< 356: north promenade ends
constexpr double kPromenade = 3;
constexpr double kBankRun = 10;  ///< horizontal run of each bank slope
constexpr double kWaterSurface = -1.5;
constexpr double kRiverBed = -4.5;
constexpr double kBridgeHalf = kRoadHalf + kSidewalk;  ///< 7: deck with its two sidewalks
constexpr double kDeckBottom = -1.0;

// The park (one block north-east of the centre) and its pond, in world coordinates.
constexpr int kParkI = 5, kParkJ = 5;
constexpr double kPondX0 = 55, kPondX1 = 90, kPondZ0 = 28, kPondZ1 = 55;
constexpr double kPondBank = 6;     ///< run of the pond's two bank slopes (south and north)
constexpr double kPondBed = -1.85;  ///< two metres below the lawn
constexpr double kPondSurface = -0.35;
constexpr double kParkPathInset = 14;  ///< the lawn's path loop, from the block edge

// Physics layers of the route nodes, by number: they have no names in the project settings yet. The
// queries that look for them (the spawner's node masks, the map's nearest-node search) use these.
constexpr int kTrafficNodeLayer = 20;     ///< traffic waypoints (mask 1 << 20)
constexpr int kPedestrianNodeLayer = 21;  ///< pedestrian nodes and jump-platform spots (mask 1 << 21)

inline bool IsBridge(int i) {
    for (int b : kBridges)
        if (b == i) return true;
    return false;
}
/// A north-south road runs from junction (i, j) to (i, j + 1).
inline bool HasNorthSouthSegment(int i, int j) {
    return j >= 0 && j < kLines - 1 && (j != kRiverRow || IsBridge(i));
}
/// An east-west road runs from junction (i, j) to (i + 1, j).
inline bool HasEastWestSegment(int i, int j) { return i >= 0 && i < kLines - 1 && j >= 0 && j < kLines; }
/// Block (i, j) lies between streets i and i + 1 (x) and j and j + 1 (z); the river row has none.
inline bool HasBlock(int i, int j) {
    return i >= 0 && i < kLines - 1 && j >= 0 && j < kLines - 1 && j != kRiverRow;
}

}  // namespace citygen::layout

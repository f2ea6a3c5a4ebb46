// Blocks: each is a raised slab (its outer 3 m are the sidewalk) whose inside is cut into lots. Most lots
// get a building; some become plazas, parking, courtyards or property lots for sale; three fixed lots
// near the centre hold the gun store, the pub and the garage. Building heights fall off from the centre.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/Geometry.h"
#include "tools/citygen/Layout.h"
#include "tools/citygen/Palette.h"

namespace citygen {

using namespace layout;
namespace pal = palette;

namespace {

// Lot cutting and the choice of use per lot draw from one stream, building shapes from the other,
// and both are also keyed by block. More or fewer draws inside PlaceBuilding therefore leave the
// lots, plazas and parking of a seed where they were.
constexpr int kTagLots = 1, kTagBuildings = 2;
constexpr double kMinLot = 16;  ///< no lot is narrower

/// Cuts `r` across its longer side until both sides are at most `maxSide`, never leaving a piece under
/// `minSide`; so a lot that does not touch an edge of `r` lies at least `minSide` from it.
void SplitLots(const Rect& r, double maxSide, double minSide, Random& rng, std::vector<Rect>& out) {
    // A square piece is cut across x, since ties count as alongX.
    const bool alongX = r.width() >= r.depth();
    const double len = alongX ? r.width() : r.depth();
    // The second test also keeps the clamp below valid: with len at least 2 * minSide, its lower
    // bound cannot pass its upper one.
    if (len <= maxSide || len < 2 * minSide) {
        out.push_back(r);
        return;
    }
    // The cut falls at 36 to 64 % of the length, rounded to half a metre, then is pushed in so
    // both pieces keep minSide. For len 40 and a draw of 0.36, 14.4 rounds to 14.5 and is clamped
    // to 16, leaving 24.
    const double at = std::clamp(std::round(rng.Range(0.36, 0.64) * len * 2.0) / 2.0, minSide, len - minSide);
    if (alongX) {
        // Both halves share rng, and the first is split to the end before the second starts.
        // Swapping the calls would change the lots of every seed that reaches a second cut.
        SplitLots({r.x0, r.z0, r.x0 + at, r.z1}, maxSide, minSide, rng, out);
        SplitLots({r.x0 + at, r.z0, r.x1, r.z1}, maxSide, minSide, rng, out);
    } else {
        SplitLots({r.x0, r.z0, r.x1, r.z0 + at}, maxSide, minSide, rng, out);
        SplitLots({r.x0, r.z0 + at, r.x1, r.z1}, maxSide, minSide, rng, out);
    }
}

struct Sides {
    bool west, east, south, north;
    bool any() const { return west || east || south || north; }
};
// The values must follow the field order of Sides: west and east are the low and high x edges,
// south and north the low and high z edges. The tolerance absorbs rounding in the cut positions.
Sides TouchedSides(const Rect& lot, const Rect& area) {
    constexpr double e = 1e-6;
    return {lot.x0 <= area.x0 + e, lot.x1 >= area.x1 - e, lot.z0 <= area.z0 + e, lot.z1 >= area.z1 - e};
}

// Takes one draw. It relies on RangeInt leaving out its upper bound, since k equal to the size
// would read past the list, and the list must not be empty.
Rgb Pick(Random& rng, std::initializer_list<Rgb> options) {
    const int k = rng.RangeInt(0, static_cast<int>(options.size()));
    return *(options.begin() + k);
}

/// The three shops: their block and the street side their door faces.
struct ShopPlan {
    BuildingKind kind;
    int i, j, dx, dz;
};
// All three doors face block 5,5: the gun store opens east from 4,5, the pub north from 5,4 and
// the garage west from 6,5. Exactly one of dx and dz is nonzero, and ShopFootprint tests dx first.
constexpr ShopPlan kShops[] = {{BuildingKind::GunStore, 4, 5, 1, 0},
                               {BuildingKind::Pub, 5, 4, 0, 1},
                               {BuildingKind::Garage, 6, 5, -1, 0}};

/// A shop's footprint: centred on its street side, flush with the sidewalk, 20 m of frontage (the garage
/// 24 m) and no deeper than the narrowest lot.
Rect ShopFootprint(const ShopPlan& p) {
    // This must stay the same rectangle as `area` in BuildBlock; otherwise the footprint no longer
    // lines up with the lots it is tested against.
    const Rect area = Rect{Line(p.i) + kRoadHalf, Line(p.j) + kRoadHalf, Line(p.i + 1) - kRoadHalf,
                           Line(p.j + 1) - kRoadHalf}
                          .Inset(kSidewalk);
    const double frontage = p.kind == BuildingKind::Garage ? 24 : 20, depth = kMinLot;
    if (p.dx != 0) {
        const double face = p.dx > 0 ? area.x1 : area.x0, along = area.cz();
        // The depth runs inward from the street face: for a door facing +x the footprint spans
        // face - 16 to face, for -x it spans face to face + 16.
        return {p.dx > 0 ? face - depth : face, along - frontage / 2, p.dx > 0 ? face : face + depth,
                along + frontage / 2};
    }
    const double face = p.dz > 0 ? area.z1 : area.z0, along = area.cx();
    return {along - frontage / 2, p.dz > 0 ? face - depth : face, along + frontage / 2,
            p.dz > 0 ? face : face + depth};
}

/// Blocks holding one property lot for sale.
constexpr std::pair<int, int> kPropertyBlocks[] = {{2, 3}, {7, 2}, {8, 5}, {2, 8},
                                                   {6, 9}, {3, 5}, {8, 0}, {0, 4}};

}  // namespace

// The shops come after all blocks, on lots BuildBlock has left without a building. The row by row
// order also fixes the running numbers in building, plaza, parking and property names.
void CityGenerator::BuildBlocks() {
    for (int j = 0; j < kLines - 1; ++j)
        for (int i = 0; i < kLines - 1; ++i)
            if (HasBlock(i, j)) BuildBlock(i, j);
    for (const ShopPlan& p : kShops) PlaceSpecial(p.kind, p.i, p.j, p.dx, p.dz);
}

// Lays the slab, cuts its inside into lots and gives each lot one use, tried in order: shop,
// property, plaza, parking, courtyard, building. At most one property and one parking lot come out
// of a block.
void CityGenerator::BuildBlock(int i, int j) {
    const Rect block{Line(i) + kRoadHalf, Line(j) + kRoadHalf, Line(i + 1) - kRoadHalf,
                     Line(j + 1) - kRoadHalf};
    const std::string id = std::to_string(i) + "_" + std::to_string(j);
    // The park lays its own slabs around the pond, so it must leave before the common slab is
    // added.
    if (i == kParkI && j == kParkJ) {
        BuildPark(block);
        return;
    }
    AddSolid("Block_" + id, Group::Blocks, Surface::Sidewalk, NavArea::Walkable, block, -0.5, kCurb,
             pal::kSidewalk);

    Random rng(seed_, Random::Stream(kTagLots, i, j));
    const Rect area = block.Inset(kSidewalk);
    const double d = std::hypot(block.cx(), block.cz());
    // Lots shrink with the distance of the block's centre from the origin: at 300 m no side longer
    // than 42 m is left uncut if it can be halved within kMinLot.
    const double maxSide = d < 260 ? 52 : d < 460 ? 42 : 34;
    std::vector<Rect> lots;
    SplitLots(area, maxSide, kMinLot, rng, lots);

    // The chance is drawn only when d is over 200, so nearer blocks use one number fewer here.
    // Moving that limit shifts the later rolls of the blocks it affects.
    bool wantProperty = false, wantParking = d > 200 && rng.Chance(0.3);
    for (auto [pi, pj] : kPropertyBlocks) wantProperty = wantProperty || (pi == i && pj == j);
    Random brng(seed_, Random::Stream(kTagBuildings, i, j));
    for (const Rect& lot : lots) {
        const Sides s = TouchedSides(lot, area);
        const double lotArea = lot.width() * lot.depth();
        const double ld = std::hypot(lot.cx(), lot.cz());
        bool shopLot = false;
        // The footprint is grown by 1 m for this test, so a lot that merely borders the shop is
        // paved too and no building stands right against its walls.
        for (const ShopPlan& p : kShops)
            shopLot = shopLot || (p.i == i && p.j == j && lot.Overlaps(ShopFootprint(p).Inset(-1.0)));
        if (shopLot) {  // the shop's lot: paved round the shop (PlaceSpecial puts the building on it)
            city_.decals.push_back({lot, kCurb + 0.01, pal::kPlaza});
            continue;
        }
        // The first lot that fits takes the property. If none fits, the block goes without one;
        // nothing is forced.
        if (wantProperty && s.any() && lotArea >= 250 && std::min(lot.width(), lot.depth()) >= 14) {
            PlaceProperty(lot, area);
            wantProperty = false;
            continue;
        }
        // One roll serves all the choices, so their ranges matter together. A street lot rolling
        // 0.05 can become a plaza, an inner lot rolling 0.2 becomes a lawn, and a street lot
        // rolling 0.2 gets a building. Parking needs more than 0.5, which keeps it apart from the
        // plaza range.
        const double roll = rng.Uniform();
        if (s.any() && ld < 320 && lotArea >= 380 && roll < 0.08) {
            PlacePlaza(lot);
        } else if (wantParking && s.any() && std::max(lot.width(), lot.depth()) >= 20 && roll > 0.5) {
            PlaceParking(lot, area);
            wantParking = false;
        } else if (!s.any() && roll < 0.35) {
            city_.decals.push_back({lot.Inset(1.0), kCurb + 0.01, pal::kLawn});
        } else {
            PlaceBuilding(lot, area, i, j, brng);
        }
    }
}

// Draws from the building stream in a fixed order: insets, height, then kind and wall colour.
// Inserting a draw in the middle changes every later building of the block.
void CityGenerator::PlaceBuilding(const Rect& lot, const Rect& area, int i, int j, Random& rng) {
    const Sides s = TouchedSides(lot, area);
    // Flush with the sidewalk on street sides (now and then set back a little), alleys between lots.
    auto inset = [&](bool street) { return street ? (rng.Chance(0.2) ? rng.Range(1.0, 3.0) : 0.0) : 1.0; };
    Building b;
    // Braced lists are evaluated left to right, so the insets are drawn west, south, east, north.
    // Inner sides take a fixed 1 m without a draw, which makes a 2 m alley between two neighbours.
    b.footprint = {lot.x0 + inset(s.west), lot.z0 + inset(s.south), lot.x1 - inset(s.east),
                   lot.z1 - inset(s.north)};
    // A footprint this thin gets no building and uses up no building number, though its inset
    // draws are already spent.
    if (b.footprint.width() < 6 || b.footprint.depth() < 6) return;
    b.blockI = i;
    b.blockJ = j;
    b.base = kCurb;
    const double d = std::hypot(b.footprint.cx(), b.footprint.cz());
    // core falls from 1 at the origin to 0 at 430 m. The max is needed because pow of a negative
    // base with exponent 1.2 is not a number. Heights range over 22 to 130 m at the origin and 6
    // to 20 m from 430 m outward.
    const double core = std::pow(std::max(0.0, 1.0 - d / 430.0), 1.2);
    const double hMax = 20 + 110 * core, hMin = 6 + 16 * core;
    // The exponent favours low buildings. At the origin a draw of 0.5 gives about 0.33, so h is
    // 57.6, which is 18 floors of 3.2 m, and the final height is 58.2.
    double h = hMin + (hMax - hMin) * std::pow(rng.Uniform(), 1.6);
    h = std::round(h / 3.2) * 3.2 + 0.6;  // whole floors plus a parapet
    b.height = std::max(h, 4.0);
    // The kind follows from the rounded height. From 430 m outward the tallest result is 6 floors
    // plus parapet, 19.8 m, so no offices or towers appear there.
    if (b.height > 50) {
        b.kind = BuildingKind::Tower;
        b.wall =
            Pick(rng, {{120, 150, 176}, {100, 130, 160}, {142, 162, 172}, {96, 116, 136}, {150, 170, 186}});
    } else if (b.height > 20) {
        b.kind = BuildingKind::Office;
        b.wall =
            Pick(rng, {{196, 190, 178}, {172, 168, 162}, {204, 192, 170}, {152, 152, 158}, {188, 172, 150}});
    } else {
        b.kind = rng.Chance(0.3) ? BuildingKind::Shop : BuildingKind::Residential;
        b.wall = Pick(rng, {{198, 122, 96},
                            {216, 196, 160},
                            {180, 190, 202},
                            {226, 216, 192},
                            {166, 112, 92},
                            {210, 170, 130}});
    }
    b.roof = pal::kRoof;
    // The number is the building's index in city_.buildings, so it must be taken before the push
    // at the end.
    b.name = "Building_" + std::to_string(city_.buildings.size());
    const Rect f = b.footprint;
    const double top = b.base + b.height;
    // Props are given by centre and full size, so lifting the centre by half the height, here 1.5
    // of 3.0, stands the box on the roof.
    if (b.height > 30) {  // a plant room on the roof
        city_.props.push_back(
            {{f.cx(), top + 1.5, f.cz()}, {f.width() * 0.35, 3.0, f.depth() * 0.35}, pal::kRoofUnit});
    } else if (f.width() > 8 && f.depth() > 8) {
        // Lower roofs get a water tank and two vents, placed by the footprint alone (the layout's random
        // draws stay as they were), clear of the edges the player climbs over.
        city_.props.push_back(
            {{f.x0 + f.width() * 0.3, top + 1.2, f.z0 + f.depth() * 0.65}, {2.2, 2.4, 2.2}, pal::kRoofUnit});
        city_.props.push_back(
            {{f.x0 + f.width() * 0.7, top + 0.35, f.z0 + f.depth() * 0.3}, {1.0, 0.7, 1.0}, pal::kRoofVent});
        city_.props.push_back({{f.x0 + f.width() * 0.62, top + 0.35, f.z0 + f.depth() * 0.72},
                               {0.8, 0.7, 0.8},
                               pal::kRoofVent});
    }
    city_.buildings.push_back(b);
}

// Paves the lot 1 cm above the slab so the two surfaces do not share a height, puts a fountain in
// the middle and records the lot in plazas_, whose size also numbers the fountain.
void CityGenerator::PlacePlaza(const Rect& lot) {
    city_.decals.push_back({lot, kCurb + 0.01, pal::kPlaza});
    const std::string id = std::to_string(plazas_.size());
    AddSolid("Fountain_" + id, Group::Props, Surface::Plaza, NavArea::NotWalkable,
             {lot.cx() - 2, lot.cz() - 2, lot.cx() + 2, lot.cz() + 2}, kCurb, kCurb + 0.8, pal::kFountain);
    // The column is 1.4 m high around 1.5, so it starts at 0.8, exactly on top of the basin.
    city_.props.push_back({{lot.cx(), kCurb + 1.5, lot.cz()}, {0.8, 1.4, 0.8}, pal::kFountain});
    plazas_.push_back(lot);
}

// Marks one row of 2.7 m bays along a single street side, with a ParkingSpot marker in each. A
// corner lot uses its longer side: 30 by 20 m touching south and west gets its bays along the
// south. Between opposite sides, south wins over north and west over east.
void CityGenerator::PlaceParking(const Rect& lot, const Rect& area) {
    const Sides s = TouchedSides(lot, area);
    city_.decals.push_back({lot, kCurb + 0.01, pal::kParking});
    // Bays along the street side, cars nose-in, leaving toward the street.
    const bool alongX = (s.south || s.north) && (!(s.west || s.east) || lot.width() >= lot.depth());
    const double frontage = alongX ? lot.width() : lot.depth();
    // One metre is kept free at each end and the remainder is shared out by `along`. A 20 m front
    // gives 18 / 2.7, so 6 bays; the spare 1.8 m shifts the row by 0.9 and the first bay is
    // centred at 3.25.
    const int bays = static_cast<int>((frontage - 2.0) / 2.7);
    const double depth = 5.5, lineY = kCurb + 0.02;
    for (int k = 0; k < bays; ++k) {
        const double along =
            (alongX ? lot.x0 : lot.z0) + 1.0 + 2.7 * (k + 0.5) + 0.5 * (frontage - 2.0 - 2.7 * bays);
        Vec3 p;
        double yaw = 0;
        if (alongX) {
            const bool south = s.south;
            p = {along, kCurb, south ? lot.z0 + 1.0 + depth * 0.5 : lot.z1 - 1.0 - depth * 0.5};
            // Yaw 0 is north (+z) and 90 is east (+x), so the marker's yaw points at the street
            // the bays lie on.
            yaw = south ? 180 : 0;
            const double lz = p.z;
            // Each bay paints the line on its low side and the last one adds the closing line, so
            // 6 bays get 7 lines and none is painted twice.
            city_.props.push_back({{along - 1.35, lineY, lz}, {0.12, 0.02, depth}, pal::kParkingLine});
            if (k == bays - 1)
                city_.props.push_back({{along + 1.35, lineY, lz}, {0.12, 0.02, depth}, pal::kParkingLine});
        } else {
            const bool west = s.west;
            p = {west ? lot.x0 + 1.0 + depth * 0.5 : lot.x1 - 1.0 - depth * 0.5, kCurb, along};
            yaw = west ? 270 : 90;
            city_.props.push_back({{p.x, lineY, along - 1.35}, {depth, 0.02, 0.12}, pal::kParkingLine});
            if (k == bays - 1)
                city_.props.push_back({{p.x, lineY, along + 1.35}, {depth, 0.02, 0.12}, pal::kParkingLine});
        }
        // The counter runs on across lots and blocks, which keeps the spot names unique in the
        // city.
        AddMarker("ParkingSpot_" + std::to_string(parkingCount_++), "ParkingSpots", p, yaw);
    }
}

void CityGenerator::PlaceProperty(const Rect& lot, const Rect& area) {
    const Sides s = TouchedSides(lot, area);
    city_.decals.push_back({lot, kCurb + 0.01, pal::kLawn});
    // The sign and the map point stand at the front, facing the street.
    int dx = 0, dz = 0;
    // A corner lot faces the first side that matches. The last branch takes east without testing
    // it, so the caller must pass a lot that touches a street, as BuildBlock does with s.any().
    if (s.south)
        dz = -1;
    else if (s.north)
        dz = 1;
    else if (s.west)
        dx = -1;
    else
        dx = 1;
    const Vec3 front{dx == 0 ? lot.cx() : (dx < 0 ? lot.x0 + 1.5 : lot.x1 - 1.5), kCurb,
                     dz == 0 ? lot.cz() : (dz < 0 ? lot.z0 + 1.5 : lot.z1 - 1.5)};
    // With x as the first argument the angle is measured from +z towards +x: north gives 0, east
    // 90, south 180 and west -90.
    const double yaw = std::atan2(dx, dz) / kDegToRad;
    city_.props.push_back({{front.x, kCurb + 1.0, front.z}, {0.15, 2.0, 0.15}, pal::kLampPost});
    city_.props.push_back(
        {front + Vec3{0, 2.2, 0}, {dx == 0 ? 2.4 : 0.12, 1.2, dz == 0 ? 2.4 : 0.12}, pal::kPropertySign});
    // The trigger size is in the marker's turned frame, x along the street and z into the lot,
    // hence the swap. A lot 30 m wide and 20 m deep facing west gets 20 by 30.
    Marker& m =
        AddMarker("Property_" + std::to_string(propertyCount_++), "Properties", {lot.cx(), kCurb, lot.cz()},
                  yaw, {dx == 0 ? lot.width() : lot.depth(), 3.0, dx == 0 ? lot.depth() : lot.width()});
    Marker point;
    point.name = "PropertyMapPoint";
    point.position = front;
    point.yaw = yaw;
    m.children.push_back(point);
}

// Adds a shop as a building plus its door, sign and markers. The side must be a unit step along
// one axis, because `out` scales it to metres.
void CityGenerator::PlaceSpecial(BuildingKind kind, int i, int j, int sideDx, int sideDz) {
    Building b;
    b.kind = kind;
    b.blockI = i;
    b.blockJ = j;
    b.base = kCurb;
    // The same function marked the lot in BuildBlock, so the building lands on the ground kept
    // free for it.
    b.footprint = ShopFootprint({kind, i, j, sideDx, sideDz});
    const double along = sideDx != 0 ? b.footprint.cz() : b.footprint.cx();
    const char* name = "";
    Rgb sign;
    switch (kind) {
        case BuildingKind::GunStore:
            name = "GunStore";
            b.height = 9.6;
            b.wall = {120, 116, 108};
            sign = pal::kGunStoreSign;
            break;
        case BuildingKind::Pub:
            name = "Pub";
            b.height = 8.6;
            b.wall = {150, 96, 70};
            sign = pal::kPubSign;
            break;
        // Any kind without a case of its own is built as the garage, so a new shop needs a case
        // here as well as an entry in kShops.
        default:
            name = "Garage";
            b.height = 8.0;
            b.wall = {176, 180, 186};
            sign = pal::kGarageSign;
            break;
    }
    b.roof = pal::kRoof;
    b.name = name;
    city_.buildings.push_back(b);

    // The door in the middle of the street face, a sign over it, the entrance trigger on the sidewalk
    // in front and the spot where the player comes back out.
    const Vec3 door{sideDx != 0 ? (sideDx > 0 ? b.footprint.x1 : b.footprint.x0) : along, kCurb,
                    sideDz != 0 ? (sideDz > 0 ? b.footprint.z1 : b.footprint.z0) : along};
    const Vec3 out{static_cast<double>(sideDx), 0, static_cast<double>(sideDz)};
    const double yaw = std::atan2(sideDx, sideDz) / kDegToRad;
    const double doorWidth = kind == BuildingKind::Garage ? 6.0 : 2.4;
    const Vec3 across{sideDx != 0 ? 0.1 : doorWidth, kind == BuildingKind::Garage ? 4.2 : 2.8,
                      sideDx != 0 ? doorWidth : 0.1};
    // The panel is 0.1 m thick and centred 0.05 m out, so its back meets the wall instead of
    // sinking into it. The sign below starts 0.4 m above the door's top.
    city_.props.push_back({door + out * 0.05 + Vec3{0, across.y * 0.5, 0}, across, pal::kDoor});
    city_.props.push_back({door + out * 0.2 + Vec3{0, across.y + 0.9, 0},
                           {sideDx != 0 ? 0.3 : doorWidth + 2.0, 1.0, sideDx != 0 ? doorWidth + 2.0 : 0.3},
                           sign});
    Marker& root = AddMarker(name, "Shops", door, yaw);
    Marker entrance;
    entrance.name = std::string(name) + "Entrance";
    entrance.position = out * 0.75;  // local to the shop marker (which is not turned)
    entrance.position.y = 0;
    entrance.yaw = yaw;
    // The box is 1.5 m deep around a centre 0.75 m out, so it reaches from the wall to 1.5 m. The
    // exit spot at 2.0 m lies beyond it, so the player does not come out inside the trigger.
    entrance.trigger = {doorWidth + 0.6, 3.0, 1.5};
    Marker exitSpot;
    exitSpot.name = std::string(name) + "ExitSpot";
    exitSpot.position = out * 2.0;
    exitSpot.yaw = yaw;
    // The children's offsets are along world axes and they carry the yaw themselves. Left turned
    // by 90 degrees, the root would swing the entrance along the wall.
    root.yaw = 0;
    root.children = {entrance, exitSpot};
    // The lamp, tree and breakables passes keep out of this 8 m square, so they have to run after
    // the blocks.
    keepClear_.push_back({door.x - 4, door.z - 4, door.x + 4, door.z + 4});
}

void CityGenerator::BuildPark(const Rect& block) {
    // The slab is cut around the pond; the pond has sloping banks north and south and walls east and west.
    const double px0 = kPondX0, px1 = kPondX1, pz0 = kPondZ0, pz1 = kPondZ1, bottom = kPondBed - 1.0;
    // West and east take the full depth of the block and south and north fill the gap between
    // them, so no two slabs overlap. All reach 1 m below the bed, which makes their inner faces
    // the pond's side walls.
    AddSolid("Park_W", Group::Blocks, Surface::Grass, NavArea::Walkable, {block.x0, block.z0, px0, block.z1},
             bottom, kCurb, pal::kSidewalk);
    AddSolid("Park_E", Group::Blocks, Surface::Grass, NavArea::Walkable, {px1, block.z0, block.x1, block.z1},
             bottom, kCurb, pal::kSidewalk);
    AddSolid("Park_S", Group::Blocks, Surface::Grass, NavArea::Walkable, {px0, block.z0, px1, pz0}, bottom,
             kCurb, pal::kSidewalk);
    AddSolid("Park_N", Group::Blocks, Surface::Grass, NavArea::Walkable, {px0, pz1, px1, block.z1}, bottom,
             kCurb, pal::kSidewalk);
    // The match is by name prefix over every solid added so far, so another solid named "Park_..."
    // before this point would be changed too.
    for (Solid& s : city_.solids)
        if (s.name.rfind("Park_", 0) == 0) s.drawFrom = kPondBed;
    const double xm = 0.5 * (px0 + px1), w = px1 - px0;
    // Both slabs list their ends in order of rising z: the south bank drops from curb to bed, the
    // north bank climbs back.
    Solid south = Slab({xm, kCurb, pz0}, {xm, kPondBed, pz0 + kPondBank}, w, 1.0);
    Solid north = Slab({xm, kPondBed, pz1 - kPondBank}, {xm, kCurb, pz1}, w, 1.0);
    south.name = "PondBank_S";
    north.name = "PondBank_N";
    for (Solid* s : {&south, &north}) {
        s->group = Group::River;
        s->surface = Surface::Bank;
        s->area = NavArea::NotWalkable;
        s->color = pal::kBank;
        // A start height above everything leaves the sides undrawn, so just the sloping top shows.
        s->drawFrom = 1e9;
        city_.solids.push_back(*s);
    }
    AddSolid("PondBed", Group::River, Surface::RiverBed, NavArea::NotWalkable,
             {px0, pz0 + kPondBank, px1, pz1 - kPondBank}, kPondBed - 1.0, kPondBed, pal::kRiverBed)
        .drawFrom = 1e9;
    // The water begins 0.1 m below the bed so no gap opens between them, and it stops 1 m short of
    // the pond's edge at both ends, over the banks.
    const double wy0 = kPondBed - 0.1;
    city_.water.push_back({"Pond",
                           {xm, 0.5 * (wy0 + kPondSurface), 0.5 * (pz0 + pz1)},
                           {w, kPondSurface - wy0, (pz1 - pz0) - 2.0}});

    // Lawn around the pond, a path loop and paths in from each side.
    const Rect lawn = block.Inset(kSidewalk);
    const double y = kCurb + 0.01;
    // The lawn is cut in the same four pieces as the slabs, since a single decal would cover the
    // pond.
    city_.decals.push_back({{lawn.x0, lawn.z0, px0, lawn.z1}, y, pal::kLawn});
    city_.decals.push_back({{px1, lawn.z0, lawn.x1, lawn.z1}, y, pal::kLawn});
    city_.decals.push_back({{px0, lawn.z0, px1, pz0}, y, pal::kLawn});
    city_.decals.push_back({{px0, pz1, px1, lawn.z1}, y, pal::kLawn});
    const Rect ring = block.Inset(kParkPathInset);
    const double hw = 1.5, py = kCurb + 0.02;
    // The south and north strips own the corners and the other two run between them, so path
    // pieces do not overlap at one height. The paths in from the sides stop at the ring's outer
    // edge for the same reason.
    city_.decals.push_back({{ring.x0 - hw, ring.z0 - hw, ring.x1 + hw, ring.z0 + hw}, py, pal::kPath});
    city_.decals.push_back({{ring.x0 - hw, ring.z1 - hw, ring.x1 + hw, ring.z1 + hw}, py, pal::kPath});
    city_.decals.push_back({{ring.x0 - hw, ring.z0 + hw, ring.x0 + hw, ring.z1 - hw}, py, pal::kPath});
    city_.decals.push_back({{ring.x1 - hw, ring.z0 + hw, ring.x1 + hw, ring.z1 - hw}, py, pal::kPath});
    city_.decals.push_back({{ring.cx() - hw, lawn.z0, ring.cx() + hw, ring.z0 - hw}, py, pal::kPath});
    city_.decals.push_back({{ring.cx() - hw, ring.z1 + hw, ring.cx() + hw, lawn.z1}, py, pal::kPath});
    city_.decals.push_back({{lawn.x0, ring.cz() - hw, ring.x0 - hw, ring.cz() + hw}, py, pal::kPath});
    city_.decals.push_back({{ring.x1 + hw, ring.cz() - hw, lawn.x1, ring.cz() + hw}, py, pal::kPath});
}

}  // namespace citygen

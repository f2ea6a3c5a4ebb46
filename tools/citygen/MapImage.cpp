/*
 * Paints the plan as flat rectangles in world metres, from the ground up to the tree crowns.
 * Nothing compares heights: whatever is painted later hides what is below it, so the order of the
 * passes in RenderMap decides what shows. Painter converts world rectangles to pixels and Image
 * clips them at the border.
 */
#include "tools/citygen/MapImage.h"

#include <algorithm>
#include <cmath>

#include "tools/citygen/Geometry.h"
#include "tools/citygen/Palette.h"

namespace citygen {

namespace pal = palette;

namespace {

Rgb Mix(Rgb a, Rgb b, double t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

class Painter {
public:
    explicit Painter(Image& img) : img_(img) {}
    void Fill(const Rect& r, Rgb c) {
        // World z grows northward while rows count downward, so z1 becomes the top edge: z from 10
        // to 20 fills rows 1004 to 1013.
        img_.FillRect(r.x0 + kMapHalfExtent, kMapHalfExtent - r.z1, r.x1 + kMapHalfExtent,
                      kMapHalfExtent - r.z0, c);
    }
    void Outline(const Rect& r, Rgb c) {
        Fill({r.x0, r.z0, r.x1, r.z0 + 1}, c);
        Fill({r.x0, r.z1 - 1, r.x1, r.z1}, c);
        Fill({r.x0, r.z0, r.x0 + 1, r.z1}, c);
        Fill({r.x1 - 1, r.z0, r.x1, r.z1}, c);
    }

private:
    Image& img_;
};

}  // namespace

Image RenderMap(const City& city) {
    Image img(kMapPixels, kMapPixels, pal::kGrass);
    Painter p(img);
    auto solids = [&](Group g) {
        // Trunks are left out of the map, and railings wait for a later pass because the roads
        // would cover them here.
        for (const Solid& s : city.solids)
            if (s.group == g && s.surface != Surface::Trunk && s.surface != Surface::Railing)
                p.Fill(FootprintOf(s), s.color);
    };
    solids(Group::Ground);
    solids(Group::River);
    for (const WaterVolume& w : city.water)
        p.Fill({w.center.x - 0.5 * w.size.x, w.center.z - 0.5 * w.size.z, w.center.x + 0.5 * w.size.x,
                w.center.z + 0.5 * w.size.z},
               pal::kWater);
    // The water rectangles may have covered the river group's sidewalk surfaces, so these are
    // painted a second time.
    for (const Solid& s : city.solids)
        if (s.group == Group::River && s.surface == Surface::Sidewalk) p.Fill(s.footprint(), s.color);
    solids(Group::Blocks);
    for (const Decal& d : city.decals) p.Fill(d.rect, d.color);
    for (const Solid& s : city.solids)
        if (s.group == Group::Bridges && s.surface == Surface::Sidewalk) p.Fill(s.footprint(), s.color);
    for (const City::RoadQuad& q : city.roadQuads) {
        p.Fill(q.rect, pal::kRoad);
        if (q.kind != City::RoadQuad::Segment) continue;
        // The dashed centre line, one 3 m dash every 6 m.
        const Rect& r = q.rect;
        // Dashes start at world multiples of 6, not at the segment's end, and one that would
        // overrun the end is dropped. A segment from x = -596 gets its first dash from -594 to
        // -591.
        if (q.alongX)
            for (double x = std::ceil(r.x0 / 6.0) * 6.0; x + 3 <= r.x1; x += 6.0)
                p.Fill({x, r.cz() - 0.5, x + 3, r.cz() + 0.5}, pal::kRoadLine);
        else
            for (double z = std::ceil(r.z0 / 6.0) * 6.0; z + 3 <= r.z1; z += 6.0)
                p.Fill({r.cx() - 0.5, z, r.cx() + 0.5, z + 3}, pal::kRoadLine);
    }
    for (const Solid& s : city.solids)
        if (s.surface == Surface::Railing || s.surface == Surface::Ramp) p.Fill(FootprintOf(s), s.color);
    // Buildings: their colour, darker the taller they are, with an outline; the shops in their sign colours.
    for (const Building& b : city.buildings) {
        // A 40 m building is blended a quarter of the way to the dark tone; from 96 m up the share
        // stays at 0.6, so the wall colour still shows.
        Rgb c = Mix(b.wall, {40, 44, 52}, std::clamp(b.height / 160.0, 0.0, 0.6));
        Rgb edge = Mix(c, {20, 20, 24}, 0.5);
        switch (b.kind) {
            case BuildingKind::GunStore:
                c = edge = pal::kGunStoreSign;
                break;
            case BuildingKind::Pub:
                c = edge = pal::kPubSign;
                break;
            case BuildingKind::Garage:
                c = edge = pal::kGarageSign;
                break;
            default:
                break;
        }
        p.Fill(b.footprint, c);
        p.Outline(b.footprint, edge);
    }
    // Crowns are recognised by colour alone: green must exceed both red and blue by more than 30,
    // so recolouring a prop can add it to the map or remove it.
    for (const Prop& pr : city.props)
        if (pr.color.g > pr.color.r + 30 && pr.color.g > pr.color.b + 30)  // tree crowns
            p.Fill({pr.center.x - 0.5 * pr.size.x, pr.center.z - 0.5 * pr.size.z,
                    pr.center.x + 0.5 * pr.size.x, pr.center.z + 0.5 * pr.size.z},
                   pr.color);
    return img;
}

}  // namespace citygen

/*
 * Holds the colours as compile-time constants. RenderMap names those for grass, water, roads, road
 * lines and the three shop signs itself, while other colours reach it through the city model's own
 * colour fields.
 */
#pragma once
// The city's colours (sRGB bytes), shared by the meshes and the map so both read alike.
#include "tools/citygen/CityModel.h"

namespace citygen::palette {

constexpr Rgb kGrass{92, 140, 74};
constexpr Rgb kLawn{104, 156, 82};
constexpr Rgb kSidewalk{184, 182, 176};
constexpr Rgb kCurb{150, 148, 144};
constexpr Rgb kPlaza{206, 194, 170};
constexpr Rgb kPath{196, 180, 146};
constexpr Rgb kParking{74, 76, 80};
constexpr Rgb kParkingLine{236, 236, 230};
constexpr Rgb kBank{140, 132, 116};
constexpr Rgb kRiverBed{92, 84, 64};
constexpr Rgb kBridge{128, 126, 122};
constexpr Rgb kRailing{170, 60, 50};
constexpr Rgb kRamp{222, 140, 52};
constexpr Rgb kTrunk{104, 72, 46};
// RenderMap paints a prop of this colour because green leads red by 54 and blue by 58; with a lead
// of 30 or less over either, it would vanish from the map.
constexpr Rgb kCanopy{58, 112, 54};
constexpr Rgb kCanopyDark{46, 94, 50};
constexpr Rgb kLampPost{58, 60, 66};
constexpr Rgb kLampHead{255, 236, 180};
constexpr Rgb kRoof{104, 104, 110};
constexpr Rgb kRoofUnit{150, 150, 154};
constexpr Rgb kRoofVent{176, 178, 182};
constexpr Rgb kDoor{44, 36, 30};
constexpr Rgb kFountain{170, 176, 184};
constexpr Rgb kGunStoreSign{200, 40, 36};
constexpr Rgb kPubSign{230, 160, 30};
constexpr Rgb kGarageSign{40, 110, 200};
constexpr Rgb kPropertySign{240, 240, 240};
constexpr Rgb kRoad{56, 58, 62};
constexpr Rgb kRoadLine{230, 192, 50};
constexpr Rgb kWater{52, 112, 150};

}  // namespace citygen::palette

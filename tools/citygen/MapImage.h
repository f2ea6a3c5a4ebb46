#pragma once
// The map picture of the city for the minimap and the big map: a top-down plan at one pixel per metre,
// 2048 x 2048, north up. Pixel (px, py) from the top-left covers world x in [px - 1024, px - 1023] and
// z in [1023 - py, 1024 - py], so the picture spans x and z from -1024 to 1024 with the play zone's
// centre (the origin) at its middle.
#include "tools/citygen/CityModel.h"
#include "tools/citygen/Image.h"

namespace citygen {

constexpr int kMapPixels = 2048;
constexpr double kMapHalfExtent = 1024.0;  ///< metres from the centre to each edge

Image RenderMap(const City& city);

}  // namespace citygen

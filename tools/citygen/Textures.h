#pragma once
// The city's two textures, drawn pixel by pixel.
//   Road (128 x 128): left half the two-lane cross-section (asphalt, white edge lines, a dashed yellow
//   centre line; u 0.02..0.48 across the road, v along it, one dash and gap per repeat); right half
//   crosswalk stripes (u 0.56..0.94 across the crosswalk, one stripe and gap per v repeat).
//   Windows (64 x 64): one window and its share of wall, repeated per window column and floor; the
//   corner texel (u, v < 0.05) is plain wall, used for roofs.
#include "tools/citygen/Image.h"

namespace citygen {

Image MakeRoadTexture();
Image MakeWindowTexture();

}  // namespace citygen

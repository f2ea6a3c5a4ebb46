#pragma once
// The city's two textures, drawn pixel by pixel.
//   Road (128 x 128): left half the two-lane cross-section (asphalt, white edge lines, a dashed yellow
//   centre line; u 0.02..0.48 across the road, v along it, one dash and gap per repeat); right half
//   crosswalk stripes (u 0.56..0.94 across the crosswalk, one stripe and gap per v repeat).
//   Windows (64 x 64): one window and its share of wall, repeated per window column and floor.
//   Ground (128 x 128): a pale grain around white (concrete, grass and roof gravel alike once tinted by
//   the vertex colour), laid in metres by the ground material's world tiling; it wraps without seams.
#include "tools/citygen/Image.h"

namespace citygen {

Image MakeRoadTexture();
Image MakeWindowTexture();
Image MakeGroundTexture();

}  // namespace citygen

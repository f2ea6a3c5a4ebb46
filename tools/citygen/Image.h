#pragma once
// An RGB picture, rows from the top, and its PNG encoding (stb_image_write: the same bytes every run).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/citygen/CityModel.h"

namespace citygen {

class Image {
public:
    Image(int width, int height, Rgb fill);
    int width() const { return width_; }
    int height() const { return height_; }
    /// (x, y) from the top-left; outside the picture is ignored.
    void Set(int x, int y, Rgb c);
    Rgb Get(int x, int y) const;
    /// Fills pixels whose centres lie in [x0, x1) x [y0, y1) (pixel units, may be fractional).
    void FillRect(double x0, double y0, double x1, double y1, Rgb c);
    std::vector<uint8_t> EncodePng() const;

private:
    int width_, height_;
    std::vector<uint8_t> rgb_;
};

}  // namespace citygen

/*
 * Stores the picture as one packed byte array, three bytes per pixel, row after row, and both
 * pixel access and the PNG writer rely on that layout. Rectangles are filled through Set, so its
 * bounds check guards them too.
 */
#include "tools/citygen/Image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace citygen {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3) {
    for (size_t i = 0; i < rgb_.size(); i += 3) {
        rgb_[i] = fill.r;
        rgb_[i + 1] = fill.g;
        rgb_[i + 2] = fill.b;
    }
}

void Image::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

Rgb Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
}

void Image::FillRect(double x0, double y0, double x1, double y1, Rgb c) {
    // A pixel's centre is at its index plus 0.5, so ceil(x - 0.5) gives the first column inside
    // and, for the far edge, the first one outside. From 2.5 to 4.5 that is columns 2 and 3;
    // rectangles that share an edge neither overlap nor leave a gap.
    const int ix0 = std::max(0, static_cast<int>(std::ceil(x0 - 0.5))),
              ix1 = std::min(width_, static_cast<int>(std::ceil(x1 - 0.5)));
    const int iy0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5))),
              iy1 = std::min(height_, static_cast<int>(std::ceil(y1 - 0.5)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) Set(x, y, c);
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        const auto* b = static_cast<const uint8_t*>(data);
        v->insert(v->end(), b, b + size);
    };
    stbi_write_png_to_func(sink, &out, width_, height_, 3, rgb_.data(), width_ * 3);
    return out;
}

}  // namespace citygen

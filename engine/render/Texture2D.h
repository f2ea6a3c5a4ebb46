#pragma once
// An RGBA8 image: loaded from PNG or JPEG files in resources (name.png), from bytes (downloads), or made
// in code. Rows are stored bottom row first, as OpenGL wants them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D : public Object {
public:
    Texture2D();
    /// A w x h texture filled with `fill`.
    Texture2D(int w, int h, Color fill = Color::white());

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    /// Decodes PNG/JPEG bytes, replacing size and pixels; false (size unchanged) when they are not an image.
    bool LoadImage(const uint8_t* data, size_t size);
    /// Pixel (x, y), with y = 0 the bottom row; clear outside the image.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    /// Resizes to w x h (contents undefined until written).
    void Reinitialize(int w, int h);
    /// Sends SetPixel changes to the GPU copy.
    void Apply() { ++version_; }
    /// RGBA8, width * height * 4 bytes, bottom row first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    uint32_t version() const { return version_; }

    /// Loads an image file; null (logged, naming the file) on failure.
    static std::unique_ptr<Texture2D> LoadFile(const std::string& path);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
};

}  // namespace engine

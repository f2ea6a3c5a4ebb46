/*
 * Holds an image as RGBA bytes on the CPU and counts changes to it in version_, which the GL
 * renderer compares to decide when to upload again. Reinitialize and LoadImage replace the pixels
 * and raise the count themselves; SetPixel does not, so a run of SetPixel calls needs one Apply at
 * the end. LoadFile reads a file and hands its bytes to LoadImage, and the registrar at the bottom
 * makes LoadFile the loader for .png, .jpg and .jpeg resources.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <limits>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
/// No picture the game ships or a modder needs is wider or taller than this.
constexpr int kMaxImageSide = 16384;
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

Texture2D::Texture2D() { detail::SetObjectType(this, &TypeOf<Texture2D>()); }

Texture2D::Texture2D(int w, int h, Color fill) {
    detail::SetObjectType(this, &TypeOf<Texture2D>());
    Reinitialize(w, h);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, fill);
}

// Negative sizes become 0, which leaves an empty pixel buffer; otherwise every byte starts at 0,
// transparent black.
void Texture2D::Reinitialize(int w, int h) {
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    ++version_;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Rows are width_ pixels of 4 bytes each: in a 10-wide image, pixel (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size) {
    // stb_image takes the length as an int, so a larger buffer is refused rather than cut short by
    // the cast.
    if (!data || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    int w = 0, h = 0, n = 0;
    // A damaged header can claim a huge picture; refuse it before the decoder allocates for it.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n)) return false;
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return false;
    stbi_uc* img = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    if (!img) return false;
    // Members change only after decoding has succeeded, so a failed load leaves the old picture
    // whole.
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * h * 4);
    // Files store the top row first; OpenGL wants the bottom row first.
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) std::copy_n(img + (h - 1 - y) * row, row, pixels_.data() + y * row);
    stbi_image_free(img);
    ++version_;
    return true;
}

std::unique_ptr<Texture2D> Texture2D::LoadFile(const std::string& path) {
    std::string bytes, error;
    if (!ReadFileText(path, bytes, error)) {
        Log::Error("{}", error);
        return nullptr;
    }
    auto t = std::make_unique<Texture2D>();
    if (!t->LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        Log::Error("{}: not a PNG or JPEG image this engine can read ({})", path,
                   stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    return t;
}

static Registrar reg([] {
    Enum<FilterMode>("FilterMode", {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
    Enum<TextureWrapMode>("TextureWrapMode",
                          {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});
    Class<Texture2D, Object>("Texture2D");
    for (const char* ext : {".png", ".jpg", ".jpeg"})
        Resources::RegisterLoader(
            ext, &TypeOf<Texture2D>(),
            [](const std::string& path, const std::string& name) -> std::unique_ptr<Object> {
                // On failure t is null and goes back as null, so the name is set only on a real
                // texture.
                auto t = Texture2D::LoadFile(path);
                if (t) t->name = name;
                return t;
            });
});

}  // namespace engine

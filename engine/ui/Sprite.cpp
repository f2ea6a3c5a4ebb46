/*
 * Builds sprites in two ways: Create cuts a rectangle from an existing texture, while LoadFile
 * decodes a picture into the sprite itself and then applies settings from an optional .meta file.
 * Both end in the same fields, and texture() hides the difference by returning either the source
 * or the sprite. uvRect relies on it to scale the pixel rectangle. RegisterLoaders connects
 * LoadFile to the resource system by file extension.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>

#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/ui/detail/UiRuntimeAssets.h"

namespace engine {

static Registrar registration([] {
    Class<Sprite, Texture2D>("Sprite")
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
});

Sprite::Sprite() { detail::SetObjectType(this, &TypeOf<Sprite>()); }

Sprite::~Sprite() {
    // Matches the KeepRuntimeAsset call in Create; sprites from LoadFile were not registered there
    // and belong to their unique_ptr.
    if (runtime_) detail::ForgetRuntimeAsset(this);
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    auto* s = new Sprite();
    s->runtime_ = true;
    detail::KeepRuntimeAsset(s);
    s->source_ = texture;
    if (texture) s->name = texture->name;
    s->rect = rect;
    // One non-positive side is enough to replace the whole rect, position included: {8, 8, 0, 16}
    // on a 64x32 texture becomes {0, 0, 64, 32}.
    if ((rect.width <= 0.0f || rect.height <= 0.0f) && texture)
        s->rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border = border;
    return s;
}

std::unique_ptr<Sprite> Sprite::LoadFile(const std::string& path) {
    std::string bytes, error;
    if (!ReadFileText(path, bytes, error)) {
        Log::Error("{}", error);
        return nullptr;
    }
    auto s = std::make_unique<Sprite>();
    if (!s->LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) {
        Log::Error("{}: not a PNG or JPEG image this engine can read", path);
        return nullptr;
    }
    // The meta file has no key for the rect, so a loaded sprite covers its full picture.
    s->rect = {0.0f, 0.0f, static_cast<float>(s->width()), static_cast<float>(s->height())};
    std::string meta = path + ".meta";
    std::error_code ec;
    // Problems in the meta file are collected and logged but do not fail the load: the sprite is
    // still returned, with defaults for settings that were not given. The error_code overload
    // keeps a failed lookup from throwing.
    if (std::filesystem::exists(meta, ec)) {
        Json j;
        std::string metaError;
        ReadContext ctx;
        ctx.file = meta;
        if (!ReadJsonFile(meta, j, metaError)) {
            ctx.errors.push_back(metaError);
        } else if (!j.is_object()) {
            ctx.Error("expected {\"border\": [l, b, r, t], \"pixelsPerUnit\": n, \"pivot\": [x, y]}");
        } else {
            for (auto& [key, value] : j.items()) {
                ReadContext::Scope scope(ctx, key);
                if (key == "border")
                    ReadValue(s->border, value, ctx);
                else if (key == "pixelsPerUnit")
                    ReadValue(s->pixelsPerUnit, value, ctx);
                else if (key == "pivot")
                    ReadValue(s->pivot, value, ctx);
                else if (key != "comment")
                    ctx.Error("unknown key (expected border, pixelsPerUnit or pivot)");
            }
            // Checked after the loop so that the replacement covers whatever value was read.
            if (s->pixelsPerUnit <= 0.0f) {
                ReadContext::Scope scope(ctx, "pixelsPerUnit");
                ctx.Error("must be positive; using 100");
                s->pixelsPerUnit = 100.0f;
            }
        }
        for (auto& e : ctx.errors) Log::Error("{}", e);
    }
    return s;
}

void Sprite::RegisterLoaders() {
    for (const char* ext : {".png", ".jpg", ".jpeg"})
        Resources::RegisterLoader(
            ext, &TypeOf<Sprite>(),
            [](const std::string& path, const std::string& name) -> std::unique_ptr<Object> {
                auto s = LoadFile(path);
                // A failed load passes on as null, so the name is set just when there is a sprite.
                if (s) s->name = name;
                return s;
            });
}

// A sprite without a source is its own texture if it has pixels; with neither, the result is null.
// The const_cast is needed because a const method hands out a mutable pointer.
Texture2D* Sprite::texture() const {
    if (Texture2D* t = source_.get()) return t;
    return width() > 0 ? const_cast<Sprite*>(this) : nullptr;
}

// For a 256x128 texture, the rect {64, 32, 128, 64} gives {0.25, 0.25, 0.5, 0.5}. With no usable
// texture it returns the full 0..1 square, which also avoids dividing by zero.
Rect Sprite::uvRect() const {
    Texture2D* t = texture();
    if (!t || t->width() <= 0 || t->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine

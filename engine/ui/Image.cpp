/*
 * Turns a sprite, or a plain colour, into quads and triangle fans for the canvas, and answers size
 * and hit queries about it. PopulateMesh picks one of three paths: a nine-slice grid, a partial
 * fill, or a single quad. DrawingRect supplies the rect for both drawing and hit testing, and
 * pixelsPerUnit converts sprite pixels to canvas units for the native size, the preferred sizes
 * and the slice borders. Radial fills go from AddFilled, which chooses centre and angles, to
 * AddRadial, which builds the fan with RayExit.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static Registrar registration([] {
    Enum<Image::Type>("Image.Type", {{"Simple", Image::Type::Simple},
                                     {"Sliced", Image::Type::Sliced},
                                     {"Tiled", Image::Type::Tiled},
                                     {"Filled", Image::Type::Filled}});
    Enum<Image::FillMethod>("Image.FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                 {"Vertical", Image::FillMethod::Vertical},
                                                 {"Radial90", Image::FillMethod::Radial90},
                                                 {"Radial180", Image::FillMethod::Radial180},
                                                 {"Radial360", Image::FillMethod::Radial360}});
    Class<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in scene files
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            auto* im = static_cast<const Image*>(o);
            // The straight fills have two ends to start from, the radial ones four corners or
            // sides. The check runs whatever the image type is.
            int origins = im->fillMethod == Image::FillMethod::Horizontal ||
                                  im->fillMethod == Image::FillMethod::Vertical
                              ? 2
                              : 4;
            if (im->fillOrigin < 0 || im->fillOrigin >= origins)
                problems.push_back("fillOrigin " + std::to_string(im->fillOrigin) +
                                   " is not an origin of its fillMethod (0.." + std::to_string(origins - 1) +
                                   ")");
        });
});

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels cover 32
// canvas units. Without a sprite or a canvas, 100 stands in for the missing value.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit : 100.0f;
    return ref > 0.0f ? spritePpu / ref : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    float ppu = pixelsPerUnit();
    // With both anchors at one point the parent's size no longer adds to the rect, so sizeDelta is
    // the full size.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {sprite->rect.width / ppu, sprite->rect.height / ppu};
}

float Image::preferredWidth() const {
    if (!sprite) return 0.0f;
    // Only the fixed borders count here, left plus right, because the middle part can stretch to
    // any width.
    if (type == Type::Sliced || type == Type::Tiled)
        return (sprite->border.x + sprite->border.z) / pixelsPerUnit();
    return sprite->rect.width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite) return 0.0f;
    if (type == Type::Sliced || type == Type::Tiled)
        return (sprite->border.y + sprite->border.w) / pixelsPerUnit();
    return sprite->rect.height / pixelsPerUnit();
}

// Returns the rect in local space, shrunk to the sprite's aspect when asked for. The pivot decides
// where the spare space goes: a square sprite in a 200 by 100 rect becomes 100 wide, and with
// pivot.x 0.5 it moves right by 50.
Rect Image::DrawingRect(bool withAspect) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    if (!withAspect || !preserveAspect || !sprite || sprite->rect.height <= 0.0f || r.height <= 0.0f)
        return r;
    float spriteRatio = sprite->rect.width / sprite->rect.height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot;
    // The sprite is relatively wider than the rect, so the width stays and the height shrinks;
    // otherwise the other way round.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

bool Image::IsRaycastLocationValid(Vector2 p) const {
    // At 0 or below the whole rect is hit, above 1 nothing is, since no alpha reaches that far.
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    Texture2D* tex = sprite ? sprite->texture() : nullptr;
    // Without readable pixels there is no alpha to test, so the point counts as hit.
    if (!tex || tex->pixels().empty()) return true;
    Rect r = DrawingRect(type == Type::Simple || type == Type::Filled);
    if (r.width <= 0.0f || r.height <= 0.0f || !r.Contains(p)) return false;
    Rect uv = sprite->uvRect();
    // Maps the point from rect to sprite uv to texel: 25 in a rect 100 wide, with uv starting at
    // 0.5 and 0.5 wide, gives u 0.625, which is column 40 of 64.
    float u = uv.x + (p.x - r.x) / r.width * uv.width;
    float v = uv.y + (p.y - r.y) / r.height * uv.height;
    // The clamp covers the far edge, where u = 1 would give column 64 of a texture whose last is
    // 63.
    int x = std::clamp(static_cast<int>(u * tex->width()), 0, tex->width() - 1);
    int y = std::clamp(static_cast<int>(v * tex->height()), 0, tex->height() - 1);
    return tex->GetPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    mesh.texture = sprite ? sprite->texture() : nullptr;
    Rect uv = sprite ? sprite->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // AddSliced reads the sprite without a check, so a null one must not get past this test. A
    // sprite without borders has nothing to slice and falls through to the single quad.
    if (type == Type::Sliced && sprite &&
        (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0)) {
        AddSliced(mesh, DrawingRect(false), uv, color);
    } else if (type == Type::Filled) {
        AddFilled(mesh, DrawingRect(true), uv, color);
    } else {
        Rect r = DrawingRect(true);
        mesh.AddQuad(r.min(), r.max(), uv.min(), uv.max(), color);
    }
}

// Cuts the rect at four x and four y positions into nine cells. Corners keep their size, edges
// stretch in one direction and the middle in both.
void Image::AddSliced(UiMesh& mesh, const Rect& r, Rect uv, Color c) const {
    float ppu = pixelsPerUnit() * (pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f);
    Vector4 b = sprite->border;  // left, bottom, right, top (pixels)
    float bl = b.x / ppu, bb = b.y / ppu, br = b.z / ppu, bt = b.w / ppu;
    // Borders wider than the rect shrink together so the corners meet.
    if (bl + br > r.width && bl + br > 0.0f) {
        float k = r.width / (bl + br);
        bl *= k, br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0.0f) {
        float k = r.height / (bb + bt);
        bb *= k, bt *= k;
    }
    Texture2D* tex = sprite->texture();
    float tw = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : sprite->rect.width;
    float th = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : sprite->rect.height;
    float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    // The uv cuts use the unshrunk pixel borders, so a shrunken border still shows its whole strip
    // of the picture.
    float us[4] = {uv.x, uv.x + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
    float vs[4] = {uv.y, uv.y + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Skips cells without area, which come from zero borders or from borders that were
            // shrunk to meet.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
}

namespace {

/// Where a ray from `c` (inside or on the edge of r) at `degrees` leaves the rect.
Vector2 RayExit(const Rect& r, Vector2 c, float degrees) {
    float rad = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(rad), std::sin(rad)};
    // Takes the smallest distance to a side that lies ahead. Directions within 1e-6 of zero are
    // ignored: at 90 degrees the float cosine is slightly off zero, and for a centre on the left
    // edge it would otherwise give distance 0 and collapse the ray.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (t > 1e29f) t = 0.0f;
    return c + d * t;
}

/// The part of `r` swept from `start` by `sweep` degrees (negative: clockwise) around `c`, as a fan.
void AddRadial(UiMesh& mesh, const Rect& r, const Rect& uv, Color col, Vector2 c, float start, float sweep) {
    if (std::fabs(sweep) < 1e-4f || r.width <= 0.0f || r.height <= 0.0f) return;
    float dir = sweep < 0.0f ? -1.0f : 1.0f;
    float total = std::fabs(sweep);
    // Outline points keyed by their angle from the start, measured in the sweep direction. The
    // rect's corners inside the sweep must be among them, or the fan would cut straight across
    // them.
    std::vector<std::pair<float, Vector2>> points;
    points.emplace_back(0.0f, RayExit(r, c, start));
    const Vector2 corners[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    for (Vector2 k : corners) {
        Vector2 off = k - c;
        if (off.sqrMagnitude() < 1e-8f) continue;  // the centre sits on this corner
        float a = std::atan2(off.y, off.x) * Mathf::Rad2Deg;
        // Start 270 going clockwise: a corner at -135 gives 405, so 45, and lies inside a 90
        // degree sweep; one at -45 gives 315 and is left out.
        float phi = std::fmod(dir * (a - start), 360.0f);
        if (phi < 0.0f) phi += 360.0f;
        // The margins drop a corner that falls on the first or last ray, where RayExit already
        // gives that point.
        if (phi > 1e-3f && phi < total - 1e-3f) points.emplace_back(phi, k);
    }
    points.emplace_back(total, RayExit(r, c, start + sweep));
    // Only the corners need sorting; the two ray ends stay first and last.
    std::sort(points.begin() + 1, points.end() - 1, [](auto& a, auto& b) { return a.first < b.first; });
    auto uvOf = [&](Vector2 p) {
        return Vector2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
    };
    // The mesh may already hold vertices, so the indices count from here. One centre and n outline
    // points make n - 1 triangles.
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({c, uvOf(c), col});
    for (auto& [phi, p] : points) mesh.vertices.push_back({p, uvOf(p), col});
    for (uint32_t i = 0; i + 1 < points.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + 1 + i, base + 2 + i});
}

}  // namespace

void Image::AddFilled(UiMesh& mesh, const Rect& r, Rect uv, Color c) const {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        bool fromEnd = fillOrigin == 1;  // Right / Top
        // Rect and uv are cut by the same fraction, so the picture is cropped, not squeezed. Width
        // 200 at 0.25 leaves the first 50 units, or the last 50 when filling from the end.
        Vector2 mn = r.min(), mx = r.max(), uvMin = uv.min(), uvMax = uv.max();
        float len = r.size()[axis] * f, uvLen = uv.size()[axis] * f;
        if (fromEnd) {
            mn[axis] = mx[axis] - len;
            uvMin[axis] = uvMax[axis] - uvLen;
        } else {
            mx[axis] = mn[axis] + len;
            uvMax[axis] = uvMin[axis] + uvLen;
        }
        mesh.AddQuad(mn, mx, uvMin, uvMax, c);
        return;
    }
    // A full radial fill is the plain quad. A 360 degree fan would also start and end on the same
    // ray.
    if (f >= 1.0f) {
        mesh.AddQuad(r.min(), r.max(), uv.min(), uv.max(), c);
        return;
    }
    Vector2 centre = r.center();
    float start = 0.0f, range = 360.0f;  // the clockwise start of the full range and its size
    int o = fillOrigin;
    if (fillMethod == FillMethod::Radial360) {
        const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // Bottom, Right, Top, Left
        // The clamp keeps an out-of-range fillOrigin from indexing past the tables; it acts as the
        // nearest valid origin.
        start = starts[std::clamp(o, 0, 3)];
        AddRadial(mesh, r, uv, c, centre, start, (fillClockwise ? -360.0f : 360.0f) * f);
        return;
    }
    if (fillMethod == FillMethod::Radial180) {
        range = 180.0f;
        // The centre is the middle of the origin side, and the half turn covers the whole rect:
        // from Bottom it runs clockwise from 180 (left) over 90 (up) to 0 (right).
        const Vector2 centres[4] = {
            {centre.x, r.yMin()}, {r.xMin(), centre.y}, {centre.x, r.yMax()}, {r.xMax(), centre.y}};
        const float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};  // Bottom, Left, Top, Right (clockwise)
        centre = centres[std::clamp(o, 0, 3)];
        start = starts[std::clamp(o, 0, 3)];
    } else {
        range = 90.0f;
        // The centre is the origin corner, and a quarter turn spans the rect: from BottomLeft it
        // runs from 90 (up) to 0 (right).
        const Vector2 centres[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        const float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};  // BottomLeft, TopLeft, TopRight, BottomRight
        centre = centres[std::clamp(o, 0, 3)];
        start = starts[std::clamp(o, 0, 3)];
    }
    // Counter-clockwise fills start from the other end of the same range.
    if (fillClockwise)
        AddRadial(mesh, r, uv, c, centre, start, -range * f);
    else
        AddRadial(mesh, r, uv, c, centre, start - range, range * f);
}

}  // namespace engine

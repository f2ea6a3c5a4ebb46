// Drawing the node list with ImGui's background draw list, canvas by canvas in sorting order. Meshes
// are made in local rect space and mapped to the screen here, so rotated and scaled rects draw right.
#include <imgui.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/FontMetrics.h"
#include "engine/ui/detail/TextLayout.h"
#include "engine/ui/detail/UiSystem.h"

namespace engine::detail {

namespace {

// Carries one frame's draw list and its coordinate mapping. UI space has y going up and ImGui has
// it going down, so Map flips y before scaling. With a 1920x1080 screen on a 960x540 display both
// factors are 0.5, and the point (100, 1080) lands at (50, 0).
struct Target {
    ImDrawList* list;
    Vector2 screen;
    float kx, ky;  ///< screen pixels to ImGui display units
    ImVec2 Map(Vector2 p) const { return {p.x * kx, (screen.y - p.y) * ky}; }
};

ImU32 Pack(Color c) {
    auto b = [](float v) { return static_cast<ImU32>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void EmitMesh(const Target& t, const UiMesh& mesh, const Affine2& world, Color mul) {
    if (mesh.indices.empty()) return;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    ImTextureID tex = atlas->TexID;
    bool textured = false;
    // With no texture, or no native handle for it, the mesh falls back to the font atlas.
    if (mesh.texture)
        if (void* native = UiTextureId(mesh.texture)) {
            tex = static_cast<ImTextureID>(native);
            textured = true;
        }
    // Untextured vertices all sample this one white texel, so the result is the plain vertex
    // colour and the mesh's own uvs are ignored.
    ImVec2 white = atlas->TexUvWhitePixel;
    // The texture must be pushed before reserving, because PrimReserve adds its indices to the
    // current draw command.
    t.list->PushTextureID(tex);
    t.list->PrimReserve(static_cast<int>(mesh.indices.size()), static_cast<int>(mesh.vertices.size()));
    // Read after PrimReserve, which may restart vertex numbering, and before the writes, which
    // advance the counter. Mesh indices count from 0, so each is shifted by this base.
    auto base = static_cast<ImDrawIdx>(t.list->_VtxCurrentIdx);
    for (const UiMesh::Vertex& v : mesh.vertices) {
        ImVec2 uv = textured ? ImVec2(v.uv.x, v.uv.y) : white;
        t.list->PrimWriteVtx(t.Map(world.Apply(v.position)), uv, Pack(v.color * mul));
    }
    for (uint32_t i : mesh.indices) t.list->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    t.list->PopTextureID();
}

// Adds one rectangle given in local space, where mx.y is the top edge. The caller must already
// have pushed the texture the uvs refer to.
void Quad(const Target& t, const Affine2& world, Vector2 mn, Vector2 mx, ImVec2 uvTopLeft,
          ImVec2 uvBottomRight, ImU32 col) {
    t.list->PrimReserve(6, 4);
    auto base = static_cast<ImDrawIdx>(t.list->_VtxCurrentIdx);
    t.list->PrimWriteVtx(t.Map(world.Apply({mn.x, mx.y})), uvTopLeft, col);
    t.list->PrimWriteVtx(t.Map(world.Apply({mx.x, mx.y})), {uvBottomRight.x, uvTopLeft.y}, col);
    t.list->PrimWriteVtx(t.Map(world.Apply({mx.x, mn.y})), uvBottomRight, col);
    t.list->PrimWriteVtx(t.Map(world.Apply({mn.x, mn.y})), {uvTopLeft.x, uvBottomRight.y}, col);
    // Two triangles share the diagonal from top left to bottom right.
    for (int i : {0, 1, 2, 0, 2, 3}) t.list->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
}

void DrawText(const Target& t, const Text& text, const UiNode& n, Color mul) {
    const TextLayout& L = text.Layout();
    if (L.lines.empty()) return;
    // The root of the determinant is the matrix's mean linear scale: doubling both axes gives a
    // determinant of 4 and a scale of 2. The absolute value keeps mirrored rects working.
    float pixelScale = std::sqrt(std::fabs(n.world.det()));
    auto* regular = static_cast<ImFont*>(UiFont(L.drawSize * pixelScale, false));
    if (!regular) return;
    auto* bold = static_cast<ImFont*>(UiFont(L.drawSize * pixelScale, true));
    // Without a bold face the regular glyphs are drawn, still spaced by the bold metrics.
    if (!bold) bold = regular;
    const FontMetrics& regularMetrics = FontMetrics::Get(false);
    const FontMetrics& boldMetrics = FontMetrics::Get(true);
    float top = n.rect.yMax();
    for (const TextLine& line : L.lines) {
        for (const TextRun& run : line.runs) {
            ImFont* font = run.bold ? bold : regular;
            const FontMetrics& metrics = run.bold ? boldMetrics : regularMetrics;
            // A font baked at 40 pixels for a draw size of 20 gives 0.5, so a glyph 30 pixels wide
            // covers 15 local units.
            float k = L.drawSize / font->FontSize;  // local units per font pixel
            t.list->PushTextureID(font->ContainerAtlas->TexID);
            const float lineTop = top - line.top;
            // Draws the whole run once, shifted by dx and dy. DecodeUtf8 moves i forward, which is
            // why the loop has no step of its own.
            auto glyphs = [&](float dx, float dy, ImU32 col) {
                float x = n.rect.x + run.x + dx;
                for (size_t i = 0; i < run.text.size();) {
                    uint32_t cp = DecodeUtf8(run.text, i);
                    // Code points beyond 16 bits are drawn as the replacement character, while the
                    // pen still advances by the original one.
                    const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(cp <= 0xFFFF ? cp : 0xFFFD));
                    // Invisible glyphs such as spaces emit no quad but still move the pen below.
                    // Glyph Y values run downward from the line top, hence the subtraction.
                    if (g && g->Visible)
                        Quad(t, n.world, {x + g->X0 * k, lineTop + dy - g->Y1 * k},
                             {x + g->X1 * k, lineTop + dy - g->Y0 * k}, {g->U0, g->V0}, {g->U1, g->V1}, col);
                    x += metrics.Advance(cp) * L.fontSize;
                }
            };
            if (text.outlineColor.a > 0.0f && text.outlineWidth > 0.0f) {
                // Eight offset copies under the glyphs: a dark rim that reads over sky and street alike.
                Color rim = text.outlineColor * mul;
                // The rim also takes the run's own alpha, so a half-transparent run gets a
                // half-transparent outline.
                rim.a *= run.color.a;
                const ImU32 rimCol = Pack(rim);
                const float w = text.outlineWidth;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy) glyphs(static_cast<float>(dx) * w, static_cast<float>(dy) * w, rimCol);
            }
            glyphs(0.0f, 0.0f, Pack(run.color * mul));
            t.list->PopTextureID();
        }
    }
}

void DrawCaret(const Target& t, const InputField& field, const Text& text, const UiNode& n, Color mul) {
    float rate = field.caretBlinkRate;
    // A rate of zero or less keeps the caret steadily visible. At a rate of 2 the period is 0.5 s:
    // shown for 0.25 s, then hidden for 0.25 s.
    if (rate > 0.0f) {
        float period = 1.0f / rate;
        // Counting from the moment of focus starts the blink in its visible half, and unscaled
        // time keeps it going while the game is paused.
        float since = Time::unscaledTime() - static_cast<float>(field.focusTime());
        if (std::fmod(since, period) > period * 0.5f) return;
    }
    const TextLayout& L = text.Layout();
    float x = n.rect.x + L.caret.x;
    float top = n.rect.yMax() - L.caret.y;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    t.list->PushTextureID(atlas->TexID);
    Quad(t, n.world, {x, top - L.lineHeight}, {x + field.caretWidth, top}, atlas->TexUvWhitePixel,
         atlas->TexUvWhitePixel, Pack(field.caretColor * mul));
    t.list->PopTextureID();
}

}  // namespace

void UiSystem::Draw() {
    if (!UiDrawing() || !ImGui::GetCurrentContext()) return;
    UiSweepTextures(false);
    Target t;
    t.list = ImGui::GetBackgroundDrawList();
    t.screen = UiScreenSize();
    ImVec2 display = ImGui::GetIO().DisplaySize;
    // A screen size of zero falls back to a factor of 1 rather than dividing by zero.
    t.kx = t.screen.x > 0.0f ? display.x / t.screen.x : 1.0f;
    t.ky = t.screen.y > 0.0f ? display.y / t.screen.y : 1.0f;

    InputField* focused = nullptr;
    if (GameObject* go = selected_.get())
        if (auto* f = go->GetComponent<InputField>(); f && f->isFocused()) focused = f;

    UiMesh mesh;
    // layerOrder_ indexes layers_, whose entries index nodes_. Later nodes paint over earlier
    // ones, so this order is the stacking order.
    for (int li : layerOrder_)
        for (int idx : layers_[li].nodes) {
            const UiNode& n = nodes_[idx];
            Graphic* g = n.graphic;
            if (!g || n.hideGraphic || n.alpha <= 0.0f) continue;
            Color mul = g->crossFadeColor();
            mul.a *= n.alpha;
            // Cross-fade and node alpha multiply, so 0.5 and 0.5 draw at 0.25; a nearly invisible
            // product skips the mesh work.
            if (mul.a <= 0.001f) continue;
            bool clipped = n.clip >= 0;
            if (clipped) {
                const Rect& c = clips_[n.clip];
                // An empty clip hides the node. Leaving before the push keeps PushClipRect and
                // PopClipRect paired.
                if (c.width <= 0.0f || c.height <= 0.0f) continue;
                // yMax goes into the first corner because Map turns it into the smaller ImGui y.
                // The last argument intersects with the clip already in force.
                t.list->PushClipRect(t.Map({c.xMin(), c.yMax()}), t.Map({c.xMax(), c.yMin()}), true);
            }
            if (g->type() && g->type()->IsA(&TypeOf<Text>())) {
                auto* text = static_cast<Text*>(g);
                DrawText(t, *text, n, mul);
                // Drawing the caret here keeps it inside the text's clip and under later nodes.
                if (focused && focused->textComponent.get() == text) DrawCaret(t, *focused, *text, n, mul);
            } else {
                // One mesh serves all nodes, so the previous node's geometry has to be cleared
                // first.
                mesh.Clear();
                g->PopulateMesh(mesh);
                EmitMesh(t, mesh, n.world, mul);
            }
            if (clipped) t.list->PopClipRect();
        }
}

}  // namespace engine::detail

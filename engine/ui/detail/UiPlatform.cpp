/*
 * Gives the UI its access to the screen, input and GUI pass, and keeps GPU copies of textures for
 * ImGui. UiTextureId uploads a texture on first use and again when its version changes, caching
 * the copy by address, while UiSweepTextures drops copies whose texture is gone. Both make OpenGL
 * calls, so the context must be current.
 */
#include "engine/ui/detail/UiPlatform.h"

#include <GL/glew.h>

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/GuiPass.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace engine::detail {

Vector2 UiScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

void UiReadPointers(std::vector<PointerSample>& out) {
    out.clear();
    Vector2 scroll = Input::mouseScrollDelta();
    int n = Input::touchCount();
    for (int i = 0; i < n; ++i) {
        Touch t = Input::GetTouch(i);
        PointerSample s;
        s.id = t.fingerId;
        s.position = t.position;
        // An ended or cancelled touch is still reported, as not pressed, so that its release can
        // be processed.
        s.pressed = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        // Only finger 0 carries the wheel, so several touches don't each apply the same scroll.
        if (s.id == 0) s.scroll = scroll;
        out.push_back(s);
    }
    // Any touch replaces the mouse sample, otherwise a mouse held as finger 0 would be reported
    // twice.
    if (n > 0) return;
    PointerSample m;
    Vector3 p = Input::mousePosition();
    m.position = {p.x, p.y};
    m.pressed = Input::GetMouseButton(0);
    m.isMouse = true;
    m.scroll = scroll;
    out.push_back(m);
}

std::string UiTypedText() { return Input::inputString(); }

bool UiDrawing() { return GuiFrameOpen(); }

namespace {
// Zero means nothing is hooked; UiUnhookGuiPass resets it, so a second unhook does nothing.
ListenerId gGuiListener = 0;

struct GpuTexture {
    // The map key is a bare address that a later texture may reuse; this reference shows whether
    // the copy still belongs to the texture there.
    Ref<Texture2D> texture;
    GLuint id = 0;
    uint32_t version = 0;
};
std::unordered_map<const Texture2D*, GpuTexture>& Uploaded() {
    static std::unordered_map<const Texture2D*, GpuTexture> m;
    return m;
}
}  // namespace

void UiHookGuiPass(std::function<void()> draw) { gGuiListener = GuiPass().AddListener(std::move(draw)); }

void UiUnhookGuiPass() {
    if (gGuiListener) GuiPass().RemoveListener(gGuiListener);
    gGuiListener = 0;
}

void* UiFont(float pixelSize, bool bold) { return GuiFont(pixelSize, bold); }

void* UiTextureId(Texture2D* t) {
    if (!t || t->width() <= 0 || t->height() <= 0 || !GuiFrameOpen()) return nullptr;
    GpuTexture& g = Uploaded()[t];
    if (g.id && g.texture.get() != t) {
        // Another texture now lives at this address: the old copy is stale.
        glDeleteTextures(1, &g.id);
        g = GpuTexture{};
    }
    if (!g.id) {
        glGenTextures(1, &g.id);
        g.texture = t;
    }
    if (g.version != t->version()) {
        // The binding and unpack alignment are saved here and restored after the upload, because
        // this runs in the middle of a GUI pass whose GL state must not change.
        GLint previous = 0, alignment = 4;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glBindTexture(GL_TEXTURE_2D, g.id);
        GLint filter = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows are bottom first, as OpenGL reads them: texture coordinate v = 0 is the bottom row.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t->pixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        g.version = t->version();
    }
    // The pointer carries the GL name as a number and must not be dereferenced.
    return reinterpret_cast<void*>(static_cast<intptr_t>(g.id));
}

void UiSweepTextures(bool all) {
    auto& m = Uploaded();
    // Erasing yields the next iterator, so the loop steps forward itself only when it keeps an
    // entry.
    for (auto it = m.begin(); it != m.end();) {
        if (all || !it->second.texture || it->second.texture.get() != it->first) {
            if (it->second.id) glDeleteTextures(1, &it->second.id);
            it = m.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::detail

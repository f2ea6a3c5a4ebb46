#pragma once
// Engine-private: what the UI needs from the window, input and render parts, in one place.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Texture2D;
}

namespace engine::detail {

/// Screen size in pixels: the window's, or the configured window size when headless.
Vector2 UiScreenSize();

struct PointerSample {
    int id = 0;        ///< finger id; 0 for the mouse
    Vector2 position;  ///< pixels, origin bottom-left
    bool pressed = false;
    bool isMouse = false;  ///< the mouse hovers while up; fingers exist only while down
    Vector2 scroll;        ///< mouse wheel this frame
};
/// This frame's pointers from the input part: every touch (the held mouse is finger 0), else the mouse.
void UiReadPointers(std::vector<PointerSample>& out);
/// Text typed this frame; Backspace comes as '\b' and Return as '\n'.
std::string UiTypedText();

/// True while the render's ImGui frame is open (a window exists and its GUI pass is running).
bool UiDrawing();
/// Calls `draw` in every rendered frame's GUI pass.
void UiHookGuiPass(std::function<void()> draw);
void UiUnhookGuiPass();
/// The ImGui font (ImFont*) baked nearest `pixelSize`; null when the fonts are missing.
void* UiFont(float pixelSize, bool bold);
/// The texture as an ImGui texture id (uploaded, or re-uploaded when it changed); null outside the
/// GUI pass.
void* UiTextureId(Texture2D* texture);
/// Frees GPU copies of textures that are gone (inside the GUI pass), or all of them at the end.
void UiSweepTextures(bool all);

}  // namespace engine::detail

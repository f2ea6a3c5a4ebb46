#pragma once
// The immediate-mode GUI pass of the render module, for the engine's UI part (which draws inside
// GuiPass) and debug overlays. ImGui's types stay forward-declared.
#include "engine/core/Event.h"

struct ImFont;

namespace engine {

/// DejaVu Sans (or Sans Bold) baked at 12, 14, 16, 18, 20, 24, 28, 32, 40, 48 and 64 pixels: the baked
/// size nearest `pixelSize`. Works headless too (the atlas is built on the CPU on first use); null only
/// when the font files are missing.
ImFont* GuiFont(float pixelSize, bool bold = false);
/// Raised once per rendered frame between ImGui::NewFrame and ImGui::Render.
Event<>& GuiPass();
/// True while a GuiPass is being raised (an ImGui frame is open).
bool GuiFrameOpen();

}  // namespace engine

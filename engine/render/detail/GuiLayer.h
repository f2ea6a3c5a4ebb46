#pragma once
// Engine-private: the ImGui context and its SDL2 + OpenGL3 back ends, owned by the render module.
struct SDL_Window;

namespace engine::detail {

class GuiLayer {
public:
    GuiLayer();
    ~GuiLayer();
    /// Connects the back ends to a window and its GL context; false when they refuse.
    bool Attach(SDL_Window* window, void* glContext);
    /// One ImGui frame: NewFrame, GuiPass, Render, and the draw data into the bound framebuffer.
    void Frame();
    /// Hands a window event (an SDL_Event*) to the SDL back end.
    void ProcessEvent(const void* sdlEvent);
    bool attached() const { return attached_; }

private:
    bool attached_ = false;
};

/// Makes the context if there is none (fonts on the CPU only); the layer above adopts it.
void EnsureGuiContext();
/// Destroys the context (the shared font atlas stays for the next engine).
void DestroyGuiContext();

}  // namespace engine::detail

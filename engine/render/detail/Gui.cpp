// The ImGui side: one context per engine, a font atlas shared by every engine of the process (baking
// 22 fonts takes a moment, and GuiFont pointers stay valid), and the SDL2 + OpenGL3 back ends.
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/GuiPass.h"
#include "engine/render/detail/GuiLayer.h"

namespace engine {

namespace {

// Pixel sizes baked for each face, in ascending order. GuiFont picks among them, so a new size
// here costs two more fonts in the atlas.
constexpr float kSizes[] = {12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 64};
constexpr int kSizeCount = sizeof(kSizes) / sizeof(kSizes[0]);
const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin-1, dashes, quotes, bullet, ellipsis, euro and arrows: what the game's texts use.
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022, 0x2022,
                           0x2026, 0x2026, 0x20AC, 0x20AC, 0x2190, 0x2193, 0};

// The atlas owns the fonts; the arrays hold plain pointers into it, indexed like kSizes. They stay
// null when the font files are missing.
struct Fonts {
    std::unique_ptr<ImFontAtlas> atlas;
    ImFont* regular[kSizeCount] = {};
    ImFont* bold[kSizeCount] = {};
    bool tried = false;
    bool ok = false;
};

Fonts& SharedFonts() {
    static Fonts f;
    if (!f.tried) {
        // Set before loading, so a failed attempt is not repeated and its error is logged once per
        // process.
        f.tried = true;
        f.atlas = std::make_unique<ImFontAtlas>();
        std::error_code ec;
        if (!std::filesystem::exists(kRegular, ec) || !std::filesystem::exists(kBold, ec)) {
            Log::Error(
                "the UI fonts are missing ({} and {}; install fonts-dejavu-core); text uses ImGui's built-in "
                "font",
                kRegular, kBold);
            f.atlas->AddFontDefault();
        } else {
            ImFontConfig cfg;
            cfg.OversampleH = 1;  // pixel-sized fonts: no horizontal oversampling keeps the atlas small
            cfg.OversampleV = 1;
            for (int i = 0; i < kSizeCount; ++i) {
                f.regular[i] = f.atlas->AddFontFromFileTTF(kRegular, kSizes[i], &cfg, kRanges);
                f.bold[i] = f.atlas->AddFontFromFileTTF(kBold, kSizes[i], &cfg, kRanges);
            }
            f.ok = f.regular[0] && f.bold[0];
        }
        // Bakes the glyphs into a bitmap in memory. No GL context is needed, so text can be
        // measured before a window exists.
        f.atlas->Build();
    }
    return f;
}

ImGuiContext* gContext = nullptr;
// True only while the GuiPass listeners run, between NewFrame and Render.
bool gFrameOpen = false;

}  // namespace

// Returns the baked font nearest to the asked size. A tie goes to the smaller one: for 17, both 16
// and 18 are 1 away, and the strict comparison keeps 16. A size of 100 gives 64. Without the font
// files, each request gets the built-in font, whatever its size or weight.
ImFont* GuiFont(float pixelSize, bool bold) {
    detail::EnsureGuiContext();
    Fonts& f = SharedFonts();
    if (!f.ok) return f.atlas->Fonts.empty() ? nullptr : f.atlas->Fonts[0];
    int best = 0;
    for (int i = 1; i < kSizeCount; ++i)
        if (std::fabs(kSizes[i] - pixelSize) < std::fabs(kSizes[best] - pixelSize)) best = i;
    return bold ? f.bold[best] : f.regular[best];
}

Event<>& GuiPass() {
    static Event<> e;
    return e;
}

bool GuiFrameOpen() { return gFrameOpen; }

namespace detail {

void EnsureGuiContext() {
    // Also ends the recursion: GuiFont calls this function and is itself called below, when
    // gContext is already set.
    if (gContext) return;
    // The context borrows the shared atlas, so destroying the context does not free the fonts.
    gContext = ImGui::CreateContext(SharedFonts().atlas.get());
    ImGui::SetCurrentContext(gContext);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The game owns the cursor (mouse-look hides and locks it).
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.DisplaySize = ImVec2(1280, 720);
    if (SharedFonts().ok) io.FontDefault = GuiFont(16.0f, false);
}

// May be called twice: the layer's destructor calls it, and so does the render module, for a
// context made without a layer.
void DestroyGuiContext() {
    if (!gContext) return;
    ImGui::DestroyContext(gContext);
    gContext = nullptr;
}

GuiLayer::GuiLayer() { EnsureGuiContext(); }

GuiLayer::~GuiLayer() {
    // The back ends keep their state in the ImGui context and free GL objects, so they shut down
    // while both contexts still exist.
    if (attached_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    GuiPass().RemoveAllListeners();
    DestroyGuiContext();
}

bool GuiLayer::Attach(SDL_Window* window, void* glContext) {
    EnsureGuiContext();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) return false;
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        // Undoes the first half, so attached_ true means that both back ends are running.
        ImGui_ImplSDL2_Shutdown();
        return false;
    }
    attached_ = true;
    return true;
}

void GuiLayer::ProcessEvent(const void* e) {
    if (attached_) ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(e));
}

void GuiLayer::Frame() {
    if (!attached_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    gFrameOpen = true;
    // ImGui needs each NewFrame to be closed. Catching the exception here lets Render still run,
    // so one failing listener does not break the next frame.
    try {
        GuiPass().Invoke();
    } catch (const std::exception& e) {
        Log::Error("a UI pass failed: {}", e.what());
    }
    gFrameOpen = false;
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace detail

}  // namespace engine

#pragma once
// Engine-private: everything that talks OpenGL for the world pass. The render module culls and hands
// over, per camera, what that camera sees; this draws it: instanced meshes grouped by mesh and texture,
// then blob shadows, transparent meshes back to front, and lines, trails and particles as one stream of
// camera-facing quads. Post-processing and multisampling go through render targets of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Render.h"

namespace engine {
class Camera;
class MeshRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class BlobShadow;
class Mesh;
class Texture2D;
class PostProcessProfile;
}  // namespace engine

namespace engine::detail {

struct PointLightData {
    Vector3 position;
    float range = 10.0f;
    Color color;  ///< times intensity
};

struct LightingData {
    Vector3 sunDirection{0, -1, 0};   ///< the way sunlight travels
    Color sunColor = Color::black();  ///< times intensity; black without a sun
    Color ambient;
    bool fog = false;
    int fogMode = 1;
    Color fogColor;
    float fogStart = 0, fogEnd = 1, fogDensity = 0;
};

struct CameraDrawList {
    const Camera* camera = nullptr;
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<TrailRenderer*> trails;
    std::vector<ParticleSystem*> particles;
    std::vector<BlobShadow*> shadows;    ///< empty when the quality level has no shadows
    std::vector<PointLightData> points;  ///< at most four, nearest first
};

struct PostSettings {
    bool active = false;
    float vignette = 0, vignetteSmoothness = 0.2f;
    float saturation = 1, contrast = 1, exposure = 0;  ///< multipliers; exposure in EV
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    /// Compiles the shaders; false with `error` set when the driver refuses them.
    bool Init(std::string& error);

    /// Starts a frame of `w` x `h` pixels: picks the target (multisampled and/or a texture for effects).
    /// With `ownTarget` the finished frame goes to a framebuffer of our own instead of the window's (an
    /// offscreen window's surface keeps its first size, ours follows Screen::SetResolution).
    void BeginFrame(int w, int h, int msaaSamples, bool post, const LightingData& lighting,
                    bool ownTarget = false);
    void DrawCamera(const CameraDrawList& list, RenderStats& stats);
    /// Resolves and applies effects into the final framebuffer, which stays bound for the UI.
    void EndFrame(const PostSettings& post, RenderStats& stats);
    /// The final framebuffer's pixels, top row first, opaque RGBA.
    bool ReadPixels(int w, int h, std::vector<uint8_t>& rgba);
    /// Drops GPU copies of meshes and textures that no longer exist.
    void CollectGarbage();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail

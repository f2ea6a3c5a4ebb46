// Rendering: the benchmark city (2,000 boxes on a street grid, a ground plane, 50 walking character rigs
// of six parts with blob shadows) at 1280x720 through SDL's offscreen driver (Mesa's llvmpipe on a
// machine without a GPU). Goal: 60 frames a second, 16.7 ms a frame.
//   BM_RenderCityFrame        whole engine frames, the GPU work finished each frame (glFinish)
//   BM_RenderCityFrameAA4     the same at the "Very High" quality level (4x multisampling)
//   BM_RenderCityFrame640     the same at 640x360 (a quarter of the pixels: the share of fill rate)
//   BM_RenderCityHeadless     the same frames with no window: culling and visibility only
// Counters: draws and instances per frame, renderers in view, and the render module's own CPU time
// (culling, batching, command submission) so the rest is the rasteriser's.
#include <GL/glew.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"

namespace {

using namespace engine;

/// Walks its rig round a circle and swings the limbs, so 300 renderers move every frame.
class BenchWalker : public Behaviour {
public:
    Vector3 centre;
    float radius = 10.0f, speed = 1.0f, phase = 0.0f;
    Transform* limbs[4] = {};
    void Update() override {
        phase += Time::deltaTime() * speed;
        transform()->SetPosition(centre + Vector3(std::cos(phase), 0.0f, std::sin(phase)) * radius);
        transform()->SetRotation(Quaternion::Euler(0.0f, -phase * Mathf::Rad2Deg, 0.0f));
        const float swing = std::sin(phase * 8.0f) * 30.0f;
        for (int i = 0; i < 4; ++i)
            if (limbs[i]) limbs[i]->SetLocalRotation(Quaternion::Euler(i % 2 ? swing : -swing, 0.0f, 0.0f));
    }
};
static Registrar reg([] { Class<BenchWalker, Behaviour>("BenchWalker"); });

float Hash(int i) {
    uint32_t x = static_cast<uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFF) / 65535.0f;
}

MeshRenderer* Part(const char* mesh, Transform* parent, Vector3 local, Vector3 scale, Material* m) {
    auto* go = new GameObject(mesh);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(m);
    return r;
}

struct City {
    std::vector<std::unique_ptr<Material>> materials;

    void Build() {
        for (Color c : {Color(0.75f, 0.72f, 0.68f), Color(0.55f, 0.6f, 0.66f), Color(0.8f, 0.62f, 0.5f),
                        Color(0.45f, 0.47f, 0.5f), Color(0.3f, 0.32f, 0.35f), Color(0.85f, 0.3f, 0.25f),
                        Color(0.25f, 0.4f, 0.8f), Color(0.9f, 0.8f, 0.6f)}) {
            materials.push_back(std::make_unique<Material>());
            materials.back()->color = c;
        }
        auto* sun = new GameObject("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
        sun->AddComponent<Light>()->intensity = 0.9f;
        RenderSettings::fog = true;
        RenderSettings::fogStartDistance = 150.0f;
        RenderSettings::fogEndDistance = 600.0f;

        auto* cam = new GameObject("Main Camera");
        cam->tag = "MainCamera";
        // Above the south-west corner of the city, looking across it: most of the city is in view.
        cam->transform()->SetPosition({-300, 60, -300});
        cam->transform()->LookAt(Vector3(0, 0, 0));
        auto* c = cam->AddComponent<Camera>();
        c->farClipPlane = 900.0f;

        auto* ground = new GameObject("Ground");
        ground->transform()->SetLocalScale({60, 1, 60});
        ground->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Plane"));
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[4].get());

        // 2,000 buildings on a 45 x 45 grid of 12 m lots.
        for (int i = 0; i < 2000; ++i) {
            const int gx = i % 45, gz = i / 45;
            const float h = 6.0f + 34.0f * Hash(i);
            auto* go = new GameObject("Building");
            go->transform()->SetPosition({gx * 12.0f - 264.0f, h * 0.5f, gz * 12.0f - 264.0f});
            go->transform()->SetLocalScale({7.0f + 2.0f * Hash(i + 7), h, 7.0f + 2.0f * Hash(i + 13)});
            go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin("Cube"));
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<size_t>(i) % 4].get());
        }
        // 50 characters: body, head, two arms, two legs; walking on the streets near the camera.
        for (int i = 0; i < 50; ++i) {
            auto* root = new GameObject("Character");
            auto* w = root->AddComponent<BenchWalker>();
            w->centre = {-260.0f + (i % 10) * 12.0f + 6.0f, 0.0f, -260.0f + (i / 10) * 12.0f + 6.0f};
            w->radius = 3.0f;
            w->phase = Hash(i) * 6.28f;
            w->speed = 0.8f + Hash(i + 3);
            Material* m = materials[5 + static_cast<size_t>(i) % 3].get();
            Transform* t = root->transform();
            Part("Capsule", t, {0, 1.2f, 0}, {0.45f, 0.4f, 0.3f}, m);
            Part("Sphere", t, {0, 1.75f, 0}, {0.28f, 0.28f, 0.28f}, materials[7].get());
            w->limbs[0] = Part("Cube", t, {-0.3f, 1.2f, 0}, {0.12f, 0.6f, 0.12f}, m)->transform();
            w->limbs[1] = Part("Cube", t, {0.3f, 1.2f, 0}, {0.12f, 0.6f, 0.12f}, m)->transform();
            w->limbs[2] =
                Part("Cube", t, {-0.12f, 0.45f, 0}, {0.15f, 0.9f, 0.15f}, materials[3].get())->transform();
            w->limbs[3] =
                Part("Cube", t, {0.12f, 0.45f, 0}, {0.15f, 0.9f, 0.15f}, materials[3].get())->transform();
            root->AddComponent<BlobShadow>()->radius = 0.5f;
        }
    }
};

/// Selects SDL's offscreen driver for the scope of one benchmark.
struct OffscreenDriver {
    bool on;
    explicit OffscreenDriver(bool o) : on(o) {
        if (on) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~OffscreenDriver() {
        if (on) unsetenv("SDL_VIDEODRIVER");
    }
};

void RunCity(benchmark::State& state, bool window, int quality, int width = 1280, int height = 720) {
    OffscreenDriver driver(window);
    EngineConfig cfg;
    cfg.headless = !window;
    cfg.windowWidth = width;
    cfg.windowHeight = height;
    cfg.logLevel = LogLevel::Off;
    {
        Engine engine(cfg);
        if (window && !Render::hasContext()) {
            state.SkipWithError("no OpenGL context (offscreen driver)");
            return;
        }
        QualitySettings::SetQualityLevel(quality);
        City city;
        city.Build();
        for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60.0f);  // upload meshes, warm caches
        // OPENCITY_BENCH_SCREENSHOT=file.png keeps a picture of what was measured.
        if (const char* shot = getenv("OPENCITY_BENCH_SCREENSHOT"); shot && window) {
            Render::RequestScreenshot(shot);
            engine.Frame(1.0f / 60.0f);
        }
        double cpuMs = 0.0, cullMs = 0.0, drawMs = 0.0, guiMs = 0.0;
        int64_t frames = 0;
        RenderStats last;
        for (auto _ : state) {
            engine.Frame(1.0f / 60.0f);
            if (window) glFinish();  // count the rasteriser's work in this frame, not the next
            last = Render::lastFrameStats();
            cpuMs += last.cpuMs;
            cullMs += last.cullMs;
            drawMs += last.drawMs;
            guiMs += last.guiMs;
            ++frames;
        }
        state.counters["draws"] = last.drawCalls;
        state.counters["instances"] = last.instances;
        state.counters["inView"] = last.visibleRenderers;
        state.counters["culled"] = last.culledRenderers;
        const double n = frames ? static_cast<double>(frames) : 1.0;
        state.counters["renderCpuMs"] = cpuMs / n;
        state.counters["cullMs"] = cullMs / n;
        state.counters["submitMs"] = drawMs / n;
        state.counters["guiMs"] = guiMs / n;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        if (window) state.SetLabel(Render::rendererName());
    }
}

void BM_RenderCityFrame(benchmark::State& state) { RunCity(state, true, QualitySettings::kDefaultLevel); }
BENCHMARK(BM_RenderCityFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_RenderCityFrameAA4(benchmark::State& state) { RunCity(state, true, 4); }
BENCHMARK(BM_RenderCityFrameAA4)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// A quarter of the pixels: how much of the frame is fill rate.
void BM_RenderCityFrame640(benchmark::State& state) {
    RunCity(state, true, QualitySettings::kDefaultLevel, 640, 360);
}
BENCHMARK(BM_RenderCityFrame640)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_RenderCityHeadless(benchmark::State& state) { RunCity(state, false, QualitySettings::kDefaultLevel); }
BENCHMARK(BM_RenderCityHeadless)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

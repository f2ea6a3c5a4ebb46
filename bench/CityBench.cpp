// The generated city (assets/resources/City), headless:
//   BM_LoadGamePlayWithCity  loading the gameplay scene, which places the city, through its first frame
//                            (activation, wake-up, colliders into the physics world, navigation meshes
//                            into use). Goal: under 1 s.
//   BM_LoadCity              the city template alone, placed in an empty engine, through its first frame.
//   BM_EmptyCityFrame        one frame of the city with nothing moving in it. Goal: under 60 µs.
//   BM_GamePlayFrame         one frame of the gameplay scene once its level is in: the city, the HUD, the
//                            game's managers and the player standing with every component of its hub.
//                            Goal: under 100 µs.
//   BM_GamePlayFrameAtCaps   the same frame on the largest memory tier with the population at its caps:
//                            pedestrians and traffic at their maxima around the player, three wanted stars
//                            and the police of three stars chasing an unhurt player. Goal: under 1 ms.
//                            Counters: pedestrians, traffic, police (cars and men chasing).
// Counters: heapMB, the heap the city's load keeps (its colliders, navigation meshes, render meshes and
// the template it was cloned from: an upper bound of what the colliders and navigation meshes take;
// goal for those: under 150 MB); navMeshMB, the two baked meshes' files, which load as they are;
// colliders, objects.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/traffic/Kelp_TrafficSpawner.h"
#include "engine/physics/Collider.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/combat/damage/HealthSystem.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

size_t HeapInUse() { return mallinfo2().uordblks; }

std::unique_ptr<Engine> MakeEngine() {
    EngineConfig c;
    c.logLevel = LogLevel::Off;
    c.logToConsole = false;
    return std::make_unique<Engine>(c);
}

double NavMeshFileMB() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(Application::assetsPath()) / "resources" / "City";
    std::error_code ec;
    double bytes = 0;
    for (const char* f : {"CityNav_Humanoid.navmesh", "CityNav_Vehicle.navmesh"})
        bytes += static_cast<double>(fs::file_size(dir / f, ec));
    return bytes / 1048576.0;
}

void BM_LoadGamePlayWithCity(benchmark::State& state) {
    for (auto _ : state) {
        auto eng = MakeEngine();
        const auto t0 = Clock::now();
        if (!SceneManager::LoadScene("GamePlay")) {
            state.SkipWithError("the GamePlay scene did not load");
            return;
        }
        eng->Frame(1.0f / 60.0f);  // the scene activates at the end of this frame
        eng->Frame(1.0f / 60.0f);  // its objects start
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        if (!GameObject::Find("City")) state.SkipWithError("the GamePlay scene has no City");
    }
}
BENCHMARK(BM_LoadGamePlayWithCity)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadCity(benchmark::State& state) {
    for (auto _ : state) {
        auto eng = MakeEngine();
        eng->Frame(1.0f / 60.0f);
        malloc_trim(0);
        const size_t before = HeapInUse();
        const auto t0 = Clock::now();
        auto* proto = Resources::Load<GameObject>("City/City");
        if (!proto) {
            state.SkipWithError("no City/City template");
            return;
        }
        GameObject* city = Object::Instantiate(proto);
        eng->Frame(1.0f / 60.0f);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        state.counters["heapMB"] = static_cast<double>(HeapInUse() - before) / 1048576.0;
        state.counters["colliders"] =
            static_cast<double>(city->GetComponentsInChildren<Collider>(true).size());
        state.counters["objects"] =
            static_cast<double>(city->GetComponentsInChildren<Transform>(true).size());
        state.counters["navMeshMB"] = NavMeshFileMB();
    }
}
BENCHMARK(BM_LoadCity)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyCityFrame(benchmark::State& state) {
    auto eng = MakeEngine();
    auto* proto = Resources::Load<GameObject>("City/City");
    if (!proto) {
        state.SkipWithError("no City/City template");
        return;
    }
    Object::Instantiate(proto);
    eng->RunFrames(10);
    for (auto _ : state) eng->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyCityFrame)->Unit(benchmark::kMicrosecond);

void BM_GamePlayFrame(benchmark::State& state) {
    auto eng = MakeEngine();
    if (!SceneManager::LoadScene("GamePlay")) {
        state.SkipWithError("the GamePlay scene did not load");
        return;
    }
    eng->RunFrames(300);  // five seconds: the level is in and the loading picture is down
    for (auto _ : state) eng->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_GamePlayFrame)->Unit(benchmark::kMicrosecond);

void BM_GamePlayFrameAtCaps(benchmark::State& state) {
    auto eng = MakeEngine();
    PlayerPrefs::SetInt("MobileRam", 16000);  // the largest memory tier: the highest caps
    if (!SceneManager::LoadScene("GamePlay")) {
        state.SkipWithError("the GamePlay scene did not load");
        return;
    }
    eng->RunFrames(60 * 20);  // the pool filled and walked out, traffic on the lanes
    auto* chase = game::PoliceChaseController::Instance();
    if (!chase) {
        state.SkipWithError("no police chase in the GamePlay scene");
        return;
    }
    chase->waitTimeToRemoveStar = 1e9f;  // the stars hold for the whole measurement
    // The player stands still: unhurt, it keeps the police of three stars chasing and shooting for as
    // long as the measurement runs, instead of being shot dead a few seconds into it.
    if (auto* player = GameObject::FindWithTag("Player"))
        if (auto* health = player->GetComponentInChildren<game::HealthSystem>()) health->invulnerable = true;
    while (chase->currentStars < 3) chase->AddToStar();
    eng->RunFrames(60 * 20);  // the police of three stars have come
    for (auto _ : state) eng->Frame(1.0f / 60.0f);
    const auto* ai = game::AIContoller::Instance();
    state.counters["pedestrians"] = ai ? ai->currentHumans : 0;
    const auto* spawner = Kelp_TrafficSpawner::Instance();
    state.counters["traffic"] = spawner ? static_cast<double>(spawner->ActiveTrafficCars().size()) : 0.0;
    state.counters["police"] = chase->PoliceChasingNow();
    PlayerPrefs::DeleteKey("MobileRam");
}
BENCHMARK(BM_GamePlayFrameAtCaps)->Unit(benchmark::kMicrosecond);

}  // namespace

// Object model costs: a frame of many behaviours, cloning a template, component lookup.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

using namespace engine;

namespace {

// The empty body leaves only the engine's cost of reaching each Update in the measurement.
class EmptyUpdate : public Behaviour {
public:
    void Update() override {}
};
// A number, a string and an object reference, so that cloning has three different kinds of
// registered field to deal with.
class Payload : public Behaviour {
public:
    float speed = 1;
    std::string label = "x";
    Ref<Transform> target;
};
class Other : public Behaviour {};

// Constructed during static initialisation; a field added to Payload needs a line here too if it
// is to be registered.
static Registrar reg([] {
    Class<EmptyUpdate, Behaviour>("BenchEmptyUpdate");
    Class<Payload, Behaviour>("BenchPayload")
        .Field("speed", &Payload::speed)
        .Field("label", &Payload::label)
        .Field("target", &Payload::target);
    Class<Other, Behaviour>("BenchOther");
});

std::unique_ptr<Engine> MakeEngine() {
    EngineConfig c;
    c.logLevel = LogLevel::Off;
    return std::make_unique<Engine>(c);
}

void BM_FrameWith10kEmptyUpdates(benchmark::State& state) {
    auto e = MakeEngine();
    for (int i = 0; i < 10000; ++i) (new GameObject("b"))->AddComponent<EmptyUpdate>();
    // One untimed frame first, to keep the new objects' first-frame work out of the loop.
    e->Frame(1.0f / 60.0f);
    for (auto _ : state) e->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith10kEmptyUpdates)->Unit(benchmark::kMicrosecond);

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    auto e = MakeEngine();
    auto* root = new GameObject("root");
    root->AddComponent<Payload>();
    // The root and 49 children make the 50 objects, and each child refers back to the root, so the
    // references lie inside the cloned hierarchy.
    for (int i = 0; i < 49; ++i) {
        auto* c = new GameObject("child");
        c->transform()->SetParent(root->transform());
        c->AddComponent<Payload>()->target = root->transform();
    }
    std::vector<GameObject*> made;
    made.reserve(20000);
    for (auto _ : state) {
        made.push_back(Object::Instantiate(root));
        // Clones are destroyed in batches with the clock stopped: at most 2000 copies, or 100,000
        // objects, exist at once, and their removal is not counted. Clearing the vector keeps its
        // capacity, so push_back does not reallocate in the timed part.
        if (made.size() >= 2000) {
            state.PauseTiming();
            for (auto* m : made) Object::DestroyImmediate(m);
            made.clear();
            e->Frame(1.0f / 60.0f);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_GetComponent(benchmark::State& state) {
    auto e = MakeEngine();
    auto* go = new GameObject("g");
    go->AddComponent<Other>();
    go->AddComponent<EmptyUpdate>();
    // Added last, behind two components of other types, so the lookup is not for the first one
    // added.
    go->AddComponent<Payload>();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Payload>());
}
BENCHMARK(BM_GetComponent);

void BM_FindObjectOfType(benchmark::State& state) {
    auto e = MakeEngine();
    // A thousand objects without a Payload are made before the single one that has it.
    for (int i = 0; i < 1000; ++i) (new GameObject("o"))->AddComponent<Other>();
    (new GameObject("p"))->AddComponent<Payload>();
    for (auto _ : state) benchmark::DoNotOptimize(FindObjectOfType<Payload>());
}
BENCHMARK(BM_FindObjectOfType);

}  // namespace

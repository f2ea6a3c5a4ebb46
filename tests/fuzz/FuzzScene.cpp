// Scene and template files: parsed, built, woken for a frame, destroyed. The first byte picks whether the
// rest is read as a scene or as a template (templates place the ones under assets/resources/).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/detail/SceneLoader.h"
#include "engine/core/detail/World.h"
#include "tests/fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& eng = fuzz::SharedEngine();
    if (size < 1) return 0;
    const bool asScene = data[0] & 1u;
    engine::Json json;
    std::string error;
    if (!engine::ParseJsonText(fuzz::Text(data + 1, size - 1), json, error)) return 0;
    engine::World& w = engine::World::Get();
    engine::ObjectBuilder b("fuzz.json", std::move(json), nullptr);
    if (b.Prepare()) {
        b.BuildSome(b.total());
        b.Finish();
    }
    if (!b.errors().empty() || !asScene) {
        for (engine::GameObject* r : b.roots()) w.DestroyNow(r);
        return 0;
    }
    for (engine::GameObject* r : b.roots()) {
        engine::AttachDormant(r, nullptr, w.DefaultScene());
        engine::Awaken(r);
    }
    eng.RunFrames(1);
    // Whatever the frame made or destroyed, the scene's roots now are all that is left.
    for (engine::GameObject* r : std::vector<engine::GameObject*>(w.DefaultScene()->roots)) w.DestroyNow(r);
    return 0;
}

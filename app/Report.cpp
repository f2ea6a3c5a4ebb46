/*
 * Gathers the engine's state and the values of the registered hooks into one JSON object, then
 * writes it to a file. Hooks under the player prefix go into the player object and the others to
 * the top level, where the built-in fields are filled in first and win over a hook of the same
 * name. The log counts are read after the hooks have run.
 */
#include "app/Report.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>

#include "app/ReportHooks.h"
#include "app/UiBridge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {

namespace {

using Json = nlohmann::json;

constexpr const char* kPlayerPrefix = "player.";

// Objects without a loaded scene, or already marked for destruction, are left out.
int CountObjects() {
    int n = 0;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true)) {
        const engine::GameObject* go = t->gameObject();
        if (go->scene() && go->scene()->isLoaded && !go->destroyPending()) ++n;
    }
    return n;
}

// A hook that throws costs only its own field: the error is logged, the field becomes null and the
// rest of the report goes on.
Json RunHook(const std::string& key, const ReportHooks::Hook& hook) {
    try {
        return hook();
    } catch (const std::exception& e) {
        engine::Log::Error("report hook \"{}\" failed: {}", key, e.what());
    } catch (...) {
        engine::Log::Error("report hook \"{}\" failed", key);
    }
    return nullptr;
}

Json Player() {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) return nullptr;
    engine::Vector3 p = player->transform()->position();
    // State and health start as null so both keys exist even without hooks. In the loop below,
    // "player.health" loses its prefix and fills "health".
    Json out = {{"position", {p.x, p.y, p.z}}, {"state", nullptr}, {"health", nullptr}};
    for (const auto& [key, hook] : ReportHooks::All())
        if (key.rfind(kPlayerPrefix, 0) == 0)
            out[key.substr(std::char_traits<char>::length(kPlayerPrefix))] = RunHook(key, hook);
    return out;
}

}  // namespace

Json BuildReport() {
    Json r;
    r["scene"] = engine::SceneManager::GetActiveScene().name();
    r["frames"] = engine::Time::frameCount();
    r["time"] = engine::Time::time();
    r["unscaledTime"] = engine::Time::unscaledTime();
    r["timeScale"] = engine::Time::timeScale();
    r["objects"] = CountObjects();
    r["prefs"] = engine::PlayerPrefs::AllKeysJson();
    r["ui"] = UiActiveButtons();
    r["player"] = Player();
    r["persistentStore"] = engine::PlayerPrefs::store().persistent();
    for (const auto& [key, hook] : ReportHooks::All()) {
        if (key.rfind(kPlayerPrefix, 0) == 0) continue;
        // The two log counts are named here because they are not yet in `r`, so contains() would
        // miss them.
        if (r.contains(key) || key == "errors" || key == "warnings") {
            engine::Log::Warning("report hook \"{}\" names a field the program writes itself; it is left out",
                                 key);
            continue;
        }
        r[key] = RunHook(key, hook);
    }
    // Last, so what the hooks logged is counted too.
    r["errors"] = engine::Log::errorCount();
    r["warnings"] = engine::Log::warningCount();
    return r;
}

bool WriteReport(const std::string& path, const Json& report, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the report to " + path + ": " + std::strerror(errno);
        return false;
    }
    // Saved texts come from the player's store and may not be valid UTF-8; such bytes are written as U+FFFD
    // rather than stopping the program.
    out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Buffered text may fail only when it reaches the disk, for example a full one; flushing
    // brings that out before the test.
    out.flush();
    if (!out) {
        error = "cannot write the report to " + path;
        return false;
    }
    return true;
}

}  // namespace app

#pragma once
// Extra fields for the program's end-state report (`game --report FILE`), filled in by the game.
//
// Each hook returns a JSON value that the report puts under the hook's key. A key "player.<field>"
// lands inside the report's "player" object and is asked only when a player (an object tagged "Player")
// exists; any other key is a top-level field and cannot replace one the program writes itself.
//
//   app::ReportHooks::Set("player.health", [] { return nlohmann::json(PlayerHealth::Current()); });
//
// Header-only, so game code and tests can register hooks without linking the program.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class ReportHooks {
public:
    using Hook = std::function<nlohmann::json()>;

    /// Adds or replaces the hook for `key`.
    static void Set(const std::string& key, Hook hook) { Hooks()[key] = std::move(hook); }
    static void Remove(const std::string& key) { Hooks().erase(key); }
    /// Every hook, by key.
    static const std::map<std::string, Hook>& All() { return Hooks(); }

private:
    static std::map<std::string, Hook>& Hooks() {
        static std::map<std::string, Hook> hooks;
        return hooks;
    }
};

}  // namespace app

#include "app/Narrator.h"

#include <fmt/format.h>

#include <cstdio>

#include "app/Report.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace app {

void Narrator::Say(const std::string& line) {
    std::printf("[%6.2fs] %s\n", engine::Time::unscaledTime(), line.c_str());
    std::fflush(stdout);
}

void Narrator::Attach(engine::Engine& e) {
    Detach();
    engine_ = &e;
    nextStatus_ = interval;
    sceneListener_ = engine::SceneManager::sceneLoaded().AddListener([](engine::Scene s, engine::LoadSceneMode) {
        Say(fmt::format("scene \"{}\" is on ({} root objects)", s.name(), s.rootCount()));
    });
    auto previous = e.onFrameEnd;
    e.onFrameEnd = [this, previous] {
        if (previous) previous();
        if (engine::Time::unscaledTime() + 1e-4f >= nextStatus_) {
            nextStatus_ += interval;
            Status();
        }
    };
}

void Narrator::Detach() {
    if (!engine_) return;
    engine::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
    engine_->onFrameEnd = nullptr;
    engine_ = nullptr;
}

std::function<bool(const std::string&)> Narrator::TellClicks(std::function<bool(const std::string&)> click) {
    return [click](const std::string& path) {
        bool ok = click && click(path);
        Say(fmt::format("click {}{}", path, ok ? "" : " (not clickable)"));
        return ok;
    };
}

void Narrator::Status() {
    nlohmann::json r = BuildReport();
    std::string line = fmt::format("{}", r.value("scene", std::string("?")));
    if (r["player"].is_object()) {
        const auto& p = r["player"]["position"];
        line += fmt::format(", player at ({:.1f}, {:.1f}, {:.1f})", p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        if (r["player"]["state"].is_string()) line += ", " + r["player"]["state"].get<std::string>();
    }
    if (r.contains("camera") && r["camera"].is_object() && r["camera"].contains("live"))
        line += ", camera " + (r["camera"]["live"].is_string() ? r["camera"]["live"].get<std::string>() : std::string("none"));
    if (r["ui"].is_array() && !r["ui"].empty()) {
        line += fmt::format(", {} button{}:", r["ui"].size(), r["ui"].size() == 1 ? "" : "s");
        size_t shown = 0;
        for (const auto& b : r["ui"]) {
            if (shown++ == 4) {
                line += " ...";
                break;
            }
            std::string text = b.value("text", std::string());
            line += " [" + (text.empty() ? b.value("path", std::string()) : text) + "]";
        }
    }
    if (r.value("errors", 0) > 0) line += fmt::format(", {} errors so far", r.value("errors", 0));
    Say(line);
}

}  // namespace app

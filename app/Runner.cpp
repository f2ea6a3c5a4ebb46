#include "app/Runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/DataFolder.h"
#include "app/Narrator.h"
#include "app/Report.h"
#include "app/Screenshot.h"
#include "app/UiBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/sdk/ads/FakeAdNetwork.h"

namespace app {

namespace {

template <class... A>
int Fail(fmt::format_string<A...> f, A&&... a) {
    std::fprintf(stderr, "game: %s\n", fmt::format(f, std::forward<A>(a)...).c_str());
    return 1;
}

// Every line but the last as it is, the last as the failure.
int FailAll(const std::vector<std::string>& errors) {
    for (size_t i = 0; i + 1 < errors.size(); ++i) std::fprintf(stderr, "game: %s\n", errors[i].c_str());
    return Fail("{}", errors.empty() ? std::string("failed") : errors.back());
}

// Scene names present in the assets, for the unknown-scene message.
std::string SceneList() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(engine::Application::assetsPath()) / "scenes", ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

std::string StartScene(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    if (o.demo) return "Demo";
    return engine::SceneManager::SceneExists("Startup") ? "Startup" : "Demo";
}

}  // namespace

int Run(const Options& o) {
    const bool headless = o.headless || !HasDisplay();
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    std::string error;
    if (!PrepareDataFolder(dataDir, error)) return Fail("{}", error);

    // The script is checked before anything runs, so a typo never costs a whole run.
    engine::ScriptedInput script;
    if (!o.inputFile.empty()) {
        std::vector<std::string> errors;
        if (!engine::ScriptedInput::LoadFile(o.inputFile, script, errors)) return FailAll(errors);
    }

    engine::EngineConfig config;
    config.headless = headless;
    config.dataDir = dataDir;
    config.devMode = o.dev;
    config.offline = o.offline;
    config.seed = o.seed;
    config.memoryMb = o.memoryMb;
    config.logLevel = engine::Log::ParseLevel(o.logLevel);
    // The narrated tour speaks for itself: the log's routine lines only if asked for.
    if (headless && o.demo && !o.logLevelGiven) config.logLevel = engine::LogLevel::Warning;
    engine::Engine engine(config);

    // Input names are checked against the bindings in force, which the engine has just read.
    std::shared_ptr<engine::ScriptedInputPlayer> player;
    if (!o.inputFile.empty()) {
        std::vector<std::string> errors;
        if (!script.CheckInputNames(engine::Input::bindings(), o.inputFile, errors)) return FailAll(errors);
        player = std::make_shared<engine::ScriptedInputPlayer>(std::move(script));
    }
    // Nobody can press an ad's close button in a headless run without scripted input.
    if (headless && !player) engine::FakeAdNetwork::SetViewerClosesAfter(1.0f);

    // Without its project settings every object naming a tag or layer fails to load; one line says why.
    const std::string assets = engine::Application::assetsPath();
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec))
        return Fail("{}: the asset folder is missing (OPENCITY_ASSETS names another one)", assets);
    const std::string settings = assets + "/ProjectSettings.json";
    if (!std::filesystem::is_regular_file(settings, ec))
        return Fail("{}: no such file; the game needs its project settings (tags, layers) to load scenes",
                    settings);

    // The headless demo tells what happens, since there is nothing to look at.
    Narrator narrator;
    const bool narrate = headless && o.demo;
    if (narrate) {
        engine::Log::SetConsoleClock(false);
        narrator.Attach(engine);
    }

    const std::string scene = StartScene(o);
    if (!engine::SceneManager::SceneExists(scene))
        return Fail("no scene named \"{}\" (scenes: {})", scene, SceneList());
    if (!engine::SceneManager::LoadScene(scene))
        return Fail("the scene \"{}\" did not load (its errors are listed above)", scene);

    if (player) {
        if (UiAvailable()) {
            player->click = [](const std::string& path) { return UiClick(path); };
            if (narrate) player->click = narrator.TellClicks(player->click);
            player->typeText = [](const std::string& text) { UiTypeText(text); };
        }
        engine::Input::Play(player);
    }

    // Run length: --frames, --seconds, 20 s for the demo, else until the game quits.
    float seconds = o.seconds;
    if (seconds < 0.0f && o.frames < 0 && o.demo) seconds = 20.0f;
    const float runLength = o.frames >= 0 ? static_cast<float>(o.frames) * o.dt : seconds;
    RequestScreenshot(o, headless ? runLength : seconds, headless ? o.dt : 0.0f);

    if (headless) {
        if (o.frames >= 0)
            engine.RunFrames(o.frames, o.dt);
        else if (seconds >= 0.0f)
            engine.RunFor(seconds, o.dt);
        else
            while (!engine::Application::quitRequested()) engine.Frame(o.dt);
    } else {
        int framesLeft = o.frames;
        if (framesLeft >= 0) {
            if (framesLeft == 0) engine::Application::Quit();
            engine.onFrameEnd = [&framesLeft] {
                if (--framesLeft <= 0) engine::Application::Quit();
            };
        }
        if (seconds == 0.0f) engine::Application::Quit();
        engine.RunRealtime(seconds > 0.0f ? seconds : 0.0f);
    }

    if (narrate) {
        nlohmann::json r = BuildReport();
        const int errors = r.value("errors", 0), warnings = r.value("warnings", 0);
        std::string problems = "no errors";
        if (errors > 0 || warnings > 0)
            problems = fmt::format("{} error{} and {} warning{} in the log", errors, errors == 1 ? "" : "s",
                                   warnings, warnings == 1 ? "" : "s");
        Narrator::Say(fmt::format("The run ends in {} ({}).",
                                  Narrator::SceneInWords(r.value("scene", std::string())), problems));
        narrator.Detach();
    }

    int status = 0;
    if (!FinishScreenshot(o)) status = 1;
    if (!o.reportFile.empty() && !WriteReport(o.reportFile, BuildReport(), error)) status = Fail("{}", error);
    return status;
}

}  // namespace app

/*
 * Turns the game's state into lines on stdout. Attach listens for two events: a loaded scene,
 * which is named and clears the remembered move, buttons, dummies and health, and the end of a
 * frame, when Watch reads the report hooks and the buttons on screen. Watch compares them with
 * what it kept from earlier frames and prints only on a change, so a steady state stays quiet.
 * Clicks take another path: TellClicks wraps the click function and prints when that is called.
 */
#include "app/Narrator.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/ReportHooks.h"
#include "app/UiBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace app {

namespace {

// A key with no hook gives JSON null, which fails the is_object, is_array and is_string tests in
// Watch, so that part of the narration is simply skipped.
nlohmann::json Hook(const std::string& key) {
    const auto& hooks = ReportHooks::All();
    auto it = hooks.find(key);
    return it == hooks.end() ? nlohmann::json() : it->second();
}

// Words are split at single spaces, counted from 0: in "Flying RUN airborne" index 1 starts at 7
// and ends before 10, giving "RUN". An index past the last word gives an empty string; for the
// last word itself the length is huge and substr cuts it at the end of the text.
std::string Word(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = text.find(' ', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return text.substr(start, text.find(' ', start) - start);
}

// The text of the button at `path`, when it is one of those on screen.
std::string ButtonText(const std::string& path) {
    const nlohmann::json buttons = UiAvailable() ? UiActiveButtons() : nlohmann::json::array();
    for (const auto& b : buttons)
        if (b.value("path", std::string()) == path) return b.value("text", std::string());
    return {};
}

}  // namespace

void Narrator::Say(const std::string& line) {
    std::printf("[%5.1fs] %s\n", engine::Time::unscaledTime(), line.c_str());
    // Output to a pipe or file is held in a buffer; flushing shows each line as it happens.
    std::fflush(stdout);
}

std::string Narrator::SceneInWords(const std::string& scene) {
    static const std::map<std::string, std::string> names = {{"Startup", "the start-up screen"},
                                                             {"MainMenu", "the main menu"},
                                                             {"GamePlay", "the city"},
                                                             {"MeleeTraining", "the training yard"},
                                                             {"Demo", "the engine demo"}};
    auto it = names.find(scene);
    return it == names.end() ? "the scene " + scene : it->second;
}

std::string Narrator::StateInWords(const std::string& state, float groundSpeed) {
    // The order of the tests below is the priority: ragdoll beats the mode, the mode beats
    // gliding, gliding beats the action, and speed decides only when nothing else matched. So
    // "Flying PUNCH" is told as "flying", not "punching".
    const std::string mode = Word(state, 0), action = Word(state, 1);
    const bool airborne = state.find(" airborne") != std::string::npos;
    if (state.find(" ragdoll") != std::string::npos) return "tumbling";
    if (mode == "Flying") return groundSpeed > 10.0f ? "flying fast" : "flying";
    if (mode == "Swimming") return "swimming";
    if (mode == "WallClimbing") return "on a wall";
    if (mode == "Driving") return "driving";
    if (mode == "TPShootingMode") return "aiming";
    if (state.find(" gliding") != std::string::npos) return "gliding";
    static const std::map<std::string, std::string> actions = {{"PUNCH", "punching"},
                                                               {"KICK", "kicking"},
                                                               {"ATTACK", "striking"},
                                                               {"JUMPKICK", "jump-kicking"},
                                                               {"GROUNDPUNCH", "punching"},
                                                               {"GROUNDKICK", "kicking"},
                                                               {"USEWEAPON", "swinging"},
                                                               {"JUMPING", "jumping"},
                                                               {"DoubleJump", "jumping"},
                                                               {"DEFEND", "blocking"},
                                                               {"HIT", "hit"},
                                                               {"KNOCKDOWN", "knocked down"},
                                                               {"KNOCKDOWNGROUNDED", "knocked down"},
                                                               {"STANDUP", "getting up"},
                                                               {"DEATH", "down for good"}};
    if (auto it = actions.find(action); it != actions.end()) return it->second;
    // Comes after the actions, so a jump or a kick in the air keeps its own word and only an
    // unlisted action in the air becomes "falling".
    if (airborne) return "falling";
    // The limits themselves belong to the slower word: exactly 4.5 is "walking" and exactly 0.5 is
    // "standing".
    if (groundSpeed > 4.5f) return "running";
    if (groundSpeed > 0.5f) return "walking";
    return "standing";
}

void Narrator::Attach(engine::Engine& e) {
    // Drops an earlier attachment first, so there is never a second listener telling each scene
    // twice. The engine must outlive the attachment, because Detach writes to it.
    Detach();
    engine_ = &e;
    sceneListener_ =
        engine::SceneManager::sceneLoaded().AddListener([this](engine::Scene s, engine::LoadSceneMode) {
            scene_ = s.name();
            movement_.clear();
            buttons_.clear();
            dummies_ = nullptr;
            health_ = -1;
            std::string where = SceneInWords(scene_);
            if (!where.empty())
                where[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(where[0])));
            Say(fmt::format("{} comes up.", where));
        });
    // The callback already installed is copied into the new one and runs first, so Watch sees the
    // frame after that callback has done its work.
    auto previous = e.onFrameEnd;
    e.onFrameEnd = [this, previous] {
        if (previous) previous();
        Watch();
    };
}

// Does nothing when not attached, so calling it by hand and again from the destructor is fine.
void Narrator::Detach() {
    if (!engine_) return;
    engine::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
    engine_->onFrameEnd = nullptr;
    engine_ = nullptr;
}

std::function<bool(const std::string&)> Narrator::TellClicks(std::function<bool(const std::string&)> click) {
    // Captures only `click`, not the narrator, so the returned function does not depend on this
    // object's lifetime.
    return [click](const std::string& path) {
        // The label is read before the click, since the click may close the screen and take the
        // button off the list.
        std::string text = ButtonText(path);
        // Falls back to the last part of the path: "Menu/Play" gives "Play". Without a slash,
        // rfind returns npos, adding 1 wraps to 0, and the whole path is used.
        if (text.empty()) text = path.substr(path.rfind('/') + 1);
        bool ok = click && click(path);
        Say(ok ? fmt::format("You choose \"{}\".", text) : fmt::format("\"{}\" cannot be chosen now.", text));
        return ok;
    };
}

void Narrator::Watch() {
    // Menus and loading screens: what is offered, when it changes. In the city the HUD's controls are
    // always there; the player's moves tell more.
    if (scene_ != "GamePlay" && scene_ != "MeleeTraining" && UiAvailable()) {
        std::string offered;
        for (const auto& b : UiActiveButtons()) {
            const std::string text = b.value("text", std::string());
            if (!text.empty()) offered += (offered.empty() ? "\"" : ", \"") + text + "\"";
        }
        // An empty list is stored too, though not printed, so the same buttons are told again when
        // they come back.
        if (offered != buttons_) {
            buttons_ = offered;
            if (!offered.empty()) Say("On screen: " + offered + ".");
        }
    }

    // The player: in control once the level is in and the screen has cleared, then each change of move.
    const nlohmann::json startup = Hook("startup");
    // `inControl_` is never reset, so this is said once per Narrator, whatever scenes follow.
    if (!inControl_ && startup.is_object() && startup["controlAt"].is_number()) {
        inControl_ = true;
        Say("The screen clears: you are in control.");
    }
    const nlohmann::json state = Hook("player.state");
    const nlohmann::json velocity = Hook("player.velocity");
    // With a startup object, moves wait until control is given; without one there is nothing to
    // wait for and they are told at once.
    if (state.is_string() && (inControl_ || !startup.is_object())) {
        // Only x and z count, so falling adds nothing: a velocity of (3, -20, 4) gives 5. Without
        // a three-number velocity the speed stays 0.
        float speed = 0.0f;
        if (velocity.is_array() && velocity.size() == 3)
            speed = std::hypot(velocity[0].get<float>(), velocity[2].get<float>());
        const std::string now = StateInWords(state.get<std::string>(), speed);
        if (!now.empty() && now != movement_) {
            Say(fmt::format("You are {}.", now));
            movement_ = now;
        }
    }

    const nlohmann::json dummies = Hook("dummies");
    if (dummies.is_array()) {
        for (size_t i = 0; i < dummies.size(); ++i) {
            const int hits = dummies[i].value("hits", 0);
            // Dummies are matched by their place in the array. One not seen before counts as
            // having had 0 hits and full health, so a blow that landed before the first look is
            // still told.
            const int before = dummies_.is_array() && i < dummies_.size() ? dummies_[i].value("hits", 0) : 0;
            // Health 80 after 1 hit, then 65 after 2 hits, gives 15 damage. Several hits between
            // two looks make one line with their damage summed.
            const int lost = dummies_.is_array() && i < dummies_.size()
                                 ? dummies_[i].value("health", 0) - dummies[i].value("health", 0)
                                 : dummies[i].value("max", 0) - dummies[i].value("health", 0);
            if (hits > before)
                Say(fmt::format("A blow lands on the training dummy: {} damage, {} of {} left.", lost,
                                dummies[i].value("health", 0), dummies[i].value("max", 0)));
        }
        // Kept even when no blow landed, so a health change without a hit is not added to the next
        // blow's damage.
        dummies_ = dummies;
    }

    const nlohmann::json climbing = Hook("player.climbing");
    if (climbing.is_object()) {
        const bool onWall = climbing.value("onWall", false);
        const int roofs = climbing.value("roofsReached", 0);
        // Told only on the step from off the wall to on it; holding on prints nothing more.
        if (onWall && !onWall_) Say("The web pulls you to a wall; you hold on and climb.");
        if (roofs > roofs_) Say("You climb over the top onto a roof.");
        onWall_ = onWall;
        roofs_ = roofs;
    }

    const nlohmann::json health = Hook("player.health");
    if (health.is_object()) {
        const int now = health.value("current", 0);
        // -1 means no health has been read since the scene loaded, so the first reading is stored
        // without a line.
        if (health_ >= 0 && now < health_)
            Say(fmt::format("You are hurt: health {} of {}.", now, health.value("max", 0)));
        else if (health_ >= 0 && now > health_)
            Say(fmt::format("Health back up to {} of {}.", now, health.value("max", 0)));
        health_ = now;
    }
}

}  // namespace app

#pragma once
// Says what happens in a headless run, for a person watching the terminal, in a player's words: the
// screens that come up, what is offered and chosen, how the player moves, blows that land, climbs and
// roofs reached, damage taken. Every line starts with the run's time ("[ 12.3s]").
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class Narrator {
public:
    /// Starts listening; prints through stdout until Detach or destruction.
    void Attach(engine::Engine& engine);
    void Detach();
    ~Narrator() { Detach(); }
    /// Wraps a click action so the choice and its outcome are told.
    std::function<bool(const std::string&)> TellClicks(std::function<bool(const std::string&)> click);
    /// A line with the time, as all narration prints.
    static void Say(const std::string& line);

    /// What a scene is to the player ("GamePlay" -> "the city").
    static std::string SceneInWords(const std::string& scene);
    /// How the player moves, from the report's player state ("Flying RUN airborne" -> "flying") and the
    /// body's speed over the ground in m/s; empty for states told by what they do (blows).
    static std::string StateInWords(const std::string& state, float groundSpeed);

private:
    void Watch();

    engine::Engine* engine_ = nullptr;
    unsigned long long sceneListener_ = 0;
    std::string scene_;
    std::string movement_;
    std::string buttons_;
    nlohmann::json dummies_;
    int roofs_ = 0;
    bool onWall_ = false;
    int health_ = -1;
    bool inControl_ = false;
};

}  // namespace app

#pragma once
// Says what happens in a headless run, for a person watching the terminal: scene changes, scripted clicks,
// and every few seconds where the player is and what the screen offers.
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class Narrator {
public:
    /// Seconds of unscaled time between status lines.
    float interval = 2.0f;

    /// Starts listening; prints through stdout until Detach or destruction.
    void Attach(engine::Engine& engine);
    void Detach();
    ~Narrator() { Detach(); }
    /// Wraps a click action so the click and its outcome are told.
    std::function<bool(const std::string&)> TellClicks(std::function<bool(const std::string&)> click);
    /// A line with the time, as all narration prints.
    static void Say(const std::string& line);

private:
    engine::Engine* engine_ = nullptr;
    unsigned long long sceneListener_ = 0;
    float nextStatus_ = 0.0f;
    void Status();
};

}  // namespace app

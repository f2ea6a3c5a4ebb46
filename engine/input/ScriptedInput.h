#pragma once
// Scripted input: timed actions that drive the game as a player would, for headless runs and tests.
// A script is a JSON array; times are seconds on the unscaled clock (Time::unscaledTime()):
//
//   [{"at": 1.5, "press": "Jump", "for": 0.2},               virtual button held for 0.2 s
//    {"at": 2, "axis": "Horizontal", "value": 1, "for": 1.5}, axis set, back to 0 after 1.5 s
//    {"at": 3, "click": "Canvas/Panel/Button"},               a UI click by object path
//    {"at": 4, "key": "F", "for": 0.5},                       a raw key (KeyCode name)
//    {"at": 5, "text": "hello"},                              typed text
//    {"at": 5.5, "touch": true},                              plays a touch screen (Input::touchSeen)
//    {"at": 6, "quit": true}]                                 Application::Quit()
//
// An action happens in the first frame whose unscaled time has reached `at`. Without "for" a press or key
// is held for exactly one frame and an axis keeps its value until another action changes it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct ScriptedAction {
    enum class Kind { Press, Axis, Click, Key, Text, Quit, Touch };
    Kind kind = Kind::Press;
    float at = 0.0f;         ///< seconds on the unscaled clock
    float duration = -1.0f;  ///< "for", seconds; below 0 when not given
    std::string name;        ///< button or axis name, UI object path, or the text to type
    float value = 0.0f;      ///< the axis value, -1..1
    KeyCode key = KeyCode::None;
    size_t entry = 0;  ///< its place in the file's array, for messages
};

class ScriptedInput {
public:
    std::vector<ScriptedAction> actions;  ///< by time; equal times keep file order

    /// Reads a script. On any problem returns false, leaves `out` untouched and lists every problem as
    /// "<file>: /<index>/<field>: <what was expected>".
    static bool Parse(std::string_view text, const std::string& file, ScriptedInput& out,
                      std::vector<std::string>& errors);
    /// Parse() on a file's contents; an unreadable file is one error.
    static bool LoadFile(const std::string& path, ScriptedInput& out, std::vector<std::string>& errors);
    /// Checks that every press and axis names an input of `bindings`; each one that does not is listed as
    /// "<file>: /<index>/press: no input named \"Jmup\" in the bindings". True when all are declared.
    bool CheckInputNames(const InputBindings& bindings, const std::string& file,
                         std::vector<std::string>& errors) const;
};

/// Plays a script into Input (give it to Input::Play; the input module calls Update at each frame's start).
class ScriptedInputPlayer {
public:
    explicit ScriptedInputPlayer(ScriptedInput script);

    /// Does every action due by `now` (unscaled seconds) and lets go of held ones whose time is up.
    void Update(float now);
    /// True once every action has happened and everything held has been let go.
    bool finished() const;

    /// Clicks a UI object by path; returns whether it was clicked. Null: clicks are logged as skipped.
    std::function<bool(const std::string& path)> click;
    /// Types into the focused text field. Null: Input::AddText.
    std::function<void(const std::string& text)> typeText;

private:
    struct Release {
        float at;
        ScriptedAction::Kind kind;
        std::string name;
        KeyCode key;
    };
    ScriptedInput script_;
    size_t next_ = 0;
    std::vector<Release> releases_;
};

}  // namespace engine

#pragma once
// What each virtual input name listens to: keys and buttons (positive and negative), and analog sources
// (mouse motion, wheel, sticks, triggers). Loaded from JSON so players and a settings screen can rebind
// without code:
//
//   {"deadZone": 0.2,
//    "inputs": {
//      "Horizontal": {"positive": ["D", "RightArrow"], "negative": ["A", "LeftArrow"], "axes": ["LeftX"],
//                     "gravity": 3, "sensitivity": 3},
//      "Mouse Y":    {"axes": ["MouseY", "RightY"], "mouseScale": 0.1},
//      "Select Previous Weapon": {"axes": ["-ScrollY"]}}}
//
// Axis sources: MouseX, MouseY (pixels moved this frame times mouseScale, right/up positive), ScrollX,
// ScrollY (wheel notches this frame, up positive), LeftX, LeftY, RightX, RightY (sticks, right/up positive),
// LeftTrigger, RightTrigger (0..1). A leading "-" turns a source round.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

enum class AnalogAxis {
    MouseX,
    MouseY,
    ScrollX,
    ScrollY,
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    Count
};

/// The source's name as bindings files spell it ("LeftX").
std::string_view AnalogAxisName(AnalogAxis a);

struct AnalogBinding {
    AnalogAxis axis = AnalogAxis::LeftX;
    float scale = 1.0f;  ///< -1 when the file gives the name with a leading "-"
};

struct InputBinding {
    std::string name;               ///< the virtual name game code asks for ("Jump")
    std::vector<KeyCode> positive;  ///< held: value +1 and the button is down
    std::vector<KeyCode> negative;  ///< held: value -1 and the button is down
    std::vector<AnalogBinding> axes;
    float gravity = 1000.0f;      ///< per second, how fast GetAxis falls back to 0 once keys are let go
    float sensitivity = 1000.0f;  ///< per second, how fast GetAxis moves toward a held key's value
    bool snap = true;             ///< pressing the opposite key jumps GetAxis through 0 at once
    float deadZone = 0.19f;       ///< stick and trigger values below this count as 0 (the rest rescaled)
    float mouseScale = 0.1f;      ///< axis units per pixel of mouse motion
    float pressPoint = 0.5f;      ///< an analog value of at least this holds the button (positive side;
                                  ///< a "-" source reads the negative side)
};

class InputBindings {
public:
    std::vector<InputBinding> inputs;  ///< sorted by name

    /// The binding of that name; null when there is none.
    const InputBinding* Find(std::string_view name) const;

    /// The bindings the game ships with: assets/InputBindings.json, compiled in by the build (what a run
    /// falls back to when that file is missing or broken).
    static const InputBindings& Defaults();

    /// Reads bindings from JSON text. On any problem returns false, leaves `out` untouched and lists every
    /// problem in `errors` as "<file>: <json path>: <what was expected>".
    static bool Parse(std::string_view text, const std::string& file, InputBindings& out,
                      std::vector<std::string>& errors);
    /// Parse() on a file's contents; an unreadable file is one error.
    static bool LoadFile(const std::string& path, InputBindings& out, std::vector<std::string>& errors);
};

}  // namespace engine

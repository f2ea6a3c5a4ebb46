/*
 * Turns bindings JSON into a list of input bindings sorted by name, and looks bindings up in it.
 * LoadFile reads a file and hands its text to Parse, which checks the outer object and gives each
 * input to a Reader. The Reader notes a problem and carries on, so one pass can report several
 * mistakes at once. The result grows in a local object and replaces the caller's only when that
 * pass added no error. Defaults sends the text compiled into the program through the same Parse,
 * and Find depends on the sort Parse does at the end.
 */
#include "engine/input/InputBindings.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace detail {
// assets/InputBindings.json, compiled in by the build.
extern const char kDefaultInputBindings[];
}  // namespace detail

namespace {

using Json = nlohmann::json;

// Must stay in the order of the AnalogAxis enum: Axes() casts a position in this array to the enum
// and AnalogAxisName() indexes it the other way. "ScrollY" is at index 3, which is
// AnalogAxis::ScrollY.
constexpr std::array<std::string_view, static_cast<size_t>(AnalogAxis::Count)> kAxisNames = {
    "MouseX", "MouseY", "ScrollX", "ScrollY",     "LeftX",
    "LeftY",  "RightX", "RightY",  "LeftTrigger", "RightTrigger",
};

std::string TypeName(const Json& j) { return detail::JsonTypeName(j); }

// Collects problems with their JSON path; nothing is applied unless the whole file is right.
struct Reader {
    // Both members are references to what Parse() was given, so a Reader must not outlive that
    // call.
    const std::string& file;
    std::vector<std::string>& errors;
    void Error(const std::string& path, const std::string& what) {
        errors.push_back(file + ": " + (path.empty() ? "/" : path) + ": " + what);
    }

    // Leaves `out` alone on failure, so the default stays there. `loOpen` shuts out `lo` itself:
    // with lo 0 a gravity of 0 is refused, while a deadZone of 0 is accepted.
    bool Number(const Json& j, const std::string& path, float lo, float hi, bool loOpen, const char* range,
                float& out) {
        if (!j.is_number()) {
            Error(path, std::string("expected a number ") + range + ", found " + TypeName(j));
            return false;
        }
        // The range is checked on the double, before narrowing. A limit of 0.99f widens to
        // slightly more than 0.99, so 0.99 written in the file still passes.
        double v = j.get<double>();
        if (v > hi || v < lo || (loOpen && v == lo)) {
            Error(path, std::string("expected a number ") + range + ", found " + j.dump());
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }

    void Keys(const Json& j, const std::string& path, std::vector<KeyCode>& out) {
        if (!j.is_array()) {
            Error(path, "expected an array of key names, found " + TypeName(j));
            return;
        }
        // A bad element is reported under its own index, such as "/inputs/Jump/positive/1", and
        // the loop goes on to the next one.
        for (size_t i = 0; i < j.size(); ++i) {
            std::string p = path + "/" + std::to_string(i);
            KeyCode k;
            if (!j[i].is_string()) {
                Error(p, "expected a key name, found " + TypeName(j[i]));
            } else if (!ParseKeyCode(j[i].get<std::string>(), k)) {
                Error(p, "\"" + j[i].get<std::string>() +
                             "\" is not a key name (expected one such as \"Space\", \"A\", \"Alpha1\", "
                             "\"LeftShift\", "
                             "\"UpArrow\", \"Mouse0\" or \"GamepadA\")");
            } else {
                out.push_back(k);
            }
        }
    }

    void Axes(const Json& j, const std::string& path, std::vector<AnalogBinding>& out) {
        if (!j.is_array()) {
            Error(path, "expected an array of axis names, found " + TypeName(j));
            return;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            std::string p = path + "/" + std::to_string(i);
            if (!j[i].is_string()) {
                Error(p, "expected an axis name, found " + TypeName(j[i]));
                continue;
            }
            // A view into the string held by the JSON node, which outlives this loop step. Using
            // get<std::string>() here would leave the view pointing at a destroyed temporary.
            std::string_view name = j[i].get_ref<const std::string&>();
            AnalogBinding b;
            // "-ScrollY" becomes scale -1 and the name "ScrollY". Only the view is shortened, so
            // the error below still quotes the text with its dash.
            if (!name.empty() && name.front() == '-') {
                b.scale = -1.0f;
                name.remove_prefix(1);
            }
            auto it = std::find(kAxisNames.begin(), kAxisNames.end(), name);
            if (it == kAxisNames.end()) {
                std::string all;
                for (auto n : kAxisNames) all += (all.empty() ? "" : ", ") + std::string(n);
                Error(p, "\"" + j[i].get<std::string>() + "\" is not an axis (expected one of " + all +
                             ", optionally with a leading \"-\")");
                continue;
            }
            b.axis = static_cast<AnalogAxis>(it - kAxisNames.begin());
            out.push_back(b);
        }
    }

    void Input(const Json& j, const std::string& path, float defaultDeadZone, InputBinding& b) {
        // Set before any field is read, so the binding's own "deadZone" wins wherever it stands in
        // the object. Fields not given keep the defaults of InputBinding.
        b.deadZone = defaultDeadZone;
        if (!j.is_object()) {
            Error(path, "expected an object of bindings {\"positive\": [...], \"axes\": [...], ...}, found " +
                            TypeName(j));
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            std::string p = path + "/" + key;
            const Json& v = it.value();
            if (key == "positive")
                Keys(v, p, b.positive);
            else if (key == "negative")
                Keys(v, p, b.negative);
            else if (key == "axes")
                Axes(v, p, b.axes);
            else if (key == "gravity")
                Number(v, p, 0.0f, 1e6f, true, "above 0 (units per second)", b.gravity);
            else if (key == "sensitivity")
                Number(v, p, 0.0f, 1e6f, true, "above 0 (units per second)", b.sensitivity);
            else if (key == "deadZone")
                Number(v, p, 0.0f, 0.99f, false, "in 0..0.99", b.deadZone);
            else if (key == "mouseScale")
                Number(v, p, -1e6f, 1e6f, false, "(axis units per pixel)", b.mouseScale);
            else if (key == "pressPoint")
                Number(v, p, 0.0f, 1.0f, true, "in 0..1, above 0", b.pressPoint);
            else if (key == "snap") {
                if (v.is_boolean())
                    b.snap = v.get<bool>();
                else
                    Error(p, "expected true or false, found " + TypeName(v));
            } else {
                Error(
                    p,
                    "unknown field (expected positive, negative, axes, gravity, sensitivity, snap, deadZone, "
                    "mouseScale or pressPoint)");
            }
        }
    }
};

}  // namespace

// Count or any value outside the enum gives "?" instead of reading past the array.
std::string_view AnalogAxisName(AnalogAxis a) {
    auto i = static_cast<size_t>(a);
    return i < kAxisNames.size() ? kAxisNames[i] : std::string_view("?");
}

// Binary search, so `inputs` must be sorted by name. With "Fire1", "Horizontal" and "Jump", asking
// for "Hop" lands on "Horizontal", and the equality test turns that into null. The pointer is into
// the vector and goes stale when the vector changes.
const InputBinding* InputBindings::Find(std::string_view name) const {
    auto it = std::lower_bound(inputs.begin(), inputs.end(), name,
                               [](const InputBinding& b, std::string_view n) { return b.name < n; });
    return it != inputs.end() && it->name == name ? &*it : nullptr;
}

const InputBindings& InputBindings::Defaults() {
    // Built once, on the first call. If the compiled-in text does not parse, the errors are logged
    // and the list stays empty, since Parse() does not touch `b` on failure.
    static const InputBindings defaults = [] {
        InputBindings b;
        std::vector<std::string> errors;
        if (!Parse(detail::kDefaultInputBindings, "built-in input bindings (assets/InputBindings.json)", b,
                   errors))
            for (const std::string& e : errors) Log::Error("{}", e);
        return b;
    }();
    return defaults;
}

bool InputBindings::Parse(std::string_view text, const std::string& file, InputBindings& out,
                          std::vector<std::string>& errors) {
    Reader r{file, errors};
    // The caller's list may already hold errors, so success is judged by whether it grew, not by
    // whether it is empty.
    size_t before = errors.size();
    Json root;
    std::string parseError;
    if (!ParseJsonText(text, root, parseError)) {
        r.Error("", parseError);
        return false;
    }
    // Has to come before the loops below: key() on a JSON iterator throws for anything but an
    // object.
    if (!root.is_object()) {
        r.Error("", "expected an object {\"inputs\": {...}}, found " + TypeName(root));
        return false;
    }
    // The file-wide dead zone is read before the inputs because each one starts from it. With 0.2
    // at the top, an input without its own "deadZone" gets 0.2; with none at the top it gets 0.19.
    float deadZone = 0.19f;
    if (auto it = root.find("deadZone"); it != root.end())
        r.Number(*it, "/deadZone", 0.0f, 0.99f, false, "in 0..0.99", deadZone);
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "deadZone" && it.key() != "inputs")
            r.Error("/" + it.key(), "unknown field (expected \"deadZone\" or \"inputs\")");

    InputBindings result;
    auto inputs = root.find("inputs");
    if (inputs == root.end()) {
        r.Error(
            "/inputs",
            "missing: expected an object of virtual input names, {\"Jump\": {\"positive\": [\"Space\"]}}");
    } else if (!inputs->is_object()) {
        r.Error("/inputs", "expected an object of virtual input names, found " + TypeName(*inputs));
    } else {
        for (auto it = inputs->begin(); it != inputs->end(); ++it) {
            InputBinding b;
            b.name = it.key();
            if (b.name.empty()) r.Error("/inputs/", "an input name cannot be empty");
            r.Input(it.value(), "/inputs/" + it.key(), deadZone, b);
            result.inputs.push_back(std::move(b));
        }
    }
    if (errors.size() != before) return false;
    // nlohmann's objects iterate in key order already; sort anyway so Find() never depends on that.
    std::sort(result.inputs.begin(), result.inputs.end(),
              [](const InputBinding& a, const InputBinding& b) { return a.name < b.name; });
    out = std::move(result);
    return true;
}

bool InputBindings::LoadFile(const std::string& path, InputBindings& out, std::vector<std::string>& errors) {
    std::string text, error;
    if (!ReadFileText(path, text, error)) {
        errors.push_back(error);
        return false;
    }
    return Parse(text, path, out, errors);
}

}  // namespace engine

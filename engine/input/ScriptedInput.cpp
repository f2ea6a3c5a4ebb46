/*
 * Turns a JSON script into actions sorted by time, then plays them into Input one call at a time.
 * LoadFile hands the text to Parse, which has ReadAction check each entry and keeps the result
 * only if all of them pass. CheckInputNames is a separate step, since it needs the bindings. The
 * player walks the sorted list with next_ and notes in releases_ what it must let go later; Update
 * relies on the sorting, because it stops at the first action that is not yet due.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Due when the clock has reached `at`, give or take the rounding of summed frame times.
constexpr float kTimeSlack = 1e-5f;
// Far beyond any run (--seconds allows a million); larger times are typing mistakes.
constexpr double kLongestScript = 1e9;

std::string TypeName(const Json& j) { return detail::JsonTypeName(j); }

constexpr std::array<std::pair<const char*, ScriptedAction::Kind>, 7> kKinds = {{
    {"press", ScriptedAction::Kind::Press},
    {"axis", ScriptedAction::Kind::Axis},
    {"click", ScriptedAction::Kind::Click},
    {"key", ScriptedAction::Kind::Key},
    {"text", ScriptedAction::Kind::Text},
    {"quit", ScriptedAction::Kind::Quit},
    {"touch", ScriptedAction::Kind::Touch},
}};

// Carries on after most errors so that one pass reports as many as it can. Success means that no
// error was added here, hence the comparison with the size at entry: the list may already hold
// errors of earlier entries. On failure `a` may be half filled and has to be thrown away, as Parse
// does.
bool ReadAction(const Json& j, const std::string& where, ScriptedAction& a,
                std::vector<std::string>& errors) {
    size_t before = errors.size();
    auto error = [&](const std::string& field, const std::string& what) {
        errors.push_back(where + (field.empty() ? "" : "/" + field) + ": " + what);
    };
    if (!j.is_object()) {
        error("",
              "expected an action object such as {\"at\": 1.5, \"press\": \"Jump\"}, found " + TypeName(j));
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        bool known = k == "at" || k == "for" || k == "value" ||
                     std::any_of(kKinds.begin(), kKinds.end(), [&](const auto& p) { return k == p.first; });
        if (!known)
            error(k, "unknown field (expected at, press, axis, value, click, key, text, touch, quit or for)");
    }

    auto at = j.find("at");
    if (at == j.end()) {
        // The negated comparison in the last test also refuses NaN, which a plain "greater than
        // the limit" would let through.
        error("", "missing \"at\" (the time of the action, in seconds)");
    } else if (!at->is_number() || at->get<double>() < 0.0 || !(at->get<double>() <= kLongestScript)) {
        error("at", "expected seconds >= 0, found " + (at->is_number() ? at->dump() : TypeName(*at)));
    } else {
        a.at = at->get<float>();
    }

    // Names are gathered in the order of kKinds, not of the file, and a.kind ends up as the last
    // match. It can be relied on only once exactly one name was found, which is why both checks
    // below return at once.
    std::vector<std::string> kinds;
    for (const auto& [name, kind] : kKinds)
        if (j.contains(name)) {
            kinds.push_back(name);
            a.kind = kind;
        }
    if (kinds.empty()) {
        error("", "expected one of \"press\", \"axis\", \"click\", \"key\", \"text\", \"touch\" or \"quit\"");
        return false;
    }
    if (kinds.size() > 1) {
        error("", "has both \"" + kinds[0] + "\" and \"" + kinds[1] + "\"; give one action per entry");
        return false;
    }
    const std::string& field = kinds[0];
    const Json& v = j.at(field);
    using K = ScriptedAction::Kind;
    switch (a.kind) {
        case K::Press:
        case K::Axis:
        case K::Click:
            // The type test must come first: get_ref throws when the value is not a string.
            if (!v.is_string() || v.get_ref<const std::string&>().empty())
                error(field, std::string("expected ") +
                                 (a.kind == K::Click ? "a UI object path" : "an input name") + ", found " +
                                 (v.is_string() ? "an empty string" : TypeName(v)));
            else
                a.name = v.get<std::string>();
            break;
        case K::Key:
            // ParseKeyCode refuses "None" as well, so an accepted key action has a real key.
            if (!v.is_string())
                error(field, "expected a key name, found " + TypeName(v));
            else if (!ParseKeyCode(v.get<std::string>(), a.key))
                error(field, "\"" + v.get<std::string>() +
                                 "\" is not a key name (expected one such as \"Space\", \"F\", \"Alpha1\", "
                                 "\"LeftShift\", \"Mouse0\")");
            break;
        case K::Text:
            // Unlike a name, the text may be empty.
            if (!v.is_string())
                error(field, "expected the text to type, found " + TypeName(v));
            else
                a.name = v.get<std::string>();
            break;
        case K::Quit:
        case K::Touch:
            // Only true is accepted; {"quit": false} is an error, not an action that does nothing.
            if (!v.is_boolean() || !v.get<bool>())
                error(field, "expected true, found " + (v.is_boolean() ? v.dump() : TypeName(v)));
            break;
    }

    if (auto value = j.find("value"); value != j.end()) {
        if (a.kind != K::Axis)
            error("value", "only axis actions take a value");
        else if (!value->is_number() || std::fabs(value->get<double>()) > 1.0)
            error("value", "expected a number in -1..1, found " +
                               (value->is_number() ? value->dump() : TypeName(*value)));
        else
            a.value = value->get<float>();
    } else if (a.kind == K::Axis) {
        error("", "missing \"value\" (the axis value, -1..1)");
    }

    if (auto dur = j.find("for"); dur != j.end()) {
        // Zero is allowed and differs from leaving "for" out: an axis with "for": 0 goes back to 0
        // at the next Update, while one without it keeps its value.
        if (a.kind != K::Press && a.kind != K::Axis && a.kind != K::Key)
            error("for", "only press, axis and key actions are held for a time");
        else if (!dur->is_number() || dur->get<double>() < 0.0 || !(dur->get<double>() <= kLongestScript))
            error("for", "expected seconds >= 0, found " + (dur->is_number() ? dur->dump() : TypeName(*dur)));
        else
            a.duration = dur->get<float>();
    }
    return errors.size() == before;
}

}  // namespace

bool ScriptedInput::Parse(std::string_view text, const std::string& file, ScriptedInput& out,
                          std::vector<std::string>& errors) {
    Json root;
    std::string parseError;
    if (!ParseJsonText(text, root, parseError)) {
        errors.push_back(file + ": " + parseError);
        return false;
    }
    if (!root.is_array()) {
        errors.push_back(
            file + ": expected an array of timed actions [{\"at\": 1.5, \"press\": \"Jump\"}, ...], found " +
            TypeName(root));
        return false;
    }
    // Filled apart from `out`, so that a script with a bad entry leaves the caller's object as it
    // was.
    ScriptedInput result;
    bool ok = true;
    for (size_t i = 0; i < root.size(); ++i) {
        ScriptedAction a;
        // Noted before the sort, which would otherwise lose the position that CheckInputNames puts
        // in its messages.
        a.entry = i;
        if (ReadAction(root[i], file + ": /" + std::to_string(i), a, errors))
            result.actions.push_back(std::move(a));
        else
            ok = false;
    }
    if (!ok) return false;
    // Stable, so a "text" and a "quit" both at 5 s run in the order they were written.
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScriptedAction& a, const ScriptedAction& b) { return a.at < b.at; });
    out = std::move(result);
    return true;
}

bool ScriptedInput::CheckInputNames(const InputBindings& bindings, const std::string& file,
                                    std::vector<std::string>& errors) const {
    // Compared at the end, so errors already in the list do not count against this script.
    const size_t before = errors.size();
    for (const ScriptedAction& a : actions) {
        if (a.kind != ScriptedAction::Kind::Press && a.kind != ScriptedAction::Kind::Axis) continue;
        if (bindings.Find(a.name)) continue;
        errors.push_back(file + ": /" + std::to_string(a.entry) +
                         (a.kind == ScriptedAction::Kind::Press ? "/press" : "/axis") +
                         ": no input named \"" + a.name + "\" in the bindings");
    }
    return errors.size() == before;
}

bool ScriptedInput::LoadFile(const std::string& path, ScriptedInput& out, std::vector<std::string>& errors) {
    std::string text, error;
    if (!ReadFileText(path, text, error)) {
        errors.push_back(error);
        return false;
    }
    return Parse(text, path, out, errors);
}

// ---------------------------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------------------------
ScriptedInputPlayer::ScriptedInputPlayer(ScriptedInput script) : script_(std::move(script)) {}

// A script that ends with a press is not finished in the call that presses; it takes a later
// Update to let go and empty releases_.
bool ScriptedInputPlayer::finished() const { return next_ >= script_.actions.size() && releases_.empty(); }

// Does everything that has come due since the last call, in order, so a long frame delays actions
// but drops none. next_ only moves forward, so no action is played twice.
void ScriptedInputPlayer::Update(float now) {
    using K = ScriptedAction::Kind;
    // Let go first: what was pressed in this call is held at least until the next one.
    std::vector<Release> due;
    // A release time of -1 (no "for") is due at the next call whatever the clock says. With "at":
    // 1.5 and "for": 0.2 the release is set for 1.7: a call at 1.69 keeps it, one at 1.71 takes it
    // out.
    std::erase_if(releases_, [&](const Release& r) {
        if (r.at > now + kTimeSlack) return false;
        due.push_back(r);
        return true;
    });
    // Sent before new actions start, so a button that is let go and pressed again in the same call
    // ends up pressed.
    for (const Release& r : due) {
        if (r.kind == K::Press)
            Input::SetButton(r.name, false);
        else if (r.kind == K::Axis)
            Input::SetAxis(r.name, 0.0f);
        else if (r.kind == K::Key)
            Input::SetKey(r.key, false);
    }

    while (next_ < script_.actions.size() && script_.actions[next_].at <= now + kTimeSlack) {
        const ScriptedAction& a = script_.actions[next_++];
        // Without "for", a press or key is let go at the next call; an axis stays.
        float until = a.duration >= 0.0f ? a.at + a.duration : -1.0f;
        switch (a.kind) {
            case K::Press:
                Input::SetButton(a.name, true);
                releases_.push_back({until, a.kind, a.name, KeyCode::None});
                break;
            case K::Axis:
                Input::SetAxis(a.name, a.value);
                // An axis without "for" leaves no release behind, so it does not keep finished()
                // from becoming true.
                if (a.duration >= 0.0f) releases_.push_back({until, a.kind, a.name, KeyCode::None});
                break;
            case K::Key:
                Input::SetKey(a.key, true);
                // The name stays empty here because the release loop looks at the key for this
                // kind.
                releases_.push_back({until, a.kind, std::string(), a.key});
                break;
            case K::Click:
                // The result of the click is not looked at; the script goes on either way.
                if (click)
                    click(a.name);
                else
                    Log::Warning("scripted input: clicks need the UI (click on \"{}\" at {} s skipped)",
                                 a.name, a.at);
                break;
            case K::Text:
                if (typeText)
                    typeText(a.name);
                else
                    Input::AddText(a.name);
                break;
            case K::Quit:
                Application::Quit();
                break;
            case K::Touch:
                Input::NoteTouch();
                break;
        }
    }
}

}  // namespace engine

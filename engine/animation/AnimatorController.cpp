/*
 * Finds, loads and caches animator controllers by name, and answers lookups of their parameters,
 * layers and states. Load checks the name, asks Resources for an earlier result and otherwise has
 * LoadFile read and parse the file, then hands the object to Resources to own. The Find methods
 * are linear searches that return the first match or -1.
 */
#include "engine/animation/AnimatorController.h"

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// Accepts relative names with forward slashes, such as "enemies/bat". Any ".." is refused, even
// within "a..b".
bool SafeName(std::string_view name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

void LogErrors(const std::string& file, const std::vector<std::string>& errors) {
    std::string text = fmt::format("{}: the animator controller did not load ({} problem{}):", file,
                                   errors.size(), errors.size() == 1 ? "" : "s");
    for (const std::string& e : errors) text += "\n  " + e;
    Log::Error("{}", text);
}

}  // namespace

AnimatorController* AnimatorController::Load(std::string_view name) {
    if (!SafeName(name)) {
        Log::Error("AnimatorController::Load: \"{}\" is not a controller name (relative, without \"..\")",
                   name);
        return nullptr;
    }
    const std::string path = Application::assetsPath() + "/animators/" + std::string(name) + ".json";
    if (Object* kept = nullptr; Resources::FindKept(path, kept))
        return dynamic_cast<AnimatorController*>(kept);  // null: failed before and said so then
    std::error_code ec;
    // A missing file is not remembered, so a controller added later can still load, and each
    // attempt logs again.
    if (!std::filesystem::exists(path, ec)) {
        Log::Error("AnimatorController::Load: no controller named \"{}\" (looked for {})", name, path);
        return nullptr;
    }
    std::unique_ptr<AnimatorController> c = LoadFile(path);
    // Replaces the bare file name set by LoadFile with the full one: "enemies/bat" instead of
    // "bat". Animator writes this name out, so it must load again.
    if (c) c->name = std::string(name);
    AnimatorController* raw = c.release();
    // A null result is kept too, so a broken file is parsed and reported once.
    Resources::Keep(path, raw);
    return raw;
}

std::unique_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::string text, error;
    if (!ReadFileText(path, text, error)) {
        Log::Error("{} (an animator controller)", error);
        return nullptr;
    }
    std::vector<std::string> errors;
    auto c = Parse(text, path, errors);
    if (!c) {
        LogErrors(path, errors);
        return nullptr;
    }
    c->name = std::filesystem::path(path).stem().string();
    return c;
}

// The pointers refer to clips inside the states, so they are valid only while the controller is.
std::vector<const AnimationClip*> AnimatorController::animationClips() const {
    std::vector<const AnimationClip*> out;
    for (const auto& layer : layers_)
        for (const auto& s : layer.states) {
            if (!s.hasBlendTree()) out.push_back(&s.clip);
            for (const auto& child : s.blendTree.children) out.push_back(&child.clip);
        }
    return out;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == layerName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    // Two passes are needed. If state 0 has the short name "Run" and state 1 is written as "Run",
    // one pass would return 0, while the exact match is 1.
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    // Full paths and names as written are unique; a short name only counts when no fuller match exists.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].nameHash == hash) return static_cast<int>(i);
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

static Registrar reg([] { Class<AnimatorController, Object>("AnimatorController"); });

}  // namespace engine

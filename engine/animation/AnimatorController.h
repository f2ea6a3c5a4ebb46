#pragma once
// A state machine asset: parameters, layers of states and transitions, and the clips the states play.
// Files live in assets/animators/<name>.json and load by name; a bad file fails to load with one error that
// lists every problem (file, JSON path, state and field). Loaded controllers are shared and read-only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimatorControllerLayer.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorController : public Object {
public:
    /// assets/animators/<name>.json, loaded once and kept with the engine's other loaded assets (dropped by
    /// Resources::UnloadAll). Null with one logged error when missing or bad.
    static AnimatorController* Load(std::string_view name);
    /// Reads a controller file without caching (tools, tests). Null with one logged error when bad.
    static std::unique_ptr<AnimatorController> LoadFile(const std::string& path);
    /// Reads a controller from JSON text; `file` names it in messages. Every problem goes to `errors`.
    static std::unique_ptr<AnimatorController> Parse(std::string_view jsonText, const std::string& file,
                                                     std::vector<std::string>& errors);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    /// Bones some state keys (names of child transforms of the rig), Left/Right mirrors included.
    const std::vector<std::string>& boneNames() const { return boneNames_; }
    /// For each bone, the index of its Left/Right mirror (itself when it has none).
    const std::vector<int>& mirrorBones() const { return mirrorBones_; }
    const std::vector<AnimatedProperty>& properties() const { return properties_; }
    /// Every clip of every state and blend tree.
    std::vector<const AnimationClip*> animationClips() const;

    /// Index of the parameter with that name hash; -1 if none.
    int FindParameter(int nameHash) const;
    int FindLayer(std::string_view name) const;
    /// State of a layer by full path ("Layer.State"), name as written, or short name; -1 if none.
    int FindState(int layer, int hash) const;

private:
    friend class AnimatorControllerReader;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::string> boneNames_;
    std::vector<int> mirrorBones_;
    std::vector<AnimatedProperty> properties_;
};

/// The name game code may know controllers by.
using RuntimeAnimatorController = AnimatorController;

}  // namespace engine

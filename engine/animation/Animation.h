#pragma once
// A named-clip player: a list of clips, each with a name, a length and a playback speed, played by name
// one at a time (playing a clip ends the one before). It drives no pose; its owner asks it what is playing
// and times its own steps by the clips' lengths, which is what view-model guns need of their animations.
//
// Scene files list the clips: "clips": [{"name": "Fire", "length": 0.3, "speed": 1.1}, ...]. Time runs on
// the scaled game clock; a clip that has played length / speed seconds stops by itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Animation : public Behaviour {
public:
    struct Clip {
        std::string name;
        float length = 1.0f;  ///< seconds at speed 1
        float speed = 1.0f;   ///< playback speed; 0 or less holds the clip on its first frame
    };
    std::vector<Clip> clips;
    bool playAutomatically = false;  ///< play the first clip when the object is first enabled

    /// Starts the named clip from its beginning (ending any other). False, with a warning, when no clip has
    /// that name.
    bool Play(std::string_view clipName);
    /// A clip is playing.
    bool isPlaying() const { return playing_ >= 0; }
    /// The named clip is playing.
    bool IsPlaying(std::string_view clipName) const;
    /// Stops whatever plays.
    void Stop() { playing_ = -1; }
    /// Length of the named clip at speed 1, seconds; 0 when there is none.
    float Length(std::string_view clipName) const;
    /// Playback speed of the named clip; 1 when there is none.
    float Speed(std::string_view clipName) const;
    /// Sets the playback speed of the named clip (also while it plays); false when there is none.
    bool SetSpeed(std::string_view clipName, float speed);
    /// Adds a clip, or replaces the length and speed of the one with that name.
    void AddClip(const std::string& clipName, float length, float speed = 1.0f);
    /// Name of the clip playing; empty when none.
    std::string playingClip() const;
    /// Seconds of clip time played of the current clip (speed applied).
    float time() const { return time_; }

    void Start() override;
    void Update() override;

private:
    int Find(std::string_view clipName) const;
    int playing_ = -1;
    float time_ = 0.0f;
};

}  // namespace engine

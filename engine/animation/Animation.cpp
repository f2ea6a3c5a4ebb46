/*
 * Runs a single clock over a list of named clips: Play looks a name up, stores its index and
 * zeroes the clock, Update advances the clock until the clip's length is reached, and the queries
 * read the stored index. Because that index points into the public clip list, entries must not be
 * removed or reordered while a clip plays. The registration at the end exposes the clips to
 * reflection and checks their data.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace engine {

// The first match wins, so a later clip with a duplicate name can't be reached by name.
int Animation::Find(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == clipName) return static_cast<int>(i);
    return -1;
}

bool Animation::Play(std::string_view clipName) {
    const int i = Find(clipName);
    // An unknown name leaves the current clip and its clock running.
    if (i < 0) {
        Log::Warning(this, "no clip \"{}\" to play", clipName);
        return false;
    }
    playing_ = i;
    time_ = 0.0f;
    return true;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playing_ >= 0 && clips[static_cast<size_t>(playing_)].name == clipName;
}

float Animation::Length(std::string_view clipName) const {
    const int i = Find(clipName);
    return i < 0 ? 0.0f : clips[static_cast<size_t>(i)].length;
}

float Animation::Speed(std::string_view clipName) const {
    const int i = Find(clipName);
    return i < 0 ? 1.0f : clips[static_cast<size_t>(i)].speed;
}

bool Animation::SetSpeed(std::string_view clipName, float speed) {
    const int i = Find(clipName);
    if (i < 0) return false;
    // Update reads the speed afresh each frame, so a playing clip keeps its position and changes
    // pace from the next update.
    clips[static_cast<size_t>(i)].speed = speed;
    return true;
}

void Animation::AddClip(const std::string& clipName, float length, float speed) {
    const int i = Find(clipName);
    if (i >= 0) {
        clips[static_cast<size_t>(i)].length = length;
        clips[static_cast<size_t>(i)].speed = speed;
        return;
    }
    clips.push_back({clipName, length, speed});
}

std::string Animation::playingClip() const {
    return playing_ >= 0 ? clips[static_cast<size_t>(playing_)].name : std::string();
}

void Animation::Start() {
    if (playAutomatically && !clips.empty()) Play(clips.front().name);
}

void Animation::Update() {
    if (playing_ < 0) return;
    const Clip& clip = clips[static_cast<size_t>(playing_)];
    // A held clip still counts as playing until its speed is raised, another clip is played or
    // Stop is called.
    if (clip.speed <= 0.0f) return;
    time_ += Time::deltaTime() * clip.speed;
    // A clip of length 0.3 at speed 1.1 ends after about 0.27 s. The clock keeps its final value
    // until the next Play.
    if (time_ >= clip.length) playing_ = -1;
}

const Registrar registrar([] {
    Struct<Animation::Clip>("Animation.Clip")
        .Field("name", &Animation::Clip::name)
        .Field("length", &Animation::Clip::length)
        .Field("speed", &Animation::Clip::speed);
    Class<Animation, Behaviour>("Animation")
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            for (const Animation::Clip& c : static_cast<const Animation*>(o)->clips) {
                if (c.name.empty()) problems.push_back("a clip without a name");
                if (c.length < 0.0f)
                    problems.push_back("clip \"" + c.name + "\" has a negative length " +
                                       std::to_string(c.length));
            }
        });
});

}  // namespace engine

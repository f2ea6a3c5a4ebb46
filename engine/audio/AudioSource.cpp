/*
 * Lets a game object play sounds by steering voices held in the audio system. The source remembers
 * just the id of its main clip's voice in voice_ and the position for the next start in
 * startTime_; one-shots leave no id here and are reached through calls that act on the whole
 * source. Playback calls look the system up afresh and start nothing when there is none. Enabling
 * the source may start its clip, and disabling it stops everything. The registration near the top
 * exposes settings and methods by name and adds the range checks.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

namespace {

/// Scene files name the output group by path ("Audio/MainMixer/SFX"), which the generic asset field
/// cannot resolve (a group lives inside its mixer's file), so this field reads and writes it itself.
FieldInfo MixerGroupField() {
    FieldInfo f;
    f.name = "outputAudioMixerGroup";
    f.typeName = "AudioMixerGroup path";
    // JSON null clears the group, and a value of the wrong type reports an error but keeps the
    // group already set. A path that fails to load reports an error and leaves the group null.
    f.read = [](void* obj, const void* json, ReadContext& c) {
        auto* s = static_cast<AudioSource*>(obj);
        const Json& j = *static_cast<const Json*>(json);
        if (j.is_null()) {
            s->outputAudioMixerGroup = nullptr;
            return;
        }
        if (!j.is_string()) {
            c.Error("expected a mixer group path such as \"Audio/MainMixer/SFX\", found " +
                    detail::JsonTypeName(j));
            return;
        }
        std::string error;
        // Passing `error` makes LoadGroup hand back the reason instead of logging it, so the
        // failure is reported through the read context.
        s->outputAudioMixerGroup = AudioMixer::LoadGroup(j.get<std::string>(), &error);
        if (!s->outputAudioMixerGroup) c.Error(error);
    };
    // The copy points at the same group as the original, since a group belongs to its mixer and
    // not to the source.
    f.copy = [](void* dst, const void* src, CloneContext&) {
        static_cast<AudioSource*>(dst)->outputAudioMixerGroup =
            static_cast<const AudioSource*>(src)->outputAudioMixerGroup;
    };
    f.write = [](const void* obj) {
        const AudioMixerGroup* g = static_cast<const AudioSource*>(obj)->outputAudioMixerGroup.get();
        if (!g || !g->audioMixer()) return std::string("null");
        // Only the group's own name is written, not its tree path: "Master/SFX/Weapons" in a mixer
        // named "Audio/MainMixer" becomes "Audio/MainMixer/Weapons". This relies on group names
        // being unique within a mixer. dump() adds the quotes and escapes.
        return Json(g->audioMixer()->name + "/" + g->name).dump();
    };
    return f;
}

const Registrar registrar([] {
    Enum<AudioRolloffMode>("AudioRolloffMode", {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                                {"Linear", AudioRolloffMode::Linear}});
    Class<AudioSource, Behaviour>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("priority", &AudioSource::priority)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Method("Play", &AudioSource::Play)
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Validate([](const Object* o, std::vector<std::string>& problems) {
            const auto* s = static_cast<const AudioSource*>(o);
            // Equal distances pass. Both checks only report; neither changes the values.
            if (s->minDistance < 0.0f || s->maxDistance < s->minDistance)
                problems.push_back("minDistance " + std::to_string(s->minDistance) + " and maxDistance " +
                                   std::to_string(s->maxDistance) +
                                   ": expected 0 <= minDistance <= maxDistance");
            if (s->volume < 0.0f || s->volume > 1.0f)
                problems.push_back("volume " + std::to_string(s->volume) + ": expected 0..1");
        });
    // Appended by hand because this field carries its own read, copy and write functions in place
    // of a member pointer.
    TypeOf<AudioSource>().fields.push_back(MixerGroupField());
});

}  // namespace

AudioSource::~AudioSource() {
    // Voices were started with this object as their source, so they must end before it goes away.
    // The system may already be gone at shutdown.
    if (AudioSystem* sys = AudioSystem::instance()) sys->StopAll(this);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!isActiveAndEnabled()) {
        Log::Warning(
            this, "AudioSource.Play: cannot play a disabled audio source (enable it and its object first)");
        return;
    }
    AudioSystem* sys = AudioSystem::instance();
    if (!sys) return;
    AudioClip* c = clip.get();
    if (const AudioVoice* v = sys->Find(voice_)) {
        // Only an undelayed call with the same clip resumes. A changed clip or a positive delay
        // stops the old voice and starts a new one. Resuming goes through UnPause, so paused
        // one-shots continue as well.
        if (v->paused && v->clip.get() == c && delaySeconds <= 0.0f) {
            UnPause();
            return;
        }
        // Stops the main clip's voice alone; one-shots keep sounding.
        sys->Stop(voice_);
    }
    // Cleared before the null check so that a source without a clip does not keep the id of a
    // stopped voice.
    voice_ = 0;
    if (!c) return;
    voice_ = sys->Start(this, c, false, 1.0f, startTime_, delaySeconds);
    // The start position serves one start: after SetTime(5) on a stopped source, the first Play()
    // begins at 5 s and a later one at 0.
    startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning(this, "AudioSource.PlayOneShot was called with a null AudioClip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(
            this,
            "AudioSource.PlayOneShot: cannot play a disabled audio source (enable it and its object first)");
        return;
    }
    // The new voice's id is not stored, so time() and SetTime() never refer to a one-shot, and
    // overlapping calls do not cut each other off.
    if (AudioSystem* sys = AudioSystem::instance())
        sys->Start(this, oneShotClip, true, volumeScale, 0.0, 0.0);
}

void AudioSource::Stop() {
    if (AudioSystem* sys = AudioSystem::instance()) sys->StopAll(this);
    voice_ = 0;
    // Also discards a position set with SetTime that no Play() has used yet; disabling the source
    // does the same through OnDisable.
    startTime_ = 0.0f;
}

void AudioSource::Pause() {
    if (AudioSystem* sys = AudioSystem::instance()) sys->SetPaused(this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* sys = AudioSystem::instance()) sys->SetPaused(this, false);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* sys = AudioSystem::instance();
    return sys && sys->AnySounding(this);
}

float AudioSource::time() const {
    const AudioSystem* sys = AudioSystem::instance();
    // An id whose voice is no longer found counts as stopped, so the result falls back to the next
    // start position.
    if (const AudioVoice* v = sys ? sys->Find(voice_) : nullptr) return static_cast<float>(v->time);
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    AudioSystem* sys = AudioSystem::instance();
    if (const AudioVoice* v = sys ? sys->Find(voice_) : nullptr) {
        sys->Seek(v->id, seconds);
        return;
    }
    const AudioClip* c = clip.get();
    // Without a clip the upper limit is 0, so the position becomes 0; assign the clip before
    // seeking a stopped source.
    startTime_ = std::clamp(seconds, 0.0f, c ? c->length() : 0.0f);
}

void AudioSource::PlayClipAtPoint(AudioClip* clip, Vector3 position, float volume) {
    if (!clip || !Engine::instance()) return;
    auto* go = new GameObject("One shot audio");
    go->transform()->SetPosition(position);
    auto* s = go->AddComponent<AudioSource>();
    if (!s) return;
    s->clip = clip;
    s->spatialBlend = 1.0f;
    s->volume = volume;
    // Marks the temporary object for removal; it is set before Play() so that it already holds
    // when the voice starts.
    s->destroyWhenDone_ = true;
    s->Play();
}

void AudioSource::OnEnable() {
    // A source whose clip is still null starts nothing here, so code that assigns the clip
    // afterwards has to call Play() itself.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

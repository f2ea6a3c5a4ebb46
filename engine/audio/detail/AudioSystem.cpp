/*
 * Keeps one record per playing sound and runs its clock here, so position, looping and ending are
 * worked out the same way with or without a device. Start appends a voice, Advance moves the
 * clocks and drops finished voices, and Sync works out gain and direction and shares the device's
 * limited slots among the voices. A voice without a slot still keeps time and can get one in a
 * later Sync. Removal takes two steps, because the list must not shrink while a loop walks it: End
 * marks the voice and gives back its slot, then Sweep erases it.
 */
#include "engine/audio/detail/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
AudioSystem* gSystem = nullptr;
/// A clip counts as finished this close to its end (float frame times add up to a hair under 1 s).
constexpr double kEndEpsilon = 1e-6;

// A negative pitch becomes 0, so a voice's clock can stand still but not run backwards.
float PitchOf(const AudioSource& s) { return std::clamp(s.pitch, 0.0f, 3.0f); }
}  // namespace

AudioSystem::AudioSystem(bool openDevice) {
    gSystem = this;
    if (!openDevice) return;
    std::string whyNot;
    device_ = OpenOpenAlDevice(whyNot);
    if (device_)
        Log::Info("audio: playing through \"{}\"", device_->name());
    else
        Log::Info("no sound: {}; the game runs silent", whyNot);
}

AudioSystem::~AudioSystem() {
    // Slots are given back while the device still exists; the device is released only after the
    // voices are gone.
    if (device_)
        for (AudioVoice& v : voices_)
            if (v.slot >= 0) device_->Stop(v.slot);
    voices_.clear();
    device_.reset();
    // A system created later has already replaced this pointer and must stay registered.
    if (gSystem == this) gSystem = nullptr;
}

AudioSystem* AudioSystem::instance() { return gSystem; }

// ---------------------------------------------------------------------------------------------
// Voices
// ---------------------------------------------------------------------------------------------
uint64_t AudioSystem::Start(AudioSource* source, AudioClip* clip, bool oneShot, float volumeScale,
                            double startSeconds, double delaySeconds) {
    AudioVoice v;
    v.id = nextId_++;
    v.clip = clip;
    v.source = source;
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    // The clip is dereferenced here, so it must not be null. A start past the end is pulled back
    // to the clip's length.
    v.time = std::clamp(startSeconds, 0.0, static_cast<double>(clip->length()));
    v.delay = std::max(0.0, delaySeconds);
    // Appending with a growing id is what keeps the list sorted for Find. It may also move the
    // voices in memory, so a pointer from Find must not be kept across a Start.
    voices_.push_back(v);
    return v.id;
}

AudioVoice* AudioSystem::Find(uint64_t id) {
    return const_cast<AudioVoice*>(static_cast<const AudioSystem*>(this)->Find(id));
}

const AudioVoice* AudioSystem::Find(uint64_t id) const {
    // Voices stay in start order, so ids are sorted.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                               [](const AudioVoice& v, uint64_t i) { return v.id < i; });
    // A voice that End has marked but Sweep has not yet erased counts as not found.
    return it != voices_.end() && it->id == id && !it->ended ? &*it : nullptr;
}

// Safe to repeat, since an ended voice returns at once. The voice stays in the list, so a caller
// must run Sweep after its loop.
void AudioSystem::End(AudioVoice& v) {
    if (v.ended) return;
    if (v.slot >= 0 && device_) device_->Stop(v.slot);
    v.slot = -1;
    v.ended = true;
    // The source is reset only if it still refers to this voice; ending an older voice must not
    // wipe the id of a newer one. One-shots leave the source's own playback alone.
    if (v.source && !v.oneShot && v.source->voice_ == v.id) {
        v.source->voice_ = 0;
        v.source->startTime_ = 0.0f;
    }
}

void AudioSystem::Sweep() {
    std::erase_if(voices_, [](const AudioVoice& v) { return v.ended; });
}

void AudioSystem::Stop(uint64_t id) {
    if (AudioVoice* v = Find(id)) {
        End(*v);
        Sweep();
    }
}

void AudioSystem::StopAll(const AudioSource* source) {
    bool any = false;
    for (AudioVoice& v : voices_)
        if (v.source == source) {
            End(v);
            any = true;
        }
    if (any) Sweep();
}

void AudioSystem::SetPaused(const AudioSource* source, bool paused) {
    for (AudioVoice& v : voices_)
        if (v.source == source) v.paused = paused;
}

bool AudioSystem::AnySounding(const AudioSource* source) const {
    for (const AudioVoice& v : voices_)
        if (v.source == source && !v.ended && !v.paused) return true;
    return false;
}

void AudioSystem::Seek(uint64_t id, double seconds) {
    AudioVoice* v = Find(id);
    if (!v) return;
    const AudioClip* c = v->clip.get();
    // With the clip gone there is no length to clamp to, so the time falls back to 0.
    v->time = std::clamp(seconds, 0.0, c ? static_cast<double>(c->length()) : 0.0);
    // A voice without a slot needs no device call: Sync passes its time to Play when it gets one.
    if (v->slot >= 0 && device_) device_->Seek(v->slot, v->time);
}

void AudioSystem::ClipDestroyed(const AudioClip* clip) {
    bool any = false;
    for (AudioVoice& v : voices_)
        if (v.clip.handle() == clip->handle()) {
            End(v);
            any = true;
        }
    if (any) Sweep();
    // This comes after End has cleared the voices' slot numbers. ForgetClip frees the clip's slots
    // itself, and a voice still holding such a number could later stop or update another voice's
    // sound.
    if (device_) device_->ForgetClip(*clip);
}

// ---------------------------------------------------------------------------------------------
// Listeners
// ---------------------------------------------------------------------------------------------
void AudioSystem::AddListener(AudioListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) return;
    listeners_.push_back(l);
    if (listeners_.size() > 1)
        Log::Warning(l, "{} audio listeners are enabled; sounds are heard from the first one, {}",
                     listeners_.size(), Log::Describe(listeners_.front()));
}

void AudioSystem::RemoveListener(AudioListener* l) { std::erase(listeners_, l); }

void AudioSystem::Ears(Vector3& position, Quaternion& rotation) const {
    // Without a listener, sounds are heard from the world origin with no rotation.
    if (listeners_.empty()) {
        position = Vector3::zero();
        rotation = Quaternion::identity();
        return;
    }
    const Transform* t = listeners_.front()->transform();
    position = t->position();
    rotation = t->rotation();
}

// ---------------------------------------------------------------------------------------------
// Per frame
// ---------------------------------------------------------------------------------------------
bool AudioSystem::Held(const AudioVoice& v) const {
    // Reads the source without a check, so callers must rule out a null source first.
    return AudioListener::pause && !v.source->ignoreListenerPause;
}

void AudioSystem::Advance(double seconds) {
    // Sources are collected now and destroyed after Sweep, so that nothing Destroy sets off can
    // change the list during the walk.
    std::vector<AudioSource*> finished;
    for (AudioVoice& v : voices_) {
        const AudioClip* c = v.clip.get();
        if (!c || !v.source) {
            End(v);
            continue;
        }
        if (v.paused || Held(v)) continue;
        double step = seconds;
        if (v.delay > 0.0) {
            if (step < v.delay) {
                v.delay -= step;
                continue;
            }
            // Only the rest of the frame plays: with 0.010 s of delay left and a 0.016 s frame,
            // the clip moves on by 0.006 s. The delay itself is not scaled by pitch.
            step -= v.delay;  // starts part-way through this frame
            v.delay = 0.0;
        }
        v.time += step * PitchOf(*v.source);
        const double length = c->length();
        if (v.time < length - kEndEpsilon) continue;
        // A clip of zero length ends even when looping, which also keeps fmod from dividing by
        // zero.
        if (!v.oneShot && v.source->loop && length > 0.0) {
            // The overshoot carries into the next round: at 2.5 s in a 2 s clip the voice goes on
            // from 0.5 s.
            v.time = std::fmod(v.time, length);
            // A time a hair short of the end passes through fmod unchanged, for example 1.9999995
            // of 2, and is wrapped to the start here.
            if (v.time >= length - kEndEpsilon) v.time = 0.0;
        } else {
            End(v);
            finished.push_back(v.source);
        }
    }
    Sweep();
    // Sources made by PlayClipAtPoint go once their sound is over.
    for (AudioSource* s : finished)
        if (s->destroyWhenDone_ && !AnySounding(s) && !s->destroyPending()) Object::Destroy(s->gameObject());
}

float AudioSystem::Attenuation(const AudioSource& s, float distance) {
    // The floor keeps the logarithmic curve from becoming 0 / 0 when both the minimum and the
    // distance are 0.
    const float minD = std::max(s.minDistance, 1e-3f);
    const float maxD = std::max(s.maxDistance, minD);
    switch (s.rolloffMode) {
        case AudioRolloffMode::Linear:
            // Equal distances would divide by zero below, so the fade becomes a hard step.
            if (maxD <= minD) return distance <= minD ? 1.0f : 0.0f;
            // With a range of 1 to 11, a distance of 6 gives 1 - 5/10 = 0.5.
            return 1.0f - std::clamp((distance - minD) / (maxD - minD), 0.0f, 1.0f);
        case AudioRolloffMode::Logarithmic:
        default:
            // With a range of 1 to 500, a distance of 4 gives 0.25. Past the maximum the gain
            // stays at 1/500 instead of reaching silence.
            return minD / std::clamp(distance, minD, maxD);
    }
}

float AudioSystem::EffectiveGain(const AudioVoice& v, Vector3 sourcePosition, Vector3 earPosition) const {
    const AudioSource& s = *v.source;
    if (s.mute) return 0.0f;
    // The scale has no upper limit, so the result can exceed 1.
    float gain = std::clamp(s.volume, 0.0f, 1.0f) * std::max(v.volumeScale, 0.0f);
    if (const AudioMixerGroup* g = s.outputAudioMixerGroup.get()) gain *= g->gain();
    const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    // The blend fades between no attenuation and full attenuation: 0.25 at a blend of 0.5 gives 1
    // - 0.75 * 0.5 = 0.625.
    if (blend > 0.0f)
        gain *= 1.0f + (Attenuation(s, Vector3::Distance(sourcePosition, earPosition)) - 1.0f) * blend;
    if (!s.ignoreListenerVolume) gain *= std::clamp(AudioListener::volume, 0.0f, 1.0f);
    return gain;
}

DeviceVoiceParams AudioSystem::Params(const AudioVoice& v, Vector3 earPos, Quaternion earRotInverse) const {
    const AudioSource& s = *v.source;
    const Vector3 pos = s.transform()->position();
    DeviceVoiceParams p;
    p.gain = EffectiveGain(v, pos, earPos);
    const float pitch = PitchOf(s);
    // A pitch of 0 reaches the device as a pause, along with a small positive pitch.
    p.pitch = std::max(pitch, 0.01f);
    p.loop = !v.oneShot && s.loop;
    p.paused = v.paused || Held(v) || pitch <= 0.0f;
    const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    // Undoing the listener's rotation turns the world offset into a direction as the listener sees
    // it.
    const Vector3 rel = earRotInverse * (pos - earPos);
    const float dist = rel.magnitude();
    // At the listener's own position there is no direction to normalise, so the default one stays.
    if (blend > 0.0f && dist > 1e-4f) {
        // Pan between straight ahead (2D) and the true direction (3D) by the blend.
        const Vector3 dir = rel / dist;
        Vector3 mixed = Vector3::LerpUnclamped(Vector3::forward(), dir, blend);
        const float m = mixed.magnitude();
        // A source straight behind at a blend of 0.5 cancels out the forward vector, leaving no
        // length to divide by; the true direction is used instead.
        p.direction = m > 1e-4f ? mixed / m : dir;
    }
    return p;
}

void AudioSystem::Sync() {
    Vector3 earPos;
    Quaternion earRot;
    Ears(earPos, earRot);
    const Quaternion earInv = Quaternion::Inverse(earRot);
    // The least important voice holding a device voice, found only when the device runs out.
    AudioVoice* victim = nullptr;
    // The search walks the whole list, so its result is reused until a slot is taken from the
    // victim.
    bool victimKnown = false;
    for (AudioVoice& v : voices_) {
        if (v.ended || v.delay > 0.0) continue;
        const AudioClip* c = v.clip.get();
        if (!c || !v.source) continue;
        const DeviceVoiceParams p = Params(v, earPos, earInv);
        if (!device_) continue;
        if (v.slot >= 0) {
            device_->Update(v.slot, p);
            continue;
        }
        if (device_->busyVoices() < device_->capacity()) {
            // Play starts at the voice's own clock, so a sound that had to wait joins where it
            // would be by now. If it returns -1, the next Sync tries again.
            v.slot = device_->Play(*c, v.time, p);
            continue;
        }
        // Every device voice is busy: take one from a less important voice, if there is one.
        if (!victimKnown) {
            victim = nullptr;
            // A larger priority number means less important. The strict comparison picks the
            // earliest started voice among equals.
            for (AudioVoice& w : voices_)
                if (w.slot >= 0 && w.source && (!victim || w.source->priority > victim->source->priority))
                    victim = &w;
            victimKnown = true;
        }
        // Equal priorities do not steal; otherwise two such voices could take the same slot from
        // each other frame after frame.
        if (!victim || victim->source->priority <= v.source->priority)
            continue;  // keeps time, tries next frame
        // The slot must be freed before Play, which needs an idle one. The victim keeps its clock
        // and may return later.
        device_->Stop(victim->slot);
        victim->slot = -1;
        victimKnown = false;
        v.slot = device_->Play(*c, v.time, p);
    }
}

// ---------------------------------------------------------------------------------------------
// Debug
// ---------------------------------------------------------------------------------------------
std::vector<AudioVoiceInfo> AudioSystem::Playing() const {
    std::vector<AudioVoiceInfo> out;
    Vector3 earPos;
    Quaternion earRot;
    Ears(earPos, earRot);
    for (const AudioVoice& v : voices_) {
        const AudioClip* c = v.clip.get();
        // Held comes last because it needs a source. Voices without a device slot are still
        // listed.
        if (v.ended || !c || !v.source || v.delay > 0.0 || v.paused || Held(v)) continue;
        AudioVoiceInfo i;
        i.clip = c->name;
        i.source = v.source;
        i.gameObject = v.source->gameObject();
        i.position = v.source->transform()->position();
        i.gain = EffectiveGain(v, i.position, earPos);
        i.pitch = PitchOf(*v.source);
        i.time = static_cast<float>(v.time);
        i.oneShot = v.oneShot;
        i.loop = !v.oneShot && v.source->loop;
        out.push_back(std::move(i));
    }
    return out;
}

std::string AudioSystem::deviceName() const { return device_ ? device_->name() : "silent"; }

}  // namespace engine

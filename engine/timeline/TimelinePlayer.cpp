/*
 * Each Update moves time_ forward and hands the span just crossed to Advance, which starts
 * animation states, switches targets, shows shots and fires signals. Animation clips are triggered
 * by that span, while targets and cameras are worked out afresh from the current time alone.
 * fired_ keeps a signal from going off twice in one playback. Every ending goes through Finish,
 * and because a signal handler can end the playback, playing_ is checked again after each signal.
 */
#include "engine/timeline/TimelinePlayer.h"

#include <algorithm>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "engine/packages/camera_rig/VirtualCamera.h"

namespace engine {

namespace {
// The end is exclusive, so with shots 0..2 and 2..4 only the second covers t = 2.
bool Inside(float t, float start, float end) { return t >= start && t < end; }
}  // namespace

// The latest end wins. An animation clip counts by its start alone: a shot ending at 4 and a clip
// starting at 6 give 6, however long that state runs. With nothing on the tracks the result is 0
// and the first Update finishes the playback.
float TimelinePlayer::Duration() const {
    if (duration > 0.0f) return duration;
    float end = 0.0f;
    for (const auto& track : cameraTracks)
        for (const auto& shot : track.shots) end = std::max(end, shot.end);
    for (const auto& track : animationTracks)
        for (const auto& clip : track.clips) end = std::max(end, clip.start);
    for (const auto& track : activationTracks)
        for (const auto& clip : track.clips) end = std::max(end, clip.end);
    for (const auto& signal : signals) end = std::max(end, signal.time);
    return end;
}

// Overwrites brains bound in data as well.
void TimelinePlayer::BindCameraBrain(CameraBrain* brain) {
    for (auto& track : cameraTracks) track.brain = brain;
}

void TimelinePlayer::OnEnable() {
    if (playOnAwake) Play();
}

void TimelinePlayer::OnDisable() {
    if (playing_) Stop();
}

// Restarting ends the running playback first, so stopped is raised for it before the new one
// begins. The opening Advance starts from -1 because a span excludes its lower bound: from 0, an
// animation clip starting at 0 would be missed.
void TimelinePlayer::Play() {
    if (playing_) Stop();
    playing_ = true;
    time_ = 0.0f;
    // One flag per signal as the list stands now. FireSignals uses the same index for both lists,
    // so signals must not be added while playing.
    fired_.assign(signals.size(), false);
    for (const auto& track : cameraTracks)
        if (!track.brain && !track.shots.empty())
            Log::Warning(this, "a camera track has no camera brain bound: its shots do not show");
    // Whatever starts at 0 happens in the frame the playback starts.
    Advance(-1.0f, 0.0f);
}

void TimelinePlayer::Update() {
    if (!playing_) return;
    const float from = time_;
    const float end = Duration();
    // The last step is cut to land on the end: at 9.9 of 10 seconds, a 0.3 second frame gives 10.
    time_ = std::min(time_ + Time::deltaTime(), end);
    Advance(from, time_);
    // A signal fired by Advance may already have ended the playback; without the playing_ test
    // stopped would be raised twice.
    if (playing_ && time_ >= end) Finish();
}

void TimelinePlayer::Skip() {
    if (!playing_) return;
    // Retroactive signals still due fire in their time order; one may end the playback itself.
    if (!FireSignals([](const TimelineSignal& s) { return s.retroactive; })) return;
    // Advance is not called for the skipped stretch, so animation clips in it never start.
    time_ = Duration();
    Finish();
}

void TimelinePlayer::Stop() {
    if (!playing_) return;
    Finish();
}

// Signals come last, so their handlers find the animators, targets and cameras already set for
// this time.
void TimelinePlayer::Advance(float from, float to) {
    for (auto& track : animationTracks) {
        Animator* animator = track.animator.get();
        if (!animator) continue;
        for (const auto& clip : track.clips) {
            // The span is open below and closed above, so consecutive frames neither miss nor
            // repeat a clip: going from 1.0 to 1.5 starts a clip at 1.5, while one at 1.0 belonged
            // to the frame before.
            if (!(clip.start > from && clip.start <= to)) continue;
            if (clip.crossFade > 0.0f)
                animator->CrossFadeInFixedTime(clip.state, clip.crossFade);
            else
                animator->Play(clip.state, -1, 0.0f);
        }
    }
    for (auto& track : activationTracks) {
        GameObject* target = track.target.get();
        if (!target) continue;
        const bool on =
            std::any_of(track.clips.begin(), track.clips.end(),
                        [to](const TimelineActivationClip& c) { return Inside(to, c.start, c.end); });
        if (target->activeSelf() != on) target->SetActive(on);
    }
    ShowShots(to);
    FireSignals([to](const TimelineSignal& s) { return s.time <= to; });
}

// The due signals are collected before any handler runs, then sorted by time; signals with equal
// times keep their list order.
bool TimelinePlayer::FireSignals(const std::function<bool(const TimelineSignal&)>& due) {
    std::vector<size_t> order;
    for (size_t i = 0; i < signals.size(); ++i)
        if (!fired_[i] && due(signals[i])) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return signals[a].time < signals[b].time; });
    for (size_t i : order) {
        // Marked before the call, so a handler that calls Skip does not fire this same signal
        // again from the nested FireSignals.
        fired_[i] = true;
        signals[i].onSignal.Invoke();
        if (!playing_) return false;
    }
    return true;
}

void TimelinePlayer::ShowShots(float t) {
    for (auto& track : cameraTracks) {
        CameraBrain* brain = track.brain.get();
        VirtualCamera* shown = nullptr;
        // There is no break, so where shots overlap the last one listed wins: with 0..5 followed
        // by 3..8, t = 4 shows the second.
        for (const auto& shot : track.shots)
            if (Inside(t, shot.start, shot.end) && shot.camera) shown = shot.camera.get();
        for (const auto& shot : track.shots) {
            VirtualCamera* camera = shot.camera.get();
            // A camera used by several shots stays on as long as one of them is the shot shown.
            if (!camera || camera == shown) continue;
            if (brain) brain->ClearCameraOverride(camera);
            if (camera->enabled()) camera->SetEnabled(false);
        }
        if (!shown) continue;
        if (!shown->enabled()) shown->SetEnabled(true);
        if (brain) brain->SetCameraOverride(shown);
    }
}

void TimelinePlayer::ReleaseCameras() {
    // No shot covers a time before the start: every shot camera goes off and the brains' overrides clear.
    ShowShots(-1.0f);
}

// playing_ is cleared first because switching a target off can disable this player too; OnDisable
// then sees that nothing is playing and does not finish a second time.
void TimelinePlayer::Finish() {
    playing_ = false;
    ReleaseCameras();
    for (auto& track : activationTracks)
        if (GameObject* target = track.target.get(); target && target->activeSelf() != track.activeWhenDone)
            target->SetActive(track.activeWhenDone);
    // Raised last, with cameras and targets already in their final state, so a listener may start
    // a new playback.
    stopped.Invoke();
}

static Registrar reg([] {
    Struct<TimelineCameraShot>("TimelineCameraShot")
        .Field("start", &TimelineCameraShot::start)
        .Field("end", &TimelineCameraShot::end)
        .Field("camera", &TimelineCameraShot::camera);
    Struct<TimelineCameraTrack>("TimelineCameraTrack")
        .Field("brain", &TimelineCameraTrack::brain)
        .Field("shots", &TimelineCameraTrack::shots);
    Struct<TimelineAnimationClip>("TimelineAnimationClip")
        .Field("start", &TimelineAnimationClip::start)
        .Field("state", &TimelineAnimationClip::state)
        .Field("crossFade", &TimelineAnimationClip::crossFade);
    Struct<TimelineAnimationTrack>("TimelineAnimationTrack")
        .Field("animator", &TimelineAnimationTrack::animator)
        .Field("clips", &TimelineAnimationTrack::clips);
    Struct<TimelineActivationClip>("TimelineActivationClip")
        .Field("start", &TimelineActivationClip::start)
        .Field("end", &TimelineActivationClip::end);
    Struct<TimelineActivationTrack>("TimelineActivationTrack")
        .Field("target", &TimelineActivationTrack::target)
        .Field("clips", &TimelineActivationTrack::clips)
        .Field("activeWhenDone", &TimelineActivationTrack::activeWhenDone);
    Struct<TimelineSignal>("TimelineSignal")
        .Field("time", &TimelineSignal::time)
        .Field("retroactive", &TimelineSignal::retroactive)
        .Field("onSignal", &TimelineSignal::onSignal);
    using C = TimelinePlayer;
    Class<C, Behaviour>("TimelinePlayer")
        .Field("playOnAwake", &C::playOnAwake)
        .Field("duration", &C::duration)
        .Field("cameraTracks", &C::cameraTracks)
        .Field("animationTracks", &C::animationTracks)
        .Field("activationTracks", &C::activationTracks)
        .Field("signals", &C::signals)
        .Method("Play", &C::Play)
        .Method("Skip", &C::Skip)
        .Method("Stop", &C::Stop);
});

}  // namespace engine

#pragma once
// Plays a small timeline in game time: camera shots on a camera brain, animator states, objects switched
// on and off, and signals calling named methods at their times. A cut scene is a timeline on the scene
// object that starts it.
//
// Playing reaches every clip and signal in order, however long a frame is. At the end (or on Skip/Stop)
// the shot cameras go off and the brain gets its view back from the camera priorities; activation
// targets take their done state. Skip also fires the retroactive signals not reached yet; Stop fires
// nothing more. Deactivating the player's object stops it.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/timeline/TimelineTracks.h"

namespace engine {

class TimelinePlayer : public Behaviour {
public:
    bool playOnAwake = true;  ///< start when the object first becomes active (and on each activation)
    float duration = 0.0f;    ///< seconds; 0: the end of the last clip, shot or signal
    std::vector<TimelineCameraTrack> cameraTracks;
    std::vector<TimelineAnimationTrack> animationTracks;
    std::vector<TimelineActivationTrack> activationTracks;
    std::vector<TimelineSignal> signals;

    /// Raised once each time a playback ends: reached the end, skipped or stopped.
    Event<> stopped;

    void Play();
    /// Jumps to the end: retroactive signals not reached yet fire, then the playback ends.
    void Skip();
    /// Ends the playback where it is.
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    /// The length played: `duration`, or the end of the last clip, shot or signal when it is 0.
    float Duration() const;
    /// Binds every camera track to `brain` (the gameplay camera's, so cut scenes drive it).
    void BindCameraBrain(CameraBrain* brain);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
    std::vector<bool> fired_;  ///< per signal, this playback

    void Advance(float from, float to);
    /// Fires the signals not fired yet that `due` picks, in time order; false when one ended the playback.
    bool FireSignals(const std::function<bool(const TimelineSignal&)>& due);
    void ShowShots(float t);
    void ReleaseCameras();
    void Finish();
};

}  // namespace engine

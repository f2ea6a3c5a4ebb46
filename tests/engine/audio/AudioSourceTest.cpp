// Playback on the silent device: the clocks every headless run and sound-less machine relies on.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using audio_test::AudioTest;

namespace {

// Steps sources through frames of 1/60 s on the silent device and checks where their clocks stand,
// so a one-second clip lasts exactly 60 steps. Play, Pause and Stop take effect at once, while
// time moves on and finished clips end inside Step. The tests look from two sides: the source's
// own time and isPlaying, and the list of voices sounding now. The two can differ, as a delayed
// source counts as playing before it has a voice.
constexpr float kFrame = 1.0f / 60.0f;
// Wide enough for rounding over many added frames, yet far below one frame (0.0167 s), so a clock
// that is one step off fails.
constexpr float kTol = 1e-4f;

TEST_F(AudioTest, HeadlessRunsKeepTimeOnTheSilentDevice) {
    EXPECT_EQ(AudioDebug::deviceName(), "silent");
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->Play();
    Step(30);
    EXPECT_NEAR(s->time(), 0.5f, kTol);
    // The source plays and its time moves though the device holds no voice: the clock does not
    // depend on audio hardware.
    EXPECT_EQ(AudioDebug::deviceVoices(), 0);
}

TEST_F(AudioTest, AOneSecondClipPlaysThenStopsAtOneSecond) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // 59 frames are 0.983 s, so the clip is still on. The 60th reaches 1 s, and within that same
    // step the source stops and its time goes back to 0.
    Step(59);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 59 * kFrame, kTol);
    Step(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(AudioDebug::Playing().empty());
}

TEST_F(AudioTest, ALoopingClipWrapsAndPlaysOn) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->loop = true;
    s->Play();
    // 90 frames are 1.5 s: one full pass and half of the next, so the time reads 0.5.
    Step(90);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, kTol);
    // Turning the loop off lets the current pass finish.
    s->loop = false;
    // The pass stands at 0.5 s and has 30 frames left: still playing after 29, over after one
    // more.
    Step(29);
    EXPECT_TRUE(s->isPlaying());
    Step(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTimeAndPlayOrUnPauseGoOnFromThere) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->Play();
    Step(30);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // A full clip's length, so a clock that kept running would have ended the clip.
    Step(60);
    EXPECT_NEAR(s->time(), 0.5f, kTol);
    EXPECT_TRUE(VoicesOf(s).empty());
    s->UnPause();
    Step(15);
    EXPECT_NEAR(s->time(), 0.75f, kTol);
    s->Pause();
    s->Play();  // on a paused source: resumes, does not restart
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.75f, kTol);
    Step(15);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeWhateverTheGameClockDoes) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->Play();
    Time::SetTimeScale(0.25f);
    // The game clock is both slowed and stopped, yet 30 frames still move the clip by the full 0.5
    // s.
    Time::Pause("PauseMenu");
    Step(30);
    EXPECT_NEAR(s->time(), 0.5f, kTol);
    // Scale and pause belong to the whole program, not to this source, so both are put back.
    Time::Resume("PauseMenu");
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioTest, PitchScalesTheClock) {
    struct Case {
        float pitch;
        int framesToEnd;  // of a 1 s clip
    };
    // A one-second clip lasts 60 / pitch frames: 30 at 2, 120 at 0.5, and 20 at the clamped 3,
    // where an unclamped 5 would end after 12.
    for (Case c : {Case{2.0f, 30}, Case{0.5f, 120}, Case{5.0f, 20}}) {  // 5 is clamped to 3
        SCOPED_TRACE(c.pitch);
        AudioSource* s = Source("Speaker", Clip(1.0f));
        s->pitch = c.pitch;
        s->Play();
        Step(c.framesToEnd - 1);
        EXPECT_TRUE(s->isPlaying());
        Step(1);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource* game = Source("Game", Clip(1.0f));
    AudioSource* menu = Source("Menu", Clip(1.0f));
    menu->ignoreListenerPause = true;
    game->Play();
    menu->Play();
    Step(15);
    AudioListener::pause = true;
    Step(30);
    // The game source stays at its first 15 frames (0.25 s), while the menu source has run for all
    // 45 (0.75 s).
    EXPECT_NEAR(game->time(), 0.25f, kTol);
    EXPECT_NEAR(menu->time(), 0.75f, kTol);
    EXPECT_TRUE(VoicesOf(game).empty());
    EXPECT_EQ(VoicesOf(menu).size(), 1u);
    AudioListener::pause = false;
    Step(15);
    EXPECT_NEAR(game->time(), 0.5f, kTol);
}

TEST_F(AudioTest, PlayDelayedWaitsInRealTimeThenPlaysTheWholeClip) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->PlayDelayed(0.5f);
    Step(15);
    EXPECT_TRUE(s->isPlaying());  // scheduled counts as playing
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    EXPECT_TRUE(VoicesOf(s).empty());  // but nothing sounds yet
    // The first 15 of these frames use up the rest of the half-second delay; the other 30 play, so
    // the time reads 0.5 and not 0.75.
    Step(45);
    EXPECT_NEAR(s->time(), 0.5f, kTol);
    Step(29);
    EXPECT_TRUE(s->isPlaying());
    Step(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SetTimeChoosesTheStartOrSeeksThePlayingClip) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    // On a stopped source the time is kept as the starting point for the next Play, and for that
    // one alone.
    s->SetTime(0.75f);
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    // 0.75 s plus 14 frames is 0.983 s, one frame short of the end, so the seek below must act on
    // a clip that is still playing.
    Step(14);
    EXPECT_TRUE(s->isPlaying());
    s->SetTime(0.1f);
    Step(30);
    EXPECT_NEAR(s->time(), 0.6f, kTol);
    s->SetTime(7.0f);  // clamped to the clip's length: it ends next frame
    Step(1);
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // the earlier start time was used up
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource* s = Source("Gun", Clip(1.0f, "Engine"));
    AudioClip* shot = Clip(0.5f, "Shot");
    s->loop = true;
    s->volume = 0.8f;
    s->Play();
    // The second argument scales this shot on top of the source's volume: 0.8 * 0.5 = 0.4. The
    // later shot leaves it out and is heard at 0.8.
    s->PlayOneShot(shot, 0.5f);
    Step(15);
    s->PlayOneShot(shot);
    // The checks by index rely on the order of the list: the source's own clip first, then its
    // one-shots from oldest to newest.
    auto voices = VoicesOf(s);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[0].clip, "Engine");
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_NEAR(voices[0].gain, 0.8f, kTol);
    EXPECT_EQ(voices[1].clip, "Shot");
    EXPECT_NEAR(voices[1].gain, 0.4f, kTol);
    EXPECT_NEAR(voices[1].time, 0.25f, kTol);
    EXPECT_NEAR(voices[2].gain, 0.8f, kTol);
    EXPECT_NEAR(voices[2].time, 0.0f, kTol);
    // The first shot ends on its own; the clip's own time is not disturbed by the shots.
    Step(15);
    // After 30 frames the half-second first shot is gone, so index 1 is now the second shot, 15
    // frames in.
    voices = VoicesOf(s);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NEAR(voices[1].time, 0.25f, kTol);
    EXPECT_NEAR(s->time(), 0.5f, kTol);
    // A one-shot alone keeps the source playing; Stop ends everything.
    s->Stop();
    s->PlayOneShot(shot);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(AudioDebug::Playing().empty());
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    auto* speaker = Resources::Load<GameObject>("Speaker");
    ASSERT_NE(speaker, nullptr) << log;
    GameObject* go = Object::Instantiate(speaker);
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    // No Step has run yet: instantiating the template is enough to start it.
    EXPECT_TRUE(s->isPlaying());
    Step(6);
    EXPECT_NEAR(s->time(), 0.1f, kTol);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Disabling stops the clip rather than pausing it, so enabling starts again from 0 and not
    // from 0.1.
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());

    // Without playOnAwake, enabling does not play.
    AudioSource* quiet = Source("Quiet", Clip(1.0f));
    quiet->playOnAwake = false;
    // Source() hands back a source that is already enabled, so it must be switched off and on to
    // be enabled once with the flag cleared.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioTest, PlayingADisabledSourceWarnsAndDoesNothing) {
    AudioSource* s = Source("Speaker", Clip(1.0f));
    s->gameObject()->SetActive(false);
    s->Play();
    s->PlayOneShot(s->clip);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Logged("cannot play a disabled audio source")) << log;
    // Active again, so that the null clip is the one thing wrong with the next call.
    s->gameObject()->SetActive(true);
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(Logged("PlayOneShot was called with a null AudioClip")) << log;
    s->clip = nullptr;
    s->Play();  // no clip: nothing, quietly
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayClipAtPointRemovesItsObjectWhenTheClipEnds) {
    AudioSource::PlayClipAtPoint(Clip(0.5f, "Boom"), Vector3(0, 0, 10), 0.5f);
    GameObject* go = GameObject::Find("One shot audio");
    ASSERT_NE(go, nullptr);
    auto voices = AudioDebug::Playing();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, "Boom");
    EXPECT_EQ(voices[0].gameObject, go);
    EXPECT_NEAR(voices[0].position.z, 10.0f, kTol);
    EXPECT_NEAR(voices[0].gain, 0.5f * 0.1f, kTol);  // fully 3D, heard from the origin: 1 m / 10 m
    // Half a second is 30 frames: the object is still there after 29 and goes in the very step in
    // which the clip ends.
    Step(29);
    EXPECT_NE(GameObject::Find("One shot audio"), nullptr);
    Step(1);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioTest, DestroyingAClipOrASourceEndsItsVoices) {
    AudioClip* clip = Clip(1.0f);
    AudioSource* a = Source("A", clip);
    AudioSource* b = Source("B", Clip(1.0f));
    // A looping source does not end by itself, so if it stops, the loss of its clip is the cause.
    a->loop = true;
    a->Play();
    b->Play();
    Step(1);
    Object::Destroy(clip);
    Object::Destroy(b->gameObject());
    // Destroyed objects are looked at after a step has passed. From here on b is not touched,
    // since its object is gone; the list of voices answers for it.
    Step(1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(AudioDebug::Playing().empty());
    a->Play();  // the clip reference reads null now
    EXPECT_FALSE(a->isPlaying());
}

}  // namespace

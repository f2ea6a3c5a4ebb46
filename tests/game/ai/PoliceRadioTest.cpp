// The radio of a police chase: the first star starts it on the audio manager's song channel, the last
// star falling pauses it, a new chase resumes it where it stopped, and evading the police silences it.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Drives the chase by kill counts and star calls and reads the outcome on the audio player's song
// source. Each test starts with a fresh AudioPlayer and a fresh chase, since the player
// registration and the radio query are static and would otherwise carry over. Kills become stars
// through a three-row table, stars start or stop the song, and frames are stepped in between so
// that the playback position can move.
class PoliceRadioTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GlobalAudioPlayer::SetAudioPlayer(nullptr);
        PoliceChaseController::ResetRun();
        audio = MakeWith<AudioPlayer>("AudioPlayer", [](AudioPlayer& a) {
            // Not playing on awake means that playback seen in a test comes from a call and not
            // from the component starting up.
            a.gameObject()->AddComponent<AudioSource>()->playOnAwake = false;
            a.audioSourcesList_3DSound_Count = 2;
            a.audioSourcesList_FireSound_Count = 2;
        });
        chase = MakeWith<PoliceChaseController>("Chase", [](PoliceChaseController& c) {
            // The last number of row n is the price in kills of star n + 1, so 3 kills give one
            // star and 6 give two.
            c.policeCountDataWRTStarsList = {{0, 0, 3}, {1, 1, 3}, {2, 2, 3}};
        });
    }
    void TearDown() override {
        GameTest::TearDown();
        // Cleared again after the base teardown, so that no registration made up to then reaches
        // the next test.
        GlobalAudioPlayer::SetAudioPlayer(nullptr);
    }
    AudioSource* song() const { return audio->songAudioSource.get(); }
    AudioPlayer* audio = nullptr;
    PoliceChaseController* chase = nullptr;
};

TEST_F(PoliceRadioTest, TheRadioPlaysWhileStarsAreUpAndResumesWhereItStopped) {
    chase->OnKillCallBack(2);
    EXPECT_FALSE(PoliceChaseController::policeRadioPlaying()) << "no star yet";
    chase->OnKillCallBack(1);
    ASSERT_EQ(chase->currentStars, 1);
    ASSERT_NE(song(), nullptr);
    EXPECT_TRUE(song()->isPlaying());
    EXPECT_TRUE(song()->loop);
    ASSERT_NE(song()->clip, nullptr);
    // Compares pointers, so it also relies on two loads of one path giving the same clip object.
    EXPECT_EQ(song()->clip.get(), Resources::Load<AudioClip>(chase->policeRadioClip));

    chase->OnKillCallBack(3);  // a second star leaves the song running
    ASSERT_EQ(chase->currentStars, 2);
    // Playback has to pass one second here; a restart at 0 would then miss the 0.05 s tolerance
    // below by far.
    Step(90);
    EXPECT_TRUE(song()->isPlaying());
    chase->RemoveStar();
    EXPECT_TRUE(song()->isPlaying()) << "one star is still up";
    chase->RemoveStar();
    EXPECT_FALSE(song()->isPlaying()) << "the last star fell";
    const float stoppedAt = song()->time();
    EXPECT_GT(stoppedAt, 1.0f);

    Step(60);
    chase->AddToStar();
    EXPECT_TRUE(song()->isPlaying());
    // Read before another frame runs, so the song must resume inside AddToStar itself and at the
    // stored position.
    EXPECT_NEAR(song()->time(), stoppedAt, 0.05f) << "resumed, not restarted";
}

TEST_F(PoliceRadioTest, EvadingThePoliceSilencesTheRadioAndAChaseWithoutAnAudioManagerIsQuiet) {
    chase->OnKillCallBack(6);
    ASSERT_EQ(chase->currentStars, 2);
    ASSERT_TRUE(PoliceChaseController::policeRadioPlaying());
    // Drops both stars in one call, where RemoveStar takes them one at a time.
    chase->PlayerAvadedFromPolice();
    EXPECT_EQ(chase->currentStars, 0);
    EXPECT_FALSE(PoliceChaseController::policeRadioPlaying());

    Object::DestroyImmediate(audio->gameObject());
    GlobalAudioPlayer::SetAudioPlayer(nullptr);
    chase->OnKillCallBack(3);
    EXPECT_EQ(chase->currentStars, 1) << "the stars count on without sound";
    EXPECT_FALSE(PoliceChaseController::policeRadioPlaying());
}

TEST_F(PoliceRadioTest, AChaseEndingWithItsSceneTakesItsRadioAlong) {
    chase->OnKillCallBack(3);
    ASSERT_TRUE(PoliceChaseController::policeRadioPlaying());
    // Only the chase is destroyed, so its own destruction has to stop the song; the static query
    // still works without the object.
    Object::DestroyImmediate(chase->gameObject());
    EXPECT_FALSE(PoliceChaseController::policeRadioPlaying()) << "the audio manager outlives the scene";
}

}  // namespace

// The named-clip player: play by name, one clip at a time, per-clip speed, clip length, is-any-playing and
// stop; an unknown name is refused with a warning and changes nothing.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;
using animation_test::AnimatorTest;

TEST_F(AnimatorTest, NamedClipsPlayOneAtATimeForTheirLengthOverTheirSpeed) {
    // The expected frame counts below are length divided by speed, at 60 frames a second.
    auto* go = new GameObject("Gun");
    auto* clips = go->AddComponent<Animation>();
    // The arguments after the name are the clip's length in seconds and its starting speed, as the
    // Length and Speed checks on Reload show.
    clips->AddClip("Fire", 0.5f, 1.0f);
    clips->AddClip("Reload", 1.0f, 2.0f);
    Step();
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FLOAT_EQ(clips->Length("Reload"), 1.0f);
    EXPECT_FLOAT_EQ(clips->Speed("Reload"), 2.0f);
    EXPECT_FLOAT_EQ(clips->Length("Nothing"), 0.0f);

    struct Case {
        const char* clip;
        float speed;
        int framesPlaying;  ///< at 60 frames a second: length / speed
    };
    // Fire lasts 0.5 s, so 30 frames at speed 1 and 15 at speed 2; Reload lasts 1 s, so 30 frames
    // at speed 2.
    for (const Case c : {Case{"Fire", 1.0f, 30}, Case{"Fire", 2.0f, 15}, Case{"Reload", 2.0f, 30}}) {
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.speed));
        ASSERT_TRUE(clips->SetSpeed(c.clip, c.speed));
        ASSERT_TRUE(clips->Play(c.clip));
        EXPECT_TRUE(clips->IsPlaying(c.clip));
        // Stopping one frame short and then stepping two crosses the end with a frame to spare, so
        // rounding in the summed frame times can't decide the result.
        Step(c.framesPlaying - 1);
        EXPECT_TRUE(clips->isPlaying()) << "still playing one frame before its end";
        Step(2);
        EXPECT_FALSE(clips->isPlaying()) << "ended by itself";
    }

    clips->Play("Fire");
    clips->Play("Reload");
    EXPECT_FALSE(clips->IsPlaying("Fire")) << "playing a clip ends the one before";
    EXPECT_EQ(clips->playingClip(), "Reload");
    clips->Stop();
    EXPECT_FALSE(clips->isPlaying());

    // The count is compared with this baseline, so warnings logged earlier in the test don't
    // matter.
    const int warnings = Log::warningCount();
    EXPECT_FALSE(clips->Play("Holster"));
    EXPECT_EQ(Log::warningCount(), warnings + 1);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FALSE(clips->SetSpeed("Holster", 1.0f));
}

TEST(PerlinNoiseTest, RepeatableSmoothAndWithinZeroToOne) {
    // Seeded with the value at t = 0, so the first comparison in the loop sees no difference.
    float previous = Mathf::PerlinNoise(2.5f, 0.0f);
    // The extremes start swapped, so the first sample replaces both.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i <= 2000; ++i) {
        // 2000 steps of 0.005 cover t from 0 to 10. The range check after the loop is needed
        // because a constant function would pass each check inside it.
        const float t = static_cast<float>(i) * 0.005f;
        const float v = Mathf::PerlinNoise(2.5f, t);
        EXPECT_EQ(v, Mathf::PerlinNoise(2.5f, t)) << "the same point gives the same value";
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        EXPECT_LT(std::abs(v - previous), 0.05f) << "no jumps between near points, at t " << t;
        previous = v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GT(hi - lo, 0.3f) << "it varies";
}

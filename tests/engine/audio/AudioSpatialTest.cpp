// What a playing source is heard at: 3D distance fading, the listener's place, volumes that multiply.
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using audio_test::AudioTest;

namespace {

constexpr float kTol = 1e-4f;

class AudioSpatialTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // An ear away from the origin, turned, so only the distance between the two may count.
        auto* ear = new GameObject("Camera");
        ear->transform()->SetPosition(Vector3(5, 2, -3));
        ear->transform()->SetRotation(Quaternion::Euler(10, 70, 0));
        listener = ear->AddComponent<AudioListener>();
    }
    /// A fully 3D, playing source `distance` metres from the listener.
    AudioSource* At(float distance, Vector3 direction = Vector3(0.6f, 0.0f, 0.8f)) {
        AudioSource* s =
            Source("Speaker", Clip(1.0f), listener->transform()->position() + direction * distance);
        s->spatialBlend = 1.0f;
        s->loop = true;
        s->Play();
        return s;
    }
    AudioListener* listener = nullptr;
};

TEST_F(AudioSpatialTest, DistanceFadesBetweenMinAndMaxByRolloffMode) {
    struct Row {
        AudioRolloffMode mode;
        float minDistance, maxDistance, distance, gain;
    };
    const Row rows[] = {
        // minDistance / distance, held at the value it reaches at maxDistance.
        {AudioRolloffMode::Logarithmic, 1, 500, 0.5f, 1.0f},
        {AudioRolloffMode::Logarithmic, 1, 500, 1, 1.0f},
        {AudioRolloffMode::Logarithmic, 1, 500, 2, 0.5f},
        {AudioRolloffMode::Logarithmic, 1, 500, 10, 0.1f},
        {AudioRolloffMode::Logarithmic, 4, 100, 16, 0.25f},
        {AudioRolloffMode::Logarithmic, 4, 100, 100, 0.04f},
        {AudioRolloffMode::Logarithmic, 4, 100, 400, 0.04f},
        // Straight line from full at minDistance to silence at maxDistance.
        {AudioRolloffMode::Linear, 1, 11, 0.5f, 1.0f},
        {AudioRolloffMode::Linear, 1, 11, 1, 1.0f},
        {AudioRolloffMode::Linear, 1, 11, 3.5f, 0.75f},
        {AudioRolloffMode::Linear, 1, 11, 6, 0.5f},
        {AudioRolloffMode::Linear, 1, 11, 11, 0.0f},
        {AudioRolloffMode::Linear, 1, 11, 30, 0.0f},
        {AudioRolloffMode::Linear, 4, 60, 32, 0.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.mode == AudioRolloffMode::Linear ? "linear" : "log") << " min "
                                        << r.minDistance << " max " << r.maxDistance << " at " << r.distance);
        AudioSource* s = At(r.distance);
        s->rolloffMode = r.mode;
        s->minDistance = r.minDistance;
        s->maxDistance = r.maxDistance;
        EXPECT_NEAR(GainOf(s), r.gain, kTol);
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioSpatialTest, SpatialBlendMixesThe2DAnd3DGains) {
    for (auto [blend, gain] : {std::pair{0.0f, 1.0f}, {0.5f, 0.55f}, {1.0f, 0.1f}}) {
        SCOPED_TRACE(blend);
        AudioSource* s = At(10.0f);
        s->spatialBlend = blend;
        EXPECT_NEAR(GainOf(s), gain, kTol);
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioSpatialTest, TheListenerIsWhereItsTransformIsEachFrame) {
    AudioSource* s = At(10.0f);
    EXPECT_NEAR(GainOf(s), 0.1f, kTol);
    listener->transform()->SetPosition(s->transform()->position() + Vector3(0, 0, 2));
    EXPECT_NEAR(GainOf(s), 0.5f, kTol);
    auto voices = AudioDebug::Playing();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].gameObject, s->gameObject());
    EXPECT_TRUE(voices[0].position == s->transform()->position());
    // Without a listener, sounds are heard from the origin.
    listener->SetEnabled(false);
    s->transform()->SetPosition(Vector3(0, 4, 0));
    EXPECT_NEAR(GainOf(s), 0.25f, kTol);
}

TEST_F(AudioSpatialTest, VolumeMuteAndListenerVolumeMultiply) {
    AudioSource* s = At(2.0f);
    s->volume = 0.5f;
    AudioListener::volume = 0.5f;
    EXPECT_NEAR(GainOf(s), 0.5f * 0.5f * 0.5f, kTol);
    s->ignoreListenerVolume = true;
    EXPECT_NEAR(GainOf(s), 0.25f, kTol);
    s->mute = true;
    EXPECT_NEAR(GainOf(s), 0.0f, kTol);
    Step(30);  // muted sources still keep time
    EXPECT_NEAR(s->time(), 0.5f, kTol);
}

TEST_F(AudioSpatialTest, ASecondListenerIsWarnedAboutAndTheFirstStaysInUse) {
    AudioSource* s = At(4.0f);
    auto* other = new GameObject("OtherCamera");
    other->transform()->SetPosition(s->transform()->position());
    other->AddComponent<AudioListener>();
    EXPECT_TRUE(Logged("2 audio listeners are enabled")) << log;
    EXPECT_NEAR(GainOf(s), 0.25f, kTol);
    listener->SetEnabled(false);  // now the other one hears it from right there
    EXPECT_NEAR(GainOf(s), 1.0f, kTol);
}

}  // namespace

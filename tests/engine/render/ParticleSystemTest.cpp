// CPU particles in a headless run: emission by rate and bursts, lifetimes, spaces, play state.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

/// Remembers what OnParticleCollision was called with.
class ParticleHitProbe : public Behaviour {
public:
    // One entry per call, in order and with repeats, so the size counts messages and not distinct
    // objects.
    std::vector<GameObject*> hits;
    void OnParticleCollision(GameObject* other) override { hits.push_back(other); }
};
static Registrar reg([] { Class<ParticleHitProbe, Behaviour>("ParticleHitProbe"); });

// Tests get a quiet system from MakeSystem, switch on just the settings under test, then move time
// on with Seconds and read back the particle count or copies of the particles. Changes to such
// copies reach the system only through SetParticles.
class ParticleTest : public testing_support::EngineTest {
protected:
    /// A system that emits nothing by itself: no rate, no bursts, long lifetime, no motion.
    ParticleSystem* MakeSystem(bool play = true) {
        auto* go = new GameObject("Particles");
        // Kept inactive while the settings are written, so that playOnAwake and the rest are in
        // place when SetActive(true) wakes the component.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = play;
        ps->main.startLifetime = 100.0f;
        ps->main.startSpeed = 0.0f;
        ps->main.duration = 10.0f;
        ps->emission.rateOverTime = 0.0f;
        go->SetActive(true);
        return ps;
    }
    // Time moves in steps of 0.01 s, so births and deaths can fall a step early or late. That is
    // why several checks allow a difference of one particle or one step.
    void Seconds(float s) { eng->RunFor(s, 0.01f); }
};

TEST_F(ParticleTest, RateOverTimeEmitsThatManyPerSecond) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 40.0f;
    Seconds(0.5f);
    // 40 per second for 0.5 s gives 20. The 100 s lifetime means nothing dies, so the count is
    // everything emitted so far.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    Seconds(0.5f);
    EXPECT_NEAR(ps->particleCount(), 40, 1);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesAndRepeatEachCycle) {
    // Not playing yet, so the bursts are in place before the clock starts; the first is due at
    // time 0.
    ParticleSystem* ps = MakeSystem(false);
    ps->main.duration = 1.0f;
    // The first four values are time, count, cycles and interval: 5 particles at 0 s, then 3 at
    // 0.5 s and 3 more at 0.7 s. The checks fall between those moments, and the second loop adds 5
    // to 11 to make 16.
    ps->emission.bursts = {{0.0f, 5, 1, 0.01f, 1.0f}, {0.5f, 3, 2, 0.2f, 1.0f}};
    ps->Play();
    Seconds(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
    Seconds(0.3f);  // 0.55 s: the second burst's first cycle
    EXPECT_EQ(ps->particleCount(), 8);
    Seconds(0.2f);  // 0.75 s: its second cycle at 0.7 s
    EXPECT_EQ(ps->particleCount(), 11);
    Seconds(0.4f);  // 1.15 s: the loop started again with the burst at 0
    EXPECT_EQ(ps->particleCount(), 16);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startLifetime = 0.5f;
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4) << "Emit adds at once";
    std::vector<Particle> parts;
    ps->GetParticles(parts);
    for (const Particle& p : parts) EXPECT_FLOAT_EQ(p.remainingLifetime, 0.5f);
    Seconds(0.4f);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->GetParticles(parts);
    // 0.4 s of the 0.5 s is used up. The tolerance is just over one 0.01 s step.
    EXPECT_NEAR(parts[0].remainingLifetime, 0.1f, 0.011f);
    Seconds(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, NonLoopingSystemStopsWhenItsParticlesAreGone) {
    ParticleSystem* ps = MakeSystem(false);
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->main.startLifetime = 0.3f;
    ps->emission.rateOverTime = 50.0f;
    ps->Play();
    // Emission ended at 0.2 s, after 50 * 0.2 = 10 particles. Even the oldest lives until about
    // 0.3 s, so all of them are still there.
    Seconds(0.25f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    const int left = ps->particleCount();
    EXPECT_NEAR(left, 10, 1);
    // At 0.65 s the last particle, born near 0.2 s, has passed its end at about 0.5 s, and only
    // then does the system count as stopped.
    Seconds(0.4f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopPauseAndClear) {
    ParticleSystem* ps = MakeSystem();
    ps->emission.rateOverTime = 100.0f;
    ps->main.startLifetime = 1.0f;
    Seconds(0.1f);
    const int n = ps->particleCount();
    ASSERT_GT(n, 5);
    ps->Pause();
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), n) << "paused: nothing born, nothing dies";
    EXPECT_TRUE(ps->isPaused());
    // Play lifts the pause and Stop follows with no time between them, so nothing is born in
    // between. Only about 0.2 s of the 1 s lifetime has been simulated by the next check, which is
    // why live particles must remain.
    ps->Play();
    ps->Stop();
    Seconds(0.1f);
    EXPECT_LE(ps->particleCount(), n) << "stopped: no new particles";
    EXPECT_GT(ps->particleCount(), 0) << "... but the live ones go on";
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    Seconds(0.1f);
    EXPECT_GT(ps->particleCount(), 0) << "Clear keeps the system playing";
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBornLocalOnesFollow) {
    for (auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        ParticleSystem* ps = MakeSystem();
        ps->main.simulationSpace = space;
        // Without a shape, particles are born exactly at the system's position, which gives the
        // exact values compared below.
        ps->shape.enabled = false;
        ps->transform()->SetPosition({1, 2, 3});
        ps->Emit(1);
        Seconds(0.05f);
        ps->transform()->SetPosition({11, 2, 3});
        Seconds(0.05f);
        std::vector<Particle> parts;
        ASSERT_EQ(ps->GetParticles(parts), 1);
        const bool world = space == ParticleSystemSimulationSpace::World;
        EXPECT_EQ(parts[0].position, world ? Vector3(1, 2, 3) : Vector3(0, 0, 0))
            << "stored in the simulation space";
        // Bounds are in world space for both settings: the local particle is stored at 0 but shows
        // at the object's new x of 11.
        EXPECT_NEAR(ps->bounds().center.x, world ? 1.0f : 11.0f, 1e-4f);
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleTest, ShapesAndGravityMoveParticles) {
    ParticleSystem* ps = MakeSystem();
    ps->main.startSpeed = 2.0f;
    ps->main.gravityModifier = 1.0f;
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 10.0f;
    // Almost a point, so the distances below come from motion and not from where in the cone's
    // base a particle began.
    ps->shape.radius = 0.0001f;
    ps->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // the cone points along world +X
    ps->Emit(50);
    Seconds(1.0f);
    std::vector<Particle> parts;
    ps->GetParticles(parts);
    for (const Particle& p : parts) {
        // A 10° tilt at speed 2 adds at most 2 * sin 10° = 0.35 to the vertical speed, inside the
        // 0.45 allowed.
        EXPECT_NEAR(p.velocity.y, -9.81f, 0.45f);  // gravity for a second on top of a <= 10° tilt
        EXPECT_GT(p.position.x, 1.8f) << "moved along the cone";
        // A hundred steps of 0.01 s, each adding gravity to the velocity before moving, give a
        // fall of 9.81 * 0.0001 * 5050 = 4.95, slightly more than the exact 4.905.
        EXPECT_NEAR(p.position.y, -4.95f, 0.4f);
    }
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 2.0f;
    ps->main.gravityModifier = 0.0f;
    // The cone's particles have fallen well outside the sphere and would fail the radius check.
    // The system also returns to the origin, because the check measures from there.
    ps->Clear();
    ps->transform()->SetPosition({0, 0, 0});
    ps->Emit(200);
    ps->GetParticles(parts);
    // No time has passed since Emit, so these are birth positions: inside the sphere or on its
    // surface.
    for (const Particle& p : parts) EXPECT_LE(p.position.magnitude(), 2.0f + 1e-4f);
}

TEST_F(ParticleTest, SetParticlesWritesBack) {
    ParticleSystem* ps = MakeSystem();
    ps->shape.enabled = false;  // born at the origin
    ps->Emit(3);
    std::vector<Particle> parts;
    ps->GetParticles(parts);
    parts[0].position = {5, 5, 5};
    // SetParticles drops a particle with no lifetime left, so the old parts[2] is read back as
    // parts[1] below.
    parts[1].remainingLifetime = 0.0f;  // killed
    parts[2].velocity = {0, 10, 0};
    ps->SetParticles(parts);
    EXPECT_EQ(ps->particleCount(), 2);
    Seconds(0.1f);
    ps->GetParticles(parts);
    EXPECT_EQ(parts[0].position, Vector3(5, 5, 5));
    // Speed 10 for 0.1 s moves it 1 up from the origin.
    EXPECT_NEAR(parts[1].position.y, 1.0f, 1e-3f);
    // The count takes just the first entry, and the system's other particle goes.
    ps->SetParticles(parts, 1);
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = MakeSystem();
    ps->main.maxParticles = 7;
    // The 13 particles over the limit are not added.
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleTest, StopActionDestroysTheFinishedEffect) {
    ParticleSystem* ps = MakeSystem(false);
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = 0.3f;
    ps->main.stopAction = ParticleSystemStopAction::Destroy;
    ps->emission.bursts = {{0.0f, 3, 1, 0.01f, 1.0f}};
    Ref<GameObject> go(ps->gameObject());
    ps->Play();
    // Emission ended at 0.1 s but the burst lives until about 0.3 s, so the stop action must wait.
    // By 0.45 s it has run, and ps must not be used any more.
    Seconds(0.15f);
    EXPECT_TRUE(go);
    Seconds(0.3f);
    EXPECT_FALSE(go) << "destroyed once stopped and empty";
}

TEST_F(ParticleTest, CollisionsBounceOffCollidersAndTellBothSides) {
    auto* floor = new GameObject("Floor");
    // A box 1 high centred at -0.5 has its top at y 0, the height the position check below uses.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    auto* floorProbe = floor->AddComponent<ParticleHitProbe>();
    ParticleSystem* ps = MakeSystem();
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.startSpeed = 10.0f;
    ps->shape.enabled = false;
    ps->collision.enabled = true;
    ps->collision.bounce = 0.5f;
    auto* selfProbe = ps->gameObject()->AddComponent<ParticleHitProbe>();
    ps->transform()->SetPosition({0, 2, 0});
    ps->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // +Z turned to point down
    Seconds(0.02f);                                             // the physics world picks up the new collider
    ps->Emit(5);
    // Falling 2 at speed 10 takes about 0.2 s, so the check comes roughly 0.1 s after the bounce.
    // Half of 10 is about 5 upwards, under the limit of 6.
    Seconds(0.3f);
    std::vector<Particle> parts;
    ASSERT_EQ(ps->GetParticles(parts), 5);
    for (const Particle& p : parts) {
        EXPECT_GE(p.position.y, 0.0f) << "stopped at the floor's surface";
        EXPECT_GT(p.velocity.y, 0.0f) << "bounced back up";
        EXPECT_LT(p.velocity.y, 6.0f) << "at half the speed";
    }
    ASSERT_FALSE(selfProbe->hits.empty());
    EXPECT_EQ(selfProbe->hits[0], floor) << "the system's object hears which object was hit";
    ASSERT_FALSE(floorProbe->hits.empty());
    EXPECT_EQ(floorProbe->hits[0], ps->gameObject()) << "the object hit hears which system hit it";
    EXPECT_EQ(selfProbe->hits.size(), 1u) << "once per frame and object, however many particles";
    const size_t before = selfProbe->hits.size();
    ps->collision.sendCollisionMessages = false;
    // The new particles reach the floor within the 0.3 s as before, so an unchanged hit count
    // shows that the messages are off.
    ps->Emit(5);
    Seconds(0.3f);
    EXPECT_EQ(selfProbe->hits.size(), before);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    std::vector<Particle> first;
    for (int run = 0; run < 2; ++run) {
        ParticleSystem* ps = MakeSystem();
        // The system is already playing here, but nothing has been emitted, so the seed must
        // govern the first particle as well.
        ps->randomSeed = 42;
        // A speed range and a sphere make both speed and direction random. Equal velocities then
        // show that the same random values were drawn in the same order, which is why the
        // comparison is exact.
        ps->main.startSpeed = MinMaxCurve(1.0f, 5.0f);
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        ps->Emit(10);
        std::vector<Particle> parts;
        ps->GetParticles(parts);
        if (run == 0)
            first = parts;
        else
            for (size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].velocity, first[i].velocity);
        Object::DestroyImmediate(ps->gameObject());
    }
}

}  // namespace

// Stands after the unnamed namespace but can still use ParticleTest, as its names stay visible to
// the end of the file.
TEST_F(ParticleTest, EachCollidingParticleReportsItsOwnTagAndDiesWhenItsHitKillsIt) {
    auto* floor = new GameObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    ParticleSystem* ps = MakeSystem();
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.startSpeed = 10.0f;
    ps->shape.enabled = false;
    ps->collision.enabled = true;
    // With the messages off, hits must still reach onParticleHit, so the callback does not depend
    // on this switch.
    ps->collision.sendCollisionMessages = false;
    ps->collision.killOnHit = true;
    std::vector<std::pair<GameObject*, uint32_t>> hits;
    ps->onParticleHit = [&hits](GameObject* other, uint32_t tag) { hits.emplace_back(other, tag); };
    ps->transform()->SetPosition({0, 2, 0});
    ps->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // +Z turned to point down
    Seconds(0.02f);
    ps->Emit(3);
    std::vector<Particle> parts;
    ASSERT_EQ(ps->GetParticles(parts), 3);
    // Tags are 7, 8 and 9. They are set on copies, so they take effect only with the SetParticles
    // call below.
    for (size_t i = 0; i < parts.size(); ++i) parts[i].userTag = static_cast<uint32_t>(i + 7);
    parts[2].velocity = Vector3(0, 10, 0);  // flies away: no hit
    ps->SetParticles(parts);
    Seconds(0.5f);
    ASSERT_EQ(hits.size(), 2u) << "one call per colliding particle";
    EXPECT_EQ(hits[0].first, floor);
    // The sum of 15 holds whichever particle is reported first, so the order of hits is left open.
    EXPECT_EQ(hits[0].second + hits[1].second, 7u + 8u) << "each with its own tag";
    EXPECT_EQ(ps->GetParticles(parts), 1) << "the two that hit died; the other flies on";
    // The survivor was third in the list and keeps its tag although the two before it were
    // removed.
    EXPECT_EQ(parts[0].userTag, 9u);
}

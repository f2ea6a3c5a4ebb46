// The object pool hands out pre-made copies by index (taking over the longest-used when all are busy,
// or refusing with its safety check); PoolEffectOnAwake spawns its effect where it starts; the navigation
// agent read-out speaks only in developer mode.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "game/core/behaviours/PoolEffectOnAwake.h"
#include "game/core/devtools/NavMeshAgentTypeGetterTester.h"
#include "game/core/helpers/ObjectPool.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Fixture for the tests that work with a two-entry pool. It leaves engine settings as the base
// provides them, and DeveloperReadOutTest below derives from it to change them.
class ObjectPoolTest : public game_testing::GameTest {
protected:
    // Index 0 gets two Spark copies and index 1 gets three Mark copies. The sizes differ on
    // purpose, so a test can tell from a count which entry it is looking at.
    ObjectPool* Pool() {
        auto* spark = new GameObject("Spark");
        auto* mark = new GameObject("Mark");
        return MakeWith<ObjectPool>("Pool", [&](ObjectPool& p) {
            p.pools = {PooledObject{spark, 2}, PooledObject{mark, 3}};
        });
    }
    // The condition groups as (c && c->activeSelf()) ? 1 : 0, so a reference whose object is gone
    // counts as inactive instead of being dereferenced.
    static int Active(const std::vector<Ref<GameObject>>& copies) {
        int n = 0;
        for (const Ref<GameObject>& c : copies) n += c && c->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ObjectPoolTest, CopiesAreMadeInactiveAndHandedOutByIndex) {
    ObjectPool* pool = Pool();
    ASSERT_EQ(pool->Copies(0).size(), 2u);
    ASSERT_EQ(pool->Copies(1).size(), 3u);
    EXPECT_EQ(Active(pool->Copies(1)), 0);
    GameObject* m = pool->Spawn(1, Vector3(1, 2, 3), Quaternion::Euler(0, 45, 0));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name, "Mark(Clone)");
    EXPECT_TRUE(m->activeSelf());
    EXPECT_LT(Vector3::Distance(m->transform()->position(), Vector3(1, 2, 3)), 1e-5f);
    EXPECT_NEAR(m->transform()->eulerAngles().y, 45.0f, 0.01f);
    EXPECT_EQ(Active(pool->Copies(0)), 0) << "other pools untouched";

    // A copy given back (deactivated) is the next one out.
    m->SetActive(false);
    // The other two Mark copies are inactive too, so this pins down which free copy is chosen, not
    // merely that a free one is found.
    EXPECT_EQ(pool->Spawn(1, Vector3(), Quaternion::identity()), m);
}

TEST_F(ObjectPoolTest, AFullPoolTakesOverItsOldestCopyUnlessTheSafetyCheckIsOn) {
    ObjectPool* pool = Pool();
    GameObject* first = pool->Spawn(0, Vector3(1, 0, 0), Quaternion::identity());
    GameObject* second = pool->Spawn(0, Vector3(2, 0, 0), Quaternion::identity());
    ASSERT_NE(first, second);
    // The fourth argument turns the safety check on. Both Spark copies are busy, so the call
    // yields null and must not move either of them.
    EXPECT_EQ(pool->Spawn(0, Vector3(3, 0, 0), Quaternion::identity(), true), nullptr);
    EXPECT_EQ(first->transform()->position().x, 1.0f) << "the safety check leaves busy copies alone";
    GameObject* third = pool->Spawn(0, Vector3(3, 0, 0), Quaternion::identity());
    EXPECT_EQ(third, first);
    EXPECT_EQ(first->transform()->position().x, 3.0f);
    // Being taken over counts as a fresh use: after third reused first, the order of age is
    // second, then first, so the next call takes second.
    EXPECT_EQ(pool->Spawn(0, Vector3(4, 0, 0), Quaternion::identity()), second);
}

TEST_F(ObjectPoolTest, AnIndexOutsideThePoolsIsReported) {
    ObjectPool* pool = Pool();
    // With two entries the valid indexes are 0 and 1, so 2 is the nearest index above the range
    // and -1 the nearest below.
    EXPECT_EQ(pool->Spawn(2, Vector3(), Quaternion::identity()), nullptr);
    EXPECT_EQ(pool->Spawn(-1, Vector3(), Quaternion::identity()), nullptr);
    EXPECT_TRUE(Logged("no pool 2")) << log;
}

TEST_F(ObjectPoolTest, PoolEffectOnAwakeSpawnsItsEffectWhereItStarts) {
    ObjectPool* pool = Pool();
    // The effect number and the pose are set in the callback, so they are in place before the
    // component starts. Number 1 selects the Mark entry.
    auto* effect = MakeWith<PoolEffectOnAwake>("Burst", [](PoolEffectOnAwake& e) {
        e.effectNo = 1;
        e.transform()->SetPositionAndRotation(Vector3(5, 1, -2), Quaternion::Euler(0, 90, 0));
    });
    EXPECT_EQ(Active(pool->Copies(1)), 0) << "at start, not at creation";
    Step();
    // This has to be an assertion that stops the test: the loop below finds a copy only if one is
    // active, and spawned is dereferenced afterwards.
    ASSERT_EQ(Active(pool->Copies(1)), 1);
    GameObject* spawned = nullptr;
    for (const Ref<GameObject>& c : pool->Copies(1))
        if (c->activeSelf()) spawned = c.get();
    EXPECT_LT(Vector3::Distance(spawned->transform()->position(), effect->transform()->position()), 1e-5f);
    // The effect object itself is turned 90 degrees about y, so an identity rotation here shows
    // that only its position is passed on.
    EXPECT_LT(Quaternion::Angle(spawned->transform()->rotation(), Quaternion::identity()), 0.01f)
        << "no rotation";
}

// No pool is created here, so starting the component must end in a logged message rather than a
// spawn.
TEST_F(ObjectPoolTest, PoolEffectOnAwakeDefaultsToEffect28) {
    auto* effect = (new GameObject("Burst"))->AddComponent<PoolEffectOnAwake>();
    EXPECT_EQ(effect->effectNo, 28);
    Step();
    EXPECT_TRUE(Logged("no ObjectPool")) << log;
}

class DeveloperReadOutTest : public ObjectPoolTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.devMode = true;
        return c;
    }
};

TEST_F(DeveloperReadOutTest, TheAgentReadOutWritesTypeAndAreaMask) {
    auto* go = new GameObject("Walker");
    // The object stays inactive while it is assembled, so the read-out first wakes when the agent
    // is already beside it and can be found.
    go->SetActive(false);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->agentTypeID = 7;
    agent->areaMask = 5;
    agent->SetEnabled(false);
    auto* tester = go->AddComponent<NavMeshAgentTypeGetterTester>();
    go->SetActive(true);
    EXPECT_EQ(tester->navMesh.get(), agent) << "found on its object";
    // Anything logged during set-up could contain the digit 7, so the log is emptied before the
    // read-out is called.
    log.clear();
    tester->NavMeshAgentID();
    EXPECT_TRUE(Logged("7")) << log;
    tester->NavMeshAreaMaskID();
    EXPECT_TRUE(Logged("5")) << log;
}

TEST_F(ObjectPoolTest, TheAgentReadOutIsSilentOutsideDeveloperMode) {
    auto* go = new GameObject("Walker");
    go->SetActive(false);
    go->AddComponent<NavMeshAgent>()->SetEnabled(false);
    auto* tester = go->AddComponent<NavMeshAgentTypeGetterTester>();
    go->SetActive(true);
    EXPECT_FALSE(tester->enabled());
    // The count is taken after activation, so only errors raised by the two read-out calls could
    // change it.
    const int errors = Log::errorCount();
    tester->NavMeshAgentID();
    tester->NavMeshAreaMaskID();
    EXPECT_EQ(Log::errorCount(), errors);
}

}  // namespace

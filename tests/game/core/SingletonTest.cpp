// The manager base: first instance wins, duplicates lose their component, lookups after destruction.
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "game/core/flow/DontDestroyOnLoadInstance.h"
#include "game/core/helpers/Singleton.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::Singleton;

namespace {

// A minimal manager whose counter shows whether start-up went on past registration.
class TestManager : public Singleton<TestManager> {
public:
    int awakeSteps = 0;
    void Awake() override {
        // The base has to run first: it settles whether this instance is the registered one, and
        // the next line reads that decision.
        Singleton::Awake();
        if (IsRegisteredInstance()) ++awakeSteps;
    }
};

// A static object, so the type's registration is handed over before main() starts any test.
static Registrar reg([] { Class<TestManager, game::SingletonBase>("SingletonTestManager"); });

class SingletonTest : public game_testing::GameTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = game_testing::GameFixturesDir();
        return c;
    }
};

TEST_F(SingletonTest, InstanceIsLookedUpLazilyAndMayBeEmpty) {
    // An empty result is not remembered: the manager added next is found by the following read.
    EXPECT_EQ(TestManager::Instance(), nullptr);
    auto* first = (new GameObject("A"))->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonTest, FirstToWakeStaysAndTheDuplicateLosesOnlyItsComponent) {
    auto* first = (new GameObject("A"))->AddComponent<TestManager>();
    auto* dupObject = new GameObject("B");
    auto* dup = dupObject->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_EQ(first->awakeSteps, 1);
    EXPECT_EQ(dup->awakeSteps, 0) << "a duplicate skips its own start-up";
    // A Ref turns empty once its target is destroyed, whereas the raw pointer dup must not be used
    // after the step.
    Ref<TestManager> dupRef(dup);
    Ref<GameObject> dupObjectRef(dupObject);
    Step();
    EXPECT_FALSE(dupRef) << "the duplicate's component is destroyed";
    EXPECT_TRUE(dupObjectRef) << "its object stays";
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(SingletonTest, DuplicateKeptAcrossLoadsClearsTheInstanceWhenItsComponentGoes) {
    auto* first = (new GameObject("A"))->AddComponent<TestManager>();
    auto* parent = new GameObject("Managers");
    auto* dupObject = new GameObject("B");
    dupObject->transform()->SetParent(parent->transform());
    dupObject->SetActive(false);
    // The flag has to be set before the component wakes, which is why the object is inactive while
    // the component is added.
    dupObject->AddComponent<TestManager>()->dontDestroyOnLoad = true;
    dupObject->SetActive(true);
    EXPECT_EQ(dupObject->transform()->parent(), nullptr) << "moved to the root";
    Ref<GameObject> dupRef(dupObject);
    Ref<TestManager> firstRef(first);

    // The duplicate's destruction (end of the frame) clears the registration, even though it was not
    // the registered one; the next read finds the registered object again.
    Step();
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(TestManager::Instance(), first);

    ASSERT_TRUE(SceneManager::LoadScene("Empty"));
    Step();
    EXPECT_TRUE(dupRef) << "the duplicate's object survives the load";
    // Only the object was kept. Its manager component had already been destroyed as a duplicate,
    // so it cannot take over as the instance.
    EXPECT_EQ(dupRef->GetComponent<TestManager>(), nullptr);
    EXPECT_FALSE(firstRef) << "the registered one was in the unloaded scene";
    EXPECT_EQ(TestManager::Instance(), nullptr);
}

TEST_F(SingletonTest, DestroyingTheRegisteredOneLetsTheNextLookupFindAnother) {
    auto* first = (new GameObject("A"))->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), first);
    // Only the component is destroyed, not object A. After the step the lookup must return null
    // instead of the old pointer.
    Object::Destroy(first);
    Step();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    auto* second = (new GameObject("C"))->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), second);
}

TEST_F(SingletonTest, DontDestroyOnLoadInstanceKeepsItsObjectAcrossLoads) {
    auto* kept = new GameObject("Kept");
    kept->AddComponent<game::DontDestroyOnLoadInstance>();
    Ref<GameObject> keptRef(kept), goneRef(new GameObject("Gone"));
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    Step();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    // Nothing in this test creates Marker, so finding it shows that the new scene really loaded
    // and that Kept survived an actual change.
    EXPECT_NE(GameObject::Find("Marker"), nullptr);
}

}  // namespace

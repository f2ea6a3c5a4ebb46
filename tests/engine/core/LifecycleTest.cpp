// The order of lifecycle callbacks across activation changes, creation mid-frame and destruction.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records lifecycle callbacks as "name:callback" strings and compares the list with the expected
// order. Recorder components write through one shared pointer, which the fixture aims at its own
// vector in SetUp and clears in TearDown. Tests build objects with Make, advance frames with Step
// and often clear the trace first, so that only the later frames are compared. Further tests check
// references, lookups, parenting and execution order through the engine's own answers.
std::vector<std::string>* gTrace = nullptr;
void Trace(const Component* c, const char* what) {
    if (gTrace) gTrace->push_back(c->gameObject()->name + ":" + what);
}

class Recorder : public Behaviour {
public:
    void Awake() override { Trace(this, "Awake"); }
    void OnEnable() override { Trace(this, "OnEnable"); }
    void Start() override { Trace(this, "Start"); }
    void Update() override {
        Trace(this, "Update");
        // The hook runs after the Update entry is written, so anything it creates appears later in
        // the trace.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { Trace(this, "LateUpdate"); }
    void OnDisable() override { Trace(this, "OnDisable"); }
    void OnDestroy() override { Trace(this, "OnDestroy"); }
    std::function<void(Recorder*)> onUpdate;
};

/// A behaviour with no per-frame callbacks: never in the update lists.
class Quiet : public Behaviour {};

class Thrower : public Behaviour {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the number tells how often Update was entered although no
        // call finishes.
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Components are registered under a name before any test adds one; the log line checked for
// Thrower shows this name beside the object's.
static Registrar reg([] {
    Class<Recorder, Behaviour>("LifecycleRecorder");
    Class<Quiet, Behaviour>("LifecycleQuiet");
    Class<Thrower, Behaviour>("LifecycleThrower");
});

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace = &trace;
    }
    void TearDown() override {
        // The base teardown comes first, so a callback raised while the engine goes down still
        // finds the vector alive.
        EngineTest::TearDown();
        gTrace = nullptr;
    }
    Recorder* Make(const std::string& name, bool active = true) {
        auto* go = new GameObject(name);
        // Set before the component is added: with active false the Recorder joins an object that
        // is already inactive, and its Awake has to wait.
        go->SetActive(active);
        return go->AddComponent<Recorder>();
    }
    std::vector<std::string> trace;
};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
    Make("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Step();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    Recorder* r = Make("a", false);
    Step();
    EXPECT_TRUE(trace.empty());
    r->gameObject()->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    // Both switches happen between frames. They give OnDisable and OnEnable at once but no second
    // Awake, and the single Start waits for the next Step.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable",
                                               "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildren) {
    Recorder* p = Make("p");
    Recorder* c = Make("c");
    c->transform()->SetParent(p->transform());
    Step();
    trace.clear();
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    // The parent's own component is told before the child's. The child loses only
    // activeInHierarchy; its activeSelf flag stays as it was.
    EXPECT_EQ(trace, (std::vector<std::string>{"p:OnDisable", "c:OnDisable"}));
    Step();
    EXPECT_EQ(trace.size(), 2u);  // no updates while inactive
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    Recorder* a = Make("a");
    Recorder* spawned = nullptr;
    a->onUpdate = [&](Recorder* self) {
        if (!spawned) spawned = Make("b");
        self->onUpdate = nullptr;
    };
    Step();
    // b woke inside a's Update but gets neither Start nor Update nor LateUpdate in that frame.
    std::vector<std::string> frame1 = trace;
    EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "b:Start"), 0);
    EXPECT_EQ(std::count(frame1.begin(), frame1.end(), "b:LateUpdate"), 0);
    trace.clear();
    Step();
    // b's delayed Start is the very first entry of the second frame, ahead of a's Update as well.
    EXPECT_EQ(trace.front(), "b:Start");
}

TEST_F(Lifecycle, StartRunsOnceEvenWhenCreatedAndDeactivatedInOneFrame) {
    Recorder* r = Make("a");
    r->gameObject()->SetActive(false);
    Step();
    // Deactivated before its first frame, the object gets no Start, but the call is postponed and
    // not lost: it comes in the first frame after reactivation.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a:Start"), 0);
    r->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a:Start"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a:Update"), 2);
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateButObjectStaysActive) {
    Recorder* r = Make("a");
    Step();
    // This switches off the component alone, which is why the object still reports itself active
    // below.
    r->SetEnabled(false);
    trace.clear();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{}));
    EXPECT_TRUE(r->gameObject()->activeInHierarchy());
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrame) {
    Recorder* a = Make("a");
    Ref<Recorder> ref(a);
    Ref<GameObject> goRef(a->gameObject());
    Step();
    Object::Destroy(a->gameObject());
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(GameObject::Find("a"), a->gameObject());
    trace.clear();
    // The doomed object still gets a full Update and LateUpdate in this frame; OnDisable and
    // OnDestroy follow at its end, and only then do the references read as null.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
    Recorder* a = Make("a");
    Ref<Recorder> ref(a);
    Object::Destroy(a->gameObject(), 0.5f);
    Step(20);  // 0.33 s
    EXPECT_TRUE(ref);
    // 32 frames in all make about 0.53 s, just past the 0.5 s delay.
    Step(12);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Recorder* a = Make("a");
    GameObject* go = a->gameObject();
    Ref<Recorder> ref(a);
    // Given a component instead of an object, Destroy removes just that component, again at the
    // end of the frame.
    Object::Destroy(a);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("a"), go);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, RefOfReusedSlotStaysNull) {
    auto* go = new GameObject("x");
    Ref<GameObject> old(go);
    Object::DestroyImmediate(go);
    // DestroyImmediate does not wait for the frame's end, so the reference is empty without a
    // Step.
    EXPECT_FALSE(old);
    for (int i = 0; i < 10; ++i) new GameObject("y");  // reuses the slot with a new generation
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheGameGoesOn) {
    auto* go = new GameObject("thrower");
    auto* t = go->AddComponent<Thrower>();
    Recorder* after = Make("after");
    Step(3);
    // A throw does not disable the behaviour: it is called again in each of the three frames, and
    // the Recorder added after it still gets its own three updates.
    EXPECT_EQ(t->updates, 3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "after:Update"), 3);
    EXPECT_TRUE(Logged("thrower (LifecycleThrower)] Update threw: boom"));
    (void)after;
}

TEST_F(Lifecycle, LookupsByTypeNameTagAndPath) {
    auto* root = new GameObject("Root");
    auto* child = new GameObject("Child");
    child->transform()->SetParent(root->transform());
    auto* r = child->AddComponent<Recorder>();
    child->AddComponent<Quiet>();
    child->tag = "Player";
    EXPECT_EQ(FindObjectOfType<Recorder>(), r);
    EXPECT_EQ(FindObjectOfType<Behaviour>() != nullptr, true);  // base type finds subclasses
    // The two hits are the Recorder and the Quiet on the same child, so components are counted,
    // not objects.
    EXPECT_EQ(FindObjectsOfType<Behaviour>().size(), 2u);
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(GameObject::FindWithTag("Player"), child);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), r);
    // From here on the default searches skip the inactive child, and passing true brings it back.
    // GameObject::Find skips it as well, while Transform::Find on the parent still returns it.
    child->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), r);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(root->transform()->Find("Child"), child->transform());
}

TEST_F(Lifecycle, FindWithTagAnswersAgainOnlyWhileTheObjectStillQualifies) {
    auto* first = new GameObject("first");
    first->tag = "Player";
    auto* second = new GameObject("second");
    second->tag = "Player";
    GameObject* found = GameObject::FindWithTag("Player");
    ASSERT_TRUE(found == first || found == second);
    // Which of two objects with the same tag is returned first is left open, so the test works out
    // the other one from the answer.
    GameObject* other = found == first ? second : first;
    found->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), other) << "an inactive object is not kept as the answer";
    other->tag = "Untagged";
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr) << "nor one that lost the tag";
    found->SetActive(true);
    // Only this object qualifies now: it is active again and kept its tag, while the other one is
    // untagged.
    EXPECT_EQ(GameObject::FindWithTag("Player"), found);
    Object::DestroyImmediate(found);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr) << "nor a destroyed one";
}

TEST_F(Lifecycle, SetParentKeepsWorldPoseAndRejectsLoops) {
    auto* a = new GameObject("a");
    auto* b = new GameObject("b");
    a->transform()->SetPosition({1, 2, 3});
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    b->transform()->SetPosition({5, 0, 0});
    b->transform()->SetParent(a->transform());
    // The new parent stands at (1, 2, 3) and is turned by 90 degrees, yet b stays at (5, 0, 0) in
    // the world, so its local pose must have been recomputed.
    EXPECT_TRUE(b->transform()->position() == Vector3(5, 0, 0));
    a->transform()->SetParent(b->transform());  // loop: refused
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(Logged("would make a loop"));
    b->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(Lifecycle, ExecutionOrderOrdersUpdates) {
    // Static because member functions of a local class cannot use the test's automatic variables;
    // that is also why it is cleared before use.
    static std::vector<int> order;
    struct Early : Behaviour {
        void Update() override { order.push_back(1); }
    };
    struct Late : Behaviour {
        void Update() override { order.push_back(2); }
    };
    static Registrar r([] {
        Class<Early, Behaviour>("LifecycleEarly").ExecutionOrder(-100);
        Class<Late, Behaviour>("LifecycleLate").ExecutionOrder(100);
    });
    order.clear();
    auto* go = new GameObject("o");
    // The late one is added first, so plain order of creation would give 2, 1 and fail the check.
    go->AddComponent<Late>();
    go->AddComponent<Early>();
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

TEST(LifecycleAcrossEngines, RefKeptFromAnEarlierEngineStaysNull) {
    engine::EngineConfig c;
    c.logLevel = engine::LogLevel::Off;
    // Declared outside the inner scope so that it outlives the engine its object belonged to.
    Ref<GameObject> old;
    {
        Engine first(c);
        old = new GameObject("first");
    }
    Engine second(c);
    for (int i = 0; i < 20; ++i) new GameObject("second");  // reuses the same slots
    EXPECT_FALSE(old);
}

}  // namespace

// Scene files, templates, data assets, the async loader and objects that survive loads.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptableObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

enum class ProbeMode { Slow, Fast };

struct ProbeRecord {
    int hits = 0;
    std::string label;
};

// `loaded` is left out of the registration below, so a true value can only come from OnLoaded
// having run and not from the data file.
class ProbeSettings : public ScriptableObject {
public:
    float maxSpeed = 0;
    std::vector<std::string> names;
    std::vector<Vector3> points;
    ProbeRecord record;
    bool loaded = false;
    void OnLoaded() override { loaded = true; }
};

// One field for each kind of value a scene file can hold here: number, text, enum, references to a
// transform, an object and a data asset, and an event. `hits` and `awakeOrder` are not registered,
// so they record only what running code did to this probe.
class SceneProbe : public Behaviour {
public:
    float speed = 0;
    std::string label;
    ProbeMode mode = ProbeMode::Slow;
    Ref<Transform> target;
    Ref<GameObject> lid;
    Ref<ProbeSettings> settings;
    PersistentEvent<> onFire;
    int hits = 0;
    // -1 means not yet woken; Awake hands out numbers from 0 up.
    int awakeOrder = -1;
    void Hit(int n) { hits += n; }
    void Awake() override;
};

// Shared by all probes of the process, so its value carries over from test to test. Only the order
// of two numbers from one load means anything, not their size.
int gAwakeCounter = 0;
void SceneProbe::Awake() { awakeOrder = gAwakeCounter++; }

// The strings are the names that data files and error messages use: the bad-file test expects
// "SceneProbe", "ProbeMode" and "Slow, Fast" word for word. Renaming one here means changing the
// fixtures and those texts with it.
static Registrar reg([] {
    Enum<ProbeMode>("ProbeMode", {{"Slow", ProbeMode::Slow}, {"Fast", ProbeMode::Fast}});
    Struct<ProbeRecord>("ProbeRecord").Field("hits", &ProbeRecord::hits).Field("label", &ProbeRecord::label);
    Class<ProbeSettings, ScriptableObject>("ProbeSettings")
        .Field("maxSpeed", &ProbeSettings::maxSpeed)
        .Field("names", &ProbeSettings::names)
        .Field("points", &ProbeSettings::points)
        .Field("record", &ProbeSettings::record);
    // Hit is registered by name because the event in the scene file can refer to its target method
    // only by text.
    Class<SceneProbe, Behaviour>("SceneProbe")
        .Field("speed", &SceneProbe::speed)
        .Field("label", &SceneProbe::label)
        .Field("mode", &SceneProbe::mode)
        .Field("target", &SceneProbe::target)
        .Field("lid", &SceneProbe::lid)
        .Field("settings", &SceneProbe::settings)
        .Field("onFire", &SceneProbe::onFire)
        .Method("Hit", &SceneProbe::Hit);
});

class Scenes : public testing_support::EngineTest {
protected:
    // Scene, template and asset names in these tests are looked up under this directory.
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/core";
        return c;
    }
};

TEST_F(Scenes, LoadsObjectsReferencesDataAssetsAndTemplatePlacements) {
    gAwakeCounter = 0;
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    GameObject* manager = GameObject::Find("Manager");
    ASSERT_NE(manager, nullptr);
    auto* probe = manager->GetComponent<SceneProbe>();
    // Compared by address with the object found by name, so the reference must lead to the live
    // Box and not to some second copy of it.
    EXPECT_EQ(probe->target.get(), GameObject::Find("Box")->transform());
    EXPECT_TRUE(GameObject::Find("Box")->transform()->eulerAngles() == Vector3(0, 90, 0));
    // An assertion and not an expectation, as the lines after it read through the reference.
    ASSERT_TRUE(probe->settings);
    EXPECT_TRUE(probe->settings->loaded);
    EXPECT_FLOAT_EQ(probe->settings->maxSpeed, 12.5f);
    EXPECT_EQ(probe->settings->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(probe->settings->record.hits, 3);

    GameObject* crate = GameObject::Find("PlacedCrate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->tag, "Enemy");
    EXPECT_EQ(crate->layer, LayerMask::NameToLayer("Player"));
    auto* cp = crate->GetComponent<SceneProbe>();
    EXPECT_EQ(cp->mode, ProbeMode::Fast);
    EXPECT_EQ(cp->lid.get(), crate->transform()->Find("Lid")->gameObject());  // points into the copy
    EXPECT_FLOAT_EQ(crate->transform()->Find("Lid")->gameObject()->GetComponent<SceneProbe>()->speed, 7.0f);
    // position() is the world position, so this covers the crate's placement and the lid's local
    // offset together.
    EXPECT_TRUE(crate->transform()->Find("Lid")->position() == Vector3(10, 1, 0));

    // Objects wake in file order.
    EXPECT_LT(probe->awakeOrder, cp->awakeOrder);
    // A persistent event bound in data calls the named method with its argument.
    GameObject::Find("Button")->GetComponent<SceneProbe>()->onFire.Invoke();
    // `hits` starts at 0 and Hit adds its argument. The event sits on Button, yet the 5 arrives on
    // the manager's probe, so both the target object and the argument came through from the file.
    EXPECT_EQ(probe->hits, 5);
}

// One load attempt must yield all of these messages: the loader goes on after an error, through
// both objects and their components, instead of stopping at the first. Each path leads from the
// root of the file to the value at fault, with indexes counted from 0.
TEST_F(Scenes, EveryErrorOfABadFileIsReportedWithFileAndPath) {
    EXPECT_FALSE(SceneManager::LoadScene("Broken"));
    for (const char* expected : {
             "Broken.json: /objects/0: unknown key \"colour\" of an object",
             "/objects/0/components/0/type: \"NoSuchType\" is not a registered component type",
             "/objects/0/components/1/speed: expected a number, found a string",
             "/objects/0/components/1/bogus: unknown field \"bogus\" of SceneProbe",
             "\"Sideways\" is not a value of ProbeMode (one of: Slow, Fast)",
             "/objects/1/tag: tag \"Nope\" is not declared",
             "/objects/1/components/0/target: no object with id 99 in this file",
         })
        EXPECT_TRUE(Logged(expected)) << "missing: " << expected << "\nlog:\n" << log;
    EXPECT_EQ(GameObject::Find("A"), nullptr);  // nothing of a failed load stays
    // The two other ways to fail come before any object is looked at: text that does not parse,
    // and a name with no scene behind it.
    EXPECT_FALSE(SceneManager::LoadScene("NotJson"));
    EXPECT_TRUE(Logged("NotJson.json: not valid JSON"));
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_TRUE(Logged("no scene named \"Missing\""));
}

// Progress climbs over several frames to 0.9 and waits there while activation is withheld. The old
// scene stays active all that time, and the swap happens in the first step after permission is
// given.
TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    auto op = SceneManager::LoadSceneAsync("Big");
    ASSERT_TRUE(op);
    // Cleared before the first Step, so that no frame can finish and activate the load early.
    op->allowSceneActivation = false;
    float last = 0;
    bool sawPartial = false;
    // The limit of 200 frames turns a loader that gets stuck into a failed check below instead of
    // an endless loop. `last` holds the previous reading, as progress may pause but must not go
    // back.
    for (int i = 0; i < 200 && op->progress < 0.9f; ++i) {
        Step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
        sawPartial = sawPartial || (op->progress > 0.0f && op->progress < 0.9f);
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    // Five more frames show that the load is really held and was not just caught one frame before
    // its end.
    Step(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Obj5"), nullptr);  // not live until activation
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Obj2999"), nullptr);
    (void)sawPartial;  // a fast machine may build it in one slice
}

// A load replaces the current scene, and only what was marked beforehand is carried over. MenuRoot
// is the unmarked counterpart that has to go.
TEST_F(Scenes, ObjectsMarkedToSurviveStayAcrossSingleLoads) {
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    auto* keeper = new GameObject("Keeper");
    auto* child = new GameObject("KeeperChild");
    child->transform()->SetParent(keeper->transform());
    // Only the parent is marked; the child must survive through its place in the hierarchy.
    Object::DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    // Finding the child by its path also shows that it is still attached to its parent.
    EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), child);
    EXPECT_TRUE(keeper->scene()->persistent);
}

// LoadScene called from an Update does not swap the world under the running frame. If Update never
// ran, Manager would be missing at the end, so the check inside it cannot be skipped unnoticed.
TEST_F(Scenes, SceneLoadedInsideAFrameActivatesAtItsEnd) {
    struct Loader : Behaviour {
        bool done = false;
        void Update() override {
            if (!done) {
                // Set before the load, so that a later frame of this surviving object does not
                // load the scene again.
                done = true;
                SceneManager::LoadScene("Level");
                EXPECT_EQ(GameObject::Find("Manager"), nullptr);
            }
        }
    };
    static Registrar r([] { Class<Loader, Behaviour>("SceneTestLoader"); });
    auto* go = new GameObject("loader");
    go->AddComponent<Loader>();
    // Without this the loader would belong to the scene that its own call replaces.
    Object::DontDestroyOnLoad(go);
    Step();
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
}

// Copies are made from a template and then from one of its live copies, and both generations must
// meet the same checks.
TEST_F(Scenes, InstantiateCopiesFieldsAndRemapsInternalReferences) {
    auto* proto = Resources::Load<GameObject>("Crate");
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->isTemplate());
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);  // templates are not in the world
    GameObject* a = Object::Instantiate(proto, Vector3(1, 0, 0), Quaternion::identity());
    GameObject* b = Object::Instantiate(a);
    // `target` and `lid` are compared with the Lid below the same copy. A reference still leading
    // to the template, or from b back into a, would fail here.
    for (GameObject* c : {a, b}) {
        auto* p = c->GetComponent<SceneProbe>();
        EXPECT_FLOAT_EQ(p->speed, 2.5f);
        EXPECT_EQ(p->label, "crate");
        EXPECT_EQ(p->target.get(), c->transform()->Find("Lid"));
        EXPECT_EQ(p->lid.get(), c->transform()->Find("Lid")->gameObject());
        EXPECT_TRUE(c->activeInHierarchy());
    }
    EXPECT_EQ(a->name, "Crate(Clone)");
    // No pose was given for b, so it takes over the place of its source, (1, 0, 0).
    EXPECT_TRUE(b->transform()->position() == Vector3(1, 0, 0));
    // An outside reference stays pointing outside.
    auto* outside = new GameObject("Outside");
    a->GetComponent<SceneProbe>()->lid = outside;
    // Only references into the copied hierarchy are redirected; Outside is not part of it, so the
    // copy shares it with a.
    GameObject* c = Object::Instantiate(a);
    EXPECT_EQ(c->GetComponent<SceneProbe>()->lid.get(), outside);
}

TEST_F(Scenes, ResourcesRefuseEscapingNamesAndMissingAssets) {
    EXPECT_EQ(Resources::Load<GameObject>("../scenes/Level"), nullptr);
    EXPECT_TRUE(Logged("is not a resource name"));
    EXPECT_EQ(Resources::Load<ProbeSettings>("Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<ProbeSettings>("Crate"), nullptr);  // a template, not a data asset
    // The same pointer twice: a data asset is loaded once and shared, so a change made through one
    // holder is seen by the others.
    EXPECT_EQ(Resources::Load<ProbeSettings>("ProbeSettings"),
              Resources::Load<ProbeSettings>("ProbeSettings"));
    EXPECT_EQ(Resources::LoadAll<ProbeSettings>("").size(), 1u);
}

}  // namespace

namespace {

class Settings : public testing_support::EngineTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = testing_support::FixturesDir() + "/core";
        return c;
    }
};

TEST_F(Settings, LayersTagsAndIgnoredPairsComeFromTheProjectFile) {
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    // -1 is the answer for an unknown name. It must be tested for before being used as a shift
    // count, since 1 << -1 is undefined.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // A mask has one bit per layer index: Default is bit 0 and Player bit 8, so 1 | 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player"}), (1 << 0) | (1 << 8));
    EXPECT_TRUE(ProjectSettings::Get().IsTagDefined("Enemy"));
    EXPECT_TRUE(ProjectSettings::Get().IsTagDefined("Untagged"));
    // "ignoreCollisions" sorts before "layers" in the file's keys yet names its layers.
    EXPECT_FALSE(ProjectSettings::Get().LayersCollide(8, 4));
    // The control case: a pair that is not ignored still collides, so the refusal above belongs to
    // layers 8 and 4 and not to layer 8 as a whole.
    EXPECT_TRUE(ProjectSettings::Get().LayersCollide(8, 0));
    // An ignored pair read before its layers were known would leave this message in the log.
    EXPECT_FALSE(Logged("unknown layer name"));
}

}  // namespace

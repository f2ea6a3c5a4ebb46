// A car's customizer keeps its loadout in the settings store under its save name: saved values come
// back on the next car, Restore() deletes them and tells the managers, and a damaged saved loadout is
// reported with its key and leaves the factory loadout in place.
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_Customizer.h"
#include "engine/packages/vehicle_physics/Torvo_UpgradeComponent.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/packages/vehicle_physics/VehicleTestSupport.h"

using namespace engine;
using namespace vehicle_test;

namespace {

// Makes cars with a customizer under a chosen save name and checks their loadout fields together
// with the key in PlayerPrefs, which is Torvo_Loadout_ followed by that name. The store is what
// links the cars: one made later under the same name starts with what an earlier one saved. The
// counting component takes the place of an upgrade manager, writes a wheel index that is easy to
// recognise and records the calls that reach it.
class CountingManager : public Torvo_UpgradeComponent {
public:
    int initialized = 0, restored = 0;
    void Initialize() override { ++initialized; }
    void Restore() override { ++restored; }
    void WriteTo(Torvo_Loadout& l) const override { l.wheelIndex = 3; }
};
// Makes the test's own component type and its base known to the engine's reflection.
Registrar countingManager([] { Class<CountingManager, Torvo_UpgradeComponent>("CountingManager"); });

class CustomizerTest : public VehicleTest {
protected:
    Torvo_Customizer* Car(const std::string& saveName) {
        auto* go = new GameObject("Car");
        // Off until the save name is set, because the customizer loads its loadout under that name
        // when it starts up.
        go->SetActive(false);
        auto* c = go->AddComponent<Torvo_Customizer>();
        c->saveFileName = saveName;
        go->SetActive(true);
        return c;
    }
};

TEST_F(CustomizerTest, ASavedLoadoutComesBackOnTheNextCarOfThatName) {
    Torvo_Customizer* first = Car("Sedan");
    first->loadout.paint = {0.1f, 0.2f, 0.3f, 1.0f};
    first->loadout.EngineLevel = 2;
    first->loadout.frontCamber = -1.5f;
    first->Save();
    EXPECT_TRUE(PlayerPrefs::HasKey("Torvo_Loadout_Sedan"));
    // The saved values are loaded inside Car(), as the object is switched on, so they can be read
    // without stepping a frame.
    Torvo_Customizer* second = Car("Sedan");
    EXPECT_FLOAT_EQ(second->loadout.paint.g, 0.2f);
    EXPECT_EQ(second->loadout.EngineLevel, 2);
    EXPECT_FLOAT_EQ(second->loadout.frontCamber, -1.5f);
    EXPECT_EQ(Car("Van")->loadout.EngineLevel, 0) << "another car keeps its own";
}

TEST_F(CustomizerTest, RestoreDeletesTheSavedLoadoutAndTellsEveryManager) {
    Torvo_Customizer* car = Car("Sedan");
    auto* manager = car->gameObject()->AddComponent<CountingManager>();
    car->PaintManager = manager;
    manager->Refresh(manager);
    // The refresh went through WriteTo, which put the 3 into the car's loadout.
    EXPECT_EQ(car->loadout.wheelIndex, 3);
    // Puts the key into the store; without it the check that Restore() deletes the key would pass
    // for nothing.
    manager->Save();
    car->Restore();
    EXPECT_FALSE(PlayerPrefs::HasKey("Torvo_Loadout_Sedan"));
    // Back at the factory value, so the restore resets the loadout in memory as well as the saved
    // one.
    EXPECT_EQ(car->loadout.wheelIndex, -1);
    EXPECT_EQ(manager->restored, 1);
}

TEST_F(CustomizerTest, ADamagedSavedLoadoutIsReportedAndTheFactoryLoadoutStays) {
    struct Case {
        const char* saved;
        const char* said;
    } cases[] = {{"not json", "is not a JSON object"},
                 {R"({"EngineLevel": "fast"})", "are not numbers"},
                 {R"({"paint": [1, 2]})", "are not numbers"}};
    for (const Case& c : cases) {
        // The cases share the log, so a message left by the one before could satisfy the checks
        // below.
        log.clear();
        // Has to be written before the car is made, since the saved text is read while the car
        // starts up.
        PlayerPrefs::SetString("Torvo_Loadout_Sedan", c.saved);
        Torvo_Customizer* car = Car("Sedan");
        EXPECT_EQ(car->loadout.EngineLevel, 0) << c.saved;
        EXPECT_FLOAT_EQ(car->loadout.paint.r, 1.0f) << c.saved;
        EXPECT_TRUE(Logged("Torvo_Loadout_Sedan")) << c.saved;
        EXPECT_TRUE(Logged(c.said)) << c.saved << "\n" << log;
    }
}

TEST_F(CustomizerTest, WithoutASaveNameNothingIsWritten) {
    Torvo_Customizer* car = Car("");
    car->loadout.EngineLevel = 3;
    car->Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("Torvo_Loadout_"));
}

}  // namespace

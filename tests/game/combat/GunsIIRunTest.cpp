// Every gun of the row in the shooting range, one table-driven scripted run each: selected, fired with
// the trigger held, reloaded from the store and run dry. The stored count and the clip never leave their
// bounds on any frame, every stored round leaves the gun exactly once, and the report's "player.weapons"
// entry ends at exactly 0 stored.
#include <functional>
#include <map>
#include <memory>

#include "app/ReportHooks.h"
#include "engine/input/ScriptedInput.h"
#include "game/combat/guns/RPG.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/flamethrower.h"
#include "game/combat/guns/molotov.h"
#include "game/combat/guns/remoter.h"
#include "tests/game/combat/GunsIIFixture.h"

using namespace game;
using namespace guns_testing;

namespace {

// Runs the report hook anew on each call, so the entry shows the state at that moment. With no
// entry of that name the result is a null JSON value, which callers must test with is_object()
// before indexing.
nlohmann::json ReportEntry(const std::string& name) {
    for (const auto& e : app::ReportHooks::All().at("player.weapons")())
        if (e["name"] == name) return e;
    return nullptr;
}

}  // namespace

// An ASSERT that fails for one gun ends the whole test, so the rows after it do not run. The
// failing row is named by the trace.
TEST_F(GunsIITest, EveryGunFiresReloadsAndRunsDryWithExactStoredCounts) {
    struct Case {
        int place;
        const char* name;
        int stored;        ///< more than a clip, so the run reloads
        const char* hold;  ///< the trigger held
        int seconds;       ///< enough to run dry
    };
    // The seconds cover reloads as well as firing. The flamethrower's 420 units at one a frame
    // take 7 s of burning, which leaves 5 of its 12 s for refilling.
    const Case cases[] = {
        {kFlamethrower, "Flamethrower", 420, "Fire", 12},
        {kMolotov, "Molotov", 3, "Fire", 10},
        {kRemoteBomb, "RemoteBomb", 3, "Fire", 12},
        {kRocketLauncher, "RocketLauncher", 3, "Fire", 14},
        {kMachineGun, "MachineGun", 75, "Fire", 16},
        {kMinigun, "Minigun", 115, "Fire", 16},
        {kRevolver, "Revolver", 8, "Fire", 12},
        {kShotgun, "Shotgun", 11, "Fire", 14},
        {kSniper, "Sniper", 7, "Fire", 12},
        {kTwoBarrel, "TwoBarrel", 5, "Fire", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* gun = Select<PlayerGunsBaseInformation>(c.place);
        ASSERT_NE(gun, nullptr);
        ASSERT_EQ(gun->gunName(), c.name);
        ASSERT_GT(c.stored, gun->clipSize) << "the run must reload";
        // The stored count includes the rounds in the clip, so a reload moves nothing out of it.
        // That is why the loop below can compare the store with the spent rounds alone.
        Load(gun, c.stored, gun->clipSize);
        Step();

        // What has left the gun: rays fired, fuel burnt, bottles thrown, bombs placed, rockets launched.
        const int shots0 = RaycastFireController::shotsFired;
        int burningFrames = 0;
        // The default count for guns that fire rays. The counter is static and shared by all guns,
        // so only its growth since shots0 belongs to this row; the branches below replace it for
        // guns that fire none.
        std::function<int()> spent = [&] { return RaycastFireController::shotsFired - shots0; };
        if (dynamic_cast<flamethrower*>(gun))
            spent = [&burningFrames] { return burningFrames; };
        else if (auto* m = dynamic_cast<molotov*>(gun))
            spent = [m] { return m->thrown(); };
        else if (auto* r = dynamic_cast<remoter*>(gun))
            spent = [r] { return r->placed(); };
        else if (auto* l = dynamic_cast<RPG*>(gun))
            // The round leaves the store at the press, the rocket 0.8 s later.
            spent = [l] {
                // A rocket still waiting to leave counts as spent. With 3 stored, the press gives
                // 2 stored and 0 + 1 spent; after the launch it is 1 + 0, so the sum holds
                // throughout. Without a launcher, -100 makes the comparison fail instead of
                // reading through null.
                return (l->launcher() ? l->launcher()->launched() : -100) + (l->isShooting ? 1 : 0);
            };
        auto* flame = dynamic_cast<flamethrower*>(gun);

        // The trigger stays down for the whole loop and nothing else is pressed, so each reload
        // has to begin and end under a held trigger.
        Hold(c.hold, true);
        // Running out of time also ends the loop; the "run dry" check after it then fails on the
        // rounds left over.
        for (int frame = 0; frame < c.seconds * 60 && Stored(gun) > 0; ++frame) {
            StepChecked(gun, 1);
            // Counted after the frame has run and before the comparison, because that frame's unit
            // has already left the store.
            if (flame && flame->burning()) ++burningFrames;
            // A fatal failure inside a helper returns only from the helper, so the test has to
            // look for it and leave by itself.
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_EQ(Stored(gun), c.stored - spent())
                << "frame " << frame << ": the store follows every round";
        }
        Hold(c.hold, false);
        // The store reaches 0 at the last press, while the last rocket is still 0.8 s from
        // leaving. These 1.5 s let it go before the final counts are read.
        StepChecked(gun, 90);
        EXPECT_EQ(Stored(gun), 0) << "run dry";
        EXPECT_EQ(spent(), c.stored) << "every stored round left the gun once";
        EXPECT_EQ(gun->tempAmmo(), 0);
        const nlohmann::json entry = ReportEntry(c.name);
        ASSERT_TRUE(entry.is_object());
        EXPECT_EQ(entry["stored"].get<int>(), 0);
        EXPECT_EQ(entry["inClip"].get<int>(), 0);
        EXPECT_TRUE(entry["owned"].get<bool>());
        EXPECT_TRUE(selector->canswitch) << "no lock is left behind";
    }
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GunsIITest, AScriptedRunThroughTheWholeRowKeepsEveryStoredCountExact) {
    // Known stores per type; the script fires, reloads and switches through the row from the pistol.
    const std::map<BulletType, int> initial = {
        {BulletType::_9mm, 40},     {BulletType::_5p56mm, 45}, {BulletType::_7p62mm, 70},
        {BulletType::_12Gauge, 12}, {BulletType::_RPG, 2},     {BulletType::_FlameThrower, 250},
        {BulletType::_MoloTV, 2},   {BulletType::_Remoter, 2},
    };
    for (const auto& [type, n] : initial) PlayerPrefsHandler::SetBackUpBullets(type, n);
    Step(130);
    selector->SelectWeapon_Func(kPistol);
    Step(40);
    ScriptedInput script;
    std::vector<std::string> errors;
    ASSERT_TRUE(ScriptedInput::LoadFile(game_testing::GameFixturesDir() + "/guns-cycle.json", script, errors))
        << (errors.empty() ? "" : errors[0]);
    const int shots0 = RaycastFireController::shotsFired;
    int flameFrames = 0;
    // Taken from the row's slots without selecting anything, so the script alone decides which gun
    // is in hand.
    auto* flame = dynamic_cast<flamethrower*>(
        selector->Weapons[kFlamethrower]->gameObject()->GetComponent<PlayerGunsBaseInformation>());
    auto* bottle = dynamic_cast<molotov*>(
        selector->Weapons[kMolotov]->gameObject()->GetComponent<PlayerGunsBaseInformation>());
    auto* bomb = dynamic_cast<remoter*>(
        selector->Weapons[kRemoteBomb]->gameObject()->GetComponent<PlayerGunsBaseInformation>());
    auto* launcher = dynamic_cast<RPG*>(
        selector->Weapons[kRocketLauncher]->gameObject()->GetComponent<PlayerGunsBaseInformation>());
    ASSERT_TRUE(flame && bottle && bomb && launcher);
    Input::Play(std::make_shared<ScriptedInputPlayer>(script));
    for (int frame = 0; frame < 84 * 60; ++frame) {
        Step();
        // Fuel has no counter of its own, so burning frames stand for units. This holds only while
        // each step is 1/60 s.
        if (flame->burning()) ++flameFrames;
        // Checks every type on every frame, not just the type in use, so a switch that charges the
        // wrong store is caught where it happens.
        for (const auto& [type, n] : initial)
            ASSERT_GE(PlayerPrefsHandler::GetBackUpBullets(type), 0) << "frame " << frame;
    }
    auto spentOf = [&](BulletType t) { return initial.at(t) - PlayerPrefsHandler::GetBackUpBullets(t); };
    EXPECT_EQ(spentOf(BulletType::_FlameThrower), flameFrames) << "one unit a frame at 60 fps";
    EXPECT_EQ(spentOf(BulletType::_MoloTV), bottle->thrown());
    EXPECT_EQ(spentOf(BulletType::_Remoter), bomb->placed());
    EXPECT_EQ(spentOf(BulletType::_RPG), launcher->launcher()->launched() + (launcher->isShooting ? 1 : 0));
    // These four types share one shot counter, so only their sum can be compared with it. A
    // shotgun blast still counts as one, since the counter rises per shot and not per ray.
    const int raySpent = spentOf(BulletType::_9mm) + spentOf(BulletType::_5p56mm) +
                         spentOf(BulletType::_7p62mm) + spentOf(BulletType::_12Gauge);
    EXPECT_EQ(raySpent, RaycastFireController::shotsFired - shots0) << "every round fired was one stored";
    // Without these four checks a script that never reached the special weapons would pass, as 0
    // spent equals 0 used.
    EXPECT_GT(flameFrames, 0);
    EXPECT_GT(bottle->thrown(), 0);
    EXPECT_GT(bomb->placed(), 0);
    EXPECT_GT(launcher->launcher()->launched(), 0);
    for (const auto& e : app::ReportHooks::All().at("player.weapons")()) {
        EXPECT_GE(e["stored"].get<int>(), 0) << e["name"];
        EXPECT_LE(e["inClip"].get<int>(), e["stored"].get<int>()) << e["name"];
    }
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

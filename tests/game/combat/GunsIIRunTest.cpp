// Every gun of the row in the shooting range, one table-driven scripted run each: selected, fired with
// the trigger held, reloaded from the store and run dry. The stored count and the clip never leave their
// bounds on any frame, every stored round leaves the gun exactly once, and the report's "player.weapons"
// entry ends at exactly 0 stored.
#include <functional>

#include "app/ReportHooks.h"
#include "game/combat/guns/RPG.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/flamethrower.h"
#include "game/combat/guns/molotov.h"
#include "game/combat/guns/remoter.h"
#include "tests/game/combat/GunsIIFixture.h"

using namespace game;
using namespace guns_testing;

namespace {

nlohmann::json ReportEntry(const std::string& name) {
    for (const auto& e : app::ReportHooks::All().at("player.weapons")())
        if (e["name"] == name) return e;
    return nullptr;
}

}  // namespace

TEST_F(GunsIITest, EveryGunFiresReloadsAndRunsDryWithExactStoredCounts) {
    struct Case {
        int place;
        const char* name;
        int stored;        ///< more than a clip, so the run reloads
        const char* hold;  ///< the trigger held
        int seconds;       ///< enough to run dry
    };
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
        Load(gun, c.stored, gun->clipSize);
        Step();

        // What has left the gun: rays fired, fuel burnt, bottles thrown, bombs placed, rockets launched.
        const int shots0 = RaycastFireController::shotsFired;
        int burningFrames = 0;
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
                return (l->launcher() ? l->launcher()->launched() : -100) + (l->isShooting ? 1 : 0);
            };
        auto* flame = dynamic_cast<flamethrower*>(gun);

        Hold(c.hold, true);
        for (int frame = 0; frame < c.seconds * 60 && Stored(gun) > 0; ++frame) {
            StepChecked(gun, 1);
            if (flame && flame->burning()) ++burningFrames;
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_EQ(Stored(gun), c.stored - spent())
                << "frame " << frame << ": the store follows every round";
        }
        Hold(c.hold, false);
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

// The program, headless, in the gameplay scene on a save past the first story level
// (tests/fixtures/saves/past-first-level): the open world's call countdown makes the phone ring; accepting
// and hanging up brings in the offered mission (mission-call.json); a rejected call rings again later
// (reject-call.json); a cheat code dialled on the phone puts its car beside the player (cheat-spawn.json).
#include "tests/game/e2e/GameRun.h"

using namespace game_testing;

namespace {

class MissionCallRun : public GameRun {
protected:
    Json RunOnSave(const std::string& fixture, float seconds) {
        const fs::path save = fs::path(OPENCITY_SOURCE_DIR) / "tests/fixtures/saves/past-first-level";
        fs::copy(save, dir / "data", fs::copy_options::recursive);
        return Run(fixture, seconds,
                   std::string(OPENCITY_SOURCE_DIR) + "/tests/fixtures/game/" + fixture + ".json",
                   "--scene GamePlay");
    }
};

TEST_F(MissionCallRun, AnAcceptedCallStartsTheOfferedMission) {
    const Json r = RunOnSave("mission-call", 106);
    ASSERT_TRUE(r.is_object());
    const Json& calls = r["phone"]["calls"];
    EXPECT_EQ(calls.value("offered", 0), 1) << r["phone"].dump();
    EXPECT_EQ(calls.value("accepted", 0), 1);
    EXPECT_EQ(calls.value("rejected", -1), 0);
    ASSERT_TRUE(r["level"].is_object()) << r.dump(1);
    EXPECT_EQ(r["level"].value("name", ""), "Level2(Clone)") << "the story level after the first";
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(MissionCallRun, ARejectedCallRingsAgainLater) {
    const Json r = RunOnSave("reject-call", 240);
    ASSERT_TRUE(r.is_object());
    const Json& calls = r["phone"]["calls"];
    EXPECT_EQ(calls.value("offered", 0), 2) << r["phone"].dump();
    EXPECT_EQ(calls.value("rejected", 0), 1);
    EXPECT_EQ(calls.value("accepted", -1), 0);
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

TEST_F(MissionCallRun, ADialledCheatCodePutsItsCarBesideThePlayer) {
    const Json r = RunOnSave("cheat-spawn", 20);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["vehicles"].value("spawnedByCheat", 0), 1) << r["vehicles"].dump();
    EXPECT_EQ(r.value("errors", -1), 0) << log;
}

}  // namespace

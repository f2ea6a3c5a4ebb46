// The damage record: overrides against the shared description.
#include <gtest/gtest.h>

#include <memory>

#include "game/combat/damage/DamageObject.h"
#include "tests/game/GameTest.h"

using namespace game;

// Checks how a damage record combines its own overrides with a description that it points to. Each
// getter test sets up a record, with or without a description, and reads the values back through
// the record.
class DamageRecordTest : public game_testing::GameTest {};

TEST_F(DamageRecordTest, DamageOverrideOnlyWhenNotZeroOrMinusOne) {
    auto description = std::make_unique<DamageObject_DC>();
    description->damage = 12;
    struct Case {
        int override_;
        // Only 0 and -1 mean "no override" and fall back to the description's 12. Other negative
        // numbers count as real overrides, so -5 is returned as -5.
        int expected;
    } cases[] = {{0, 12}, {-1, 12}, {25, 25}, {-5, -5}, {1, 1}};
    for (const Case& c : cases) {
        DamageObject record;
        // The record is given a plain pointer while the unique_ptr keeps ownership, so the
        // description has to outlive the reads below.
        record.damageObject_DC = description.get();
        record.SetDamage(c.override_);
        EXPECT_EQ(record.damage(), c.expected) << "override " << c.override_;
    }
}

TEST_F(DamageRecordTest, SoundOverrideAndPassThroughs) {
    auto description = std::make_unique<DamageObject_DC>();
    description->hitSFX = "PunchHit";
    description->animTriggerIndex = 3;
    description->knockDown = true;
    DamageObject record(30, true, nullptr);
    record.damageObject_DC = description.get();
    EXPECT_EQ(record.damage(), 30);
    EXPECT_EQ(record.hitSFX(), "PunchHit");
    record.SetHitSFX("Kick");
    EXPECT_EQ(record.hitSFX(), "Kick");
    EXPECT_FLOAT_EQ(record.animTriggerIndex(), 3.0f);
    EXPECT_TRUE(record.knockDown());
    // A description left at 0 gives hit type 0 (written as 0 to "HitIndex").
    EXPECT_EQ(static_cast<int>(record.hitType()), 0);
}

TEST_F(DamageRecordTest, RecordWithoutDescriptionReadsTheDescriptionDefaults) {
    // No description is attached, so the getters have to supply these values without one.
    DamageObject record;
    EXPECT_EQ(record.damage(), 0);
    EXPECT_EQ(record.hitSFX(), "");
    EXPECT_FLOAT_EQ(record.duration(), 1.0f);
    EXPECT_FLOAT_EQ(record.comboResetTime(), 0.5f);
    EXPECT_FLOAT_EQ(record.hitRecoveryTime(), 0.4f);
    EXPECT_EQ(record.hitReactionFrameDelay(), -1);
    EXPECT_FLOAT_EQ(record.animTriggerIndex(), 1.0f);
}

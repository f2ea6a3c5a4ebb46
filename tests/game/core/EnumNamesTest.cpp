// Each shared enumeration's names come from one table: ToString and the names data may use agree for
// every member, and a value outside the enumeration has no name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Reflect.h"
#include "game/combat/melee/UNITSTATE.h"
#include "game/combat/melee/Weapon.h"
#include "game/core/enums/BUTTONSTATE.h"
#include "game/core/enums/CameraState.h"
#include "game/core/enums/CombatControllerType.h"
#include "game/core/enums/ControlMode.h"
#include "game/core/enums/CurrentMapTypeEnum.h"
#include "game/core/enums/CurrentPlayerStateEnum.h"
#include "game/core/enums/EnvironmentType.h"
#include "game/core/enums/GameModeType.h"
#include "game/core/enums/VehicleStatus.h"
#include "game/core/enums/VehicleType.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Checks that an enumeration's registered names and its ToString agree in both directions. For
// each registered pair the template turns the number into a name and parses the name back into the
// number, then tries a number outside the enumeration.
class EnumNamesTest : public game_testing::GameTest {
protected:
    // The member count is passed in by hand, so adding or removing a member fails here until the
    // count is updated too. Looping over the table alone would not notice a missing entry.
    template <class E>
    void ExpectOneTable(const char* typeName, size_t members) {
        const EnumInfo& info = EnumOf<E>();
        EXPECT_EQ(info.name, typeName);
        EXPECT_EQ(info.values.size(), members) << typeName;
        for (const auto& [name, number] : info.values) {
            EXPECT_EQ(std::string(ToString(static_cast<E>(number))), name) << typeName;
            // Starts at -1 so that a Parse that reports success without writing a number shows up
            // in the comparison below.
            int parsed = -1;
            EXPECT_TRUE(info.Parse(name, parsed)) << typeName << "." << name;
            EXPECT_EQ(parsed, number) << typeName << "." << name;
        }
        // An unknown number must give an empty string, not a null pointer, which EXPECT_STREQ
        // would tell apart.
        EXPECT_STREQ(ToString(static_cast<E>(-12345)), "") << typeName;
    }
};

TEST_F(EnumNamesTest, ToStringAndTheRegisteredNamesAgree) {
    ExpectOneTable<BUTTONSTATE>("BUTTONSTATE", 3);
    ExpectOneTable<CameraState>("CameraState", 14);
    ExpectOneTable<CombatControllerType>("CombatControllerType", 2);
    ExpectOneTable<ControlMode>("ControlMode", 2);
    ExpectOneTable<CurrentMapTypeEnum>("CurrentMapTypeEnum", 2);
    ExpectOneTable<CurrentPlayerStateEnum>("CurrentPlayerStateEnum", 9);
    ExpectOneTable<EnvironmentType>("EnvironmentType", 1);
    ExpectOneTable<GameModeType>("GameModeType", 3);
    ExpectOneTable<VehicleStatus>("VehicleStatus", 6);
    ExpectOneTable<VehicleType>("VehicleType", 3);
    ExpectOneTable<UNITSTATE>("UNITSTATE", 27);
    ExpectOneTable<DEGENERATETYPE>("DEGENERATETYPE", 2);
}

}  // namespace

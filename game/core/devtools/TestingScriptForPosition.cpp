/*
 * Copies the transform's position and forward into reflected fields every Update; the flow is one
 * way, so editing a field does not move the object.
 */
#include "game/core/devtools/TestingScriptForPosition.h"

#include "engine/core/Reflect.h"

namespace game {

void TestingScriptForPosition::Update() {
    transformPosition = transform()->position();
    transformPositionForward = transform()->forward();
}

static Registrar reg([] {
    Class<TestingScriptForPosition, DeveloperOnlyBehaviour>("TestingScriptForPosition")
        .Field("transformPosition", &TestingScriptForPosition::transformPosition)
        .Field("transformPositionForward", &TestingScriptForPosition::transformPositionForward);
});

}  // namespace game

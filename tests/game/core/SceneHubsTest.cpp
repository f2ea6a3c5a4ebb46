// The scene hubs: which player hub is current, the hand-weapon switch, and the game state's few rules.
#include <gtest/gtest.h>

#include "engine/device/QualitySettings.h"
#include "game/core/camera/CM_CameraController.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/flow/GameController.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/GameStateController.h"
#include "game/core/state/HandWeaponsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "tests/game/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Each test builds its own small scene in code, so the shared parts are only the engine
// configuration and a helper that creates a player.
class SceneHubsTest : public game_testing::GameTest {
protected:
    EngineConfig Config() override {
        EngineConfig c;
        c.assetsDir = game_testing::GameFixturesDir();
        c.devMode = true;  // the gated logger writes
        return c;
    }
    /// A playable character with a camera config, its object active or not.
    static PlayerCharacterScriptsContainer* MakePlayer(const std::string& name, bool active = true) {
        auto* go = new GameObject(name);
        // The object is switched off before the components go on, so nothing wakes until the set
        // is complete. Activating it at the end lets the hub start with its camera config already
        // beside it.
        go->SetActive(false);
        go->AddComponent<CM_CameraConfig>();
        auto* hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        if (active) go->SetActive(true);
        return hub;
    }
};

TEST_F(SceneHubsTest, NoPlayerEverMeansNoInstance) {
    (new GameObject("Managers"))->AddComponent<GameObjectsContainer>();
    // The container alone does not supply a player. Until some hub has been enabled the lookup
    // yields null, so callers have to check the result.
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), nullptr);
}

TEST_F(SceneHubsTest, AFoundPlayerStaysCurrentWhileItsObjectIsInactive) {
    auto* objects = (new GameObject("Managers"))->AddComponent<GameObjectsContainer>();
    auto* hub = MakePlayer("Hero");
    ASSERT_EQ(PlayerCharacterScriptsContainer::Instance(), hub);
    EXPECT_EQ(objects->permanentPlayerCharacterScriptsContainer(), hub);
    // Deactivation leaves the current hub in place, so code that hides the player for a while can
    // still reach it through Instance().
    hub->gameObject()->SetActive(false);
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), hub);
}

TEST_F(SceneHubsTest, WithoutACurrentHubTheLastKnownOneAnswers) {
    auto* objects = (new GameObject("Managers"))->AddComponent<GameObjectsContainer>();
    auto* hub = MakePlayer("Hero");
    // Order matters: deactivating first leaves no active hub for a search to find, and the null
    // write then empties the current slot. The container's permanent hub, recorded when Hero was
    // enabled, is the source that remains.
    hub->gameObject()->SetActive(false);
    PlayerCharacterScriptsContainer::UpdatePlayerCharacterScriptContainer(nullptr);
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), hub) << "the permanent hub, found nowhere active";

    // Writing an empty hub never makes the container forget the last player.
    objects->SetPermanentPlayerCharacterScriptsContainer(nullptr);
    EXPECT_EQ(objects->permanentPlayerCharacterScriptsContainer(), hub);

    // Once the last known player is gone too, there is no player.
    Object::Destroy(hub->gameObject());
    // Destroy() takes effect at the end of the frame, so a step is needed before the lookup can
    // come back empty.
    Step();
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), nullptr);
}

TEST_F(SceneHubsTest, ASearchFindsAnActiveHubAndRemembersIt) {
    auto* objects = (new GameObject("Managers"))->AddComponent<GameObjectsContainer>();
    auto* hub = MakePlayer("Hero");
    // Hero stays active here, unlike in the previous test, so after the current slot is cleared
    // the search for an active hub can succeed.
    PlayerCharacterScriptsContainer::UpdatePlayerCharacterScriptContainer(nullptr);
    objects->SetPermanentPlayerCharacterScriptsContainer(nullptr);  // ignored: still Hero
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), hub);
}

TEST_F(SceneHubsTest, ActivatingASecondCharacterMakesItThePlayerAndMovesTheCamera) {
    (new GameObject("Managers"))->AddComponent<GameObjectsContainer>();
    (new GameObject("Controller"))->AddComponent<GameController>();
    auto* cameras = (new GameObject("CameraRig"))->AddComponent<CM_CameraController>();
    auto* vcam = (new GameObject("tpNormalCamera"))->AddComponent<VirtualCamera>();
    // Both camera fields point at the same VirtualCamera, so a single Follow value shows which
    // character the rig has been given.
    cameras->tpNormalCamera = vcam;
    cameras->controllerCamera = vcam;

    auto* first = MakePlayer("First");
    // A frame runs before the virtual camera is read. The rig's own follow and lookAt need no such
    // step: the Swimmer test reads them straight after activation.
    Step();
    ASSERT_EQ(vcam->Follow.get(), first->transform());
    // Getting the first player does not count as a change of player. Only the move from First to
    // Second below logs the message.
    EXPECT_FALSE(Logged("Character Instance Changed To Other Player."));

    // First is still active when Second wakes. The newest activation wins, in the current slot as
    // well as in the permanent one.
    auto* second = MakePlayer("Second");
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), second);
    EXPECT_EQ(GameObjectsContainer::Instance()->permanentPlayerCharacterScriptsContainer(), second);
    EXPECT_TRUE(Logged("Character Instance Changed To Other Player."));
    Step();
    EXPECT_EQ(vcam->Follow.get(), second->transform());
    EXPECT_EQ(GameObjectsContainer::Instance()->CurrentPlayer()->PlayerTransform(), second->transform());
}

TEST_F(SceneHubsTest, TheCharacterCameraConfigGivesTheStateAndTheLookAtTarget) {
    (new GameObject("Managers"))->AddComponent<GameObjectsContainer>();
    (new GameObject("Controller"))->AddComponent<GameController>();
    auto* cameras = (new GameObject("CameraRig"))->AddComponent<CM_CameraController>();
    // Starting in the shooting state makes the last check meaningful: TPSimpleCamera can then only
    // come from the player's activation, not from the state the rig already had.
    cameras->SetCurrentCameraState(game::CameraState::TPShootingSimpleCamera);
    auto* go = new GameObject("Swimmer");
    go->SetActive(false);
    // The head is a child separate from the root, so the two targets can be told apart: the camera
    // follows the character's root but looks at the head.
    auto* head = new GameObject("Head");
    head->transform()->SetParent(go->transform());
    auto* config = go->AddComponent<CM_CameraConfig>();
    config->lookAt = head->transform();
    // The config is filled in while the object is inactive, because activation is what carries its
    // values into the player record and the camera rig.
    config->targetedPlayerState = CurrentPlayerStateEnum::Swimming;
    go->AddComponent<PlayerCharacterScriptsContainer>();
    go->SetActive(true);

    CurrentPlayerStruct* record = GameObjectsContainer::Instance()->CurrentPlayer();
    EXPECT_EQ(record->State(), CurrentPlayerStateEnum::Swimming);
    EXPECT_EQ(record->ToLookAtTransform(), head->transform());
    EXPECT_EQ(cameras->lookAt.get(), head->transform());
    EXPECT_EQ(cameras->follow.get(), go->transform());
    EXPECT_EQ(cameras->CurrentCameraState(), game::CameraState::TPSimpleCamera);
}

TEST_F(SceneHubsTest, HandWeaponsShowOnlyTheCurrentOne) {
    auto* go = new GameObject("Brawler");
    go->SetActive(false);
    auto* weapons = go->AddComponent<HandWeaponsContainer>();
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(new GameObject("Weapon" + std::to_string(i)));
        items.back()->transform()->SetParent(go->transform());
        weapons->handWeaponsList.emplace_back(items.back());
    }
    // Written straight to the field while the object is inactive, so it switches nothing yet.
    // Index 1 lies in the middle of the list, which shows that the neighbours on both sides get
    // hidden.
    weapons->currentHandWeapon = 1;
    go->SetActive(true);  // enabling shows the current weapon
    EXPECT_FALSE(items[0]->activeSelf());
    EXPECT_TRUE(items[1]->activeSelf());
    EXPECT_FALSE(items[2]->activeSelf());

    // One call stores the new index, hides the old weapon and shows the new one.
    weapons->EnableWeapon(2);
    EXPECT_EQ(weapons->currentHandWeapon, 2);
    EXPECT_FALSE(items[1]->activeSelf());
    EXPECT_TRUE(items[2]->activeSelf());

    // An index outside the list is a valid way to empty the hands: every weapon ends up hidden.
    // With three entries, -1 is just below the range, 3 is the first index past the end and 17 is
    // far beyond it.
    for (int outside : {-1, 3, 17}) {
        weapons->EnableWeapon(outside);
        for (GameObject* item : items) EXPECT_FALSE(item->activeSelf()) << "weapon " << outside;
    }
}

TEST_F(SceneHubsTest, BoundPointTakesTheLastEntryOfTheEnvironmentAndKeepsItWithoutAMatch) {
    auto* state = (new GameObject("Managers"))->AddComponent<GameStateController>();
    // A freshly added controller already holds one entry. The assignment below replaces it, so the
    // checks depend only on the two City entries.
    EXPECT_EQ(state->boundPoints.size(), 1u);
    state->boundPoints = {BoundPoints{{0, 0, 0}, {10, 5, 10}, 10.0f, EnvironmentType::City},
                          BoundPoints{{-50, 0, -50}, {50, 20, 50}, 100.0f, EnvironmentType::City}};
    BoundPoints b = state->GetBoundPoint();
    // Both entries match the environment and the later one wins, so the size is 100 and not 10.
    // Reordering the list therefore changes the result.
    EXPECT_EQ(b.boundsSize, 100.0f);
    EXPECT_EQ(b.minBoundsPoint, Vector3(-50, 0, -50));

    state->currentEnvironmentType = static_cast<EnvironmentType>(1);  // a kind no entry has
    // Without a match the answer depends on an earlier call, here the one that returned size 100.
    // The list itself has not changed.
    EXPECT_EQ(state->GetBoundPoint().boundsSize, 100.0f) << "the previous result";
}

TEST_F(SceneHubsTest, EveryMapTypeWriteRaisesTheEvent) {
    auto* state = (new GameObject("Managers"))->AddComponent<GameStateController>();
    int raised = 0;
    state->onCurrentMapTypedChanged.AddListener([&] { ++raised; });
    state->SetCurrentMapType(CurrentMapTypeEnum::BigMap);
    // The second write repeats the first value and still raises the event, so listeners must cope
    // with being told about a change that is none.
    state->SetCurrentMapType(CurrentMapTypeEnum::BigMap);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(state->CurrentMapType(), CurrentMapTypeEnum::BigMap);
}

TEST_F(SceneHubsTest, ShadowAnswerIsAskedOnceAndKept) {
    auto* state = (new GameObject("Managers"))->AddComponent<GameStateController>();
    QualitySettings::SetQualityLevel(0);  // no shadows
    EXPECT_FALSE(state->DoShadowEnabled());
    // This flag marks the answer as taken. A later change of quality level no longer reaches it,
    // so the level has to be set before the first call.
    EXPECT_TRUE(state->shadowStatusUpdated);
    QualitySettings::SetQualityLevel(3);
    EXPECT_FALSE(state->DoShadowEnabled()) << "the first answer is kept";
}

TEST_F(SceneHubsTest, LoadingImageFollowsTheFadeControllersPanel) {
    auto* state = (new GameObject("Managers"))->AddComponent<GameStateController>();
    EXPECT_FALSE(state->IsLoadingImageEnabled()) << "no fade controller";
    auto* fades = (new GameObject("Fades"))->AddComponent<FadeInOutController>();
    auto* panel = new GameObject("LoadingPanel");
    fades->loadingPanel = panel;
    // The controller added after the first query is picked up, so a missing one is not remembered.
    // A new GameObject starts active, hence true as soon as the panel is assigned.
    EXPECT_TRUE(state->IsLoadingImageEnabled());
    panel->SetActive(false);
    EXPECT_FALSE(state->IsLoadingImageEnabled());
}

}  // namespace

// The player's emotes and urine meter, the play zone's warning and kill, and the cut-scene characters'
// ragdolls, on a bare player hub.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/EmotUIHandler.h"
#include "game/player/EmotsController.h"
#include "game/player/PlayerZoneController.h"
#include "game/player/RagdollController_CutSceneCharacters.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

class EmotesAndZoneTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EmotsController::totalEmotsPlayedCount = 0;
        managers = new GameObject("Managers");
        managers->SetActive(false);
        objects = managers->AddComponent<GameObjectsContainer>();
        ui = managers->AddComponent<UIObjectsContainer>();
        wallet = managers->AddComponent<Data_Container>();
        controller = managers->AddComponent<GameController>();
        managers->SetActive(true);

        auto* go = new GameObject("Player");
        go->SetActive(false);
        go->AddComponent<Animator>();
        hub = go->AddComponent<PlayerCharacterScriptsContainer>();
        hub->unitState = go->AddComponent<UnitState>();
        hub->unitAnimator = go->AddComponent<UnitAnimator>();
        hub->healthSystem = go->AddComponent<HealthSystem>();
        emotes = go->AddComponent<EmotsController>();
        hub->emotsController = emotes;
        go->SetActive(true);
        objects->CurrentPlayer()->ChangeCurrentPlayer(go->transform(), CurrentPlayerStateEnum::TPCombatMode,
                                                      go->transform());
        Step();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameObject* managers = nullptr;
    GameObjectsContainer* objects = nullptr;
    UIObjectsContainer* ui = nullptr;
    Data_Container* wallet = nullptr;
    GameController* controller = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    EmotsController* emotes = nullptr;
};

TEST_F(EmotesAndZoneTest, UrineMeterFillsIn180SecondsAndUrinatingPays200) {
    StepSeconds(90.0f);
    EXPECT_NEAR(emotes->currentPeeValue, 50.0f, 0.5f);
    StepSeconds(95.0f);
    EXPECT_FLOAT_EQ(emotes->currentPeeValue, 100.0f) << "full after 180 s, and it stays there";

    const int coins = wallet->Coins();
    emotes->StartPeeing();
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::Peeing);
    StepSeconds(0.5f);
    EXPECT_LT(emotes->currentPeeValue, 1.0f) << "emptied 0.4 s later";
    EXPECT_EQ(wallet->Coins(), coins + EmotsController::kPeeReward);
}

TEST_F(EmotesAndZoneTest, EmotesPlayOnlyWhenFreeOnFootWithAValidIndex) {
    struct Case {
        int index;
        UNITSTATE state;
        CurrentPlayerStateEnum mode;
        bool plays;
    };
    const Case cases[] = {
        {0, UNITSTATE::IDLE, CurrentPlayerStateEnum::TPCombatMode, true},
        {26, UNITSTATE::RUN, CurrentPlayerStateEnum::TPCombatMode, true},
        {27, UNITSTATE::IDLE, CurrentPlayerStateEnum::TPCombatMode, false},
        {-1, UNITSTATE::IDLE, CurrentPlayerStateEnum::TPCombatMode, false},
        {3, UNITSTATE::PUNCH, CurrentPlayerStateEnum::TPCombatMode, false},
        {3, UNITSTATE::IDLE, CurrentPlayerStateEnum::Flying, false},
    };
    for (const Case& c : cases) {
        hub->unitState->SetState(c.state);
        objects->CurrentPlayer()->ChangeCurrentPlayer(hub->transform(), c.mode, hub->transform());
        emotes->PlayEmots(c.index);
        EXPECT_EQ(hub->unitState->currentState == UNITSTATE::Emots, c.plays) << "emote " << c.index;
    }
}

TEST_F(EmotesAndZoneTest, EverySecondPanelEmoteShowsAnAdvertThatPaysNoEarlierReward) {
    auto* panelGo = new GameObject("EmotPanel");
    auto* panel = panelGo->AddComponent<EmotUIHandler>();
    auto* marker = new GameObject("AdIcon");
    auto* button = (new GameObject("Button"))->AddComponent<EmotUIButton>();
    button->adIcon = marker;
    panel->emotUIButtonsList = {button};
    ui->emotPanel = panel;

    emotes->PlayCustomEmots();
    EXPECT_EQ(EmotsController::totalEmotsPlayedCount, 1);
    EXPECT_TRUE(marker->activeSelf()) << "the next emote is followed by an advert";
    Data_Container::currentRewardedAdId = 401;  // an earlier offer's id, never paid
    emotes->PlayCustomEmots();
    EXPECT_EQ(EmotsController::totalEmotsPlayedCount, 0);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0) << "the emote's advert writes no reward of its own";
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(EmotesAndZoneTest, EmotePanelBuildsOneButtonPerEmoteAndAClickAsksForIt) {
    emotes->totalNumberOfEmotsCount = 3;
    auto* prefab = new GameObject("EmotButton");
    prefab->AddComponent<EmotUIButton>();
    auto* panel = (new GameObject("EmotPanel"))->AddComponent<EmotUIHandler>();
    panel->emotPrefab = prefab;
    panel->InitializeEmotUI();
    ASSERT_EQ(panel->emotUIButtonsList.size(), 3u);
    EXPECT_EQ(panel->emotUIButtonsList[2]->buttonIndex, 2);
    panel->emotUIButtonsList[2]->OnButtonClick();
    EXPECT_EQ(emotes->lastEmotToPlay, 2);
}

TEST_F(EmotesAndZoneTest, PlayZoneWarnsFrom700AndKillsBeyond900Once) {
    auto* centre = new GameObject("ZoneCentre");
    auto* panel = new GameObject("gettingOutOfZonePanel");
    panel->SetActive(false);
    ui->gettingOutOfZonePanel = panel;
    auto* zone = MakeWith<PlayerZoneController>(
        "Zone", [&](PlayerZoneController& z) { z.targetObjectToGetDistanceFrom = centre; });
    struct Case {
        float x;
        AreaZoneType zone;
        bool panelShown;
    };
    const Case walk[] = {{699.0f, AreaZoneType::Safe, false},
                         {700.0f, AreaZoneType::Warning, true},
                         {900.0f, AreaZoneType::Warning, true},
                         {100.0f, AreaZoneType::Safe, false}};
    for (const Case& c : walk) {
        hub->transform()->SetPosition(Vector3(c.x, 0, 0));
        Step(2);  // the panel follows the zone a frame later
        EXPECT_EQ(zone->currentZone, c.zone) << c.x << " m";
        EXPECT_EQ(panel->activeSelf(), c.panelShown) << c.x << " m";
    }
    EXPECT_FALSE(hub->healthSystem->isDead());
    hub->transform()->SetPosition(Vector3(900.1f, 0, 0));
    Step();
    EXPECT_EQ(zone->currentZone, AreaZoneType::Dead);
    EXPECT_TRUE(hub->healthSystem->isDead());
    EXPECT_TRUE(zone->isDeadEventCalled);
    hub->transform()->SetPosition(Vector3::zero());
    Step(2);
    EXPECT_EQ(zone->currentZone, AreaZoneType::Dead) << "dead is final";

    zone->targetObjectToGetDistanceFrom = nullptr;
    zone->currentZone = AreaZoneType::Warning;
    zone->isDeadEventCalled = false;
    Step(2);
    EXPECT_EQ(zone->currentZone, AreaZoneType::None) << "no centre: no zone";
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(EmotesAndZoneTest, CutSceneCharacterFallsEvenWithoutAnAnimator) {
    auto* go = new GameObject("CutSceneThug");
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetEnabled(false);
    auto* ragdoll = go->AddComponent<RagdollController_CutSceneCharacters>();
    ragdoll->Rigidbodys = {body};
    ragdoll->Colliders = {box};
    ragdoll->EnableRagdoll();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(box->enabled());
}

}  // namespace

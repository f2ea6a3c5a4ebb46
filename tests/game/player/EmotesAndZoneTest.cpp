// The player's emotes and urine meter, the play zone's warning and kill, the cut-scene characters'
// ragdolls and shots, and the followers of the player and of another object, on a bare player hub.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/melee/Projectile.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/melee/UnitState.h"
#include "game/core/behaviours/CopyPlayerTransform.h"
#include "game/core/flow/GameController.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/CopyTransform.h"
#include "game/player/EmotUIHandler.h"
#include "game/player/EmotsController.h"
#include "game/player/PlayerZoneController.h"
#include "game/player/RagdollController_CutSceneCharacters.h"
#include "game/player/SpawnProjectileForCutSceneCharacters.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Builds a bare player hub and the shared managers, then drives single components and steps frames
// to see what they do to shared state. An emote call changes the unit state, the wallet and a
// static emote counter, while the zone controller reads the hub's position and acts on the panel
// and the player's health. SetUp registers the player with the objects container before any test
// runs, and tests add only the props they need. Cut-scene characters are built as separate
// objects. Results that take effect a frame later, or grow with time, need Step or StepSeconds
// before they are checked.
class EmotesAndZoneTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The counter is static, so it outlives the fixture. Without this reset the advert test,
        // which expects exactly 1 and then 0, would depend on which tests ran before it.
        EmotsController::totalEmotsPlayedCount = 0;
        managers = new GameObject("Managers");
        // The object stays inactive while its components are added, so that all four managers
        // exist by the time it is switched on. The player below is built the same way, with its
        // hub fields filled before activation.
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
        // The mode set here is the one the emotes need: on foot in TPCombatMode. Tests that want
        // another mode call ChangeCurrentPlayer again.
        objects->CurrentPlayer()->ChangeCurrentPlayer(go->transform(), CurrentPlayerStateEnum::TPCombatMode,
                                                      go->transform());
        Step();
    }
    // Converts seconds to frames at 60 per second. The cast cuts off the fraction, so adding 0.5
    // rounds to the nearest frame: 0.5 s gives 30.5, hence 30 frames, and 90 s gives 5400.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // SetUp fills these for each test, since gtest builds a new fixture object every time. They
    // are plain pointers to components on the two objects made there.
    GameObject* managers = nullptr;
    GameObjectsContainer* objects = nullptr;
    UIObjectsContainer* ui = nullptr;
    Data_Container* wallet = nullptr;
    GameController* controller = nullptr;
    PlayerCharacterScriptsContainer* hub = nullptr;
    EmotsController* emotes = nullptr;
};

// The meter rises evenly: 90 of 180 seconds is 50 percent. Another 95 seconds makes 185, past the
// full mark, so the exact 100 shows that the value is capped.
TEST_F(EmotesAndZoneTest, UrineMeterFillsIn180SecondsAndUrinatingPays200) {
    StepSeconds(90.0f);
    EXPECT_NEAR(emotes->currentPeeValue, 50.0f, 0.5f);
    StepSeconds(95.0f);
    EXPECT_FLOAT_EQ(emotes->currentPeeValue, 100.0f) << "full after 180 s, and it stays there";

    // The balance is read first because this test never sets it; only the difference is checked.
    // The half second below outlasts the 0.4 s of emptying, so the meter is down and the reward
    // paid by then.
    const int coins = wallet->Coins();
    emotes->StartPeeing();
    EXPECT_EQ(hub->unitState->currentState, UNITSTATE::Peeing);
    StepSeconds(0.5f);
    EXPECT_LT(emotes->currentPeeValue, 1.0f) << "emptied 0.4 s later";
    EXPECT_EQ(wallet->Coins(), coins + EmotsController::kPeeReward);
}

// A throw costs what the pile holds or what the wallet has, whichever is less. From 250 it takes
// 100 and leaves 150, from 30 it takes 30, and from 0 it takes nothing, yet the emote still plays.
TEST_F(EmotesAndZoneTest, ThrowingCashFromAShortWalletEmptiesItAndNeverBelowZero) {
    auto* hand = new GameObject("PhoneMesh");
    hand->transform()->SetPosition(Vector3(0.3f, 1.2f, 0.1f));
    hub->mobilePhoneMesh = hand;
    objects->cashPileToThrow = Resources::Load<GameObject>("Pickups/ThrownCash");
    ASSERT_NE(objects->cashPileToThrow, nullptr);
    struct Case {
        int coins, after;
    };
    // The pile holds 100: a full throw, a short wallet, an empty one.
    for (const Case& c : {Case{250, 150}, Case{30, 0}, Case{0, 0}}) {
        wallet->SetCoins(c.coins);
        // The previous throw left the unit in Emots, a state that would hold back the next one, so
        // each case starts again from IDLE.
        hub->unitState->SetState(UNITSTATE::IDLE);
        emotes->ThrowCash();
        EXPECT_EQ(hub->unitState->currentState, UNITSTATE::Emots);
        EXPECT_EQ(wallet->Coins(), c.after) << "from " << c.coins;
    }
    // Urinating pays on top of an empty wallet.
    hub->unitState->SetState(UNITSTATE::IDLE);
    // The last case left the wallet at 0, so the balance after urinating must equal the reward
    // itself.
    emotes->StartPeeing();
    StepSeconds(0.5f);
    EXPECT_EQ(wallet->Coins(), EmotsController::kPeeReward);
}

// Valid indexes run from 0 to 26, so 27 and -1 are the first ones outside on either side. The last
// two cases use the valid index 3, which leaves the punch or the flying mode as the only reason to
// refuse.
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
        // Setting the state also clears the Emots left by a case that played; otherwise a refused
        // emote after it would look as if it had started.
        hub->unitState->SetState(c.state);
        objects->CurrentPlayer()->ChangeCurrentPlayer(hub->transform(), c.mode, hub->transform());
        emotes->PlayEmots(c.index);
        EXPECT_EQ(hub->unitState->currentState == UNITSTATE::Emots, c.plays) << "emote " << c.index;
    }
}

// The count goes 0, 1, 0: the first emote marks the button with the advert icon, the second shows
// the advert, resets the count and takes the icon away.
TEST_F(EmotesAndZoneTest, EverySecondPanelEmoteShowsAnAdvertThatPaysNoEarlierReward) {
    auto* panelGo = new GameObject("EmotPanel");
    auto* panel = panelGo->AddComponent<EmotUIHandler>();
    auto* marker = new GameObject("AdIcon");
    auto* button = (new GameObject("Button"))->AddComponent<EmotUIButton>();
    button->adIcon = marker;
    // The button list is filled by hand instead of through InitializeEmotUI, so one button with a
    // known icon is enough to see the marker change.
    panel->emotUIButtonsList = {button};
    ui->emotPanel = panel;

    emotes->PlayCustomEmots();
    EXPECT_EQ(EmotsController::totalEmotsPlayedCount, 1);
    EXPECT_TRUE(marker->activeSelf()) << "the next emote is followed by an advert";
    // A nonzero id is planted so that a stale one would show. If the emote's advert left 401 in
    // place, finishing it could pay out the earlier offer.
    Data_Container::currentRewardedAdId = 401;  // an earlier offer's id, never paid
    emotes->PlayCustomEmots();
    EXPECT_EQ(EmotsController::totalEmotsPlayedCount, 0);
    EXPECT_EQ(Data_Container::currentRewardedAdId, 0) << "the emote's advert writes no reward of its own";
    EXPECT_FALSE(marker->activeSelf());
}

// Button indexes count from zero, so three emotes give 0, 1 and 2. Clicking the last one must
// reach the player's controller as emote 2, which ties the button's index to the emote asked for.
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

// The centre stays at the origin and the player moves along x, so x is the distance. Both limits
// belong to the warning zone: 699 is safe, 700 and 900 warn, and 900.1 kills.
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
    // The walk ends back at 100 m to show that a warning is withdrawn, panel included, when the
    // player returns in time.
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
    // One frame is enough here because only the zone and the death are checked, not the panel that
    // lags behind them.
    Step();
    EXPECT_EQ(zone->currentZone, AreaZoneType::Dead);
    EXPECT_TRUE(hub->healthSystem->isDead());
    EXPECT_TRUE(zone->isDeadEventCalled);
    hub->transform()->SetPosition(Vector3::zero());
    Step(2);
    EXPECT_EQ(zone->currentZone, AreaZoneType::Dead) << "dead is final";

    // Dead is never left by walking back, so the zone and its event flag are reset by hand before
    // the centre is taken away.
    zone->targetObjectToGetDistanceFrom = nullptr;
    zone->currentZone = AreaZoneType::Warning;
    zone->isDeadEventCalled = false;
    Step(2);
    EXPECT_EQ(zone->currentZone, AreaZoneType::None) << "no centre: no zone";
    EXPECT_FALSE(panel->activeSelf());
}

// The object deliberately has no Animator. The body starts kinematic and the collider disabled, so
// both checks at the end can pass only if EnableRagdoll changed them.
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

TEST_F(EmotesAndZoneTest, CutSceneShotFliesFromTheMuzzleAlongItsForwardAndIsGone) {
    auto* shooter = new GameObject("CutSceneGunman");
    auto* muzzle = new GameObject("Muzzle");
    muzzle->transform()->SetParent(shooter->transform(), false);
    // This sets the world pose after parenting. A yaw of 90 degrees turns forward from +z to +x,
    // which is the direction the shot is checked against.
    muzzle->transform()->SetPositionAndRotation(Vector3(3, 1.5f, -2), Quaternion::Euler(0, 90, 0));
    auto* gun = shooter->AddComponent<SpawnProjectileForCutSceneCharacters>();
    gun->SpawnProjectile("ignored");  // no muzzle set yet: nothing fired
    EXPECT_TRUE(FindObjectsOfType<Projectile>().empty());

    gun->spawnPositionTransform = muzzle->transform();
    gun->SpawnProjectile("ignored");
    std::vector<Projectile*> shots = FindObjectsOfType<Projectile>();
    ASSERT_EQ(shots.size(), 1u);
    Transform* bullet = shots[0]->transform();
    EXPECT_LT((bullet->position() - Vector3(3, 1.5f, -2)).magnitude(), 1e-4f);
    EXPECT_GT(Vector3::Dot(bullet->forward(), Vector3(1, 0, 0)), 0.999f) << "points along the muzzle";
    StepSeconds(0.5f);
    // The shot starts at x = 3, so passing 13 within half a second means more than 20 m/s. Under
    // ordinary gravity it would have dropped about 1.2 m in that time, far outside the 0.05 m
    // allowed for y.
    EXPECT_GT(bullet->position().x, 13.0f) << "it flies by itself";
    EXPECT_NEAR(bullet->position().y, 1.5f, 0.05f) << "straight, not falling";
    // The bullet is gone 1.5 s after firing, so its transform pointer must not be used after this
    // step; the check searches the scene afresh.
    StepSeconds(1.0f);
    EXPECT_TRUE(FindObjectsOfType<Projectile>().empty()) << "a missed shot does not fly on for ever";
}

// Each follower starts at the origin and covers a share of the gap in one frame. For a player at x
// = 10, rate 2 gives 10 * 2/60 = 0.33 and a body speed of 6 gives 10 * 6/60 = 1.0. If the player
// has already moved 0.1 m the latter becomes 1.01, still within the tolerance of 0.02.
TEST_F(EmotesAndZoneTest, FollowersTrailThePlayerAndCopyTheirTarget) {
    hub->transform()->SetPositionAndRotation(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0));
    struct Case {
        bool useBodySpeed;
        Vector3 playerVelocity;
        float expectedX;  // after one 1/60 s frame from x = 0
    };
    // Rate 2/s blends 2/60 of the way; the body's 6 m/s gives 6/60 (of a player 0.1 m further on at
    // most); a resting body holds it still.
    for (const Case& c : {Case{false, Vector3::zero(), 10.0f * 2 / 60}, Case{true, Vector3(6, 0, 0), 1.0f},
                          Case{true, Vector3::zero(), 0.0f}}) {
        hub->_rigidBody = nullptr;
        auto* body = hub->GetComponent<Rigidbody>();
        // A body is added only when the player has none, so later cases reuse it and just change
        // its velocity and kinematic flag.
        if (!body) body = hub->gameObject()->AddComponent<Rigidbody>();
        body->SetIsKinematic(c.playerVelocity == Vector3::zero());  // at rest: not even falling
        body->SetVelocity(c.playerVelocity);
        hub->_rigidBody = body;
        auto* follower = (new GameObject("Follower"))->AddComponent<CopyPlayerTransform>();
        follower->doUseRigidBodySpeed = c.useBodySpeed;
        Step();
        EXPECT_NEAR(follower->transform()->position().x, c.expectedX, 0.02f)
            << "body speed " << c.useBodySpeed;
        // Removes this case's follower at once, so that none is left running while the next case
        // is measured.
        Object::DestroyImmediate(follower->gameObject());
    }
    // Without the player's body the speed-following one does not move.
    hub->_rigidBody = nullptr;
    auto* stranded = (new GameObject("Stranded"))->AddComponent<CopyPlayerTransform>();
    stranded->doUseRigidBodySpeed = true;
    Step(30);
    EXPECT_EQ(stranded->transform()->position(), Vector3::zero());

    auto* target = new GameObject("Target");
    auto* copier = (new GameObject("Copier"))->AddComponent<CopyTransform>();
    Step();
    EXPECT_EQ(copier->transform()->position(), Vector3::zero()) << "no target: stays";
    copier->targetTransform = target->transform();
    copier->positionOffset = Vector3(0, 2, 0);
    // The expected place is the target plus the offset: (4, 1, 7) + (0, 2, 0) = (4, 3, 7). A turn
    // about the vertical axis does not change a vertical offset.
    target->transform()->SetPositionAndRotation(Vector3(4, 1, 7), Quaternion::Euler(0, 45, 0));
    Step();
    EXPECT_LT((copier->transform()->position() - Vector3(4, 3, 7)).magnitude(), 1e-4f);
    EXPECT_GT(Quaternion::Dot(copier->transform()->rotation(), target->transform()->rotation()), 0.9999f);
}

}  // namespace

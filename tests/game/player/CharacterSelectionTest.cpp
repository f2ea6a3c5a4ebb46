// Character selection: which characters sit on the chairs for a saved choice, the trigger and its rest
// after a switch, accepting without internet or after leaving the chair, the switch itself (full health,
// the placement spot, the saved choice, the previous character seated), a saved choice out of range, the
// saved character taking the starting character's place, walking from one chair's trigger to the next, and
// the chair's own zone noticing the player.
#include <gtest/gtest.h>

#include "game/ai/population/PoliceChaseController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/GameObjectsContainer.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "game/player/PlayerSelectionController.h"
#include "game/services/ShowAdsController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Builds a scene of three characters and two chairs, so that whoever is not being played has a
// seat. Build stores the saved choice first and wakes the selection controller last, since the
// controller seats and activates characters from that choice when it starts. Tests then report
// entering and leaving a chair, accept with ChangeCharacter, and read the panels, the saved choice
// and the active character. One test moves the player instead and lets the chair's zone do the
// reporting.
class CharacterSelectionTest : public game_testing::GameTest {
protected:
    /// With `firstPlays`, character 0 is active where the scene starts its player (as in the game).
    void Build(int savedCharacter, bool firstPlays = false) {
        // A table of cases builds the scene again: the last one goes first.
        for (const Ref<GameObject>& go : made)
            if (go) Object::DestroyImmediate(go.get());
        made.clear();
        // Stored before anything is built, because the controller reads it when it wakes.
        PlayerPrefsHandler::SetCurrentSelectedPlayer(savedCharacter);
        auto* managers = new GameObject("Managers");
        made.push_back(managers);
        managers->SetActive(false);
        objects = managers->AddComponent<GameObjectsContainer>();
        ui = managers->AddComponent<UIObjectsContainer>();
        panel = new GameObject("characterSelectionUIPanel");
        panel->SetActive(false);
        ui->characterSelectionUIPanel = panel;
        internetPanel = new GameObject("turnOnInternetConnectionPanel");
        internetPanel->SetActive(false);
        ui->turnOnInternetConnectionPanel = internetPanel;
        managers->SetActive(true);
        for (int i = 0; i < 3; ++i) {
            auto* go = new GameObject("Character" + std::to_string(i));
            made.push_back(go);
            // Either the first character is active, as in the game's scene, or none is, which
            // leaves the seating to be tested alone.
            go->SetActive(firstPlays && i == 0);
            // This spot marks where the scene starts its player. Whichever character ends up
            // playing is expected here.
            if (i == 0) go->transform()->SetPosition(Vector3(5, 0, 7));
            auto* hub = go->AddComponent<PlayerCharacterScriptsContainer>();
            hub->healthSystem = go->AddComponent<HealthSystem>();
            // The position in this list is the character's number, the same number used for the
            // saved choice and for the seated models.
            objects->playersListInScene.push_back(hub);
        }
        spot = new GameObject("PlacementSpot");
        spot->transform()->SetPosition(Vector3(40, 0, 12));
        auto* controllerGo = new GameObject("PlayerSelection");
        made.push_back(controllerGo);
        controllerGo->SetActive(false);
        controller = controllerGo->AddComponent<PlayerSelectionController>();
        for (int c = 0; c < 2; ++c) {
            auto* chairGo = new GameObject("Chair" + std::to_string(c));
            auto* chair = chairGo->AddComponent<ChairPositionInPlayerSelection>();
            // Each chair carries a model of all three characters and shows the one whose number it
            // holds, so a switch changes which model is visible.
            for (int m = 0; m < 3; ++m)
                chair->players.push_back(new GameObject("Seated" + std::to_string(m)));
            chair->playerPositionToAssignOnPlayerChange = spot->transform();
            controller->chairPositionInPlayerSelections[static_cast<size_t>(c)] = chair;
        }
        // Woken only after the player list, the chairs and the saved choice are in place; the
        // frame after it lets the seating finish.
        controllerGo->SetActive(true);
        Step();
    }
    ChairPositionInPlayerSelection* Chair(int i) const {
        return controller->chairPositionInPlayerSelections[static_cast<size_t>(i)].get();
    }

    // Holds the top objects of the current build so that the next one can remove them. An entry
    // whose object is already gone tests as false and is skipped.
    std::vector<Ref<GameObject>> made;
    GameObjectsContainer* objects = nullptr;
    UIObjectsContainer* ui = nullptr;
    GameObject* panel = nullptr;
    GameObject* internetPanel = nullptr;
    GameObject* spot = nullptr;
    PlayerSelectionController* controller = nullptr;
};

TEST_F(CharacterSelectionTest, TheChairsHoldTheTwoCharactersNotPlayed) {
    struct Case {
        int saved, chair0, chair1;
    };
    // The two free characters are seated in rising order: with 1 saved, 0 takes the first chair
    // and 2 the second. A saved 7 is out of range and counts as 0, which leaves 1 and 2.
    for (const Case& c : {Case{0, 1, 2}, Case{1, 0, 2}, Case{2, 0, 1}, Case{7, 1, 2}}) {
        Build(c.saved);
        EXPECT_EQ(Chair(0)->playerContainingIndex, c.chair0) << "saved " << c.saved;
        EXPECT_EQ(Chair(1)->playerContainingIndex, c.chair1) << "saved " << c.saved;
        EXPECT_TRUE(Chair(1)->players[static_cast<size_t>(c.chair1)]->activeSelf());
        // The second chair must not also show the character who sits on the first one.
        EXPECT_FALSE(Chair(1)->players[static_cast<size_t>(c.chair0)]->activeSelf());
        EXPECT_LT(PlayerPrefsHandler::CurrentSelectedPlayer(), 3) << "the saved choice is kept in range";
    }
}

TEST_F(CharacterSelectionTest, AcceptingWithoutInternetOrAwayFromTheChairChangesNothing) {
    Build(0);
    Chair(0)->TriggeredEntered();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(controller->currentlyPositionInTrigger, 0);
    // Forces the answer, so that the test does not depend on the connection of the machine it runs
    // on.
    ShowAdsController::SetInternetReachabilityOverride(false);
    controller->ChangeCharacter();
    EXPECT_TRUE(internetPanel->activeSelf());
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedPlayer(), 0);

    // Back online, so that being away from the chair is the one thing left to stop the switch.
    ShowAdsController::SetInternetReachabilityOverride(true);
    Chair(0)->TriggeredExited();
    EXPECT_FALSE(panel->activeSelf());
    controller->ChangeCharacter();
    // A switch may take some frames to finish, so a wrongly accepted one gets time to show before
    // the check.
    Step(5);
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedPlayer(), 0);
}

TEST_F(CharacterSelectionTest, AcceptingSwitchesToTheSeatedCharacterAndSeatsThePreviousOne) {
    Build(0);
    ShowAdsController::SetInternetReachabilityOverride(true);
    auto* seated = objects->playersListInScene[1].get();
    // Nearly dead beforehand, so that full health afterwards can only come from the switch.
    seated->healthSystem->CurrentHp = 3;
    auto* police = (new GameObject("PoliceChase"))->AddComponent<PoliceChaseController>();
    // Gives the switch some wanted stars to clear; starting from 0 the check below would prove
    // nothing.
    police->currentStars = 2;
    Chair(0)->TriggeredEntered();
    controller->ChangeCharacter();
    // The switch is not expected to be complete when the call returns; three frames let it finish.
    Step(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(police->currentStars, 0) << "the new player starts with no wanted stars";
    EXPECT_TRUE(seated->gameObject()->activeSelf());
    EXPECT_FALSE(objects->playersListInScene[0]->gameObject()->activeSelf());
    EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), seated);
    EXPECT_EQ(seated->healthSystem->CurrentHp, seated->healthSystem->MaxHp);
    EXPECT_EQ(seated->transform()->position(), Vector3(40, 0, 12));
    EXPECT_EQ(PlayerPrefsHandler::CurrentSelectedPlayer(), 1);
    // The chair held character 1 and now holds 0, so the two have traded places and the player can
    // switch back at the same chair.
    EXPECT_EQ(Chair(0)->playerContainingIndex, 0) << "the previous character sits on the chair";

    Chair(0)->TriggeredEntered();
    EXPECT_FALSE(panel->activeSelf()) << "the trigger rests for 1 s after a switch";
    // 70 frames are about 1.17 s, past the 1 s rest. The enter is then reported again, as a new
    // step into the trigger.
    Step(70);
    Chair(0)->TriggeredEntered();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CharacterSelectionTest, TheSavedCharacterPlaysFromTheStartInsteadOfTheScenesFirst) {
    struct Case {
        int saved, playing;
    };
    // A saved 0 keeps the scene's own player, a saved 2 replaces it, and 9 is out of range and
    // falls back to 0.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{9, 0}}) {
        Build(c.saved, true);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(objects->playersListInScene[static_cast<size_t>(i)]->gameObject()->activeSelf(),
                      i == c.playing)
                << "saved " << c.saved << ", character " << i;
        auto* playing = objects->playersListInScene[static_cast<size_t>(c.playing)].get();
        EXPECT_EQ(PlayerCharacterScriptsContainer::Instance(), playing) << "saved " << c.saved;
        // For a saved 2 this is a real move: character 2 was never placed by Build and must take
        // over the position of character 0.
        EXPECT_EQ(playing->transform()->position(), Vector3(5, 0, 7)) << "where the scene's player starts";
    }
}

TEST_F(CharacterSelectionTest, LeavingTheFirstChairAfterReachingTheSecondKeepsThePanel) {
    Build(0);
    Chair(0)->TriggeredEntered();
    // The second chair takes over while the first has not yet reported the player leaving, as
    // happens when the two triggers touch or overlap.
    Chair(1)->TriggeredEntered();
    // An exit counts only if it comes from the chair that is current. Chair 1 is current by now,
    // so closing the panel here would take it from a player who is standing at a chair.
    Chair(0)->TriggeredExited();  // reported after the second chair's enter
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(controller->currentlyPositionInTrigger, 1);
    Chair(1)->TriggeredExited();
    EXPECT_FALSE(panel->activeSelf());
    // -1 means that the player is at no chair; 0 is a real chair and cannot serve for that.
    EXPECT_EQ(controller->currentlyPositionInTrigger, -1);
}

TEST_F(CharacterSelectionTest, TheChairsZoneNoticesThePlayerSteppingInAndOut) {
    Build(0, true);
    Transform* player = objects->playersListInScene[0]->transform();
    ChairPositionInPlayerSelection* chair = Chair(0);
    // A turn of 90 degrees about y points the chair's local z along world x, so a zone that
    // ignored the rotation would give wrong answers below.
    chair->transform()->SetPositionAndRotation(Vector3(20, 0, 0), Quaternion::Euler(0, 90, 0));
    chair->triggerCenter = Vector3(0, 1, 0.9f);
    // With the centre at z 0.9 and a depth of 2.6, the zone runs from local z -0.4 to 2.2. It
    // reaches 1.2 to either side and from 0 to 2 in height.
    chair->triggerSize = Vector3(2.4f, 2, 2.6f);
    Step();
    EXPECT_FALSE(panel->activeSelf()) << "the player starts far away";
    // In front of the chair, which faces +x here: local z 1.5 is world x 21.5.
    player->SetPosition(Vector3(21.5f, 0.1f, 0.5f));
    Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(controller->currentlyPositionInTrigger, 0);
    // Guards against the zone reporting an enter or an exit again on each frame the player stays
    // inside.
    Step(5);
    EXPECT_TRUE(panel->activeSelf()) << "standing on in the zone changes nothing";
    player->SetPosition(Vector3(23.0f, 0.1f, 0.5f));  // local z 3: beyond the zone's front
    Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(controller->currentlyPositionInTrigger, -1);
}

}  // namespace

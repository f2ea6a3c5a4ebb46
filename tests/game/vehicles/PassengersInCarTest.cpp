// AI car passengers: the seats filled at start (templates in turn, police men by stars, pedestrians by
// name), never more than the seats; push and pop one or all; police men let out join the chase as police;
// seated passengers pinned to their seats.
#include <gtest/gtest.h>

#include "game/ai/characters/AIAdvanceController.h"
#include "game/ai/population/AIContoller.h"
#include "game/ai/population/CreateAI.h"
#include "game/ai/population/DistanceFromPlayerController.h"
#include "game/ai/population/PoliceChaseController.h"
#include "game/ai/vehicles/AIVehicleAdvanceController.h"
#include "game/vehicles/HandleTriggerType.h"
#include "game/vehicles/PassengersInCarController.h"
#include "tests/game/GameTest.h"

using namespace game;

namespace {

// Fills, empties and refills car seats and checks the seat list, the passenger count and, for
// police cars, the counts kept by the chase. SetUp leaves a tagged player in the scene. Car builds
// a car, activates it and steps once, so the first fill has already happened when it returns.
// Whatever that fill draws on must exist by then: Chase, or the population's list of names, has to
// be made before the car.
class PassengersInCarTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* p = new GameObject("Player");
        p->tag = "Player";
    }
    /// A car of `identity` with three seats and `seated` passengers to fill from `templates` (overriding
    /// when any are given).
    PassengersInCarController* Car(AIIdentity identity, int seated, std::vector<GameObject*> templates = {}) {
        auto* car = new GameObject("Car");
        // The car stays inactive until its identity, seats and templates are set, so the fill at
        // its start does not meet a half-built car.
        car->SetActive(false);
        car->AddComponent<AIVehicleAdvanceController>()->aIIdentity = identity;
        auto* passengers = car->AddComponent<PassengersInCarController>();
        for (int i = 0; i < 3; ++i) {
            auto* seat = new GameObject("Seat" + std::to_string(i));
            seat->transform()->SetParent(car->transform(), false);
            seat->transform()->SetLocalPosition({static_cast<float>(i), 0.5f, 0});
            // Entries 0 to 2 are written without growing the list, so the controller must come
            // with at least three seats.
            passengers->currentPassengersSittingPositionsList[static_cast<size_t>(i)].sittingPosition =
                seat->transform();
        }
        passengers->passengersToContain = seated;
        // With no templates given, overriding stays off and the car picks its passengers by its
        // identity: police men by stars or pedestrians by name.
        passengers->doOverridePassengers = !templates.empty();
        for (GameObject* t : templates) passengers->passengersToInstantiate.emplace_back(t);
        car->SetActive(true);
        Step();
        return passengers;
    }
    static GameObject* Template(const std::string& name) {
        auto* t = new GameObject(name);
        t->SetActive(false);
        return t;
    }
    // Compares by first letter only, so templates need different initials and whatever a copy's
    // name carries after that does not matter. A free seat reads "-", so a gap in the middle of a
    // row would show as "A-A".
    static std::string SeatedName(const PassengersInCarController* c, int seat) {
        const auto& p = c->currentPassengersSittingPositionsList[static_cast<size_t>(seat)].passenger;
        return p ? p->name.substr(0, 1) : "-";
    }
    PoliceChaseController* Chase(int stars) {
        return MakeWith<PoliceChaseController>("Chase", [&](PoliceChaseController& c) {
            // The index into this list is the number of stars: 0 stars finds an empty entry, 1
            // star finds one police man. From 2 stars on there is no entry.
            c.policeMenPrefabs = {{"0", {}}, {"1", {"Characters/PoliceMan"}}};
            c.currentStars = stars;
        });
    }
};

TEST_F(PassengersInCarTest, OverridingTemplatesAreTakenInTurnAndTheNextFillGoesOn) {
    PassengersInCarController* car = Car(AIIdentity::Public, 3, {Template("A"), Template("B")});
    EXPECT_EQ(car->currentPassengersCount, 3);
    // Two templates over three seats: A, B, then A again.
    EXPECT_EQ(SeatedName(car, 0) + SeatedName(car, 1) + SeatedName(car, 2), "ABA");
    // The first fill used three turns, so the turn now stands at B. A fill that began again at the
    // first template would put A in seat 0.
    car->InitPassengers();
    EXPECT_EQ(SeatedName(car, 0), "B") << "the next fill continues with the second template";
    // Gives the destruction of the first three passengers a frame to take effect before the count
    // is read; counting old and new together would give 6.
    Step();
    EXPECT_EQ(car->currentPassengersCount, 3) << "the earlier passengers were destroyed, not counted";
}

TEST_F(PassengersInCarTest, NoMorePassengersThanSeatsAndAFullCarIgnoresAPush) {
    PassengersInCarController* car = Car(AIIdentity::Public, 5, {Template("A")});
    EXPECT_EQ(car->currentPassengersCount, 3) << "five asked for, three seats";
    EXPECT_EQ(car->SeatsToFill(), 3);
    GameObject* extra = Template("X");
    car->PushPassenger(extra);
    EXPECT_EQ(car->currentPassengersCount, 3);
    for (const auto& seat : car->currentPassengersSittingPositionsList)
        EXPECT_NE(seat.passenger.get(), extra);
}

TEST_F(PassengersInCarTest, PopOnAnEmptyCarDoesNothingAndPopOneFreesTheFirstSeat) {
    PassengersInCarController* empty = Car(AIIdentity::Public, 0, {Template("A")});
    empty->PopOnePassenger();
    // Seat 1 exists but is free, and 7 is past the three seats. Neither may touch the count, which
    // would otherwise drop below zero.
    empty->PopPassenger(1);
    empty->PopPassenger(7);
    EXPECT_EQ(empty->currentPassengersCount, 0);

    PassengersInCarController* car = Car(AIIdentity::Public, 2, {Template("A")});
    GameObject* first = car->currentPassengersSittingPositionsList[0].passenger.get();
    // Seats 0 and 1 were taken. Popping one leaves seat 1 occupied with free seats on both sides
    // of it, so the push below shows that the lowest free seat is chosen, not the one after the
    // last passenger.
    car->PopOnePassenger();
    EXPECT_EQ(car->currentPassengersCount, 1);
    EXPECT_FALSE(car->currentPassengersSittingPositionsList[0].isPositionOccopied);
    EXPECT_EQ(first->transform()->parent(), nullptr) << "out of the car";
    car->PushPassenger(first);
    EXPECT_EQ(car->currentPassengersSittingPositionsList[0].passenger.get(), first) << "the first free seat";
}

TEST_F(PassengersInCarTest, APoliceCarAtNoStarsSeatsNobody) {
    Chase(0);
    // Two are asked for, but the entry for 0 stars is empty, so the wish for passengers alone
    // seats nobody.
    PassengersInCarController* car = Car(AIIdentity::Police, 2);
    EXPECT_EQ(car->currentPassengersCount, 0);
    EXPECT_EQ(car->driver(), nullptr);
    PoliceChaseController::Instance()->currentStars = 4;  // past the template list
    EXPECT_EQ(car->driver(), nullptr);
}

TEST_F(PassengersInCarTest, PoliceMenLetOutJoinTheChaseAsPolice) {
    PoliceChaseController* chase = Chase(1);
    PassengersInCarController* car = Car(AIIdentity::Police, 2);
    ASSERT_EQ(car->currentPassengersCount, 2);
    // Collected while the men are still seated, because the seats are emptied before the men are
    // looked at again.
    std::vector<GameObject*> men;
    for (int i = 0; i < 2; ++i)
        men.push_back(car->currentPassengersSittingPositionsList[static_cast<size_t>(i)].passenger.get());
    for (GameObject* m : men)
        EXPECT_EQ(m->GetComponent<AIAdvanceController>()->currentAIBehavior(), AIBehavior::Driving);
    car->PopAllPassenger();
    EXPECT_EQ(car->currentPassengersCount, 0);
    // Nobody was chasing before, so both counts come from the men let out of this car.
    EXPECT_EQ(chase->policeMenChasing, 2);
    EXPECT_EQ(chase->policeMenInstancedList.size(), 2u);
    for (GameObject* m : men) {
        const auto* watch = m->GetComponent<DistanceFromPlayerController>();
        ASSERT_NE(watch, nullptr);
        EXPECT_TRUE(watch->isPolice) << "its death or despawn lowers the chase's count";
    }
    chase->OnPoliceManDown(men.front());
    EXPECT_EQ(chase->policeMenChasing, 1);
}

TEST_F(PassengersInCarTest, PedestriansComeByNameAndSeatedPassengersArePinned) {
    // Must exist before the car does: a public car without templates takes its passenger from this
    // list during its first fill.
    MakeWith<AIContoller>("Population",
                          [](AIContoller& a) { a.humansPrefabsStrings = {"Characters/Pedestrian"}; });
    PassengersInCarController* car = Car(AIIdentity::Public, 1);
    ASSERT_EQ(car->currentPassengersCount, 1);
    Transform* seated = car->currentPassengersSittingPositionsList[0].passenger->transform();
    EXPECT_NE(seated->GetComponent<AIAdvanceController>(), nullptr);
    // Pushes the passenger away from his seat. One step must bring him back to
    // driverPositionOffset, measured from his parent, so animation or physics cannot carry him
    // off.
    seated->SetLocalPosition({3, 3, 3});
    Step();
    EXPECT_LT(Vector3::Distance(seated->localPosition(), car->driverPositionOffset), 1e-4f);
}

TEST_F(PassengersInCarTest, AChasingPoliceCarGetsSeatsByItsDoorsAndItsCrewCountsInAndOutOfTheChase) {
    PoliceChaseController* chase = Chase(1);
    auto* car = new GameObject("CarPolice");
    car->SetActive(false);
    car->AddComponent<AIVehicleAdvanceController>()->aIIdentity = AIIdentity::Police;
    auto* sit = new GameObject("SitPoint");
    sit->transform()->SetParent(car->transform(), false);
    sit->transform()->SetLocalPosition({-0.4f, -0.4f, -0.1f});  // the driver on the left
    HandleTriggerType* doors[2] = {};
    for (int side = 0; side < 2; ++side) {
        auto* h = new GameObject(side == 0 ? "HandleLeft" : "HandleRight");
        h->transform()->SetParent(car->transform(), false);
        doors[side] = h->AddComponent<HandleTriggerType>();
        doors[side]->vehicleHandleType = side == 0 ? VehicleHandleType::Left : VehicleHandleType::Right;
    }
    // Called while the car is inactive, so the seats are in place before the fill that activation
    // starts.
    PassengersInCarController* crew = CreateAI::SeatCrew(car, 2);
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(CreateAI::SeatCrew(car, 2), crew) << "fitted once";
    // A reference to the controller's own list, so the later checks see passengers come and go
    // without fetching it again.
    const auto& seats = crew->currentPassengersSittingPositionsList;
    ASSERT_EQ(seats.size(), 3u);
    EXPECT_EQ(seats[0].targetPositionToGetOut.get(), doors[1])
        << "beside a left-hand driver: out on the right";
    // The driver sits at x -0.4, so the seat beside him has to lie on the positive side.
    EXPECT_GT(seats[0].sittingPosition->localPosition().x, 0.0f);
    EXPECT_EQ(seats[1].targetPositionToGetOut.get(), doors[0]);
    EXPECT_EQ(seats[2].targetPositionToGetOut.get(), doors[1]);
    car->SetActive(true);
    Step();
    ASSERT_EQ(crew->currentPassengersCount, 2) << "two police men of the star's templates";

    std::vector<GameObject*> men;
    for (int i = 0; i < 2; ++i) men.push_back(seats[static_cast<size_t>(i)].passenger.get());
    // Popping one and then the rest must count each man once: the chase goes to 1, then to 2, not
    // to 3.
    crew->PopOnePassenger();
    EXPECT_EQ(crew->currentPassengersCount, 1);
    EXPECT_EQ(chase->policeMenChasing, 1);
    crew->PopAllPassenger();
    EXPECT_EQ(crew->currentPassengersCount, 0);
    EXPECT_EQ(chase->policeMenChasing, 2);
    EXPECT_EQ(chase->policeMenInstancedList.size(), 2u);

    // Left behind, one goes out of the chase without counting as taken out; the other is taken out.
    men[0]->GetComponent<DistanceFromPlayerController>()->DisableAICharacter(true);
    EXPECT_EQ(chase->policeMenChasing, 1);
    EXPECT_EQ(chase->policeMenChasingKilled, 0);
    chase->OnPoliceManDown(men[1]);
    EXPECT_EQ(chase->policeMenChasing, 0);
    EXPECT_EQ(chase->policeMenChasingKilled, 1);
}

}  // namespace

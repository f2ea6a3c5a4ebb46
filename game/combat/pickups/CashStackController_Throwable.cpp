/*
 * Takes coins out of the wallet for a thrown cash stack and returns them when the stack is picked
 * up. Awake settles the amount, then OnEnable restarts the timer and schedules the throw. Until
 * the throw, Update holds the stack at objectToCopyPosition; afterwards physics moves it.
 */
#include "game/combat/pickups/CashStackController_Throwable.h"

#include <algorithm>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

namespace {
void Notify(const std::string& text) {
    auto* ui = UIObjectsContainer::Instance();
    HealthSystem::onNotifyPlayer.Invoke(text, ui ? ui->cashSprite.get() : nullptr);
}
}  // namespace

void CashStackController_Throwable::Awake() {
    PickUpBase::Awake();
    if (!rb) rb = GetComponent<Rigidbody>();
    // The coins leave the wallet when the stack is made, never more than it holds.
    auto* wallet = Data_Container::Instance();
    // A negative balance counts as 0, because std::clamp needs an upper bound no lower than its
    // lower one. A stack of 300 with 120 coins held becomes 120.
    const int held = wallet ? std::max(0, wallet->Coins()) : 0;
    pickUpCount = std::clamp(pickUpCount, 0, held);
    if (wallet) wallet->SetCoins(wallet->Coins() - pickUpCount);
    Notify(std::to_string(pickUpCount) + "$ Thrown");
}

void CashStackController_Throwable::OnEnable() {
    lifeTime = 0.0f;
    // Invoked by name, so the string must match the method's name.
    Invoke("AddForceToCashStack", waitTimeToAddForce);
}

void CashStackController_Throwable::Update() {
    PickUpBase::Update();
    if (objectToCopyPosition) transform()->SetPosition(objectToCopyPosition->transform()->position());
}

void CashStackController_Throwable::AddForceToCashStack() {
    auto* hub = PlayerCharacterScriptsContainer::Instance();
    if (!hub || !gameObject()->activeInHierarchy()) return;
    // Released before the push; otherwise Update would set the position again each frame and the
    // stack would never fly.
    objectToCopyPosition = nullptr;
    // VelocityChange ignores the body's mass. The direction is not normalized: with forceToAdd 5
    // and a level forward, the stack gains 5 forward and 5 up, about 7.1 in all.
    if (rb)
        rb->AddForce((hub->transform()->forward() + Vector3::up()) * forceToAdd, ForceMode::VelocityChange);
}

void CashStackController_Throwable::PickUpCash() {
    // Keeps a stack from being taken back right after it appears; OnEnable starts this wait again.
    if (lifeTime < waitTimeToPick) return;
    Notify(std::to_string(pickUpCount) + "$ Picked Up +");
    if (!BeginTake()) return;
    if (auto* wallet = Data_Container::Instance()) wallet->SetCoins(wallet->Coins() + pickUpCount);
    taken.cash += 1;
    EndTake();
}

void CashStackController_Throwable::PickUp() {
    PickUpBase::PickUp();
    Object::Destroy(gameObject());
}

static Registrar reg([] {
    using C = CashStackController_Throwable;
    Class<C, PickUpBase>("CashStackController_Throwable")
        .Field("waitTimeToPick", &C::waitTimeToPick)
        .Field("waitTimeToAddForce", &C::waitTimeToAddForce)
        .Field("forceToAdd", &C::forceToAdd)
        .Field("objectToCopyPosition", &C::objectToCopyPosition)
        .Field("rb", &C::rb)
        .Method("PickUpCash", &C::PickUpCash)
        .Method("AddForceToCashStack", &C::AddForceToCashStack);
});

}  // namespace game

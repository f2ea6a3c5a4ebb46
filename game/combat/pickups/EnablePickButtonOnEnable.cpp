/*
 * Keeps one static count of the active instances and shows or hides the shared button from it.
 */
#include "game/combat/pickups/EnablePickButtonOnEnable.h"

#include "engine/core/Reflect.h"
#include "game/core/state/UIObjectsContainer.h"

namespace game {

namespace {
void ShowButton(bool show) {
    if (auto* ui = UIObjectsContainer::Instance())
        if (ui->pickUpButton) ui->pickUpButton->SetActive(show);
}
}  // namespace

void EnablePickButtonOnEnable::OnEnable() {
    // counted_ pairs each increment with one decrement, so a repeated call cannot shift the shared
    // total.
    if (!counted_) {
        counted_ = true;
        ++wanting_;
    }
    ShowButton(true);
}

void EnablePickButtonOnEnable::OnDisable() {
    if (counted_) {
        counted_ = false;
        --wanting_;
    }
    if (wanting_ <= 0) {
        wanting_ = 0;
        ShowButton(false);
    }
}

static Registrar reg([] { Class<EnablePickButtonOnEnable, Behaviour>("EnablePickButtonOnEnable"); });

}  // namespace game

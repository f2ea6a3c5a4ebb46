/*
 * Registers the phone controller as a Behaviour by name, with no fields or methods.
 */
#include "game/ui/MobilePhoneInterfaceController.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] {
    Class<MobilePhoneInterfaceController, Behaviour>("MobilePhoneInterfaceController");
});

}  // namespace game

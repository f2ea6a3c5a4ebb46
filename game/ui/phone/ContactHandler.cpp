/*
 * Copies the contact asset's fields into the row's widgets once, in Awake; a contact assigned or
 * edited later doesn't reach the row by itself.
 */
#include "game/ui/phone/ContactHandler.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/phone/Contact.h"

namespace game {

void ContactHandler::Awake() {
    if (!contact) {
        Log::Warning(this, "this contacts row has no contact: set its \"contact\" to a Contact asset");
        return;
    }
    // A contact without a picture leaves the image's own sprite in place, whereas an empty name or
    // number does overwrite the text.
    if (profilePicture && contact->profilePicture) profilePicture->sprite = contact->profilePicture;
    if (contactName) contactName->text = contact->contactName;
    if (contactNumber) contactNumber->text = contact->contactNumber;
}

static Registrar reg([] {
    using C = ContactHandler;
    Class<C, Behaviour>("ContactHandler")
        .Field("contact", &C::contact)
        .Field("profilePicture", &C::profilePicture)
        .Field("contactName", &C::contactName)
        .Field("contactNumber", &C::contactNumber);
});

}  // namespace game

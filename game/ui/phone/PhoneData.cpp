// Registration of the phone's data assets (Contact, TextMessage).
#include "engine/core/Reflect.h"
#include "engine/ui/Sprite.h"
#include "game/ui/phone/Contact.h"
#include "game/ui/phone/TextMessage.h"

namespace game {

static Registrar reg([] {
    Class<Contact, ScriptableObject>("Contact")
        .Field("profilePicture", &Contact::profilePicture)
        .Field("contactName", &Contact::contactName)
        .Field("contactNumber", &Contact::contactNumber);
    // The id picks the saved read flag, so id 3 uses "Message3". Since messageId defaults to 0,
    // two assets left at the default would share "Message0", and reading one would mark both as
    // read.
    Class<TextMessage, ScriptableObject>("TextMessage")
        .Field("profilePicture", &TextMessage::profilePicture)
        .Field("messageId", &TextMessage::messageId)
        .Field("messageName", &TextMessage::messageName)
        .Field("messageContent", &TextMessage::messageContent);
});

}  // namespace game

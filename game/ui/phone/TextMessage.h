#pragma once
// One message of the phone's messages list (a data asset): its picture, id, sender line and text.
#include <string>

#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class TextMessage : public ScriptableObject {
public:
    Ref<Sprite> profilePicture;
    int messageId = 0;           ///< unique; its read flag is saved as "Message" + id
    std::string messageName;     ///< the sender line
    std::string messageContent;  ///< the text
};

}  // namespace game

#pragma once
// One entry of the phone's contacts (a data asset): picture, name and number. Display only.
#include <string>

#include "engine/core/ScriptableObject.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class Contact : public ScriptableObject {
public:
    Ref<Sprite> profilePicture;
    std::string contactName;
    std::string contactNumber;
};

}  // namespace game

#pragma once
// One row of the phone's contacts list: shows its contact's picture, name and number when created.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Contact;

class ContactHandler : public Behaviour {
public:
    Ref<Contact> contact;
    Ref<Image> profilePicture;
    Ref<Text> contactName;
    Ref<Text> contactNumber;

public:  // engine hooks
    void Awake() override;
};

}  // namespace game

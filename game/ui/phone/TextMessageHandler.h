#pragma once
// One row of the phone's messages list, and also the single-message viewer: fills picture, sender and
// text from its message when shown, with the unread mark while the message's saved read flag is false.
// Tapping a row marks it read and opens it in the viewer.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class TextMessage;

class TextMessageHandler : public Behaviour {
public:
    Ref<TextMessage> textMessage;
    Ref<Image> profilePicture;
    Ref<Image> unreadMessageIndicator;  ///< optional
    Ref<Text> messageNameText;
    Ref<Text> messageContentText;
    Ref<Button> onClickTextMessageEvent;  ///< the row's button (found on this object when created)

    /// The saved read flag of the message ("Message" + id); false without a message.
    bool isOpened() const;
    void SetIsOpened(bool value);
    /// Shows `message` (the viewer).
    void Show(TextMessage* message);
    /// The row's button: marks the message read and asks the phone to show it.
    void ShowIndividualTextMessage();

public:  // engine hooks
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace game

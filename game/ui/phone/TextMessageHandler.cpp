/*
 * Fills a message's widgets and keeps the unread mark in step with the saved read flag. Enabling
 * the object and calling Show both end in Refresh, which reads the flag from the saves instead of
 * a copy held here. A tap saves the flag, redraws this row and then hands the message to the
 * phone, which passes it to the viewer.
 */
#include "game/ui/phone/TextMessageHandler.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/ui/phone/MobilePhoneInterfaceController.h"
#include "game/ui/phone/TextMessage.h"

namespace game {

bool TextMessageHandler::isOpened() const {
    return textMessage && PlayerPrefsHandler::GetMessageReadStatus(textMessage->messageId);
}

void TextMessageHandler::SetIsOpened(bool value) {
    if (textMessage) PlayerPrefsHandler::SetMesssageReadStatus(textMessage->messageId, value);
}

void TextMessageHandler::Awake() {
    // A button assigned in data is kept; the one on this object is only looked up when none is
    // set.
    if (!onClickTextMessageEvent) onClickTextMessageEvent = GetComponent<Button>();
    if (onClickTextMessageEvent)
        onClickTextMessageEvent->onClick.AddListener(this, [this] { ShowIndividualTextMessage(); });
}

void TextMessageHandler::OnEnable() { Refresh(); }

void TextMessageHandler::Show(TextMessage* message) {
    textMessage = message;
    Refresh();
}

void TextMessageHandler::Refresh() {
    // Without a message the widgets keep what they already show, so enabling the object before
    // Show is called is harmless.
    if (!textMessage) return;
    if (profilePicture && textMessage->profilePicture) profilePicture->sprite = textMessage->profilePicture;
    if (messageNameText) messageNameText->text = textMessage->messageName;
    if (messageContentText) messageContentText->text = textMessage->messageContent;
    if (unreadMessageIndicator) unreadMessageIndicator->gameObject()->SetActive(!isOpened());
}

void TextMessageHandler::ShowIndividualTextMessage() {
    if (!textMessage) return;
    // Must come before Refresh, which reads the flag back: in the other order the unread mark
    // would stay on until a later refresh.
    SetIsOpened(true);
    Refresh();
    if (auto* phone = MobilePhoneInterfaceController::Instance())
        phone->ShowIndividualTextMessage(textMessage.get());
}

static Registrar reg([] {
    using C = TextMessageHandler;
    Class<C, Behaviour>("TextMessageHandler")
        .Field("textMessage", &C::textMessage)
        .Field("profilePicture", &C::profilePicture)
        .Field("unreadMessageIndicator", &C::unreadMessageIndicator)
        .Field("messageNameText", &C::messageNameText)
        .Field("messageContentText", &C::messageContentText)
        .Field("onClickTextMessageEvent", &C::onClickTextMessageEvent)
        .Method("ShowIndividualTextMessage", &C::ShowIndividualTextMessage);
});

}  // namespace game

#pragma once
// The HUD's emote panel: one button per emote (copies of emotPrefab under emotsContainer), each with its
// icon, and the advert marker shown on every button when the next panel emote is followed by an advert.
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace game {

/// One button of the emote panel: a click asks the player hub to play emote buttonIndex when free.
class EmotUIButton : public Behaviour {
public:
    int buttonIndex = -1;
    Ref<Button> uiButton;
    Ref<Image> iconImage;
    Ref<GameObject> adIcon;  ///< the advert marker

    /// No player: nothing; a dead player: the notice "Player Is Already Dead"; else the emote is asked for.
    void OnButtonClick();
    void Start() override;
};

class EmotUIHandler : public Behaviour {
public:
    std::vector<Ref<Sprite>> emotsSpriteListInSequence;  ///< one icon per emote, in index order
    Ref<GameObject> emotPrefab;                          ///< one button's template
    Ref<GameObject> emotsContainer;                      ///< the buttons' parent
    std::vector<Ref<EmotUIButton>> emotUIButtonsList;    ///< built at start

    /// One button per emote of the player's EmotsController; a missing icon logs
    /// "Check emotsSpriteListInSequence" and keeps the template's icon.
    void InitializeEmotUI();
    /// Every advert marker shown exactly when the next panel emote is followed by an advert.
    void UpdaateEmotStatus();
    void DisableEmotsPanel();  ///< the close button
    void Start() override;
};

}  // namespace game

#pragma once
// The notice banner at the top of the HUD: an icon in its frame and one line of text. Each time it is shown
// it writes what InitializeValues stored and stays for `showSeconds` before it hides itself.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class TopDownNotification : public Behaviour {
public:
    Ref<Image> iconImage;               ///< the icon; its parent object is the icon frame
    Ref<Text> notificationText;         ///< the notice's line
    Ref<Sprite> iconSpriteToShowValue;  ///< the stored icon; null: the frame is hidden
    std::string textToShowValue;        ///< the stored text
    float showSeconds = 3.0f;           ///< seconds (real time) the banner stays; 0 or less: until replaced

    /// Stores the text and the icon for the next show. A null icon clears the earlier one, so a notice
    /// without an icon never shows the icon of the notice before it.
    void InitializeValues(const std::string& textToShow, Sprite* iconSprite);

public:  // engine hooks
    void OnEnable() override;

private:
    Coroutine HideAfter(float seconds);
};

}  // namespace game

#pragma once
// The notice banner at the top of the HUD: an icon in its frame and one line of text. Each time it is shown
// it writes what InitializeValues stored and stays for `showSeconds` before it hides itself. Notices that
// come while one is fresh (shown less than `minSecondsBeforeNext`) wait their turn, so a burst of them
// stays readable.
#include <deque>
#include <utility>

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
    float minSecondsBeforeNext =
        1.5f;  ///< seconds (real time) a notice shows before a waiting one replaces it
    static constexpr size_t kMaxWaiting = 4;  ///< waiting notices kept; the oldest goes first when more come

    /// Stores the text and the icon for the next show. A null icon clears the earlier one, so a notice
    /// without an icon never shows the icon of the notice before it.
    void InitializeValues(const std::string& textToShow, Sprite* iconSprite);
    /// Shows a notice now (the banner hidden, given the values, shown again), or, while the notice up is
    /// still fresh, after it (the same text twice in a row waits once).
    void Notify(const std::string& textToShow, Sprite* iconSprite);
    /// Notices waiting their turn.
    size_t waiting() const { return waiting_.size(); }

public:  // engine hooks
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowNow(const std::string& textToShow, Sprite* iconSprite);
    std::deque<std::pair<std::string, Ref<Sprite>>> waiting_;
    float shownSeconds_ = 0.0f;
    bool restarting_ = false;
};

}  // namespace game

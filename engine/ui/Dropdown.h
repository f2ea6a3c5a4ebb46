#pragma once
#include <string>
#include <vector>

#include "engine/core/PersistentEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

class Toggle;
struct Registrar;

/// A pick-one list: shows the chosen option's text (and image) in the caption; a click opens a list
/// of the options ("Dropdown List", one "Item i: text" toggle per option) drawn above everything;
/// picking one sets value and closes it, as does a click outside ("Blocker").
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    Ref<RectTransform> listTemplate;  ///< "template": an inactive child to copy for the list (optional)
    Ref<Text> captionText;            ///< shows the chosen option's text
    Ref<Image> captionImage;          ///< shows the chosen option's image
    Ref<Text> itemText;               ///< in the template: the item's label
    Ref<Image> itemImage;             ///< in the template: the item's picture
    std::vector<OptionData> options;
    PersistentEvent<int> onValueChanged;  ///< the new index
    float itemHeight = 30.0f;             ///< rows of the list made without a template, canvas units

    Dropdown() { uiRoles_ |= kPassHook; }

    /// Index of the chosen option (0 when there are none).
    int value() const { return value_; }
    /// Chooses (clamped to the options) and notifies when it changed.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    /// Writes the chosen option into the caption.
    void RefreshShownValue();
    /// Opens the list (when interactable and not open).
    void Show();
    /// Closes the list.
    void Hide();
    bool IsExpanded() const;

    void OnPointerClick(PointerEventData* eventData) override;
    void OnDisable() override;

protected:
    void OnLayoutPass() override;

private:
    static Registrar registration_;
    int value_ = 0;
    bool shown_ = false;  ///< the caption shows the current option
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    void Set(int v, bool notify);
    void OnSelectItem(int index);
    GameObject* BuildDefaultList(std::vector<Toggle*>& items);
    GameObject* BuildFromTemplate(std::vector<Toggle*>& items);
};

}  // namespace engine

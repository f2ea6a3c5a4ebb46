/*
 * Ties UI components to their object's RectTransform, which holds the list of the enabled ones.
 * Awake makes sure the RectTransform exists, OnEnable inserts the component and OnDisable takes it
 * out.
 */
#include "engine/ui/UIBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    if (!rectTransform_ && gameObject()) rectTransform_ = gameObject()->GetComponent<RectTransform>();
    return rectTransform_;
}

void UIBehaviour::Awake() {
    if (!rectTransform()) rectTransform_ = gameObject()->AddComponent<RectTransform>();
}

void UIBehaviour::OnEnable() {
    if (RectTransform* rt = rectTransform()) {
        auto& list = rt->ui_;
        if (std::find(list.begin(), list.end(), this) == list.end()) {
            // Keep the object's component order, so "the first graphic" is the same every frame.
            const auto& comps = gameObject()->components();
            auto pos = std::find(comps.begin(), comps.end(), this) - comps.begin();
            // Finds the first listed component that comes later on the object. With Image at 1 and
            // Text at 2, enabling Image while Text is listed puts it before Text.
            auto it = std::find_if(list.begin(), list.end(), [&](UIBehaviour* u) {
                return std::find(comps.begin(), comps.end(), u) - comps.begin() > pos;
            });
            list.insert(it, this);
        }
    }
}

void UIBehaviour::OnDisable() {
    // Uses the cached pointer, so disabling never triggers a lookup.
    if (rectTransform_) std::erase(rectTransform_->ui_, this);
}

static Registrar registration([] { Class<UIBehaviour, Behaviour>("UIBehaviour"); });

}  // namespace engine

#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class ILayoutElement;
class RectTransform;
namespace detail {
class UiSystem;
}

/// Base of the UI components. Every UI object has a RectTransform; one is added on wake when the
/// object has none. The UI module lays out, draws and hit-tests them each frame (also headless), so
/// these components define no Update.
class UIBehaviour : public Behaviour {
public:
    /// The object's RectTransform (never null once awake).
    RectTransform* rectTransform() const;

    /// This component as a layout element (text, image, group, LayoutElement); null for the others.
    virtual const ILayoutElement* layoutElement() const { return nullptr; }
    /// True when this component takes its object out of the parent's layout (LayoutElement.ignoreLayout).
    virtual bool ignoresLayout() const { return false; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class RectTransform;
    friend class detail::UiSystem;
    /// What the UI pass does with a component; set by each subclass's constructor.
    enum Role : uint32_t {
        kGraphic = 1u << 0,
        kCanvas = 1u << 1,
        kCanvasGroup = 1u << 2,
        kMask = 1u << 3,
        kSizeFitter = 1u << 4,   ///< sets its own size (SetLayoutSelf)
        kLayoutGroup = 1u << 5,  ///< places its children (SetLayoutChildren)
        kPassHook = 1u << 6,     ///< updates its visuals before layout (OnLayoutPass)
    };
    uint32_t uiRoles_ = 0;

    // ---- UI pass hooks (called by the UI module each frame, top-down) ----
    virtual void OnLayoutPass() {}
    virtual void SetLayoutSelf() {}
    virtual void SetLayoutChildren() {}

    mutable RectTransform* rectTransform_ = nullptr;
};

}  // namespace engine

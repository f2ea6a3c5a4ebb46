/*
 * Projects each enabled navigation element to the screen every LateUpdate and moves a pooled
 * marker and label there. IndicatorAt grows the pool on demand, and HideFrom switches off the tail
 * not needed this frame, so objects are reused and not destroyed. Slots are handed out afresh each
 * frame in list order, so a slot is not tied to one element. visible_ marks where the live part of
 * the pool ends, and the query methods answer only below it.
 */
#include "engine/packages/hud_navigation/HUDNavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Reflect.h"
#include "engine/packages/hud_navigation/HUDNavigationElement.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
std::vector<HUDNavigationSystem*>& Systems() {
    static std::vector<HUDNavigationSystem*> list;
    return list;
}

/// A UI child of `parent` anchored at its bottom-left corner (positions are canvas units from there).
RectTransform* CornerRect(GameObject* parent, const std::string& name, Vector2 size) {
    auto* go = new GameObject(name);
    go->layer = LayerMask::NameToLayer("UI");
    go->transform()->SetParent(parent->transform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = Vector2(0.0f, 0.0f);
    rect->sizeDelta = size;
    return rect;
}
}  // namespace

HUDNavigationSystem* HUDNavigationSystem::Instance() {
    // The systems stand in the order they were enabled, so when the front one is disabled the next
    // takes over.
    return Systems().empty() ? nullptr : Systems().front();
}

void HUDNavigationSystem::OnEnable() {
    if (std::find(Systems().begin(), Systems().end(), this) == Systems().end()) Systems().push_back(this);
}

void HUDNavigationSystem::OnDisable() {
    std::erase(Systems(), this);
    HideFrom(0);
}

void HUDNavigationSystem::EnableSystem(bool on) {
    isEnabled = on;
    if (!on) HideFrom(0);
}

int HUDNavigationSystem::VisibleIndicators() const { return visible_; }

Vector2 HUDNavigationSystem::IndicatorPosition(int i) const {
    // Slots past visible_ still hold positions from earlier frames, so they are answered with a
    // zero vector.
    return i >= 0 && i < visible_ ? indicators_[i].at : Vector2();
}

const std::string& HUDNavigationSystem::IndicatorText(int i) const {
    // A static empty string lets the method return a reference even when there is no text to refer
    // to.
    static const std::string none;
    if (i < 0 || i >= visible_) return none;
    const Text* t = indicators_[i].text.get();
    return t ? t->text : none;
}

HUDNavigationSystem::Indicator& HUDNavigationSystem::IndicatorAt(size_t i) {
    // Fills the pool up to slot i. The reference returned points into the vector, so it holds only
    // until a later call adds a slot.
    while (indicators_.size() <= i) {
        RectTransform* marker =
            CornerRect(gameObject(), "Indicator" + std::to_string(indicators_.size()), indicatorSize);
        auto* image = marker->gameObject()->AddComponent<Image>();
        image->color = indicatorColor;
        // Without this the marker could catch presses meant for controls beneath it.
        image->raycastTarget = false;
        RectTransform* label = CornerRect(gameObject(), "IndicatorLabel" + std::to_string(indicators_.size()),
                                          Vector2(160.0f, 44.0f));
        auto* text = label->gameObject()->AddComponent<Text>();
        text->fontSize = 15;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = indicatorColor;
        text->outlineColor = Color(0, 0, 0, 0.85f);
        text->raycastTarget = false;
        // Marker and label are siblings under this object, not parent and child, which is why
        // HideFrom has to switch off each one separately.
        indicators_.push_back({marker->gameObject(), text, {}});
    }
    return indicators_[i];
}

void HUDNavigationSystem::HideFrom(size_t i) {
    for (size_t k = i; k < indicators_.size(); ++k) {
        if (GameObject* root = indicators_[k].root.get()) root->SetActive(false);
        if (Text* text = indicators_[k].text.get()) text->gameObject()->SetActive(false);
    }
    visible_ = static_cast<int>(std::min(i, indicators_.size()));
}

void HUDNavigationSystem::LateUpdate() {
    Camera* camera = Camera::main();
    if (!isEnabled || !camera) {
        HideFrom(0);
        return;
    }
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // Projection gives pixels but the rects use canvas units: at scale 2, a 1920 pixel width is
    // 960 units. The lower bound keeps the divisions away from zero.
    const float scale = canvas ? std::max(canvas->scaleFactor(), 1e-4f) : 1.0f;
    const float width = static_cast<float>(camera->pixelWidth()) / scale;
    const float height = static_cast<float>(camera->pixelHeight()) / scale;
    // Looked up every frame, so distances follow whichever object carries the tag now.
    const GameObject* player = GameObject::FindWithTag("Player");
    const Vector3 from = player ? player->transform()->position() : camera->transform()->position();
    size_t shown = 0;
    for (HUDNavigationElement* element : HUDNavigationElement::All()) {
        if (!element->showIndicator || !element->isActiveAndEnabled()) continue;
        const Vector3 target = element->transform()->position() + Vector3::up() * element->heightOffset;
        Vector3 screen = camera->WorldToScreenPoint(target);
        Vector2 at(screen.x / scale, screen.y / scale);
        if (screen.z < 0.0f) {
            // Behind the camera: the point comes out mirrored; point along the bottom edge instead.
            at.x = width - at.x;
            at.y = 0.0f;
        }
        // For a 960 unit width and a margin of 40, x stays within 40 to 920, which holds
        // off-screen elements at the edge.
        at.x = Mathf::Clamp(at.x, edgeMargin, width - edgeMargin);
        // The top gives up 30 units more, since the label sits 34 above its marker and would
        // otherwise run off the screen.
        at.y = Mathf::Clamp(at.y, edgeMargin, height - edgeMargin - 30.0f);
        // The slot is taken only after the skip test above, so hidden elements leave no gaps in
        // the numbering.
        Indicator& indicator = IndicatorAt(shown++);
        indicator.at = at;
        auto* marker = indicator.root->GetComponent<RectTransform>();
        marker->anchoredPosition = at;
        if (!indicator.root->activeSelf()) indicator.root->SetActive(true);
        Text* text = indicator.text.get();
        if (!text) continue;
        // Measured to the raised point, not the object's origin, and rounded to the nearest: 23.6
        // shows as "24 m".
        const int metres = static_cast<int>(std::lround((target - from).magnitude()));
        text->text =
            (element->label.empty() ? std::string() : element->label + "\n") + std::to_string(metres) + " m";
        text->gameObject()->GetComponent<RectTransform>()->anchoredPosition = at + Vector2(0.0f, 34.0f);
        if (!text->gameObject()->activeSelf()) text->gameObject()->SetActive(true);
    }
    // Switches off slots left from a frame with more elements: if 5 were shown and now 3 are,
    // slots 3 and 4 go dark.
    HideFrom(shown);
    visible_ = static_cast<int>(shown);
}

static Registrar reg([] {
    using C = HUDNavigationSystem;
    Class<C, Behaviour>("HUDNavigationSystem")
        .Field("isEnabled", &C::isEnabled)
        .Field("indicatorColor", &C::indicatorColor)
        .Field("indicatorSize", &C::indicatorSize)
        .Field("edgeMargin", &C::edgeMargin)
        .Method("EnableSystem", &C::EnableSystem);
});

}  // namespace engine

/*
 * Keeps a selected option index, mirrors it in the caption, and opens a list of toggles to choose
 * from. Show builds that list from the template or from scratch, then puts a full-screen invisible
 * button under it. Choosing an item runs OnSelectItem, which sets the value and closes the list;
 * clicking the blocker only closes it. list_ and blocker_ refer to the open pair, and Hide clears
 * both.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace engine {

// A static member rather than a file-level object, so it can bind the private value_. Loading that
// field does not go through Set, which is why the caption is filled in later by OnLayoutPass.
Registrar Dropdown::registration_([] {
    Struct<OptionData>("Dropdown.OptionData")
        .Field("text", &OptionData::text)
        .Field("image", &OptionData::image);
    Class<Dropdown, Selectable>("Dropdown")
        .Field("template", &Dropdown::listTemplate)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("SetValue", &Dropdown::SetValue);
});

namespace {
constexpr int kListOrder = 30000;  // the open list draws over every canvas; the blocker just under it

GameObject* MakeChild(const std::string& name, Transform* parent) {
    auto* go = new GameObject(name);
    go->transform()->SetParent(parent, false);
    go->AddComponent<RectTransform>();
    return go;
}

// The anchors span the parent, so a negative sizeDelta is what leaves the margins. Insets {10, 1}
// and {10, 2} give sizeDelta {-20, -3} and position {0, -0.5}: half the difference, because the
// pivot is central.
void Stretch(RectTransform* rt, Vector2 insetMin = {}, Vector2 insetMax = {}) {
    rt->anchorMin = Vector2::zero();
    rt->anchorMax = Vector2::one();
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    rt->anchoredPosition = {(insetMin.x - insetMax.x) * 0.5f, (insetMin.y - insetMax.y) * 0.5f};
}

/// The path of `t` below `root` ("" for root itself); false when it is not below it.
bool RelativePath(const Transform* root, const Transform* t, std::string& out) {
    out.clear();
    for (const Transform* p = t; p; p = p->parent()) {
        if (p == root) return true;
        // Names are put in front while climbing, so a label inside an item gives "Item/Label".
        out = out.empty() ? p->gameObject()->name : p->gameObject()->name + "/" + out;
    }
    return false;
}
}  // namespace

void Dropdown::SetValue(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    // With three options, 5 becomes 2 and -1 becomes 0; with no options the value is 0.
    int clamped = options.empty() ? 0 : Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Setting the current value again raises no event.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

// The value falls back to 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    OptionData data;
    // Clamped again because options is public and value_ can come straight from data; value_
    // itself is not corrected. With no options the empty data clears the caption and hides the
    // image.
    if (!options.empty()) data = options[Mathf::Clamp(value_, 0, static_cast<int>(options.size()) - 1)];
    if (Text* t = captionText.get()) t->text = data.text;
    if (Image* im = captionImage.get()) {
        im->sprite = data.image;
        im->SetEnabled(data.image != nullptr);
    }
    shown_ = true;
}

void Dropdown::OnLayoutPass() {
    // Fills the caption once for a value that no setter has touched yet.
    if (!shown_) RefreshShownValue();
}

bool Dropdown::IsExpanded() const { return list_ && list_->activeSelf(); }

void Dropdown::OnPointerClick(PointerEventData*) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// Runs for either new state of the toggle, so clicking the item already selected just closes the
// list: SetValue sees no change.
void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

// Often runs inside an event of the very objects it removes, an item's toggle or the blocker's
// button, so an immediate delete in place of Destroy would free them in the middle of their own
// call. Switching them off first hides them at once. With no list open it does nothing.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) {
        l->SetActive(false);
        Object::Destroy(l);
    }
    if (GameObject* b = blocker_.get()) {
        b->SetActive(false);
        Object::Destroy(b);
    }
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    RectTransform* self = rectTransform();
    Canvas* canvas = self ? self->canvas() : nullptr;
    if (!canvas) {
        Log::Error(this, "Dropdown::Show: the drop-down is not on a canvas");
        return;
    }
    std::vector<Toggle*> items;
    GameObject* list = listTemplate ? BuildFromTemplate(items) : BuildDefaultList(items);
    if (!list) return;
    // Stored before the rest is set up, so that IsExpanded and Hide know the list.
    list_ = list;
    Canvas* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = kListOrder;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        int index = static_cast<int>(i);
        // Marks the current option silently; a notification here would count as a choice. The
        // position in items is the option index, so the builders must add one entry per option, in
        // order.
        items[i]->SetIsOnWithoutNotify(index == value_);
        items[i]->onValueChanged.AddListener(this, [this, index](bool) { OnSelectItem(index); });
    }

    // A click anywhere else closes the list.
    GameObject* blocker = MakeChild("Blocker", canvas->rootCanvas()->transform());
    // Placed under the root canvas to cover the whole screen, not just the canvas the drop-down
    // sits on.
    Stretch(blocker->GetComponent<RectTransform>());
    auto* bc = blocker->AddComponent<Canvas>();
    bc->overrideSorting = true;
    // Order 29999 lies just below the list, so items still receive their clicks.
    bc->sortingOrder = kListOrder - 1;
    // Fully transparent, yet it gives pointers a graphic to hit.
    blocker->AddComponent<Image>()->color = Color::clear();
    auto* button = blocker->AddComponent<Button>();
    button->transition = Transition::None;
    button->onClick.AddListener(this, [this] { Hide(); });
    blocker_ = blocker;
}

GameObject* Dropdown::BuildDefaultList(std::vector<Toggle*>& items) {
    GameObject* list = MakeChild("Dropdown List", transform());
    auto* rt = list->GetComponent<RectTransform>();
    rt->anchorMin = Vector2::zero();
    rt->anchorMax = {1.0f, 0.0f};
    // Anchored to the drop-down's bottom edge with its pivot at its own top, the list hangs
    // directly below.
    rt->pivot = {0.5f, 1.0f};
    rt->anchoredPosition = {};
    rt->sizeDelta = {0.0f, itemHeight * static_cast<float>(options.size())};
    list->AddComponent<Canvas>();
    list->AddComponent<Image>()->color = Color::white();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = MakeChild("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* irt = item->GetComponent<RectTransform>();
        irt->anchorMin = {0.0f, 1.0f};
        irt->anchorMax = {1.0f, 1.0f};
        irt->pivot = {0.5f, 1.0f};
        // Items stack downwards from the top: at a height of 20, item 2 sits at -40 in a list of
        // three that is 60 high.
        irt->anchoredPosition = {0.0f, -itemHeight * static_cast<float>(i)};
        irt->sizeDelta = {0.0f, itemHeight};
        auto* background = item->AddComponent<Image>();
        auto* toggle = item->AddComponent<Toggle>();
        toggle->targetGraphic = background;
        GameObject* label = MakeChild("Item Label", item->transform());
        Stretch(label->GetComponent<RectTransform>(), {10.0f, 1.0f}, {10.0f, 2.0f});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->alignment = TextAnchor::MiddleLeft;
        // Pointers pass through the label to the item's background, which belongs to the toggle.
        text->raycastTarget = false;
        if (captionText) text->fontSize = captionText->fontSize;
        items.push_back(toggle);
    }
    return list;
}

// Locates the item, its text and its image in the template as relative paths, then follows those
// paths in a copy, so the template itself stays unchanged. Returns nullptr after logging when the
// template does not fit.
GameObject* Dropdown::BuildFromTemplate(std::vector<Toggle*>& items) {
    GameObject* tmpl = listTemplate->gameObject();
    Transform* itemSource = nullptr;
    if (itemText) {
        // Climbs on past the first match, so the outermost Toggle between the text and the
        // template root becomes the item.
        for (Transform* t = itemText->transform(); t && t != tmpl->transform(); t = t->parent())
            if (t->gameObject()->GetComponent<Toggle>()) itemSource = t;
    } else if (Toggle* t = tmpl->GetComponentInChildren<Toggle>(true)) {
        itemSource = t->transform();
    }
    std::string itemPath, textPath, imagePath;
    // An empty path means the Toggle sits on the template root, which cannot serve as an item
    // inside itself.
    if (!itemSource || !RelativePath(tmpl->transform(), itemSource, itemPath) || itemPath.empty()) {
        Log::Error(this, "Dropdown: the template needs an item with a Toggle below it (itemText's parent)");
        return nullptr;
    }
    if (itemText) RelativePath(itemSource, itemText->transform(), textPath);
    if (itemImage) RelativePath(itemSource, itemImage->transform(), imagePath);

    GameObject* list = Object::Instantiate(tmpl, tmpl->transform()->parent());
    list->name = "Dropdown List";
    list->SetActive(true);
    Transform* proto = list->transform()->Find(itemPath);
    auto* protoRt = proto ? proto->gameObject()->GetComponent<RectTransform>() : nullptr;
    auto* content = protoRt ? protoRt->parentRect() : nullptr;
    if (!protoRt || !content) {
        Log::Error(this, "Dropdown: the template's item has no RectTransform parent to hold the items");
        Object::Destroy(list);
        return nullptr;
    }
    // Active while it is copied so that the items start active; it is switched off after the loop
    // so that it does not show as an extra row.
    proto->gameObject()->SetActive(true);
    Rect contentRect = content->rect(), itemRect = protoRt->rect();
    Vector2 protoPos(proto->localPosition().x, proto->localPosition().y);
    // offsetMin and offsetMax hold the item's margins within the content. If the content spans y
    // -28..0 and the item -10..10 at position -14, offsetMin.y is 4 and offsetMax.y is -4: four
    // units below and four above.
    Vector2 offsetMin = itemRect.min() - contentRect.min() + protoPos;
    Vector2 offsetMax = itemRect.max() - contentRect.max() + protoPos;
    Vector2 itemSize = itemRect.size();
    int count = static_cast<int>(options.size());
    for (int i = 0; i < count; ++i) {
        GameObject* item = Object::Instantiate(proto->gameObject(), content->transform());
        item->name = "Item " + std::to_string(i) + ": " + options[i].text;
        // An empty path means the component sits on the item itself.
        if (Transform* t = textPath.empty() ? item->transform() : item->transform()->Find(textPath))
            if (auto* label = t->gameObject()->GetComponent<Text>()) label->text = options[i].text;
        if (itemImage)
            if (Transform* t = imagePath.empty() ? item->transform() : item->transform()->Find(imagePath))
                if (auto* im = t->gameObject()->GetComponent<Image>()) {
                    im->sprite = options[i].image;
                    im->SetEnabled(options[i].image != nullptr);
                }
        auto* rt = item->GetComponent<RectTransform>();
        // The positions below are measured up from the content's bottom edge, so the vertical
        // anchors move there; the horizontal ones keep the template's layout.
        rt->anchorMin = {rt->anchorMin.x, 0.0f};
        rt->anchorMax = {rt->anchorMax.x, 0.0f};
        // Option 0 goes on top. With three items of height 20, a lower margin of 4 and a central
        // pivot, y is 54, 34 and 14, and the content becomes 60 + 4 + 4 = 68 high.
        rt->anchoredPosition = {
            rt->anchoredPosition.x,
            offsetMin.y + itemSize.y * static_cast<float>(count - 1 - i) + itemSize.y * rt->pivot.y};
        rt->sizeDelta = {rt->sizeDelta.x, itemSize.y};
        items.push_back(item->GetComponent<Toggle>());
    }
    proto->gameObject()->SetActive(false);
    // The content grows to hold the items; the list shrinks when that leaves it space over.
    content->sizeDelta = {content->sizeDelta.x, itemSize.y * count + offsetMin.y - offsetMax.y};
    auto* listRt = list->GetComponent<RectTransform>();
    float extra = listRt->rect().height - content->rect().height;
    // A list 150 high around content of 68 loses the spare 82. When the content is taller, the
    // list keeps the template's height.
    if (extra > 0.0f) listRt->sizeDelta = {listRt->sizeDelta.x, listRt->sizeDelta.y - extra};
    return list;
}

}  // namespace engine

/*
 * Keeps the list of enabled elements that HUDNavigationSystem::LateUpdate walks each frame to
 * place its indicators.
 */
#include "engine/packages/hud_navigation/HUDNavigationElement.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace engine {

namespace {
std::vector<HUDNavigationElement*>& List() {
    static std::vector<HUDNavigationElement*> list;
    return list;
}
}  // namespace

const std::vector<HUDNavigationElement*>& HUDNavigationElement::All() { return List(); }

void HUDNavigationElement::OnEnable() {
    // A repeated enable keeps the element's place, so it cannot get two indicators; re-enabling
    // after a disable puts it last.
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}

void HUDNavigationElement::OnDisable() { std::erase(List(), this); }

// The list holds raw pointers; erasing does nothing if OnDisable has already removed this one.
HUDNavigationElement::~HUDNavigationElement() { std::erase(List(), this); }

static Registrar reg([] {
    Class<HUDNavigationElement, Behaviour>("HUDNavigationElement")
        .Field("label", &HUDNavigationElement::label)
        .Field("showIndicator", &HUDNavigationElement::showIndicator)
        .Field("heightOffset", &HUDNavigationElement::heightOffset);
});

}  // namespace engine

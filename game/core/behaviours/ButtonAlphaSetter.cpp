/*
 * Gathers the images of the object and its descendants and gives them one alpha threshold. Reset
 * rebuilds the list and applies it through Start. When Start runs by itself it uses the stored
 * list, so images added since are not covered.
 */
#include "game/core/behaviours/ButtonAlphaSetter.h"

#include "engine/core/Reflect.h"

namespace game {

namespace {
void Collect(Transform* t, std::vector<Ref<Image>>& out) {
    if (auto* i = t->gameObject()->GetComponent<Image>()) out.emplace_back(i);
    for (int c = 0; c < t->childCount(); ++c) Collect(t->GetChild(c), out);
}
}  // namespace

void ButtonAlphaSetter::Reset() {
    theButton.clear();
    Collect(transform(), theButton);
    Start();
}

void ButtonAlphaSetter::Start() {
    for (auto& r : theButton)
        if (auto* i = r.get()) i->alphaHitTestMinimumThreshold = alphaValue;
}

static Registrar reg([] {
    Class<ButtonAlphaSetter, Behaviour>("ButtonAlphaSetter")
        .Field("theButton", &ButtonAlphaSetter::theButton)
        .Field("alphaValue", &ButtonAlphaSetter::alphaValue)
        .Method("Reset", &ButtonAlphaSetter::Reset);
});

}  // namespace game

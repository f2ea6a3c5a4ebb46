/*
 * Update takes a mark through three phases around startTime, which InitializeDecal sets to the
 * moment the fade begins. With markDuration 10 and a call at 100 s, startTime is 110, alpha
 * reaches 0 near 111, and the parent object is switched off just after 120.
 */
#include "game/combat/guns/FadeOutDecals.h"

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/helpers/ObjectPool.h"

namespace game {

void FadeOutDecals::Awake() {
    myTransform = transform();
    myRenderer = GetComponent<Renderer>();
    if (Transform* p = transform()->parent()) {
        parentObjTransform = p;
        parentObj = p->gameObject();
    }
}

void FadeOutDecals::InitializeDecal() {
    // A mark initialised before its Awake has run still needs its references.
    if (!myTransform) Awake();
    startTime = Time::time() + static_cast<float>(markDuration);
    tempColor.a = 1.0f;
    if (myRenderer)
        if (Material* m = myRenderer->material()) m->color = tempColor;
}

void FadeOutDecals::Update() {
    const float now = Time::time();
    if (now > startTime) {
        tempColor.a = Mathf::Clamp(tempColor.a - Time::deltaTime(), 0.0f, 255.0f);
        if (myRenderer)
            if (Material* m = myRenderer->material()) m->color = tempColor;
    }
    if (now - static_cast<float>(markDuration) > startTime && parentObj) {
        auto* pool = ObjectPool::Instance();
        // The parent goes back under the pool; a mark attached elsewhere then rejoins that parent,
        // so both are switched off together.
        if (pool && parentObjTransform) parentObjTransform->SetParent(pool->transform(), true);
        if (myTransform && parentObjTransform && myTransform->parent() != parentObjTransform.get())
            myTransform->SetParent(parentObjTransform.get(), true);
        parentObj->SetActive(false);
    }
}

static Registrar reg([] {
    Class<FadeOutDecals, Behaviour>("FadeOutDecals").Field("markDuration", &FadeOutDecals::markDuration);
});

}  // namespace game

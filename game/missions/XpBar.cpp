/*
 * Works out how far the saved XP has come within the current level and eases a bar image towards a
 * target fill. RestartXpBar runs AnimateXpBar under a handle the caller keeps.
 */
#include "game/missions/XpBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "game/missions/ExperienceHandler.h"
#include "game/missions/XpUpgradeDC.h"

namespace game {

std::string XpProgress::label() const { return std::to_string(progress) + " / " + std::to_string(needed); }

XpProgress CurrentXpProgress(const XpUpgradeDC* table) {
    XpProgress p;
    if (!table) return p;
    const int level = ExperienceHandler::XPLevel();
    // With a total of 75, 60 of it used up by earlier levels and a need of 60, progress is 15 and
    // the fill 0.25.
    p.progress = ExperienceHandler::TotalXP() - table->TotalFor(level - 1);
    p.needed = table->NeedFor(level);
    p.fill = p.needed > 0
                 ? std::clamp(static_cast<float>(p.progress) / static_cast<float>(p.needed), 0.0f, 1.0f)
                 : 1.0f;
    return p;
}

Coroutine AnimateXpBar(Ref<engine::Image> bar, float target, float speed) {
    constexpr float kEpsilon = 0.001f;
    while (engine::Image* image = bar.get()) {
        if (std::fabs(target - image->fillAmount) < kEpsilon) {
            image->fillAmount = target;
            break;
        }
        co_await WaitForSecondsRealtime(0.01f);
        if (!(image = bar.get())) break;
        // Capping the step at 1 keeps a long frame from overshooting. A step of 0.25 takes a fill
        // of 0.2 with target 1 to 0.4.
        const float step = std::clamp(Time::unscaledDeltaTime() * speed, 0.0f, 1.0f);
        image->fillAmount += (target - image->fillAmount) * step;
    }
}

void RestartXpBar(Behaviour& owner, CoroutineHandle& handle, Ref<engine::Image> bar, float target,
                  float speed) {
    if (handle) owner.StopCoroutine(handle);
    handle = {};
    if (bar && owner.gameObject()->activeInHierarchy())
        handle = owner.StartCoroutine(AnimateXpBar(bar, target, speed));
}

}  // namespace game

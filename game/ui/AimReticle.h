#pragma once
// The HUD's aim mark at the screen centre, where a ray along the camera's view goes: four ticks round a
// dot. Whatever aims along that ray (the web rope now; guns can share it) tells it each frame whether it
// is shown and whether the ray is on something it can use; on a target the ticks close in, take the
// target's colour and a short hint shows beside it ("C: climb"). Off target it is small and dim, so the
// player always sees where a throw or a shot would go.
#include <string>
#include <vector>

#include "game/core/helpers/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AimReticle : public Behaviour {
public:
    std::vector<Ref<Image>> ticks;  ///< top, right, bottom, left: placed at `spread` from the centre
    std::vector<Ref<Image>> rims;   ///< dark backs of the ticks and the dot (same order, dot last), so
                                    ///< the mark reads over a pale wall or the sky
    Ref<Image> dot;                 ///< the centre point
    Ref<Text> hint;                 ///< the line under the mark (empty: hidden)
    Color idleColor = Color(1, 1, 1, 0.55f);
    float idleSpread = 14.0f;      ///< canvas units, tick centre from the screen centre, off target
    float onTargetSpread = 9.0f;   ///< the same on a target
    float idleLength = 8.0f;       ///< canvas units, tick length off target
    float onTargetLength = 12.0f;  ///< the same on a target

    /// Shows or hides the whole mark.
    void SetVisible(bool visible);
    /// Off target: small and dim; on target: closed in, in `color`, with `hintText` below.
    void SetTarget(bool onTarget, Color color = Color(1, 1, 1, 1), const std::string& hintText = {});

    bool visible() const { return visible_; }
    bool onTarget() const { return onTarget_; }

    void Awake() override;

private:
    void Layout(float spread, float length, Color color);

    bool visible_ = true;
    bool onTarget_ = false;
};

}  // namespace game

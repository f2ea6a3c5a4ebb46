/*
 * Picks a random landing clip and plays it at the casing's position, with isPlaying as the latch
 * that OnEnable releases.
 */
#include "game/combat/guns/shell.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "game/ai/audio/GlobalAudioPlayer.h"

namespace game {

void shell::OnCollisionEnter(const Collision&) {
    if (isPlaying) return;
    isPlaying = true;
    if (shellsounds.empty()) return;
    // The index goes in unchecked, so Range must leave out its upper bound: three clips need 0 to
    // 2.
    const auto i = static_cast<size_t>(Random::Range(0, static_cast<int>(shellsounds.size())));
    GlobalAudioPlayer::PlayGunSoundAtPosition(shellsounds[i].get(), transform()->position());
}

static Registrar reg([] { Class<shell, Behaviour>("shell").Field("shellsounds", &shell::shellsounds); });

}  // namespace game

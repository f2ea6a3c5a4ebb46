#pragma once
// The player's emotes, urinating, cash throwing, shouting and the health-kit animation, and the urine
// meter. Each plays a one-off animation through the animator float "EmotIndex" and the trigger
// "PlayEmots": 0 to 26 the panel's emotes, -1 urinating, -2 throwing cash, -3 the health kit. HUD buttons
// never call these directly: they set a pending request on the player hub, which runs it once the
// character is free.
//
// The urine meter fills from 0 to 100 in 180 s of game time, whatever the mode; urinating empties it and
// pays 200 coins. Every second panel emote is followed by an advert, which pays no reward of its own.
// The "Emotes" button (B on a keyboard) opens and closes the HUD's emote panel while the player is on
// foot; leaving foot mode closes it.
#include <vector>

#include "game/combat/melee/UNITSTATE.h"
#include "game/core/helpers/Prelude.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace game {

class PlayerCharacterScriptsContainer;

class EmotsController : public Behaviour {
public:
    struct ShoutInstance {
        int emotIndex = 0;               ///< the emote animation played with the shout
        Ref<AudioClip> emotSoundEffect;  ///< the shout itself
    };

    static constexpr float kPeeFillSeconds = 180.0f;  ///< game seconds from an empty to a full meter
    static constexpr int kPeeReward = 200;            ///< coins paid for urinating
    static constexpr float kPeeEffectDelay = 0.4f;    ///< game seconds from the pose to the effect and pay
    static constexpr int kUrinateIndex = -1, kThrowCashIndex = -2, kHealthKitIndex = -3;
    static constexpr const char* kPanelButton = "Emotes";  ///< the input that opens and closes the panel

    /// Panel emotes played since the last advert; survives scene reloads within a run.
    static inline int totalEmotsPlayedCount = 0;
    /// One-off animations (emotes, urinating, cash, health kit) started this run (the --report's count).
    static inline int emotesStarted = 0;
    /// Unit states in which an emote may start.
    std::vector<UNITSTATE> EmotsStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN};
    int totalNumberOfEmotsCount = 27;  ///< valid emote indices are 0 to this - 1
    float currentPeeValue = 0.0f;      ///< the urine meter, 0 to 100
    std::vector<ShoutInstance> shoutInstances;
    int lastEmotToPlay = 0;  ///< the emote chosen on the panel

    /// Plays emote `emotIndexToPlay` when the character is free on foot and the index is valid.
    void PlayEmots(int emotIndexToPlay);
    /// The panel's emote (lastEmotToPlay), then the advert count (every second one shows an advert).
    virtual void PlayCustomEmots();
    virtual void StartPeeing();
    virtual void ThrowCash();
    /// A random shout: its sound, its emote (when it can play), the people around alerted, and a notice.
    virtual void ShoutOut();
    /// The health-kit animation and its notice (the caller checks the states).
    virtual void HealthRefil();

    /// The urinating pose's payoff: the effect shown, the meter emptied and the reward paid.
    void PeeEffectAndReward();

    void Update() override;

private:
    bool CanStartEmote() const;
    void UpdateEmotePanel();
    void PlayIndex(UNITSTATE state, float emotIndex);
    static void Notify(const std::string& text, Sprite* icon);
};

}  // namespace game

#pragma once
// A coins label: leftExtensionText + the saved coins + rightExtensionText, refreshed on every change of the
// coins. A refresh that fails is logged and the label keeps its text; the error never reaches the caller.
#include "game/core/helpers/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class Data_Container;

class CoinsUpdater : public Behaviour {
public:
    Ref<Text> coinsText;      ///< a label (optional; with neither set, the first label among the children)
    Ref<Text> coinsText_TMP;  ///< a second label (optional)
    std::string leftExtensionText;   ///< written before the number; default empty
    std::string rightExtensionText;  ///< written after the number; default empty

    void UpdateCoins();

public:  // engine hooks
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Data_Container> subscribed_;
    ListenerId listener_ = 0;
};

}  // namespace game

#pragma once
// Developer tool: each click of the button on its object adds 10000 coins.
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class AddCoinsOnButtonClick : public DeveloperOnlyBehaviour {
public:
    static constexpr int kCoinsPerClick = 10000;
    void Start() override;
};

}  // namespace game

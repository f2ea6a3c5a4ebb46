#pragma once
// Developer read-out of the ad services: whether each ad network started and whether the ad switches
// came from the server, written into three texts every frame.
#include "engine/ui/Text.h"
#include "game/core/devtools/DeveloperOnlyBehaviour.h"

namespace game {

class TestingAdsScript : public DeveloperOnlyBehaviour {
public:
    Ref<Text> admobValue;                     ///< "admobValue : " + "", "True" or "False"
    Ref<Text> applovinValue;                  ///< "applovinValue : " + "True" or "False"
    Ref<Text> dataDownloadedFromServerValue;  ///< "dataDownloadedFromServerValue : " + "True" or "False"

    void Update() override;
};

}  // namespace game

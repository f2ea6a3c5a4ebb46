#pragma once
// What the rest of the game can read of the two ad networks and the server's ad switches: whether each
// network has started and whether the switches came from the server. This build has no ad network (the
// game runs without ad SDKs), so the first network's state stays unknown, the second never reports
// started, and the switches are never downloaded.
#include <optional>

namespace game {

class AdmobAdsController {
public:
    /// The first network's initialisation: empty until it answers, then whether it started.
    static inline std::optional<bool> initializationState;
};

class ApplovinAdsController {
public:
    /// Whether the second network finished initialising.
    static bool IsInitialized() { return initialized_; }

private:
    static inline bool initialized_ = false;
};

class ShowAdsFlag_ServerDownload {
public:
    /// Whether the ad switches were downloaded from the configuration server.
    static inline bool dataDownloadedFromServerFlag = false;
};

}  // namespace game

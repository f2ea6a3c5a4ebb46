#pragma once
// Scales the game to the device by one figure, the saved graphics memory ("MobileRam"): the memory tier
// decides the frame rate, the first-run quality choices and a lower render resolution on small devices.
//   tier       figure (MB)     fps  first-run quality  resolution at start
//   _2GB       .. 2100         30   0                  70 % of native
//   _3GB/_4GB  2101 .. 4149    30   0                  720 lines, native aspect
//   _6GB       4150 .. 6199    60   1                  native
//   _8GB/_12GB 6200 ..         60   2                  native
#include "game/core/enums/RamType.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class HardCoreSystemSettingsController : public Singleton<HardCoreSystemSettingsController> {
public:
    bool doRunOnStart = true;  ///< apply the tier at wake and start; default true

    /// The tier of the saved memory figure.
    static RamType GetCurrentRamType();
    /// The tier's quality index: 0, 0, 0, 1, 2, 2.
    static int QualityIndexFor(RamType tier);
    /// The tier's frame rate: 30 up to _4GB, 60 above.
    static int FrameRateFor(RamType tier);
    /// First-run quality choices (written only when missing) and the tier's frame rate (every run).
    static void InitializeMobileSettings();
    /// Render resolution = saved native size × `resPercentage` (truncated); full screen as it is.
    static void SetResolutionToCustom(float resPercentage);
    /// Render resolution = `height` lines at the saved native aspect (width truncated).
    static void SetResolutionWRT_Height(float height);

    void Awake() override;
    void Start() override;
};

}  // namespace game

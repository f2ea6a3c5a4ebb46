#pragma once
// Device settings that do not belong to the screen (whose size the renderer owns) nor to the frame rate
// (Application::targetFrameRate).

namespace engine {

/// Values of Device::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;     ///< keep the display on while the game runs
    static constexpr int SystemSetting = -2;  ///< the desktop's (or phone's) own screen-saver setting
};

class Device {
public:
    /// SleepTimeout::NeverSleep or SleepTimeout::SystemSetting; default SystemSetting, and back to it
    /// when an engine ends. The window layer keeps the screen saver off while it is NeverSleep.
    static int sleepTimeout;
};

}  // namespace engine

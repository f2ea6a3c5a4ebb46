/*
 * Defines the process-wide sleep setting, which starts as the system's own.
 */
#include "engine/device/Device.h"

namespace engine {

int Device::sleepTimeout = SleepTimeout::SystemSetting;

}  // namespace engine

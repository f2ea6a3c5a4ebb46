// Engine module "device": device settings are process-wide statics, so each engine hands them back in
// their start-up state when it ends, and one run (or test case) cannot leak into the next.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/QualitySettings.h"

namespace engine {

namespace {

class DeviceModule : public EngineModule {
public:
    ~DeviceModule() override {
        QualitySettings::Reset();
        Device::sleepTimeout = SleepTimeout::SystemSetting;
    }
    const char* name() const override { return "device"; }
};

const ModuleRegistration registration("device", 0, [] { return std::make_unique<DeviceModule>(); });

}  // namespace

}  // namespace engine

#pragma once
// Engine module "storage" (order 0): opens the settings store for the engine's data folder when the
// engine starts, points PlayerPrefs at it, and closes it when the engine ends.
#include "engine/core/Engine.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

class StorageModule : public EngineModule {
public:
    /// Opens `Engine::instance()->config().dataDir` (in memory when empty or when no engine exists).
    StorageModule();
    ~StorageModule() override;
    const char* name() const override { return "storage"; }

    SettingsStore& store() { return store_; }

private:
    SettingsStore store_;
};

}  // namespace engine

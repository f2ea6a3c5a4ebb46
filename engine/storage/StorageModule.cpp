/*
 * Builds the settings store from the running engine's data folder and lends PlayerPrefs a pointer
 * to it for the module's lifetime.
 */
#include "engine/storage/StorageModule.h"

#include <memory>

#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace {

std::string DataDirOfRunningEngine() {
    const Engine* e = Engine::instance();
    return e ? e->config().dataDir : std::string();
}

const ModuleRegistration registration("storage", 0, [] { return std::make_unique<StorageModule>(); });

}  // namespace

StorageModule::StorageModule() : store_(DataDirOfRunningEngine()) { PlayerPrefs::SetStore(&store_); }

StorageModule::~StorageModule() {
    // PlayerPrefs may point at another store by now, which must stay set.
    if (&PlayerPrefs::store() == &store_) PlayerPrefs::SetStore(nullptr);
}

}  // namespace engine

#pragma once
// One headless engine for a whole fuzzing run, on the small asset folder next to the targets, with the log
// silenced: the targets look for crashes, hangs and sanitizer reports, not for messages.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

inline engine::Engine& SharedEngine() {
    static std::unique_ptr<engine::Engine> eng = [] {
        engine::EngineConfig c;
        c.assetsDir = OPENCITY_FUZZ_ASSETS;
        c.logLevel = engine::LogLevel::Off;
        c.logToConsole = false;
        auto e = std::make_unique<engine::Engine>(c);
        engine::Log::SetLevel(engine::LogLevel::Off);
        return e;
    }();
    return *eng;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

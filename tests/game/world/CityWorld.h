#pragma once
// The committed city, placed once for a whole test suite in a headless engine (it is large, and these
// tests only look at it), with a couple of frames stepped so colliders and navigation meshes are live.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace world_testing {

class CityWorld : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        log_ = std::make_unique<std::string>();
        engine::Log::SetCapture(log_.get());
        engine::Log::ResetCounts();
        engine::EngineConfig c;
        c.logLevel = engine::LogLevel::Off;
        eng_ = std::make_unique<engine::Engine>(c);
        auto* proto = engine::Resources::Load<engine::GameObject>("City/City");
        if (proto) city_ = engine::Object::Instantiate(proto);
        eng_->RunFrames(2);
        errors_ = engine::Log::errorCount();
    }
    static void TearDownTestSuite() {
        eng_.reset();
        engine::Log::SetCapture(nullptr);
        log_.reset();
        city_ = nullptr;
    }

    /// A group object of the city ("Traffic", "Buildings", ...).
    static engine::Transform* Group(const std::string& name) {
        return city_ ? city_->transform()->Find(name) : nullptr;
    }
    /// Every T at or below `root`, inactive ones too.
    template <class T>
    static std::vector<T*> Under(engine::Transform* root) {
        return root ? root->gameObject()->GetComponentsInChildren<T>(true) : std::vector<T*>{};
    }
    static bool Logged(const std::string& text) { return log_->find(text) != std::string::npos; }

    static inline std::unique_ptr<engine::Engine> eng_;
    static inline std::unique_ptr<std::string> log_;
    static inline engine::GameObject* city_ = nullptr;
    static inline int errors_ = 0;
};

}  // namespace world_testing

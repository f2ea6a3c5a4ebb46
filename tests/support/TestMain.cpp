#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/support/Skip.h"

namespace {

// In CI a test that skipped anyway (a plain GTEST_SKIP) fails its run. This runs before the result line is
// printed, so the test runner sees a failure, not a skip.
class SkipFailsInCi : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!info.result()->Skipped() || !testing_support::InCi()) return;
        std::printf("[  FAILED  ] %s.%s was skipped in CI, where every test must run\n",
                    info.test_suite_name(), info.name());
        std::fflush(stdout);
        std::_Exit(1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipFailsInCi);
    // Tests check what is logged through counts and captures; keep the console quiet.
    engine::Log::SetLevel(engine::LogLevel::Off);
    return RUN_ALL_TESTS();
}

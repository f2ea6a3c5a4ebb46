#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests check what is logged through counts and captures; keep the console quiet.
    engine::Log::SetLevel(engine::LogLevel::Off);
    return RUN_ALL_TESTS();
}

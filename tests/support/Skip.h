#pragma once
// A test that cannot run on this machine skips. In CI (CI set, and not "false" or "0") every test can run
// (the offscreen GL driver and OpenAL Soft's wave output are always installed), so a skip there fails the
// test instead of passing unseen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace testing_support {

inline bool InCi() {
    const char* v = std::getenv("CI");
    if (!v || !*v) return false;
    const std::string s(v);
    return s != "false" && s != "0";
}

}  // namespace testing_support

/// Skips the test with `message` (which may chain `<<`), or fails it in CI.
#define OPENCITY_SKIP(message)                                                          \
    do {                                                                                \
        std::ostringstream why_;                                                        \
        why_ << message;                                                                \
        if (::testing_support::InCi())                                                  \
            GTEST_FAIL() << "skipped in CI, where every test must run: " << why_.str(); \
        GTEST_SKIP() << why_.str();                                                     \
    } while (false)

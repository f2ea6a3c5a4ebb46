// In CI a skipped test fails its run (tests/support/TestMain.cpp, Skip.h): shown by running this program
// again on a test that skips on request.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/Skip.h"

namespace {

// One test does nothing unless an environment variable asks it to skip, through either skip macro.
// The other starts this same executable as a child, filtered to that one test, and compares exit
// status and output under CI=false and CI=true.
TEST(CiSkips, SkipsWhenAsked) {
    if (!std::getenv("OPENCITY_TEST_SKIP_ON_PURPOSE")) return;
    if (std::getenv("OPENCITY_TEST_SKIP_PLAIN")) GTEST_SKIP() << "on purpose";
    OPENCITY_SKIP("on purpose");
}

struct ChildRun {
    int status = -1;
    std::string out;
};

ChildRun Again(const std::string& env) {
    // The path carries the parent's pid because /proc/self would name whichever process resolves
    // it, here env.
    const std::string cmd = env + " OPENCITY_TEST_SKIP_ON_PURPOSE=1 /proc/" + std::to_string(getpid()) +
                            "/exe --gtest_filter=CiSkips.SkipsWhenAsked 2>&1";
    ChildRun r;
    FILE* p = popen(cmd.c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) r.out += buf;
    const int raw = p ? pclose(p) : -1;
    // When popen fails raw is -1, which WIFEXITED does not take for a normal exit, so the status
    // is -1 and never a false 0.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(CiSkips, ASkipPassesOutsideCiAndFailsTheRunInCi) {
    for (const char* plain : {"", "OPENCITY_TEST_SKIP_PLAIN=1"}) {
        SCOPED_TRACE(*plain ? "GTEST_SKIP" : "OPENCITY_SKIP");
        ChildRun outside = Again(std::string("env CI=false ") + plain);
        EXPECT_EQ(outside.status, 0) << outside.out;
        EXPECT_NE(outside.out.find("[  SKIPPED ]"), std::string::npos) << outside.out;
        ChildRun ci = Again(std::string("env CI=true ") + plain);
        EXPECT_NE(ci.status, 0) << ci.out;
        EXPECT_EQ(ci.out.find("[  SKIPPED ]"), std::string::npos) << "the test runner would count a skip";
        EXPECT_NE(ci.out.find("skipped in CI, where every test must run"), std::string::npos) << ci.out;
    }
}

}  // namespace

// The consent platform stand-in: answers by region, the form, offline failures.
#include <gtest/gtest.h>

#include "engine/sdk/consent/ConsentForm.h"
#include "engine/sdk/consent/ConsentInformation.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ConsentTest : public testing_support::EngineTest {
protected:
    // Config() copies this flag into the engine's settings, so a derived fixture has to set it
    // before the base SetUp builds the engine.
    bool offline = false;
    EngineConfig Config() override {
        EngineConfig c;
        c.offline = offline;
        return c;
    }
    void SetUp() override {
        // Consent state and the simulation script are static and outlive an engine, so both are
        // put back to their defaults before each test's engine starts.
        ConsentInformation::Reset();
        ConsentInformation::simulation() = {};
        EngineTest::SetUp();
    }
    /// Runs an update and returns its error (empty on success) once it has answered.
    std::optional<FormError> UpdateNow(DebugGeography geography = DebugGeography::Disabled) {
        ConsentRequestParameters p;
        p.consentDebugSettings.debugGeography = geography;
        bool done = false;
        std::optional<FormError> error;
        // The callback writes to locals by reference, so the answer has to arrive within the
        // single step below, before this function returns.
        ConsentInformation::Update(p, [&](const std::optional<FormError>& e) {
            done = true;
            error = e;
        });
        EXPECT_FALSE(done) << "answers come on the main thread later, not inside the call";
        Step(1);
        EXPECT_TRUE(done);
        return error;
    }
};

TEST_F(ConsentTest, OutsideTheEeaConsentIsNotRequired) {
    // Until an update has answered, the status is unknown and ads may not be requested, even in a
    // region that turns out to need no consent.
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    EXPECT_FALSE(UpdateNow().has_value());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
}

TEST_F(ConsentTest, InsideTheEeaTheFormObtainsConsent) {
    EXPECT_FALSE(UpdateNow(DebugGeography::EEA).has_value());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
    bool closed = false;
    ConsentForm::LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) {
        closed = true;
        EXPECT_FALSE(e.has_value());
    });
    Step(1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    // A second update in the same region would bring back Required if it worked the status out
    // from the region alone.
    EXPECT_FALSE(UpdateNow(DebugGeography::EEA).has_value());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained) << "an answer is kept";
}

TEST_F(ConsentTest, DismissedFormLeavesConsentRequired) {
    // The region comes from the simulation here, while UpdateNow() leaves the debug geography at
    // Disabled. Both routes lead to Required.
    ConsentInformation::simulation().region = DebugGeography::EEA;
    ConsentInformation::simulation().formCompletes = false;
    UpdateNow();
    std::optional<FormError> error;
    // The error starts out empty, so it can only be set if the callback ran and reported the
    // dismissal.
    ConsentForm::LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>& e) { error = e; });
    Step(1);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
}

TEST_F(ConsentTest, FailedUpdateKeepsTheStatus) {
    ConsentInformation::simulation().failUpdates = true;
    auto error = UpdateNow();
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->message.empty());
    // The status was Unknown before the failed update and must not drift to NotRequired, which
    // would allow ads.
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
}

class OfflineConsentTest : public ConsentTest {
protected:
    void SetUp() override {
        // The order matters: the base SetUp builds the engine from Config(), which reads this
        // flag.
        offline = true;
        ConsentTest::SetUp();
    }
};

TEST_F(OfflineConsentTest, UpdateFailsWithoutNetwork) {
    EXPECT_TRUE(UpdateNow().has_value());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
}

}  // namespace

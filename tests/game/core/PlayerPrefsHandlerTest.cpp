// The save layer: every key's default and encoding in one table, seeding, caches, events, failed writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <variant>

#include "engine/device/SystemInfo.h"
#include "engine/render/Screen.h"
#include "game/core/saves/PlayerPrefValueReseter.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::BulletType;
using game::GunTypeInSelection;
using game::PlayerPrefsHandler;
using H = game::PlayerPrefsHandler;

namespace {

using Value = std::variant<int, float, std::string>;

/// One saved value: its key, what a fresh install reads, a value to write and how to read and write it.
struct KeyCase {
    // The exact text of the key in the store. The tests look it up directly, so its spelling must
    // match what the handler uses, letter for letter.
    std::string key;
    // Comparing variants also compares which alternative they hold: int 0 and float 0.0f are
    // unequal. The literal's type in a row is therefore part of what is checked.
    Value fresh;
    // Must differ from fresh. A setter that skips unchanged values, as the current gun's does,
    // would otherwise store nothing and the row would fail.
    Value written;
    std::function<Value()> read;
    // One-way unlocks ignore the argument, because they have no way to write a locked state.
    std::function<void(const Value&)> write;
};

// The getter's return type picks the variant alternative, so a getter that changed from int to
// float would no longer equal its row's value.
template <class F>
std::function<Value()> R(F f) {
    return [f] { return Value(f()); };
}
// std::get throws std::bad_variant_access when a row's value is not an int, so a row paired with
// the wrong writer fails at once instead of converting.
std::function<void(const Value&)> WInt(void (*f)(int)) {
    return [f](const Value& v) { f(std::get<int>(v)); };
}
std::function<void(const Value&)> WFloat(void (*f)(float)) {
    return [f](const Value& v) { f(std::get<float>(v)); };
}
// The table holds booleans as int 0 or 1, the form they have in the store, and they become bool
// only at the call.
std::function<void(const Value&)> WBool(void (*f)(bool)) {
    return [f](const Value& v) { f(std::get<int>(v) != 0); };
}
// The view passed to the setter points into the row's own string, which outlives the call.
std::function<void(const Value&)> WString(void (*f)(std::string_view)) {
    return [f](const Value& v) { f(std::get<std::string>(v)); };
}
// Turns the bool into int 1 or 0, so that it compares equal to the table's values and to what
// Stored reads back.
template <class F>
std::function<Value()> RBool(F f) {
    return [f] { return Value(f() ? 1 : 0); };
}

// Builds the table that drives the default and storage test. Keys that carry a number or a name,
// such as GunUnlocked12, Message5 and IsVehicleUnlockedFortuner, are represented by one sample
// each. Bullet keys are appended by a loop, one row per type.
std::vector<KeyCase> AllKeys() {
    std::vector<KeyCase> k = {
        {"MasterVolume", 0.0f, -3.5f, R(H::MasterVolume), WFloat(H::SetMasterVolume)},
        {"VehiclesVolume", -11.0f, -2.0f, R(H::VehiclesVolume), WFloat(H::SetVehiclesVolume)},
        {"SFXVolume", 0.0f, -1.0f, R(H::SFXVolume), WFloat(H::SetSFXVolume)},
        {"EnvironmentSoundVolume", -34.0f, -5.0f, R(H::EnvironmentSoundVolume),
         WFloat(H::SetEnvironmentSoundVolume)},
        {"MusicVolume", -10.0f, 0.0f, R(H::MusicVolume), WFloat(H::SetMusicVolume)},
        {"FightingMusicVolume", -20.0f, -6.0f, R(H::FightingMusicVolume), WFloat(H::SetFightingMusicVolume)},
        {"CurrentSongIndex", 0, 4, R(H::CurrentSongIndex), WInt(H::SetCurrentSongIndex)},
        {"IsGunsWithZeroPriceAlreadyPurchased", 0, 1, RBool(H::IsGunsWithZeroPriceAlreadyPurchased),
         WBool(H::SetIsGunsWithZeroPriceAlreadyPurchased)},
        {"GunUnlocked12", 0, 1, RBool([] { return H::IsGunUnlocked(12); }),
         [](const Value&) { H::UnlockGunWithID(12); }},
        {"currentGun", 1, 7, R([] { return H::CurrentSelectedGun(); }),
         [](const Value& v) { H::SetCurrentSelectedGun(std::get<int>(v)); }},
        {"currentSelectedPlayer", 0, 2, R(H::CurrentSelectedPlayer), WInt(H::SetCurrentSelectedPlayer)},
        {"Gernades", 3, 9, R(H::Grenades), WInt(H::SetGrenades)},
        {"HealthKits", 2, 5, R(H::HealthKits), WInt(H::SetHealthKits)},
        {"Message5", 0, 1, RBool([] { return H::GetMessageReadStatus(5); }),
         [](const Value& v) { H::SetMesssageReadStatus(5, std::get<int>(v) != 0); }},
        {"CurrentLevel", 0, 3, R(H::CurrentLevel), WInt(H::SetCurrentLevel)},
        {"CurrentStuntLevel", 1, 2, R(H::CurrentStuntLevel), WInt(H::SetCurrentStuntLevel)},
        {"CurrentRacingLevel", 1, 4, R(H::CurrentRacingLevel), WInt(H::SetCurrentRacingLevel)},
        {"LevelUnlocked", 1, 6, R(H::LevelUnlocked), WInt(H::SetLevelUnlocked)},
        {"TextureQualityOverride", -1, 2, R(H::TextureQualityOverride), WInt(H::SetTextureQualityOverride)},
        {"MasterQualitySettingsOverride", -1, 1, R(H::MasterQualitySettingsOverride),
         WInt(H::SetMasterQualitySettingsOverride)},
        {"MasterPostProcessingOverride", -1, 0, R(H::MasterPostProcessingOverride),
         WInt(H::SetMasterPostProcessingOverride)},
        {"ScreenResolutionOverride", -1, 3, R(H::ScreenResolutionOverride),
         WInt(H::SetScreenResolutionOverride)},
        {"IsOpenInventoryFeatureUnLocked", 0, 1, RBool(H::IsOpenInventoryFeatureUnLocked),
         WBool(H::SetIsOpenInventoryFeatureUnLocked)},
        {"IsMobileFeatureUnLocked", 0, 1, RBool(H::IsMobileFeatureUnLocked),
         WBool(H::SetIsMobileFeatureUnLocked)},
        {"IsMapFeatureUnLocked", 0, 1, RBool(H::IsMapFeatureUnLocked), WBool(H::SetIsMapFeatureUnLocked)},
        {"IsFlyingFeatureUnLocked", 0, 1, RBool(H::IsFlyingFeatureUnLocked),
         WBool(H::SetIsFlyingFeatureUnLocked)},
        {"IsRopeThrowFeatureUnLocked", 0, 1, RBool(H::IsRopeThrowFeatureUnLocked),
         WBool(H::SetIsRopeThrowFeatureUnLocked)},
        {"CurrentSelectedVehicle", std::string(""), std::string("Jeep"), R(H::CurrentSelectedVehicle),
         WString(H::SetCurrentSelectedVehicle)},
        {"PlayerUserName", std::string(""), std::string("Ana"), R(H::PlayerUserName),
         WString(H::SetPlayerUserName)},
        {"CurrentSelectedPurchasedVehicle", std::string("Fortuner"), std::string("Bike"),
         R(H::CurrentSelectedPurchasedVehicle), WString(H::SetCurrentSelectedPurchasedVehicle)},
        {"IsVehicleUnlockedFortuner", 0, 1, RBool([] { return H::IsVehicleUnlocked("Fortuner"); }),
         [](const Value&) { H::UnlockVehicle("Fortuner"); }},
        {"MaxDriftValue", 0.0f, 1234.5f, R(H::MaxDriftValue), WFloat(H::SetMaxDriftValue)},
        {"PostProcessingSettings", 0, 2, R(H::CurrentPostProcessingSettings),
         WInt(H::SetCurrentPostProcessingSettings)},
        {"CurrentQualitySettings", 0, 3, R(H::CurrentQualitySettings), WInt(H::SetCurrentQualitySettings)},
        {"CurrentScriptQualitySettings", 0, 1, R(H::CurrentScriptQualitySettings),
         WInt(H::SetCurrentScriptQualitySettings)},
    };
    // Indexed by the numeric value of BulletType, so the order must follow the enum and there must
    // be one entry for each of the kBulletTypeCount types.
    const int bulletDefaults[] = {100, 80, 150, 60, 10, 600, 10, 10};
    for (int t = 0; t < game::kBulletTypeCount; ++t) {
        // The lambdas below capture this by value, since they run long after the loop has ended.
        const auto type = static_cast<BulletType>(t);
        // Each type writes its own number, so two types sharing a key would show up. Type 2, for
        // example, must read 150 when fresh and 1002 after the write.
        k.push_back({std::string(H::BulletKey(type)), bulletDefaults[t], 1000 + t,
                     [type] { return Value(H::GetBackUpBullets(type)); },
                     [type](const Value& v) { H::SetBackUpBullets(type, std::get<int>(v)); }});
    }
    return k;
}

// Reads the store directly, past the handler and its caches, using the getter that fits the
// alternative held by like. The fallbacks are values that no row writes, so a missing key cannot
// pass as a stored one.
Value Stored(const std::string& key, const Value& like) {
    if (std::holds_alternative<int>(like)) return PlayerPrefs::GetInt(key, -99999);
    if (std::holds_alternative<float>(like)) return PlayerPrefs::GetFloat(key, -99999.0f);
    return PlayerPrefs::GetString(key, "<missing>");
}

class PlayerPrefsHandlerTest : public game_testing::GameTest {};

// Two passes are needed. All defaults are read before the first write, so a key found in the first
// pass can only come from a getter that wrote it.
TEST_F(PlayerPrefsHandlerTest, EveryKeyReadsItsDefaultWithoutWritingThenStoresWithItsType) {
    const auto keys = AllKeys();
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.read(), k.fresh);
        EXPECT_FALSE(PlayerPrefs::HasKey(k.key)) << "reading never writes";
    }
    EXPECT_EQ(std::string(H::BulletKey(BulletType::_12Gauge)), "_12Gauge");
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.key);
        k.write(k.written);
        // The raw store is checked first and the getter after it, because a getter that answers
        // from a cache would hide a value that never reached the store.
        EXPECT_EQ(Stored(k.key, k.written), k.written) << "stored under the key with its type";
        EXPECT_EQ(k.read(), k.written);
    }
}

TEST_F(PlayerPrefsHandlerTest, BooleansAreIntegersAndAnyNonZeroIsTrue) {
    H::SetBool("k", true);
    // The fallback of -1 tells a stored 0 apart from a missing key, which matters for the false
    // case below.
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 1);
    H::SetBool("k", false);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 0);
    PlayerPrefs::SetInt("k", 7);
    EXPECT_TRUE(H::GetBool("k"));
    EXPECT_FALSE(H::GetBool("missing"));
}

// Reading a slot that has no saved gun writes the slot's default under "currentGun" plus the slot
// number. For TwoHanded that is gun 18 under currentGun2, and the gun also becomes the current
// one, which raises the change event.
TEST_F(PlayerPrefsHandlerTest, SlotGunIsSeededOnceAndBecomesTheCurrentGun) {
    int changes = 0;
    // The listener refers to a local counter while the event belongs to the handler class, so it
    // has to be removed before the test returns.
    H::OnCurrentGunChangedCallBack.AddListener([&] { ++changes; });
    EXPECT_EQ(H::GetCurrentSelectedGun(GunTypeInSelection::TwoHanded), 18);
    EXPECT_EQ(PlayerPrefs::GetInt("currentGun2", -1), 18);
    EXPECT_EQ(H::CurrentSelectedGun(), 18);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(H::GetCurrentSelectedGun(GunTypeInSelection::TwoHanded), 18);
    EXPECT_EQ(changes, 1) << "a second read seeds nothing";

    const std::pair<GunTypeInSelection, int> seeds[] = {
        {GunTypeInSelection::OneHanded, 0}, {GunTypeInSelection::Pistol, 17}, {GunTypeInSelection::RPG, 30}};
    for (auto [slot, gun] : seeds) EXPECT_EQ(H::GetCurrentSelectedGun(slot), gun);
    // Slot 7 is not one of the seeded slots: the read answers 0 and must leave no key behind.
    EXPECT_EQ(H::GetCurrentSelectedGun(static_cast<GunTypeInSelection>(7)), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("currentGun7")) << "unknown slots are not seeded";
    H::OnCurrentGunChangedCallBack.RemoveAllListeners();
}

// The new gun is compared with the value the getter would give, defaults included. Setting gun 1
// on a fresh store is therefore no change: no event and no key.
TEST_F(PlayerPrefsHandlerTest, CurrentGunEventOnlyOnChange) {
    int changes = 0;
    H::OnCurrentGunChangedCallBack.AddListener([&] { ++changes; });
    H::SetCurrentSelectedGun(1);  // the default it already holds
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("currentGun"));
    H::SetCurrentSelectedGun(4);
    H::SetCurrentSelectedGun(4);
    EXPECT_EQ(changes, 1);
    // The overload with a slot stores under that slot's key, currentGun1 for Pistol. Gun 4 is
    // already the current gun, so the event count stays at 1.
    H::SetCurrentSelectedGun(GunTypeInSelection::Pistol, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("currentGun1", -1), 4);
    EXPECT_EQ(changes, 1);
    H::OnCurrentGunChangedCallBack.RemoveAllListeners();
}

TEST_F(PlayerPrefsHandlerTest, BulletsOutsideTheTypesReadZeroAndStoreNothingButStillNotify) {
    int updates = 0;
    H::onBulletsUpdateInDataBase.AddListener([&] { ++updates; });
    // Counting all keys catches a stray entry under whatever name an unknown type might produce.
    const auto before = PlayerPrefs::AllKeys().size();
    // Eight types exist, numbered 0 to 7, so 9 lies outside them. The write is dropped, yet the
    // update event still fires once.
    H::SetBackUpBullets(static_cast<BulletType>(9), 5);
    EXPECT_EQ(PlayerPrefs::AllKeys().size(), before);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(H::GetBackUpBullets(static_cast<BulletType>(9)), 0);
    EXPECT_EQ(H::GetBackUpBullets(static_cast<BulletType>(-1)), 0);
    // Starts from the default of 600, so adding 200 gives 800. The increase raises the update
    // event once, taking the count from 1 to 2.
    H::IncreaseBackUpBullets(BulletType::_FlameThrower, 200);
    EXPECT_EQ(H::GetBackUpBullets(BulletType::_FlameThrower), 800);
    EXPECT_EQ(updates, 2);
    H::onBulletsUpdateInDataBase.RemoveAllListeners();
}

TEST_F(PlayerPrefsHandlerTest, CachedValuesIgnoreDirectStoreWritesDuringTheRun) {
    // These first reads fill the caches. Without them the direct writes below would be the first
    // values the getters see.
    EXPECT_EQ(H::CurrentLevel(), 0);
    EXPECT_EQ(H::CurrentStuntLevel(), 1);
    EXPECT_EQ(H::CurrentRacingLevel(), 1);
    EXPECT_FLOAT_EQ(H::MaxDriftValue(), 0.0f);
    PlayerPrefs::SetInt("CurrentLevel", 5);
    PlayerPrefs::SetInt("CurrentStuntLevel", 5);
    PlayerPrefs::SetInt("CurrentRacingLevel", 5);
    PlayerPrefs::SetFloat("MaxDriftValue", 5.0f);
    EXPECT_EQ(H::CurrentLevel(), 0);
    EXPECT_EQ(H::CurrentStuntLevel(), 1);
    EXPECT_EQ(H::CurrentRacingLevel(), 1);
    EXPECT_FLOAT_EQ(H::MaxDriftValue(), 0.0f);
    // Drops the cached copies, so the next read goes to the store and finds the 5 written behind
    // the handler's back.
    H::ResetCachedValues();  // the next run
    EXPECT_EQ(H::CurrentLevel(), 5);
    EXPECT_FLOAT_EQ(H::MaxDriftValue(), 5.0f);
    // A setter must update both sides: the store, checked first, and the cached value that the
    // getter returns.
    H::SetCurrentLevel(2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", -1), 2);
    EXPECT_EQ(H::CurrentLevel(), 2);
}

TEST_F(PlayerPrefsHandlerTest, VolumesBackToDefault) {
    H::SetMusicVolume(-1.0f);
    H::SetMasterVolume(-2.0f);
    H::SetVolumesToDefault();
    EXPECT_FLOAT_EQ(H::MusicVolume(), -10.0f);
    EXPECT_FLOAT_EQ(H::MasterVolume(), 0.0f);
    // The reset removes the saved keys instead of writing the defaults, so the getters fall back
    // to -10 and 0 by themselves.
    EXPECT_FALSE(PlayerPrefs::HasKey("MusicVolume"));
}

TEST_F(PlayerPrefsHandlerTest, DeviceValuesAreStoredOnceAndKept) {
    const int ram = SystemInfo::graphicsMemorySize();
    // The first read takes the device's figure and saves it. From then on the saved figure wins,
    // even when it differs from what the device reports.
    EXPECT_EQ(H::MobileRam(), ram);
    EXPECT_EQ(PlayerPrefs::GetInt("MobileRam", -1), ram);
    PlayerPrefs::SetInt("MobileRam", 1024);  // an earlier install's figure
    EXPECT_EQ(H::MobileRam(), 1024);

    const Resolution native = Screen::currentResolution();
    // This read must come before the resolution change, because it stores the native size and sets
    // the IsResSetted flag. On a 1920 by 1080 screen the width stays 1920 although the screen then
    // runs at 960 by 540.
    EXPECT_EQ(H::ScreenWidth(), native.width);
    EXPECT_EQ(PlayerPrefs::GetInt("IsResSetted", 0), 1);
    Screen::SetResolution(native.width / 2, native.height / 2, false);
    EXPECT_EQ(H::ScreenWidth(), native.width) << "the native size is captured before any change";
    // The height was not read before the change, so a native value here shows that reading the
    // width had captured both.
    EXPECT_EQ(H::ScreenHeight(), native.height);
}

TEST_F(PlayerPrefsHandlerTest, InitializeWritesOnlyOnTheFirstRun) {
    H::InitializeCurrentQualitySettings(3);
    H::InitializeCurrentQualitySettings(1);
    H::InitializePostProcessingSettings(2);
    H::InitializeCurrentScriptQualitySettings(4);
    // 0 is also what a fresh store reads. The later call with 5 must still be ignored, so whether
    // initialization has happened cannot be judged from the value being zero.
    H::SetCurrentScriptQualitySettings(0);
    H::InitializeCurrentScriptQualitySettings(5);
    EXPECT_EQ(H::CurrentQualitySettings(), 3);
    EXPECT_EQ(H::CurrentPostProcessingSettings(), 2);
    EXPECT_EQ(H::CurrentScriptQualitySettings(), 0);
}

TEST_F(PlayerPrefsHandlerTest, ReseterDeletesItsKeyEachTimeItsObjectActivates) {
    PlayerPrefs::SetInt("Coins", 5);
    // The key name is set in the callback, ahead of the first activation, which already deletes
    // the key.
    auto* r = MakeWith<game::PlayerPrefValueReseter>(
        "Reset", [](game::PlayerPrefValueReseter& c) { c.playerPrefsKeyToReset = "Coins"; });
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    PlayerPrefs::SetInt("Coins", 6);
    // Deactivating alone must leave the key in place; the deletion belongs to becoming active
    // again.
    r->gameObject()->SetActive(false);
    EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
    r->gameObject()->SetActive(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

// A data folder that cannot be created: the store runs in memory and every write would be lost at exit.
class UnsavableStoreTest : public game_testing::GameTest {
protected:
    // Kept in the fixture because Config creates the file and TearDown has to remove the same
    // path.
    std::filesystem::path blocker;
    EngineConfig Config() override {
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, one another's file.
        blocker = std::filesystem::temp_directory_path() / ("opencity-blocker-" + std::to_string(::getpid()));
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // the settings are returned.
        std::ofstream(blocker) << "a file where the data folder should be";
        EngineConfig c;
        // The path runs through a regular file, so no directory can be created there.
        c.dataDir = (blocker / "data").string();
        return c;
    }
    void TearDown() override {
        // The base is torn down first, while the blocking file is still there; removing it earlier
        // would make the data path usable during shutdown.
        GameTest::TearDown();
        std::filesystem::remove(blocker);
    }
};

TEST_F(UnsavableStoreTest, FailedWriteIsLoggedWithTheKeyOnce) {
    // If the store could save after all, no failure would be reported and the checks below would
    // say nothing, so the test stops here.
    ASSERT_FALSE(PlayerPrefs::store().persistent());
    log.clear();
    H::SetGrenades(4);
    EXPECT_TRUE(Logged("\"Gernades\" was not saved"));
    EXPECT_EQ(H::Grenades(), 4) << "kept for the session";
    const size_t before = log.size();
    H::SetGrenades(5);
    EXPECT_EQ(log.size(), before) << "reported once per key";
    // A second key gets its own message, which shows that reporting is limited per key and not to
    // one message per session.
    H::SetHealthKits(1);
    EXPECT_TRUE(Logged("\"HealthKits\" was not saved"));
}

}  // namespace

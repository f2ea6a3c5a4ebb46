/*
 * Maps each saved value to a key and a default in the preferences store. Getters pass the default
 * on every read from the store, so a missing key needs no set-up step. The level numbers
 * CurrentLevel, CurrentStuntLevel and CurrentRacingLevel and the drift score are also held in
 * static variables, where -1 means not read yet. Gun and bullet setters write first and raise
 * their static event afterwards, so listeners can read the new value back.
 */
#include "game/core/saves/PlayerPrefsHandler.h"

#include <array>
#include <string>

namespace game {

namespace {

// Reserve ammunition: key and first-run amount per bullet type.
struct BulletDefault {
    std::string_view key;
    int amount;
};
// Indexed by the number of the BulletType, so the rows must stay in the enum's order. A missing
// row would compile and leave an empty key with amount 0 at the end.
constexpr std::array<BulletDefault, kBulletTypeCount> kBullets = {{
    {"_5p56mm", 100},
    {"_7p62mm", 80},
    {"_9mm", 150},
    {"_12Gauge", 60},
    {"_RPG", 10},
    {"_FlameThrower", 600},
    {"_MoloTV", 10},
    {"_Remoter", 10},
}};

// The gun a slot starts with on a fresh install (numbers of the weapon list).
int SeedGunOf(GunTypeInSelection type) {
    // A value outside these cases leaves the switch and gives -1. GetCurrentSelectedGun checks
    // IsKnownSlot before it asks for a seed.
    switch (type) {
        case GunTypeInSelection::OneHanded:
            return 0;
        case GunTypeInSelection::Pistol:
            return 17;
        case GunTypeInSelection::TwoHanded:
            return 18;
        case GunTypeInSelection::RPG:
            return 30;
    }
    return -1;
}

bool IsKnownSlot(GunTypeInSelection type) {
    // The enum type can hold other numbers, for example after a cast, and those must not be
    // seeded.
    const int n = static_cast<int>(type);
    return n >= 0 && n <= 3;
}

// Keys are joined without a separator: "GunUnlocked" and 17 give "GunUnlocked17". Changing a
// prefix would cut players off from values they have already saved.
std::string Composite(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }
std::string Composite(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}

// These must match the keys used by the volume accessors below; a key left out here would keep its
// value through SetVolumesToDefault.
constexpr std::string_view kVolumeKeys[] = {"MasterVolume", "VehiclesVolume",
                                            "SFXVolume",    "EnvironmentSoundVolume",
                                            "MusicVolume",  "FightingMusicVolume"};

}  // namespace

// ---- audio ----------------------------------------------------------------------------------------

float PlayerPrefsHandler::MasterVolume() { return PlayerPrefs::GetFloat("MasterVolume", 0.0f); }
void PlayerPrefsHandler::SetMasterVolume(float v) { SaveFloat("MasterVolume", v); }
float PlayerPrefsHandler::VehiclesVolume() { return PlayerPrefs::GetFloat("VehiclesVolume", -11.0f); }
void PlayerPrefsHandler::SetVehiclesVolume(float v) { SaveFloat("VehiclesVolume", v); }
float PlayerPrefsHandler::SFXVolume() { return PlayerPrefs::GetFloat("SFXVolume", 0.0f); }
void PlayerPrefsHandler::SetSFXVolume(float v) { SaveFloat("SFXVolume", v); }
float PlayerPrefsHandler::EnvironmentSoundVolume() {
    return PlayerPrefs::GetFloat("EnvironmentSoundVolume", -34.0f);
}
void PlayerPrefsHandler::SetEnvironmentSoundVolume(float v) { SaveFloat("EnvironmentSoundVolume", v); }
float PlayerPrefsHandler::MusicVolume() { return PlayerPrefs::GetFloat("MusicVolume", -10.0f); }
void PlayerPrefsHandler::SetMusicVolume(float v) { SaveFloat("MusicVolume", v); }
float PlayerPrefsHandler::FightingMusicVolume() {
    return PlayerPrefs::GetFloat("FightingMusicVolume", -20.0f);
}
void PlayerPrefsHandler::SetFightingMusicVolume(float v) { SaveFloat("FightingMusicVolume", v); }

void PlayerPrefsHandler::SetVolumesToDefault() {
    // Deleting instead of writing numbers keeps the defaults in the getters alone: MusicVolume,
    // for example, reads -10 again. No event is raised here.
    for (std::string_view key : kVolumeKeys) PlayerPrefs::DeleteKey(key);
}

int PlayerPrefsHandler::CurrentSongIndex() { return PlayerPrefs::GetInt("CurrentSongIndex", 0); }
void PlayerPrefsHandler::SetCurrentSongIndex(int v) { SaveInt("CurrentSongIndex", v); }

// ---- guns -----------------------------------------------------------------------------------------

bool PlayerPrefsHandler::IsGunsWithZeroPriceAlreadyPurchased() {
    return GetBool("IsGunsWithZeroPriceAlreadyPurchased");
}
void PlayerPrefsHandler::SetIsGunsWithZeroPriceAlreadyPurchased(bool v) {
    SetBool("IsGunsWithZeroPriceAlreadyPurchased", v);
}
bool PlayerPrefsHandler::IsGunUnlocked(int index) { return GetBool(Composite("GunUnlocked", index)); }
void PlayerPrefsHandler::UnlockGunWithID(int index) { SetBool(Composite("GunUnlocked", index), true); }

int PlayerPrefsHandler::CurrentSelectedGun() { return PlayerPrefs::GetInt(currentGunString, 1); }

void PlayerPrefsHandler::SetCurrentSelectedGun(int gunNumber) {
    // An unchanged number is neither saved nor announced. With no key saved yet the comparison is
    // against the default 1, so choosing gun 1 on a fresh install writes nothing.
    if (gunNumber == CurrentSelectedGun()) return;
    // Saved before the event, so a listener that calls CurrentSelectedGun() gets the new gun.
    SaveInt(currentGunString, gunNumber);
    OnCurrentGunChangedCallBack.Invoke();
}

int PlayerPrefsHandler::GetCurrentSelectedGun(GunTypeInSelection type) {
    // The slot number is appended, so slot 2 uses "currentGun2", while plain "currentGun" holds
    // the gun in hand.
    const std::string key = Composite(currentGunString, static_cast<int>(type));
    // Runs once per slot, because the write creates the key. A first read for Pistol saves 17 for
    // the slot and also puts gun 17 in hand, with the change event if another gun was held.
    // Reading several unseeded slots in a row therefore leaves the last seeded gun in hand.
    if (!PlayerPrefs::HasKey(key) && IsKnownSlot(type)) SetCurrentSelectedGun(type, SeedGunOf(type));
    return PlayerPrefs::GetInt(key, 0);
}

void PlayerPrefsHandler::SetCurrentSelectedGun(GunTypeInSelection type, int gunNumber) {
    // The slot is written first because the next call may raise the change event, and a listener
    // reading the slot must find the new gun. It is written even when that gun is already in hand.
    SaveInt(Composite(currentGunString, static_cast<int>(type)), gunNumber);
    SetCurrentSelectedGun(gunNumber);
}

// ---- player and inventory -------------------------------------------------------------------------

int PlayerPrefsHandler::CurrentSelectedPlayer() {
    return PlayerPrefs::GetInt(currentSelectedPlayerString, 0);
}
void PlayerPrefsHandler::SetCurrentSelectedPlayer(int v) { SaveInt(currentSelectedPlayerString, v); }
int PlayerPrefsHandler::Grenades() { return PlayerPrefs::GetInt(gernadesString, 3); }
void PlayerPrefsHandler::SetGrenades(int v) { SaveInt(gernadesString, v); }
int PlayerPrefsHandler::HealthKits() { return PlayerPrefs::GetInt(healthKitsString, 2); }
void PlayerPrefsHandler::SetHealthKits(int v) { SaveInt(healthKitsString, v); }

std::string_view PlayerPrefsHandler::BulletKey(BulletType type) {
    const int n = static_cast<int>(type);
    // Both ends are tested before indexing, as the array's operator[] is not required to check its
    // range.
    return n >= 0 && n < kBulletTypeCount ? kBullets[n].key : std::string_view();
}

int PlayerPrefsHandler::GetBackUpBullets(BulletType type) {
    const int n = static_cast<int>(type);
    if (n < 0 || n >= kBulletTypeCount) return 0;
    // The first-run amount serves as the default, so "_RPG" reads 10 until something is stored for
    // it.
    return PlayerPrefs::GetInt(kBullets[n].key, kBullets[n].amount);
}

void PlayerPrefsHandler::SetBackUpBullets(BulletType type, int bullets) {
    const int n = static_cast<int>(type);
    if (n >= 0 && n < kBulletTypeCount) SaveInt(kBullets[n].key, bullets);
    // Unlike the gun event, this is raised even when the number is unchanged or the type was
    // refused.
    onBulletsUpdateInDataBase.Invoke();
}

void PlayerPrefsHandler::IncreaseBackUpBullets(BulletType type, int bullets) {
    // Starts from the default if nothing is saved: adding 30 to "_9mm" reads 150 and stores 180. A
    // negative amount lowers the reserve, with no lower limit here.
    SetBackUpBullets(type, GetBackUpBullets(type) + bullets);
}

// ---- phone messages -------------------------------------------------------------------------------

bool PlayerPrefsHandler::GetMessageReadStatus(int messageId) {
    return GetBool(Composite("Message", messageId));
}
void PlayerPrefsHandler::SetMesssageReadStatus(int messageId, bool value) {
    SetBool(Composite("Message", messageId), value);
}

// ---- levels ---------------------------------------------------------------------------------------

int PlayerPrefsHandler::CurrentLevel() {
    // Only the first read goes to the store. A saved -1 would look like the marker and be read
    // again on each call, with the same result.
    if (_currentLevel == -1) _currentLevel = PlayerPrefs::GetInt("CurrentLevel", 0);
    return _currentLevel;
}
void PlayerPrefsHandler::SetCurrentLevel(int v) {
    // Cache and store must change together, or CurrentLevel() would go on returning the number it
    // read earlier.
    _currentLevel = v;
    SaveInt("CurrentLevel", v);
}
int PlayerPrefsHandler::CurrentStuntLevel() {
    // Same caching as CurrentLevel, but counting starts at 1 when nothing is saved.
    if (_currentStuntLevel == -1) _currentStuntLevel = PlayerPrefs::GetInt("CurrentStuntLevel", 1);
    return _currentStuntLevel;
}
void PlayerPrefsHandler::SetCurrentStuntLevel(int v) {
    _currentStuntLevel = v;
    SaveInt("CurrentStuntLevel", v);
}
int PlayerPrefsHandler::CurrentRacingLevel() {
    if (_currentRacingLevel == -1) _currentRacingLevel = PlayerPrefs::GetInt("CurrentRacingLevel", 1);
    return _currentRacingLevel;
}
void PlayerPrefsHandler::SetCurrentRacingLevel(int v) {
    _currentRacingLevel = v;
    SaveInt("CurrentRacingLevel", v);
}
// Not cached, so a value written straight into the store is seen at the next call.
int PlayerPrefsHandler::LevelUnlocked() { return PlayerPrefs::GetInt("LevelUnlocked", 1); }
void PlayerPrefsHandler::SetLevelUnlocked(int v) { SaveInt("LevelUnlocked", v); }

// ---- features -------------------------------------------------------------------------------------

bool PlayerPrefsHandler::IsOpenInventoryFeatureUnLocked() {
    return GetBool("IsOpenInventoryFeatureUnLocked");
}
void PlayerPrefsHandler::SetIsOpenInventoryFeatureUnLocked(bool v) {
    SetBool("IsOpenInventoryFeatureUnLocked", v);
}
bool PlayerPrefsHandler::IsMobileFeatureUnLocked() { return GetBool("IsMobileFeatureUnLocked"); }
void PlayerPrefsHandler::SetIsMobileFeatureUnLocked(bool v) { SetBool("IsMobileFeatureUnLocked", v); }
bool PlayerPrefsHandler::IsMapFeatureUnLocked() { return GetBool("IsMapFeatureUnLocked"); }
void PlayerPrefsHandler::SetIsMapFeatureUnLocked(bool v) { SetBool("IsMapFeatureUnLocked", v); }
bool PlayerPrefsHandler::IsFlyingFeatureUnLocked() { return GetBool("IsFlyingFeatureUnLocked"); }
void PlayerPrefsHandler::SetIsFlyingFeatureUnLocked(bool v) { SetBool("IsFlyingFeatureUnLocked", v); }
bool PlayerPrefsHandler::IsRopeThrowFeatureUnLocked() { return GetBool("IsRopeThrowFeatureUnLocked"); }
void PlayerPrefsHandler::SetIsRopeThrowFeatureUnLocked(bool v) { SetBool("IsRopeThrowFeatureUnLocked", v); }

// ---- vehicles and names ---------------------------------------------------------------------------

std::string PlayerPrefsHandler::CurrentSelectedVehicle() {
    return PlayerPrefs::GetString(currentSelectedVehicleString, "");
}
void PlayerPrefsHandler::SetCurrentSelectedVehicle(std::string_view v) {
    SaveString(currentSelectedVehicleString, v);
}
std::string PlayerPrefsHandler::PlayerUserName() { return PlayerPrefs::GetString(playerUserNameString, ""); }
void PlayerPrefsHandler::SetPlayerUserName(std::string_view v) { SaveString(playerUserNameString, v); }
std::string PlayerPrefsHandler::CurrentSelectedPurchasedVehicle() {
    // The default is only a selection; it does not mark that vehicle as unlocked.
    return PlayerPrefs::GetString("CurrentSelectedPurchasedVehicle", "Fortuner");
}
void PlayerPrefsHandler::SetCurrentSelectedPurchasedVehicle(std::string_view v) {
    SaveString("CurrentSelectedPurchasedVehicle", v);
}
bool PlayerPrefsHandler::IsVehicleUnlocked(std::string_view name) {
    // Vehicles are keyed by name: "Fortuner" is stored under "IsVehicleUnlockedFortuner". Renaming
    // a vehicle would therefore lose its unlocked state.
    return GetBool(Composite("IsVehicleUnlocked", name));
}
void PlayerPrefsHandler::UnlockVehicle(std::string_view name) {
    SetBool(Composite("IsVehicleUnlocked", name), true);
}

float PlayerPrefsHandler::MaxDriftValue() {
    // The exact float comparison works because -1 is assigned as it stands and has an exact float
    // value.
    if (_maxDriftValue == -1.0f) _maxDriftValue = PlayerPrefs::GetFloat("MaxDriftValue", 0.0f);
    return _maxDriftValue;
}
void PlayerPrefsHandler::SetMaxDriftValue(float v) {
    // Takes any value, lower ones included; keeping only the best score is up to the caller.
    _maxDriftValue = v;
    SaveFloat("MaxDriftValue", v);
}

// Any further cached value needs its marker restored here too, or it would carry over into the
// next run. The store itself is not changed.
void PlayerPrefsHandler::ResetCachedValues() {
    _currentLevel = -1;
    _currentStuntLevel = -1;
    _currentRacingLevel = -1;
    _maxDriftValue = -1.0f;
}

}  // namespace game

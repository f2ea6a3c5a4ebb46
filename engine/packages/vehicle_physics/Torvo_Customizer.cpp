/*
 * Keeps a car's loadout and hands work on it to up to eight upgrade managers. Awake first loads
 * the saved loadout, then initializes the managers. Save writes the loadout as one JSON string in
 * PlayerPrefs under a key built from saveFileName, and Load reads it back completely or not at
 * all. Restore deletes that entry and returns loadout and managers to their defaults.
 */
#include "engine/packages/vehicle_physics/Torvo_Customizer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/packages/vehicle_physics/Torvo_UpgradeComponent.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// One table of the loadout's saved numbers, so saving and loading cannot drift apart.
template <class L, class Fn>
void ForEachNumber(L& l, Fn fn) {
    // These strings are the keys in saved data: renaming one makes Load skip the value stored
    // under the old name.
    fn("wheelIndex", l.wheelIndex);
    fn("spoilerIndex", l.spoilerIndex);
    fn("sirenIndex", l.sirenIndex);
    fn("neonIndex", l.neonIndex);
    fn("decalFrontIndex", l.decalFrontIndex);
    fn("decalBackIndex", l.decalBackIndex);
    fn("decalLeftIndex", l.decalLeftIndex);
    fn("decalRightIndex", l.decalRightIndex);
    fn("EngineLevel", l.EngineLevel);
    fn("HandlingLevel", l.HandlingLevel);
    fn("BrakeLevel", l.BrakeLevel);
    fn("frontSuspensionDistance", l.frontSuspensionDistance);
    fn("rearSuspensionDistance", l.rearSuspensionDistance);
    fn("frontCamber", l.frontCamber);
    fn("rearCamber", l.rearCamber);
}

}  // namespace

std::string Torvo_Customizer::StoreKey() const { return "Torvo_Loadout_" + saveFileName; }

template <class Fn>
void Torvo_Customizer::ForEachManager(Fn fn) {
    // Managers that are not set are skipped, so a car may have any subset. The others are visited
    // in this order, paint first.
    for (Torvo_UpgradeComponent* m :
         {PaintManager.get(), WheelManager.get(), SpoilerManager.get(), SirenManager.get(), NeonManager.get(),
          DecalManager.get(), UpgradeManager.get(), CustomizationManager.get()})
        if (m) fn(*m);
}

void Torvo_Customizer::Save() {
    // An empty saveFileName turns storage off: Save and Load do nothing, and Restore leaves
    // PlayerPrefs alone.
    if (saveFileName.empty()) return;
    Json j;
    j["paint"] = {loadout.paint.r, loadout.paint.g, loadout.paint.b, loadout.paint.a};
    ForEachNumber(loadout, [&](const char* key, const auto& v) { j[key] = v; });
    PlayerPrefs::SetString(StoreKey(), j.dump());
}

bool Torvo_Customizer::Load() {
    if (saveFileName.empty() || !PlayerPrefs::HasKey(StoreKey())) return false;
    const std::string text = PlayerPrefs::GetString(StoreKey());
    // The false argument makes parse return a discarded value instead of throwing on malformed
    // text; that value is not an object, so the test below catches it too.
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Log::Error("{}: the saved loadout \"{}\" is not a JSON object; the car keeps its factory loadout",
                   gameObject()->name, StoreKey());
        return false;
    }
    // Values go into a copy that replaces loadout only at the end, so one bad value cannot leave
    // the car with a half-read mix.
    Torvo_Loadout read = loadout;
    bool ok = true;
    if (j.contains("paint")) {
        const Json& p = j["paint"];
        if (p.is_array() && p.size() == 4 &&
            std::all_of(p.begin(), p.end(), [](const Json& v) { return v.is_number(); }))
            read.paint = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
        else
            ok = false;
    }
    ForEachNumber(read, [&](const char* key, auto& v) {
        // A missing key is no error: the number keeps its current value, so a save without
        // "BrakeLevel" still loads. A key holding something other than a number rejects the whole
        // save.
        if (!j.contains(key)) return;
        if (j[key].is_number())
            v = j[key].get<std::decay_t<decltype(v)>>();
        else
            ok = false;
    });
    if (!ok) {
        Log::Error(
            "{}: the saved loadout \"{}\" has values that are not numbers; the car keeps its factory loadout",
            gameObject()->name, StoreKey());
        return false;
    }
    loadout = read;
    return true;
}

void Torvo_Customizer::Restore() {
    if (!saveFileName.empty()) PlayerPrefs::DeleteKey(StoreKey());
    // Reset before the managers run, so one that reads loadout during its Restore finds the
    // defaults.
    loadout = Torvo_Loadout{};
    ForEachManager([](Torvo_UpgradeComponent& m) { m.Restore(); });
}

void Torvo_Customizer::Initialize() {
    ForEachManager([](Torvo_UpgradeComponent& m) { m.Initialize(); });
}

void Torvo_Customizer::Awake() {
    // The result is not needed: when Load returns false, loadout is unchanged and the managers
    // start from that.
    Load();
    Initialize();
}

static Registrar reg([] {
    using L = Torvo_Loadout;
    // Saving does not go through these names; a number that must be stored belongs in
    // ForEachNumber.
    Struct<L>("Torvo_Loadout")
        .Field("paint", &L::paint)
        .Field("wheelIndex", &L::wheelIndex)
        .Field("spoilerIndex", &L::spoilerIndex)
        .Field("sirenIndex", &L::sirenIndex)
        .Field("neonIndex", &L::neonIndex)
        .Field("EngineLevel", &L::EngineLevel)
        .Field("HandlingLevel", &L::HandlingLevel)
        .Field("BrakeLevel", &L::BrakeLevel);
    using C = Torvo_Customizer;
    Class<C, Behaviour>("Torvo_Customizer")
        .Field("saveFileName", &C::saveFileName)
        .Field("autoSave", &C::autoSave)
        .Field("loadout", &C::loadout)
        .Field("PaintManager", &C::PaintManager)
        .Field("WheelManager", &C::WheelManager)
        .Field("SpoilerManager", &C::SpoilerManager)
        .Field("SirenManager", &C::SirenManager)
        .Field("NeonManager", &C::NeonManager)
        .Field("DecalManager", &C::DecalManager)
        .Field("UpgradeManager", &C::UpgradeManager)
        .Field("CustomizationManager", &C::CustomizationManager);
});

}  // namespace engine

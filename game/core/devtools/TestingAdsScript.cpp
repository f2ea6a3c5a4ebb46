/*
 * Rewrites three status labels every frame from the static state of the ad controllers and the
 * server download flag, so a change shows without any event.
 */
#include "game/core/devtools/TestingAdsScript.h"

#include "engine/core/Reflect.h"
#include "game/services/AdmobAdsController.h"
#include "game/services/ApplovinAdsController.h"

namespace game {

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
// An unset label is skipped, so the panel can show just some of the three.
void Write(const Ref<Text>& label, const std::string& s) {
    if (auto* t = label.get()) t->text = s;
}
}  // namespace

void TestingAdsScript::Update() {
    // This value can be unset, unlike the other two. The label then ends after the colon, which
    // tells "no result yet" apart from "False".
    const auto& admob = AdmobAdsController::isAdmobInitialized;
    Write(admobValue, std::string("admobValue : ") + (admob ? Flag(*admob) : ""));
    Write(applovinValue, std::string("applovinValue : ") + Flag(ApplovinAdsController::IsInitialized()));
    Write(dataDownloadedFromServerValue, std::string("dataDownloadedFromServerValue : ") +
                                             Flag(ShowAdsFlag_ServerDownload::dataDownloadedFromServerFlag));
}

static Registrar reg([] {
    Class<TestingAdsScript, DeveloperOnlyBehaviour>("TestingAdsScript")
        .Field("admobValue", &TestingAdsScript::admobValue)
        .Field("applovinValue", &TestingAdsScript::applovinValue)
        .Field("dataDownloadedFromServerValue", &TestingAdsScript::dataDownloadedFromServerValue);
});

}  // namespace game

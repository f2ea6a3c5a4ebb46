// The settings screens: automatic values by memory tier, applying and re-applying saved choices, the
// resolution rules, and the volumes in decibels.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Resources.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "game/ui/GameAudioSettingsController.h"
#include "game/ui/SettingsController.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::GameAudioSettingsController;
using game::PlayerPrefsHandler;
using game::RamType;
using game::SettingsController;

namespace {

class SettingsTest : public game_testing::GameTest {
protected:
    // Called before the screen is built, so the controller finds the wanted memory size from its
    // first moment on.
    static void Ram(int mb) { SetMemoryMb(mb); }
    static void Native(int w, int h) { SetNativeScreen(w, h); }
    static Dropdown* MakeDropdown(const char* name, int entries) {
        auto* d = (new GameObject(name))->AddComponent<Dropdown>();
        std::vector<std::string> texts;
        for (int i = 0; i < entries; ++i) texts.push_back("entry " + std::to_string(i));
        d->AddOptions(texts);
        return d;
    }
    // The underscore keeps the name apart from the engine's Screen, which a nested type of the
    // same name would hide inside these tests.
    struct Screen_ {
        SettingsController* settings;
        Dropdown *texture, *quality, *post, *resolution, *ai;
    };
    // Builds the settings page with five dropdowns of its own. The references are set in the
    // callback, and the dropdowns are returned too so that a test can operate them like a player.
    static Screen_ MakeScreen(bool displayModes = false) {
        Screen_ s{};
        s.texture = MakeDropdown("Texture", 5);
        s.quality = MakeDropdown("Quality", 7);
        s.post = MakeDropdown("Post", 4);
        s.resolution = MakeDropdown("Resolution", 4);
        s.ai = MakeDropdown("AI", 4);
        s.settings = MakeWith<SettingsController>("Settings", [&](SettingsController& c) {
            c.textureQualityDropDown = s.texture;
            c.qualitySettingsDropDown = s.quality;
            c.postProcessingDropDown = s.post;
            c.screenResolutionDropDown = s.resolution;
            c.aiQualityDropDown = s.ai;
            c.useDisplayModes = displayModes;
        });
        return s;
    }
};

TEST_F(SettingsTest, AutomaticChoicesFollowTheMemoryTier) {
    struct Case {
        int mb;
        int quality;
        int textureLimit;
    };
    // The sizes sit on both sides of each step: 2100/2101 for the texture limit, 4149/4150 for
    // quality 0 to 1 and 6199/6200 for 1 to 2. 8400 shows that more memory does not raise the
    // level again.
    const Case cases[] = {{2100, 0, 1}, {2101, 0, 0}, {4149, 0, 0}, {4150, 1, 0},
                          {6199, 1, 0}, {6200, 2, 0}, {8400, 2, 0}};
    for (const Case& c : cases) {
        // Clears what the previous size saved, so that an old choice cannot pass for an automatic
        // one.
        PlayerPrefs::DeleteAll();
        Ram(c.mb);
        Screen_ s = MakeScreen();
        s.settings->UpdateMasterQualitySettingsOverrideValue(0);
        s.settings->UpdateTextureQualityOverrideValue(0);
        s.settings->UpdateAIQualityOverrideValue(0);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.quality) << c.mb;
        EXPECT_EQ(QualitySettings::masterTextureLimit(), c.textureLimit) << c.mb;
        // The two settings save differently. With 4150 MB the quality entry stores the level it
        // found, 1, while the texture entry stores entry 0 minus one, -1.
        EXPECT_EQ(PlayerPrefsHandler::MasterQualitySettingsOverride(), c.quality) << c.mb;
        EXPECT_EQ(PlayerPrefsHandler::TextureQualityOverride(), -1) << c.mb;  // automatic stays automatic
        EXPECT_EQ(PlayerPrefsHandler::CurrentScriptQualitySettings(), c.quality) << c.mb;
    }
}

TEST_F(SettingsTest, AFreshInstallChangesOnlyTheAiEntryHalfASecondAfterStart) {
    Screen_ s = MakeScreen();
    // 25 frames stay short of the half second and 35 are past it, at about 0.58 s.
    Step(25);  // 0.42 s
    EXPECT_EQ(s.ai->value(), 0);
    Step(10);
    EXPECT_EQ(s.ai->value(), 1);  // saved AI quality 0 -> index 1
    for (Dropdown* d : {s.texture, s.quality, s.post, s.resolution}) EXPECT_EQ(d->value(), 0);
}

TEST_F(SettingsTest, AChoiceSurvivesARestart) {
    Ram(8000);
    {
        Screen_ s = MakeScreen();
        // Waits out the delayed update of the entries, so that it cannot interfere with the choice
        // made next.
        Step(40);
        // Goes through the dropdown, so its connection to the controller is tested as well. Entry
        // 3 becomes limit 2, since entry 0 is the automatic one.
        s.texture->SetValue(3);  // "a quarter"
        EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
        Object::DestroyImmediate(s.settings->gameObject());
    }
    // The limit is global and outlives the settings page. Without this reset the 2 from the first
    // run would still be there and the last check would prove nothing.
    QualitySettings::SetMasterTextureLimit(0);  // the next run starts at full size
    Screen_ again = MakeScreen();
    Step(40);
    EXPECT_EQ(again.texture->value(), 3);
    EXPECT_EQ(QualitySettings::masterTextureLimit(), 2);
}

TEST_F(SettingsTest, ResolutionEntriesByTier) {
    struct Case {
        int mb;
        int entry;
        int width, height;
    };
    // With 4000 MB the height comes first and the width follows from the native 2:1: entry 2 gives
    // 0.8 * 720 = 576 and 1152, entry 3 gives 0.7 * 720 = 504 and 1008. With 8000 MB entry 1 is
    // 0.9 * 1600 = 1440 by 0.9 * 800 = 720, the same size as the automatic entry at 4000 MB but
    // reached another way.
    const Case cases[] = {
        {2000, 2, 896, 448},   // 2 GB: 0.8 of the entry table x 0.7 = 0.56 of 1600x800
        {4000, 1, 1296, 648},  // 4 GB: 0.9 x 720 lines at 2:1
        {4000, 2, 1152, 576}, {4000, 3, 1008, 504}, {4000, 0, 1440, 720},  // automatic
        {8000, 1, 1440, 720},  // larger tiers: the factor of the native size
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        Ram(c.mb);
        Native(1600, 800);
        Screen_ s = MakeScreen();
        s.settings->UpdateScreenResolutionOverrideValue(c.entry);
        EXPECT_EQ(Screen::width(), c.width) << c.mb << " entry " << c.entry;
        EXPECT_EQ(Screen::height(), c.height) << c.mb << " entry " << c.entry;
        // Saved one lower than the entry, so automatic is stored as -1.
        EXPECT_EQ(PlayerPrefsHandler::ScreenResolutionOverride(), c.entry - 1);
    }
}

TEST_F(SettingsTest, ASavedHeightOfZeroLeavesTheScreenAsItIs) {
    Ram(4000);
    // At 4000 MB the width is worked out from the ratio of the native sides, and a height of 0
    // gives no usable ratio. The choice must then change nothing.
    Native(1600, 0);
    const int w = Screen::width(), h = Screen::height();
    Screen_ s = MakeScreen();
    s.settings->UpdateScreenResolutionOverrideValue(1);
    EXPECT_EQ(Screen::width(), w);
    EXPECT_EQ(Screen::height(), h);
}

TEST_F(SettingsTest, OnADesktopTheEntriesAreTheDisplaysModes) {
    Screen_ s = MakeScreen(true);
    const std::vector<Resolution> modes = Screen::resolutions();
    ASSERT_FALSE(modes.empty());
    // One more than the modes, because "Automatic" takes the first place. Entry n therefore stands
    // for mode n - 1.
    ASSERT_EQ(s.resolution->options.size(), modes.size() + 1);
    EXPECT_EQ(s.resolution->options[0].text, "Automatic");
    EXPECT_EQ(s.resolution->options[1].text,
              std::to_string(modes[0].width) + " x " + std::to_string(modes[0].height));
    // Moves the screen off the size it had, so that the width read below comes from the choice.
    Screen::SetResolution(640, 480, false);
    s.resolution->SetValue(1);
    EXPECT_EQ(Screen::width(), modes[0].width);
    EXPECT_EQ(PlayerPrefsHandler::ScreenResolutionOverride(), 0);
}

class AudioSettingsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        auto* go = new GameObject("AudioManager");
        // Kept inactive while the component is added, so it comes to life only with the activation
        // below.
        go->SetActive(false);
        player = go->AddComponent<game::Brondo::AudioPlayer>();
        go->SetActive(true);
        // The loop takes the addresses of the members, so each of the six gets its own slider. The
        // range of -80 to 0 is set first, since the levels in the tests are decibels within it.
        for (auto** s : {&master, &vehicles, &sfx, &environment, &music, &fighting}) {
            *s = (new GameObject("Slider"))->AddComponent<Slider>();
            (*s)->minValue = -80;
            (*s)->maxValue = 0;
        }
    }
    // Opening the tab loads the saved levels, so a test that needs a certain level has to save it
    // before calling this.
    GameAudioSettingsController* MakeTab() {
        return MakeWith<GameAudioSettingsController>("AudioTab", [&](GameAudioSettingsController& t) {
            t.masterVolumeSlider = master;
            t.vehiclesVolumeSlider = vehicles;
            t.sfxVolumeSlider = sfx;
            t.environmentSoundVolumeSlider = environment;
            t.musicVolumeSlider = music;
            t.fightingMusicVolumeSlider = fighting;
        });
    }
    game::Brondo::AudioPlayer* player = nullptr;
    Slider *master, *vehicles, *sfx, *environment, *music, *fighting;
};

TEST_F(AudioSettingsTest, SlidersDriveTheMixerInDecibelsAndClosingSaves) {
    PlayerPrefsHandler::SetMusicVolume(-25);
    auto* tab = MakeTab();
    EXPECT_FLOAT_EQ(player->MusicAudioMixerVolume(), -25);  // the saved level, in the mixer
    EXPECT_FLOAT_EQ(music->value(), -25);                   // and on the slider
    music->SetValue(-40);
    EXPECT_FLOAT_EQ(player->MusicAudioMixerVolume(), -40);
    EXPECT_FLOAT_EQ(PlayerPrefsHandler::MusicVolume(), -25);  // saved only when the tab closes
    // Closing does two things: it saves the current levels and lets go of the sliders. That is why
    // the move to -60 below no longer reaches the mixer.
    tab->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(PlayerPrefsHandler::MusicVolume(), -40);
    music->SetValue(-60);  // no longer bound
    EXPECT_FLOAT_EQ(player->MusicAudioMixerVolume(), -40);
}

TEST_F(AudioSettingsTest, TheEndsOfTheRangeAndTheDefaults) {
    auto* tab = MakeTab();
    // Levels outside the range are held at its ends: -120 becomes -80, and 12 becomes 0.
    tab->UpdateMasterVolume(-120);
    EXPECT_FLOAT_EQ(player->MasterAudioMixerVolume(), -80);
    tab->UpdateMasterVolume(12);
    EXPECT_FLOAT_EQ(player->MasterAudioMixerVolume(), 0);
    // Moved away from its default first, so that the return to -11 is visible. The reset has to
    // reach the mixer and the slider alike.
    vehicles->SetValue(-70);
    tab->SetVolumesToDefault();
    EXPECT_FLOAT_EQ(player->VehiclesAudioMixerVolume(), -11);
    EXPECT_FLOAT_EQ(player->EnvironmentSoundAudioMixerVolume(), -34);
    EXPECT_FLOAT_EQ(vehicles->value(), -11);
    EXPECT_FLOAT_EQ(environment->value(), -34);
}

}  // namespace

// The audio manager: mixer volumes and their saved defaults, named effects, the pooled 3D and gun
// sources and their hand-back, music, the fighting-music pause conditions, the facade and camera shake.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioMixer.h"
#include "engine/packages/camera_rig/CameraBrain.h"
#include "game/ai/audio/CamShake.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/core/behaviours/TimeToLive.h"
#include "game/core/flow/FadeInOutController.h"
#include "game/core/state/GameStateController.h"
#include "game/core/time_audio/AudioPlayer.h"
#include "tests/game/GameTest.h"

using namespace engine;
using game::AudioItem;
using game::AudioPlayer;
using game::GlobalAudioPlayer;

namespace {

// Plays sounds through an AudioPlayer and the GlobalAudioPlayer facade, then inspects the sources,
// mixer values and objects that result. SetUp clears the static state and wakes a manager through
// Make, whose sound list is built with Item; tests then call Step to let frames, and with them
// start-up work and source lifetimes, run. A second manager beside a live one removes itself, so
// tests that need another pool size or a new start destroy the first one beforehand. The last two
// tests use CamShake instead, once on a plain object and once beside a CameraBrain.
AudioItem Item(const std::string& name, std::vector<std::string> clips, bool loop = false,
               float volume = 1.0f) {
    AudioItem it;
    it.name = name;
    it.loop = loop;
    it.volume = volume;
    for (const auto& c : clips) it.clip.emplace_back(Resources::Load<AudioClip>("Audio/" + c));
    return it;
}

class AudioPlayerTest : public game_testing::GameTest {
protected:
    AudioPlayer* ap = nullptr;
    // Both statics outlive a test, so they are cleared before the new manager is made; otherwise a
    // callback or manager from an earlier test could take part in this one.
    void SetUp() override {
        GameTest::SetUp();
        GlobalAudioPlayer::SetAudioPlayer(nullptr);
        AudioPlayer::isCurrentTaskStartingWithCutScene = nullptr;
        ap = Make(10);
    }
    // The facade is cleared after the base teardown, so nothing that teardown leaves in it reaches
    // the next test.
    void TearDown() override {
        AudioPlayer::isCurrentTaskStartingWithCutScene = nullptr;
        GameTest::TearDown();
        GlobalAudioPlayer::SetAudioPlayer(nullptr);
    }
    /// A manager with a small sound list; its volume factors are set after it woke (waking takes the
    /// shipped "GameSettings" values) so the expected levels below are the test's own.
    static AudioPlayer* Make(int poolSize) {
        AudioPlayer* made = MakeWith<AudioPlayer>("AudioPlayer", [&](AudioPlayer& a) {
            a.gameObject()->AddComponent<AudioSource>()->playOnAwake = false;
            // The pool sizes and the list are set inside the callback because the manager has
            // already woken by the time MakeWith returns.
            a.audioSourcesList_3DSound_Count = poolSize;
            a.audioSourcesList_FireSound_Count = poolSize;
            // Two items share the name Punch on purpose, the second at half volume, so tests can
            // tell whether one or both are played and which one sets the level.
            a.AudioList = {Item("Punch", {"Punch"}),       Item("Punch", {"Hit"}, false, 0.5f),
                           Item("Long", {"Explosion"}),    Item("Short", {"Punch"}),
                           Item("Alarm", {"Siren"}, true), Item("Theme", {"Music_Menu"}, false, 0.6f)};
        });
        EXPECT_FLOAT_EQ(made->musicVolume, 0.7f) << "the starting volumes come from GameSettings";
        EXPECT_FLOAT_EQ(made->sfxVolume, 0.9f);
        // Different from the shipped 0.9 and 0.7, so a level worked out from the wrong factor does
        // not match by chance.
        made->sfxVolume = 0.8f;
        made->musicVolume = 0.5f;
        return made;
    }
    // Counts active objects, not playing sources: a source is switched on when taken from the pool
    // and switched off when handed back.
    static int ActiveSources(const std::vector<Ref<AudioSource>>& pool) {
        int n = 0;
        for (auto& s : pool) n += s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(AudioPlayerTest, StartWritesTheSavedVolumesAndWritesAreClampedToTheMixerRange) {
    // The saved volumes are written at start, not on waking, so one frame has to pass before they
    // can be read.
    Step(1);
    EXPECT_FLOAT_EQ(ap->MasterAudioMixerVolume(), 0.0f);
    EXPECT_FLOAT_EQ(ap->VehiclesAudioMixerVolume(), -11.0f);
    EXPECT_FLOAT_EQ(ap->SFXAudioMixerVolume(), 0.0f);
    EXPECT_FLOAT_EQ(ap->EnvironmentSoundAudioMixerVolume(), -34.0f);
    EXPECT_FLOAT_EQ(ap->MusicAudioMixerVolume(), -10.0f);
    EXPECT_FLOAT_EQ(ap->FightingMusicAudioMixerVolume(), -20.0f);

    using Set = std::function<void(AudioPlayer&, float)>;
    using Get = std::function<float(const AudioPlayer&)>;
    struct Channel {
        Set set;
        Get get;
        const char* parameter;
    };
    // Each row pairs a setter and getter with the mixer parameter they must reach; a swapped name
    // would fail on the direct mixer read below.
    const Channel channels[] = {
        {&AudioPlayer::SetMasterAudioMixerVolume, &AudioPlayer::MasterAudioMixerVolume, "MasterVolume"},
        {&AudioPlayer::SetVehiclesAudioMixerVolume, &AudioPlayer::VehiclesAudioMixerVolume, "VehiclesVolume"},
        {&AudioPlayer::SetSFXAudioMixerVolume, &AudioPlayer::SFXAudioMixerVolume, "SFXVolume"},
        {&AudioPlayer::SetEnvironmentSoundAudioMixerVolume, &AudioPlayer::EnvironmentSoundAudioMixerVolume,
         "EnvironmentVolume"},
        {&AudioPlayer::SetMusicAudioMixerVolume, &AudioPlayer::MusicAudioMixerVolume, "MusicVolume"},
        {&AudioPlayer::SetFightingMusicAudioMixerVolume, &AudioPlayer::FightingMusicAudioMixerVolume,
         "FightingMusic"},
    };
    auto* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    for (const Channel& c : channels) {
        // Below the range, above it and inside it: -100 becomes -80, 6 becomes 0, and -25 passes
        // unchanged.
        const std::pair<float, float> writes[] = {{-100.0f, -80.0f}, {6.0f, 0.0f}, {-25.0f, -25.0f}};
        for (auto [in, out] : writes) {
            c.set(*ap, in);
            EXPECT_FLOAT_EQ(c.get(*ap), out) << c.parameter << " written " << in;
            // Starts at 1, which is none of the expected values, so a read that leaves it
            // untouched fails.
            float v = 1.0f;
            ASSERT_TRUE(mixer->GetFloat(c.parameter, v));
            EXPECT_FLOAT_EQ(v, out) << "the exposed parameter " << c.parameter;
        }
    }
}

TEST_F(AudioPlayerTest, SavedVolumesAreClampedAtStart) {
    game::PlayerPrefsHandler::SetMusicVolume(-200.0f);
    game::PlayerPrefsHandler::SetMasterVolume(12.0f);
    // The first manager has not run a frame yet, and it has to go first because a second one
    // beside it would remove itself.
    Object::DestroyImmediate(ap->gameObject());
    Step(1);
    auto* other = Make(1);  // a new run's manager writes the saved volumes at its start
    Step(1);
    // The saved -200 is raised to -80, and the saved 12 is lowered to 0.
    EXPECT_FLOAT_EQ(other->MusicAudioMixerVolume(), -80.0f);
    EXPECT_FLOAT_EQ(other->MasterAudioMixerVolume(), 0.0f);
}

TEST_F(AudioPlayerTest, EveryItemOfTheNamePlaysAndUnknownNamesAreReported) {
    ap->playSFX("Punch");
    EXPECT_TRUE(ap->source->isPlaying());
    // Both items go through the one source: the first would give 0.8 x 1.0, the second leaves 0.8
    // x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(ap->source->volume, 0.8f * 0.5f) << "the last matching item sets the level";
    ap->playSFX("Nope");
    EXPECT_TRUE(Logged("no sfx found with name: Nope"));

    ap->playSFXAtPosition("Punch", Vector3(1, 2, 3));
    // Unlike playSFX, each matching item takes a pooled source of its own here.
    EXPECT_EQ(ActiveSources(ap->audioSourcesList_3DSound), 2) << "both Punch items play";
    ap->playSFXAtPosition("Missing", Vector3());
    EXPECT_TRUE(Logged("no sfx found with name: Missing"));
}

TEST_F(AudioPlayerTest, PositionalEffectIsPlacedRoutedAndHandedBackAfterItsOwnClip) {
    ap->playSFXAtPosition("Long", Vector3(5, 0, 2));
    // The pointer is kept through the whole test, since the same source is later reused and its
    // lifetime checked again.
    AudioSource* s = ap->audioSourcesList_3DSound[0].get();
    EXPECT_EQ(s->gameObject()->name, "Long");
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->transform()->position(), Vector3(5, 0, 2));
    EXPECT_FLOAT_EQ(s->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(s->minDistance, 4.0f);
    EXPECT_FLOAT_EQ(s->maxDistance, 100.0f);
    EXPECT_FLOAT_EQ(s->volume, 0.8f);
    EXPECT_EQ(s->outputAudioMixerGroup.get(), ap->sfxAudioMixer.get());
    ASSERT_NE(ap->sfxAudioMixer.get(), nullptr);
    // The 2.5 s clip keeps its source on well past the 1 s a fresh lifetime would give.
    Step(60, 1.0f / 30.0f);
    // 60 frames of 1/30 s make 2.0 s, still inside the 2.5 s clip.
    EXPECT_TRUE(s->gameObject()->activeSelf()) << "handed back early, after a stale lifetime";
    // Another second brings the total to 3.0 s, past the end of the clip.
    Step(30, 1.0f / 30.0f);
    EXPECT_FALSE(s->gameObject()->activeSelf());

    // Reused for a 0.3 s clip: handed back after 0.3 s, not after the previous 2.5 s.
    ap->playSFXAtPosition("Short", Vector3());
    EXPECT_EQ(ap->audioSourcesList_3DSound[0].get(), s) << "the first free source is taken";
    // 12 frames are 0.4 s, just over the 0.3 s clip.
    Step(12, 1.0f / 30.0f);
    EXPECT_FALSE(s->gameObject()->activeSelf());
    ap->playSFXAtPosition("Long", Vector3());
    // One second is past the earlier 0.3 s but well inside 2.5 s, so the source stays on only if
    // its lifetime was set anew.
    Step(30, 1.0f / 30.0f);
    EXPECT_TRUE(s->gameObject()->activeSelf()) << "not the 0.3 s of its previous use";
}

TEST_F(AudioPlayerTest, LoopingEffectStaysAndAFullPoolCutsOneShort) {
    // Makes room for a manager with a pool of three, small enough to fill completely.
    Object::DestroyImmediate(ap->gameObject());
    auto* small = Make(3);
    for (int i = 0; i < 3; ++i) small->playSFXAtPosition("Alarm", Vector3());
    // 30 seconds in all, so a lifetime given to the looping sounds by mistake would have time to
    // run out.
    Step(300, 0.1f);
    EXPECT_EQ(ActiveSources(small->audioSourcesList_3DSound), 3) << "looping sounds get no lifetime";
    small->playSFXAtPosition("Long", Vector3());
    int longs = 0;
    // A source's object takes the name of the item it plays, which shows who holds it.
    for (auto& s : small->audioSourcesList_3DSound) longs += s->gameObject()->name == "Long" ? 1 : 0;
    EXPECT_EQ(longs, 1) << "one busy source is taken over";
    // Still three: the pool does not grow when it is full.
    EXPECT_EQ(ActiveSources(small->audioSourcesList_3DSound), 3);
}

TEST_F(AudioPlayerTest, GunShotsUseTheirOwnPoolWithAPitchOfPointNineToOne) {
    auto* shot = Resources::Load<AudioClip>("Audio/PistolShot");
    // Forty shots without a frame between them overrun the pool of ten, so sources are reused
    // while busy, and the varying pitch is sampled many times.
    for (int i = 0; i < 40; ++i) {
        ap->playGunSoundAtPosition(shot, Vector3(0, 1, 0));
        for (auto& s : ap->fireAudioSourceList3D) {
            // Sources that are not in use carry no shot settings worth checking.
            if (!s->gameObject()->activeSelf()) continue;
            EXPECT_GE(s->pitch, 0.9f);
            EXPECT_LE(s->pitch, 1.0f);
            EXPECT_FLOAT_EQ(s->maxDistance, 60.0f);
            EXPECT_EQ(s->transform()->parent(), ap->fireSoundParent->transform());
        }
    }
    EXPECT_EQ(ap->fireSoundParent->name, "Fire Audio Sources");
    EXPECT_EQ(ActiveSources(ap->audioSourcesList_3DSound), 0) << "the effect pool is untouched";
    // 20 frames are about 0.67 s, longer than the 0.5 s clip.
    Step(20, 1.0f / 30.0f);
    EXPECT_EQ(ActiveSources(ap->fireAudioSourceList3D), 0) << "handed back after the 0.5 s shot";
}

TEST_F(AudioPlayerTest, NamedMusicLoopsOnASceneObject) {
    ap->playMusic("Nothing");
    ASSERT_TRUE(ap->music);
    // An unknown name still creates the music object, but its source stays silent.
    EXPECT_FALSE(ap->music->GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(Logged("Nothing")) << "an unknown music name writes nothing";
    ap->playMusic("Theme");
    auto* m = ap->music->GetComponent<AudioSource>();
    EXPECT_EQ(ap->music->name, "Music");
    EXPECT_EQ(ap->music->transform()->parent(), nullptr);
    // The Theme item itself has loop set to false, so the looping comes from playMusic and not
    // from the item.
    EXPECT_TRUE(m->loop);
    EXPECT_TRUE(m->isPlaying());
    // Item volume times the music factor, 0.6 x 0.5 = 0.3; the effect factor plays no part.
    EXPECT_FLOAT_EQ(m->volume, 0.6f * 0.5f);
    EXPECT_EQ(m->outputAudioMixerGroup.get(), nullptr);
}

TEST_F(AudioPlayerTest, TheManagerIsMadeOnceAndACopyFromAReloadedSceneRemovesItself) {
    // Lets the first manager start before the copy appears, as when a scene is loaded again.
    Step(1);
    // Held in a Ref, which tests false once its object is destroyed; a raw pointer could not show
    // that.
    Ref<AudioPlayer> copy = MakeWith<AudioPlayer>("AudioPlayer", [](AudioPlayer&) {});
    Step(1);
    EXPECT_FALSE(copy) << "destroyed at the end of its first frame";
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(), ap);
    EXPECT_EQ(static_cast<int>(FindObjectsOfType<AudioPlayer>().size()), 1);
}

TEST_F(AudioPlayerTest, SongPlayerPausesAndResumes) {
    ap->PauseSong();  // no player yet: nothing
    ap->PlaySong(Resources::Load<AudioClip>("Audio/Music_Gameplay"), true);
    ASSERT_TRUE(ap->songAudioSource);
    EXPECT_EQ(ap->songGameObject->name, "Song_GameObject");
    // Songs are routed to the music group, while named music from playMusic has no group at all.
    EXPECT_EQ(ap->songAudioSource->outputAudioMixerGroup.get(), ap->musicAudioMixer.get());
    ap->PauseSong();
    EXPECT_FALSE(ap->songAudioSource->isPlaying());
    ap->ResumeSong();
    EXPECT_TRUE(ap->songAudioSource->isPlaying());
}

TEST_F(AudioPlayerTest, FightingMusicPausesOnlyWhenNothingHoldsIt) {
    ap->ResumeFightingMusic();
    EXPECT_FALSE(ap->fightingMusicAudioSource) << "no player and no FightingMusic item: nothing";
    // The two items differ in clip and loop flag, so the checks below show that both values come
    // from the last one.
    ap->AudioList.push_back(Item("FightingMusic", {"Music_Gameplay"}, false));
    ap->AudioList.push_back(Item("FightingMusic", {"Music_Fighting"}, true));
    ap->ResumeFightingMusic();
    ASSERT_TRUE(ap->fightingMusicAudioSource);
    auto* fm = ap->fightingMusicAudioSource.get();
    EXPECT_EQ(fm->clip->name, Resources::Load<AudioClip>("Audio/Music_Fighting")->name) << "the last item";
    EXPECT_TRUE(fm->loop);
    EXPECT_EQ(fm->outputAudioMixerGroup.get(), ap->fightingMusicAudioMixer.get());

    // Loading panel shown: keeps playing.
    (new GameObject("GameState"))->AddComponent<game::GameStateController>();
    // A new object is active, so the panel counts as shown until it is switched off below.
    auto* panel = new GameObject("LoadingPanel");
    auto* fades = MakeWith<game::FadeInOutController>(
        "Fades", [&](game::FadeInOutController& f) { f.loadingPanel = panel; });
    ASSERT_NE(fades, nullptr);
    EXPECT_FALSE(ap->CheckAllConditionsToPauseFightingMusic());
    ap->PauseFightingMusic();
    EXPECT_TRUE(fm->isPlaying());
    // Hidden before the next case, so that the cut scene is the only thing left holding the music.
    panel->SetActive(false);

    // A task that opens with a cut scene: keeps playing.
    AudioPlayer::isCurrentTaskStartingWithCutScene = [] { return true; };
    ap->PauseFightingMusic();
    EXPECT_TRUE(fm->isPlaying());

    // With the panel hidden and this answer false, neither condition holds the music any more and
    // the pause goes through.
    AudioPlayer::isCurrentTaskStartingWithCutScene = [] { return false; };
    EXPECT_TRUE(ap->CheckAllConditionsToPauseFightingMusic());
    ap->PauseFightingMusic();
    EXPECT_FALSE(fm->isPlaying());
    ap->ResumeFightingMusic();
    EXPECT_TRUE(fm->isPlaying());
}

TEST_F(AudioPlayerTest, FacadeFindsTheManagerSkipsEmptyNamesAndFindsANewOne) {
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(), ap);
    GlobalAudioPlayer::PlaySFXAtPosition("", Vector3());
    GlobalAudioPlayer::PlaySFX("");
    GlobalAudioPlayer::PlayGunSoundAtPosition(nullptr, Vector3());
    // An empty name or a null clip must not take a source from either pool.
    EXPECT_EQ(ActiveSources(ap->audioSourcesList_3DSound) + ActiveSources(ap->fireAudioSourceList3D), 0);
    EXPECT_FALSE(ap->source->isPlaying());
    GlobalAudioPlayer::PlaySFXAtPosition("Short", Vector3(1, 0, 0));
    EXPECT_EQ(ActiveSources(ap->audioSourcesList_3DSound), 1);
    GlobalAudioPlayer::PlayAudioClipAtPosition(Resources::Load<AudioClip>("Audio/PistolShot"), Vector3());
    // A clip passed directly lands in the gun pool, not in the one for named effects.
    EXPECT_EQ(ActiveSources(ap->fireAudioSourceList3D), 1);

    Object::DestroyImmediate(ap->gameObject());
    GlobalAudioPlayer::PlaySFX("Punch");  // nobody there: skipped
    // After the manager is destroyed the facade must give null, not the pointer it found earlier.
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(), nullptr);
    auto* next = Make(2);
    GlobalAudioPlayer::SetAudioPlayer(nullptr);  // as if only the scene search can find it
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer(), next);
    GlobalAudioPlayer::PlaySFX("Punch");
    EXPECT_TRUE(next->source->isPlaying());
}

TEST_F(AudioPlayerTest, CameraShakeStaysWithinTheScaledCurveAndReturnsHome) {
    auto* shake = MakeWith<game::CamShake>("Camera", [](game::CamShake& c) {
        // Keys are time and height: the curve peaks at 0.1 and ends at 0.5 s.
        c.camShakeY.keys = {{0.0f, 0.0f}, {0.25f, 0.1f}, {0.5f, 0.0f}};
        c.randomize = true;
    });
    shake->Shake(2.0f);
    float peak = 0.0f;
    int lastMoved = 0;
    for (int frame = 1; frame <= 50; ++frame) {
        Step(1, 0.01f);
        const Vector3 p = shake->transform()->localPosition();
        // The absolute value counts movement in either direction.
        peak = std::max(peak, std::abs(p.y));
        EXPECT_FLOAT_EQ(p.x, 0.0f);
        // Keeps the last frame away from home, which gives the length of the shake.
        if (p != Vector3::zero()) lastMoved = frame;
    }
    // Strength 2 times the curve's 0.1 gives a top of 0.2; the lower bound makes sure the shake
    // comes near it.
    EXPECT_LE(peak, 0.2f + 1e-5f);
    EXPECT_GT(peak, 0.15f);
    // For the 0.5 s curve this is 0.5 x 0.5 = 0.25 s, so the last moved frame is about 25, give or
    // take three.
    EXPECT_NEAR(lastMoved * 0.01f, 0.25f, 0.03f) << "time x time seconds";
    EXPECT_EQ(shake->transform()->localPosition(), Vector3::zero());
}

TEST_F(AudioPlayerTest, CameraShakeOnARigCameraIsAnOffsetFromTheRigsPose) {
    auto* shake = MakeWith<game::CamShake>("Camera", [](game::CamShake& c) {
        c.camShakeY.keys = {{0.0f, 0.0f}, {0.25f, 0.1f}, {0.5f, 0.0f}};
    });
    // Added after CamShake has woken, so the shake cannot depend on having found the brain at that
    // moment.
    auto* brain = shake->gameObject()->AddComponent<CameraBrain>();
    shake->Shake(1.0f);
    float peak = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        Step(1, 0.01f);
        // The shake goes into the brain's offset while the transform stays at zero, since moving
        // both would shake the camera twice.
        peak = std::max(peak, brain->localOffset.y);
        EXPECT_EQ(shake->transform()->localPosition(), Vector3::zero()) << "the rig places the camera itself";
    }
    // Strength 1 puts the top at 0.1; reaching half of it proves that the offset was really
    // driven.
    EXPECT_GT(peak, 0.05f);
    EXPECT_EQ(brain->localOffset, Vector3::zero()) << "back on the rig's pose";
}

}  // namespace

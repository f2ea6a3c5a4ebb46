// The guns' parts on small objects made in code: the ammunition display text, the ammunition store (defaults,
// the out-of-range type, write-through, a pick-up mid-level), hit-scan rays (spread, ray count, damage by
// tag), the impact table, explosions (push falling with distance, flat damage), enemy tracers, and the
// world pick-ups (grace, unseen hiding, texts, the thrown cash, coins on switch-off, the pick-up button).
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/damage/DamageTextController.h"
#include "game/combat/damage/HealthSystem.h"
#include "game/combat/guns/BulletCountController.h"
#include "game/combat/guns/NPCTracerCollisionController.h"
#include "game/combat/guns/RaycastFireController.h"
#include "game/combat/guns/WeaponEffects.h"
#include "game/combat/guns/WeaponSelector.h"
#include "game/combat/guns/explosionForce.h"
#include "game/combat/melee/UnitAnimator.h"
#include "game/combat/pickups/AddCoinsOnObjectDisable.h"
#include "game/combat/pickups/CashStackController.h"
#include "game/combat/pickups/CashStackController_Throwable.h"
#include "game/combat/pickups/EnablePickButtonOnEnable.h"
#include "game/combat/pickups/GrenadePickUp.h"
#include "game/combat/pickups/HealthPickUp.h"
#include "game/combat/pickups/TargetDummy.h"
#include "game/core/helpers/ObjectPool.h"
#include "game/core/saves/Data_Container.h"
#include "game/core/saves/PlayerPrefsHandler.h"
#include "game/core/state/PlayerCharacterScriptsContainer.h"
#include "game/core/state/UIObjectsContainer.h"
#include "tests/game/GameTest.h"

using namespace game;

class GunsTest : public game_testing::GameTest {
protected:
    // The base set-up comes first. The player object is then in the scene, and a frame has run,
    // before a test makes anything of its own.
    void SetUp() override {
        GameTest::SetUp();
        auto* player = new GameObject("Player");
        player->tag = "Player";
        player->AddComponent<PlayerCharacterScriptsContainer>();
        Step();
    }
    /// A box collider with a tag at a place, optionally with a body.
    static GameObject* Box(const std::string& tag, Vector3 at, bool body) {
        auto* go = new GameObject(tag + "Box");
        go->tag = tag;
        go->transform()->SetPosition(at);
        // The thin side lies along z, facing the firer. A box at z = 5 is therefore met at 4.9,
        // and is wide enough for any ray sent without spread.
        go->AddComponent<BoxCollider>()->size = Vector3(2, 2, 0.2f);
        if (body) {
            auto* rb = go->AddComponent<Rigidbody>();
            // Gravity would pull the box off the firing line between steps and add a velocity that
            // no shot gave it.
            rb->useGravity = false;
        }
        return go;
    }
    /// A firer at the origin looking along +Z.
    RaycastFireController* Firer() {
        // Never moved or turned, so it stays at the origin with its forward along +Z. Targets are
        // placed by their z alone.
        auto* firer = (new GameObject("Firer"))->AddComponent<RaycastFireController>();
        Step();
        return firer;
    }
};

TEST_F(GunsTest, AmmoTextShowsRemainderAndClipsAndNeverDividesByAnEmptyClip) {
    struct Case {
        int stored, clip;
        const char* text;
    };
    // The text is the remainder, then the full clips: 100 with clips of 30 gives 100 % 30 = 10 and
    // 100 / 30 = 3. A full single clip reads "0/1", and a clip of 0 or less shows the whole count
    // over 0.
    const Case cases[] = {{100, 30, "10/3"}, {0, 12, "0/0"}, {12, 12, "0/1"}, {5, 0, "5/0"}, {5, -1, "5/0"}};
    for (const Case& c : cases)
        EXPECT_EQ(WeaponSelector::AmmoText(c.stored, c.clip), c.text) << c.stored << "/" << c.clip;
}

TEST_F(GunsTest, AmmunitionStoreStartsWithTheDefaultsAndWritesThroughEveryShot) {
    auto* ammo = (new GameObject("Ammo"))->AddComponent<BulletCountController>();
    Step();
    // In the order of the BulletType values, since the loop casts its index to the type.
    const int defaults[] = {100, 80, 150, 60, 10, 600, 10, 10};
    for (int i = 0; i < kBulletTypeCount; ++i)
        EXPECT_EQ(ammo->GetBulletsByType(static_cast<BulletType>(i)), defaults[i]);
    // 8 is one past the last default. It must give -1 rather than read beyond the store.
    EXPECT_EQ(ammo->GetBulletsByType(static_cast<BulletType>(8)), -1);

    auto* firer = Firer();
    // The store's "current" count is that of the type the firer carries, so this line decides
    // which entry the calls below change.
    firer->currentWeaponBulletTypes = BulletType::_9mm;
    int raised = 0;
    ammo->onCurrentBulletsValueChange.AddListener([&] { ++raised; });
    ammo->SetCurrentBullets(ammo->currentBullets() - 10);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ammo->GetBulletsByType(BulletType::_9mm), 140);
    EXPECT_EQ(PlayerPrefsHandler::GetBackUpBullets(BulletType::_9mm), 140) << "saved at once";

    // A pick-up mid-level adds to what is left; the spent bullets do not come back.
    PlayerPrefsHandler::IncreaseBackUpBullets(BulletType::_9mm, 30);
    // 150 - 10 + 30 = 170. A result of 180 would mean the pick-up was added to the starting count
    // and the ten spent bullets had returned.
    EXPECT_EQ(ammo->GetBulletsByType(BulletType::_9mm), 170);
    ammo->SetCurrentBullets(-5);
    EXPECT_EQ(ammo->currentBullets(), 0) << "never below 0";
}

TEST_F(GunsTest, RaysSpreadByInaccuracyAndDamageByTag) {
    auto* firer = Firer();
    firer->damage = 20;
    firer->inaccuracy = 0;
    firer->projectilecount = 3;
    // An enemy collider without a body: its own health store, by the player.
    GameObject* enemy = Box("Enemy", {0, 0, 5}, false);
    auto* health = enemy->AddComponent<HealthSystem>();
    health->MaxHp = health->CurrentHp = 1000;
    Step();
    firer->fire();
    EXPECT_EQ(health->CurrentHp, 1000 - 3 * 20) << "three rays on one line, each hits";
    // An absolute value, so the static counter has to stand at 0 when the test begins. It goes up
    // by one for the shot, not by three for its rays.
    EXPECT_EQ(RaycastFireController::shotsFired, 1);

    firer->projectilecount = 0;
    firer->fire();
    EXPECT_EQ(health->CurrentHp, 940) << "no rays: no damage";

    // Flesh takes no damage but is pushed; a static vehicle collider takes none.
    Object::DestroyImmediate(enemy);
    // The earlier target had to go at once, as this one stands in the same place and would
    // otherwise share the ray.
    GameObject* flesh = Box("Flesh", {0, 0, 5}, true);
    auto* fleshHealth = flesh->AddComponent<HealthSystem>();
    fleshHealth->MaxHp = fleshHealth->CurrentHp = 100;
    Step();
    firer->projectilecount = 1;
    firer->fire();
    // The push shows in the body's velocity only after physics has run.
    Step(2);
    EXPECT_EQ(fleshHealth->CurrentHp, 100);
    EXPECT_GT(flesh->GetComponent<Rigidbody>()->velocity().z, 0.0f);

    // An enemy body with a damage receiver (the training target) takes the hit through it.
    Object::DestroyImmediate(flesh);
    GameObject* dummy = Box("Enemy", {0, 0, 5}, true);
    auto* dummyHealth = dummy->AddComponent<HealthSystem>();
    dummyHealth->MaxHp = dummyHealth->CurrentHp = 100;
    auto* target = dummy->AddComponent<TargetDummy>();
    Step();
    firer->fire();
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(target->damageTaken, 20);
    // The receiver and the health store on the same object must both show the one hit: 20 damage
    // counted, and 100 - 20 = 80 left.
    EXPECT_EQ(dummyHealth->CurrentHp, 80);

    // Spread: a narrow target on the line takes every ray without spread and only some with it, while
    // the wide wall behind it catches the rest (never further out than inaccuracy x distance).
    Object::DestroyImmediate(dummy);
    GameObject* narrow = Box("Enemy", {0, 0, 10}, false);
    narrow->GetComponent<BoxCollider>()->size = Vector3(0.2f, 0.2f, 0.2f);
    auto* narrowHealth = narrow->AddComponent<HealthSystem>();
    GameObject* wall = Box("Enemy", {0, 0, 12}, false);
    // Spread at the wall reaches at most 0.1 x 12 = 1.2 m to a side and the wall reaches 1.3 m, so
    // no ray that passes the narrow box can miss it.
    wall->GetComponent<BoxCollider>()->size = Vector3(2.6f, 2.6f, 0.2f);
    auto* wallHealth = wall->AddComponent<HealthSystem>();
    // Far more health than 40 rays can take, so neither target dies and drops out of the count.
    narrowHealth->MaxHp = narrowHealth->CurrentHp = wallHealth->MaxHp = wallHealth->CurrentHp = 100000;
    Step();
    // One point a ray turns lost health into a count of rays.
    firer->damage = 1;
    firer->projectilecount = 20;
    firer->inaccuracy = 0;
    firer->fire();
    EXPECT_EQ(narrowHealth->CurrentHp, 100000 - 20);
    firer->inaccuracy = 0.1f;
    firer->fire();
    // The 20 rays of the first volley all struck the narrow box, so they are taken off its loss.
    // The wall had lost nothing before the second volley.
    const int narrowHits = 100000 - 20 - narrowHealth->CurrentHp, wallHits = 100000 - wallHealth->CurrentHp;
    EXPECT_LT(narrowHits, 20);
    // Each ray hits one box and stops there, so the two counts add up to the volley.
    EXPECT_EQ(narrowHits + wallHits, 20);
}

TEST_F(GunsTest, ImpactEffectAndMarkFollowTheSurfaceTag) {
    auto* fx = (new GameObject("Effects"))->AddComponent<WeaponEffects>();
    // Different numbers in the two lists show which one a tag was given.
    fx->metalMarksID = {7};
    fx->dirtMarksID = {3};
    Step();
    struct Case {
        const char* tag;
        bool alongNormal;
        const char* sound;
    };
    // Direction and sound are chosen separately: "Dirt" is laid along the normal like metal and
    // wood, yet keeps the default sound.
    const Case cases[] = {{"Vehicle", true, "MetalImpactSound"}, {"Untagged", false, "DefaultImpactSound"},
                          {"Wood", true, "WoodImpactSound"},     {"Water", false, "WaterImpactSound"},
                          {"Enemy", false, "FleshImpactSound"},  {"Dirt", true, "DefaultImpactSound"}};
    for (const Case& c : cases) {
        const WeaponEffects::Impact impact = fx->ImpactFor(c.tag);
        EXPECT_EQ(impact.alongNormal, c.alongNormal) << c.tag;
        EXPECT_STREQ(impact.sound, c.sound) << c.tag;
    }
    // A tag with no list of its own falls back to the metal marks.
    EXPECT_EQ(fx->MarksFor("Untagged"), std::vector<int>{7});
    EXPECT_EQ(fx->MarksFor("Dirt"), std::vector<int>{3});
    for (const char* tag : {"Water", "Flesh", "PickUp", "Usable", "NoHitMark"}) {
        GameObject* go = Box(tag, {0, 0, 0}, false);
        EXPECT_TRUE(WeaponEffects::NoMarkOn(go->GetComponent<Collider>())) << tag;
    }
    GameObject* layered = Box("Metal", {0, 0, 0}, false);
    EXPECT_FALSE(WeaponEffects::NoMarkOn(layered->GetComponent<Collider>()));
    // The same box took marks on its old layer, so the layer alone must be enough to refuse them,
    // whatever the tag.
    layered->layer = 9;
    EXPECT_TRUE(WeaponEffects::NoMarkOn(layered->GetComponent<Collider>()));
    // Empty mark lists place nothing rather than reading past them.
    fx->metalMarksID.clear();
    RaycastHit hit;
    hit.collider = layered->GetComponent<Collider>();
    // Layer 9 would turn the mark away before any list was read. Back on layer 0 the call reaches
    // the empty list, which is the case under test.
    layered->layer = 0;
    fx->BulletMarks(hit, false);
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

TEST_F(GunsTest, ExplosionPushFallsWithDistanceAndDamageIsFlatInsideTheRadius) {
    std::vector<HealthSystem*> healths;
    std::vector<Rigidbody*> bodies;
    // Both boxes stand inside the blast radius at different distances, and the one at 9 m stands
    // outside it.
    for (float z : {1.5f, 4.0f}) {
        GameObject* e = Box("Enemy", {0, 0, z}, true);
        e->GetComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
        auto* h = e->AddComponent<HealthSystem>();
        h->MaxHp = h->CurrentHp = 1000;
        healths.push_back(h);
        bodies.push_back(e->GetComponent<Rigidbody>());
    }
    GameObject* outside = Box("Enemy", {0, 0, 9}, true);
    auto* outsideHealth = outside->AddComponent<HealthSystem>();
    outsideHealth->MaxHp = outsideHealth->CurrentHp = 1000;
    Step();
    auto* blast = new GameObject("Blast");
    // The blast acts once its object is active, so the damage has to be set while it is still off.
    // Otherwise it could go off with its default record.
    blast->SetActive(false);
    auto* e = blast->AddComponent<explosionForce>();
    e->damageObject.SetDamage(150);
    blast->SetActive(true);
    Step(3);
    EXPECT_EQ(healths[0]->CurrentHp, 850);
    EXPECT_EQ(healths[1]->CurrentHp, 850) << "flat within the radius";
    EXPECT_EQ(outsideHealth->CurrentHp, 1000);
    // Damage is the same for both, 1000 - 150 = 850, so distance may show only in the push:
    // stronger at 1.5 m, weaker at 4 m, but not zero.
    EXPECT_GT(bodies[0]->velocity().magnitude(), bodies[1]->velocity().magnitude());
    EXPECT_GT(bodies[1]->velocity().magnitude(), 0.0f);
}

TEST_F(GunsTest, EachEnemyTracerParticleHitsOnceWithItsOwnRecord) {
    GameObject* victim = Box("Player", {0, 0, 3}, true);
    auto* h = victim->AddComponent<HealthSystem>();
    h->MaxHp = h->CurrentHp = 100;
    auto* target = victim->AddComponent<TargetDummy>();
    auto* tracerA = (new GameObject("TracerA"))->AddComponent<NPCTracerCollisionController>();
    auto* tracerB = (new GameObject("TracerB"))->AddComponent<NPCTracerCollisionController>();
    tracerA->damageObject.SetDamage(7);
    tracerB->damageObject.SetDamage(11);
    Step();
    tracerA->OnParticleCollision(victim);
    tracerB->OnParticleCollision(victim);
    // A strikes again after B. This shows that a tracer is not used up by its first hit and that
    // B's record has not replaced A's: 7 + 11 + 7 = 25.
    tracerA->OnParticleCollision(victim);
    EXPECT_EQ(target->hitsTaken, 3);
    EXPECT_EQ(target->damageTaken, 7 + 11 + 7);
    tracerA->OnParticleCollision(Box("Untagged", {0, 0, 0}, false));  // no body: no hit
    EXPECT_EQ(target->hitsTaken, 3);
}

class PickUpsTest : public GunsTest {
protected:
    // Builds a pick-up of any kind on an inactive object and turns it on only when the mesh child
    // and the component are in place, so the component starts with its renderer already there. One
    // frame has run when it is returned.
    template <class T>
    T* Make(Vector3 at = {}) {
        auto* go = new GameObject(TypeOf<T>().name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* mesh = new GameObject("Mesh");
        mesh->transform()->SetParent(go->transform(), false);
        mesh->AddComponent<MeshRenderer>();
        T* pick = go->AddComponent<T>();
        go->SetActive(true);
        Step();
        return pick;
    }
    // The wallet and the floating texts must exist before any pick-up is made, since throwing cash
    // charges the wallet straight away.
    void SetUp() override {
        GunsTest::SetUp();
        wallet = (new GameObject("Wallet"))->AddComponent<Data_Container>();
        texts = (new GameObject("Texts"))->AddComponent<DamageTextController>();
        Step();
    }
    // The count is set by the callback while the stack is being made, because the wallet has
    // already been charged with it when this returns.
    CashStackController_Throwable* MakeWithStack(int count) {
        auto* s = MakeWith<CashStackController_Throwable>(
            "Thrown", [count](CashStackController_Throwable& c) { c.pickUpCount = count; });
        Step();
        return s;
    }
    Data_Container* wallet = nullptr;
    DamageTextController* texts = nullptr;
};

TEST_F(PickUpsTest, APickUpWaitsOutItsGraceAndGivesWhatItsKindGives) {
    auto* grenades = Make<GrenadePickUp>();
    ASSERT_GE(grenades->pickUpCount, 1);
    ASSERT_LE(grenades->pickUpCount, 2);
    const int before = PlayerPrefsHandler::Grenades();
    // With the frame run in Make this is 19 frames, about 0.32 s and inside the half second. The
    // 20 that follow bring it to 39, or 0.65 s.
    Step(18);  // 0.3 s
    grenades->PickUpGrenade();
    EXPECT_TRUE(grenades->gameObject()->activeSelf()) << "taken within half a second: nothing";
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), before);
    Step(20);
    grenades->PickUpGrenade();
    EXPECT_FALSE(grenades->gameObject()->activeSelf());
    EXPECT_EQ(PlayerPrefsHandler::Grenades(), before + grenades->pickUpCount);
    // Counts pick-ups taken, not grenades gained: it is 1 even when the pick-up held two. The
    // refused first attempt must not be in it.
    EXPECT_EQ(PickUpBase::taken.grenades, 1);

    auto* kit = Make<HealthPickUp>();
    Step(40);
    const int kits = PlayerPrefsHandler::HealthKits();
    kit->PickUpHealth();
    EXPECT_EQ(PlayerPrefsHandler::HealthKits(), kits + 1);

    auto* cash = Make<CashStackController>();
    ASSERT_GE(cash->pickUpCount, 100);
    ASSERT_LE(cash->pickUpCount, 499);
    Step(40);
    const int coins = wallet->Coins();
    cash->PickUpCash();
    EXPECT_EQ(wallet->Coins(), coins + cash->pickUpCount);
    EXPECT_EQ(cash->FloatingText(), "+ $" + std::to_string(cash->pickUpCount));
    EXPECT_EQ(kit->FloatingText(), "+ Med Kit1");
    // The count was drawn at random, so it is fixed here to make the expected text certain.
    grenades->pickUpCount = 2;
    EXPECT_EQ(grenades->FloatingText(), "+ Grenade 2");
}

TEST_F(PickUpsTest, AnUnseenPickUpIsHiddenAfterItsWait) {
    auto* kit = Make<HealthPickUp>({0, -500, 0});  // no camera sees it
    // 21 s of frames, so the wait before hiding has to be shorter than that.
    Step(60 * 21);
    EXPECT_FALSE(kit->gameObject()->activeSelf());
}

TEST_F(PickUpsTest, ThrownCashNeverTakesMoreThanTheWalletHolds) {
    wallet->SetCoins(300);
    auto* stack = MakeWithStack(100);
    // The money leaves the wallet at the throw, 300 - 100, and not when somebody picks it up.
    EXPECT_EQ(wallet->Coins(), 200);
    Step(40);
    stack->PickUpCash();
    EXPECT_EQ(wallet->Coins(), 300);

    wallet->SetCoins(40);
    auto* big = MakeWithStack(100);
    // The stack is cut to what the wallet could pay, 40 instead of 100. Picking it up can then
    // return no more than was taken, and the wallet stops at 0.
    EXPECT_EQ(big->pickUpCount, 40);
    EXPECT_EQ(wallet->Coins(), 0);
}

TEST_F(PickUpsTest, CoinsOnSwitchOffPayOncePerArmingAndNotOnTeardown) {
    wallet->SetCoins(0);
    auto* go = new GameObject("Coins");
    auto* pay = go->AddComponent<AddCoinsOnObjectDisable>();
    pay->coinsToAdd = 25.7f;
    Step();
    go->SetActive(false);
    EXPECT_EQ(wallet->Coins(), 25);
    // The object is already off, so this changes nothing and must not pay again.
    go->SetActive(false);
    EXPECT_EQ(wallet->Coins(), 25);
    go->SetActive(true);
    go->SetActive(false);
    // The fraction is dropped at each payment: 25 + 25 = 50, where adding first and cutting
    // afterwards would give 51.
    EXPECT_EQ(wallet->Coins(), 50);
    go->SetActive(true);
    // The object is active and armed again at this point. Destroying it also takes it out of use,
    // and that must not be taken for a switch-off.
    Object::DestroyImmediate(go);
    EXPECT_EQ(wallet->Coins(), 50) << "a teardown pays nothing";
}

TEST_F(PickUpsTest, ThePickUpButtonStaysWhileAnyPickUpInReachWantsIt) {
    auto* ui = (new GameObject("UI"))->AddComponent<UIObjectsContainer>();
    auto* button = new GameObject("pickUpButton");
    // Off at the start, so finding it on later proves that the pick-ups turned it on.
    button->SetActive(false);
    ui->pickUpButton = button;
    auto* a = (new GameObject("A"))->AddComponent<EnablePickButtonOnEnable>();
    auto* b = (new GameObject("B"))->AddComponent<EnablePickButtonOnEnable>();
    Step();
    EXPECT_TRUE(button->activeSelf());
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(button->activeSelf()) << "the other still wants it";
    // The button goes only with the last pick-up that wants it; a plain on and off switch would
    // have hidden it when A left.
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(GunsTest, TheUnitAnimatorsHitAndDustEffectsComeFromTheObjectPool) {
    auto* prefab = new GameObject("Burst");
    prefab->SetActive(false);
    auto* poolObject = new GameObject("Pool");
    // Held inactive until its list is filled, so the pool makes its copies from the finished list.
    poolObject->SetActive(false);
    auto* pool = poolObject->AddComponent<ObjectPool>();
    pool->pools = {{prefab, 2}};
    poolObject->SetActive(true);
    auto* fx = (new GameObject("Effects"))->AddComponent<WeaponEffects>();
    // The id is an index into the pool's list. Both effects use entry 0 and so draw on the same
    // two copies.
    fx->hitEffectParticleID = {0};
    fx->dustEffectLandParticleID = {0};
    auto* unit = (new GameObject("Unit"))->AddComponent<UnitAnimator>();
    unit->transform()->SetPosition(Vector3(3, 0, 0));
    Step();
    unit->ShowHitEffect();
    const auto& copies = pool->Copies(0);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[0]->activeSelf());
    // The unit stands at height 0, so the hit effect appears 1.6 above its feet.
    EXPECT_NEAR(copies[0]->transform()->position().y, 1.6f, 1e-4f);
    unit->ShowDustEffectLand();
    // The first copy is still in use, so the second effect has to take the other one.
    EXPECT_TRUE(copies[1]->activeSelf());
    fx->defendEffectParticleID.clear();
    unit->ShowDefendEffect();  // an empty list spawns nothing
    EXPECT_EQ(Log::errorCount(), 0) << log;
}

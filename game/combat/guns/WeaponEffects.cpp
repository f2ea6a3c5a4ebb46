/*
 * Draws what a bullet leaves behind: impact particles with sound, a decal on the surface, and
 * tracers. The surface tag drives both ImpactFor() and MarksFor(). ImpactEffects() stores its
 * choice in members that EmitRotatedParticle() reads, so the choice must be made before any
 * particles are emitted. Impact effects are single scene objects moved to each hit, whereas decals
 * and line tracers are spawned from ObjectPool.
 */
#include "game/combat/guns/WeaponEffects.h"

#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/ai/audio/GlobalAudioPlayer.h"
#include "game/combat/guns/FadeOutDecals.h"
#include "game/core/helpers/ObjectPool.h"

namespace game {

namespace {
constexpr size_t kParticleBuffer = 256;
// Compares the squared length, so 1e-10 means a difference of about 0.00001; smaller rounding
// noise still counts as unit scale.
bool Differs(Vector3 scale) { return (scale - Vector3::one()).sqrMagnitude() >= 1e-10f; }
// Undoes a scale per axis: (2, 4, 0) gives (0.5, 0.25, 1). A zero axis yields 1 instead of
// dividing by zero.
Vector3 Inverse(Vector3 s) {
    return Vector3(s.x != 0.0f ? 1.0f / s.x : 1.0f, s.y != 0.0f ? 1.0f / s.y : 1.0f,
                   s.z != 0.0f ? 1.0f / s.z : 1.0f);
}
// The emission rate set on the system serves as the size of a single burst. With ties going to
// even, 2.5 gives 2 and 3.5 gives 4.
int BurstCount(const ParticleSystem* ps) {
    return static_cast<int>(std::nearbyint(ps->emission.rateOverTime.constant()));  // ties to even
}
}  // namespace

void WeaponEffects::Start() {
    // EmitRotatedParticle() reads particles into this buffer and writes them back from it, so it
    // is sized once here and reused for every hit.
    activeParticles.assign(kParticleBuffer, Particle{});
    weaponObj = gameObject();
}

// The flag in the middle says whether the particles are sent along the surface normal. An unlisted
// tag borrows the metal effect but with the flag off and the default sound, so it is not the same
// as "Metal".
WeaponEffects::Impact WeaponEffects::ImpactFor(const std::string& tag) const {
    if (tag == "Wood") return {woodImpact.get(), true, "WoodImpactSound"};
    if (tag == "Stone") return {stoneImpact.get(), true, "StoneImpactSound"};
    if (tag == "Dirt") return {dirtImpact.get(), true, "DefaultImpactSound"};
    if (tag == "Metal" || tag == "Vehicle") return {metalImpact.get(), true, "MetalImpactSound"};
    if (tag == "Glass") return {glassImpact.get(), false, "GlassImpactSound"};
    if (tag == "Water") return {waterImpact.get(), false, "WaterImpactSound"};
    if (tag == "Flesh" || tag == "Enemy") return {fleshImpact.get(), false, "FleshImpactSound"};
    return {metalImpact.get(), false, "DefaultImpactSound"};
}

// Every tag not named here, "Vehicle" included, takes the metal marks; surfaces that should stay
// bare are filtered by NoMarkOn().
const std::vector<int>& WeaponEffects::MarksFor(const std::string& tag) const {
    if (tag == "Dirt") return dirtMarksID;
    if (tag == "Wood") return woodMarksID;
    if (tag == "Glass") return glassMarksID;
    if (tag == "Stone") return stoneMarksID;
    return metalMarksID;
}

bool WeaponEffects::NoMarkOn(const Collider* c) {
    if (!c) return true;
    const GameObject* go = c->gameObject();
    if (go->layer == 9 || go->layer == 27) return true;
    for (const char* tag : {"NoHitMark", "PickUp", "Flesh", "Usable", "Water"})
        if (go->CompareTag(tag)) return true;
    return false;
}

// Overwrites the choice of the previous hit. The sound plays even when no effect object is set for
// the surface, and the result is true either way.
bool WeaponEffects::ImpactEffects(Collider* hitcol, Vector3 hitPoint, bool, bool, Vector3 rayNormal) {
    const Impact impact = ImpactFor(hitcol ? hitcol->gameObject()->tag : std::string());
    impactObj = impact.effect;
    rotateParticle = impact.alongNormal;
    hitSound = impact.sound;
    if (impact.effect) {
        // Activated before the loop because children of an inactive object are not active in the
        // hierarchy and would all be skipped.
        impact.effect->SetActive(true);
        impact.effect->transform()->SetPosition(hitPoint);
        Transform* root = impact.effect->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            GameObject* child = root->GetChild(i)->gameObject();
            if (!child->activeInHierarchy()) continue;
            if (auto* ps = child->GetComponent<ParticleSystem>()) EmitRotatedParticle(ps, rayNormal);
        }
    }
    GlobalAudioPlayer::PlaySFXAtPosition(hitSound, hitPoint);
    return true;
}

void WeaponEffects::EmitRotatedParticle(ParticleSystem* partSysToRotate, Vector3 direction) {
    if (!partSysToRotate) return;
    const int n = BurstCount(partSysToRotate);
    partSysToRotate->Emit(n);
    // Without the flag the new particles keep the velocity the system gave them.
    if (!rotateParticle || n <= 0) return;
    numParticlesAlive = partSysToRotate->GetParticles(activeParticles);
    const float start = partSysToRotate->main.startSpeed.constant();
    // Treats the last n entries as the ones just emitted, so older particles keep flying as they
    // were. With 40 alive and a burst of 8 it changes indices 39 down to 32; the i >= 0 test
    // covers fewer alive than emitted.
    for (int i = numParticlesAlive - 1; i >= 0 && i >= numParticlesAlive - n; --i) {
        const float r = Random::Range(0.0f, 1.0f);
        // Splits the burst into a slow and a fast group with about even odds. For a start speed of
        // 4 the slow ones get 0.4 to 4 and the fast ones 5 to 7.
        randvel = r > 0.5f ? start * Mathf::Clamp(Random::Range(0.0f, 1.0f), 0.1f, 1.0f)
                           : start + start * Mathf::Clamp(Random::Range(0.0f, 1.0f), 0.25f, 0.75f);
        activeParticles[static_cast<size_t>(i)].velocity = direction * randvel;
    }
    partSysToRotate->SetParticles(activeParticles, numParticlesAlive);
}

void WeaponEffects::BulletMarks(const RaycastHit& hit, bool) {
    Collider* c = hit.collider;
    if (!c) return;
    const std::vector<int>& ids = MarksFor(c->gameObject()->tag);
    // Must come before the random pick, which needs at least one element to index.
    if (ids.empty()) return;  // no marks set up for this surface
    markObjID = ids[static_cast<size_t>(Random::Range(0, static_cast<int>(ids.size())))];
    if (NoMarkOn(c)) return;
    auto* pool = ObjectPool::Instance();
    if (!pool) return;
    // Lifted 0.025 along the normal so that the decal does not flicker against the surface it lies
    // on.
    GameObject* holder = pool->Spawn(markObjID, hit.point + hit.normal * 0.025f, Quaternion::identity());
    if (!holder || holder->transform()->childCount() == 0) return;
    Transform* holderT = holder->transform();
    Transform* decal = holderT->GetChild(0);
    if (auto* fade = decal->GetComponent<FadeOutDecals>()) fade->InitializeDecal();
    // The decal is detached while the holder is fitted to the surface, so rescaling the holder
    // cannot stretch it. Its scale is read in this unparented state and put back after it rejoins
    // the holder.
    decal->SetParent(nullptr, true);
    decal->SetRotation(Quaternion::FromToRotation(Vector3::up(), hit.normal));
    const Vector3 decalScale = decal->localScale();
    Transform* surface = c->transform();
    holderT->SetParent(surface, true);
    holderT->SetLocalScale(Vector3::one());
    holderT->SetRotation(surface->rotation());
    // Cancels the surface's scale: on a surface scaled (2, 1, 1) the holder gets (0.5, 1, 1),
    // which multiplies out to 1 on each axis. If the surface itself has unit scale, its direct
    // parent is checked instead; ancestors further up are not looked at.
    if (Differs(surface->localScale()) || !surface->parent())
        holderT->SetLocalScale(Inverse(surface->localScale()));
    else if (Differs(surface->parent()->localScale()))
        holderT->SetLocalScale(Inverse(surface->parent()->localScale()));
    decal->SetParent(holderT, true);
    // Reparenting with the world pose kept can rewrite the local scale, so the saved value is set
    // again afterwards.
    decal->SetLocalScale(decalScale);
    // The same offset goes to x and z, so a decal of scale 1 becomes 0.75 to 1.25 wide and stays
    // square; y, the axis along the normal, is left alone. The turn about the normal then varies
    // repeated marks.
    const float r = Random::Range(-0.25f, 0.25f);
    Vector3 s = decal->localScale();
    decal->SetLocalScale(Vector3(s.x + r, s.y, s.z + r));
    decal->RotateAround(hit.point, hit.normal, static_cast<float>(Random::Range(-50, 50)));
    // Moved under the pool only after fitting, with its world pose kept; from here on the holder
    // is no longer a child of the surface.
    holderT->SetParent(pool->transform(), true);
}

void WeaponEffects::BulletTracers(Vector3 direction, Vector3 position, float tracerDist, float, bool isPlayer,
                                  uint32_t userTag) {
    ParticleSystem* system = isPlayer ? playerTracerParticles.get() : npcTracerParticles.get();
    if (!system) return;
    system->transform()->SetPosition(position + direction * tracerDist);
    system->Emit(BurstCount(system));
    // A local buffer, so a tracer does not disturb the shared impact particles.
    std::vector<Particle> buffer(kParticleBuffer);
    const int c = system->GetParticles(buffer);
    if (c <= 0) return;
    // Only the last entry, taken as the newest, is steered along the shot and stamped with
    // userTag; the check above keeps the index from becoming -1.
    buffer[static_cast<size_t>(c - 1)].velocity = direction * system->main.startSpeed.constant();
    buffer[static_cast<size_t>(c - 1)].userTag = userTag;
    system->SetParticles(buffer, c);
}

void WeaponEffects::BulletTracersWithLineRenderer(Vector3 positionToInstantiate, Vector3 targetPosition) {
    // A negative ID switches line tracers off.
    if (bulletTracerLineRendererID < 0) return;
    auto* pool = ObjectPool::Instance();
    GameObject* line =
        pool ? pool->Spawn(bulletTracerLineRendererID, positionToInstantiate, Quaternion::identity())
             : nullptr;
    LineRenderer* lr = line ? line->GetComponent<LineRenderer>() : nullptr;
    if (!lr) return;
    // The line needs two points before indices 0 and 1 can be set; one with more points keeps its
    // count.
    if (lr->positionCount() < 2) lr->SetPositionCount(2);
    lr->SetPosition(0, positionToInstantiate);
    lr->SetPosition(1, targetPosition);
}

// Exposes the set-up fields by name. Working state such as activeParticles, impactObj and
// markObjID is left out, as it is rewritten at run time.
static Registrar reg([] {
    using W = WeaponEffects;
    Class<W, SingletonBase>("WeaponEffects")
        .Field("dirtImpact", &W::dirtImpact)
        .Field("metalImpact", &W::metalImpact)
        .Field("woodImpact", &W::woodImpact)
        .Field("waterImpact", &W::waterImpact)
        .Field("glassImpact", &W::glassImpact)
        .Field("fleshImpact", &W::fleshImpact)
        .Field("stoneImpact", &W::stoneImpact)
        .Field("dirtMarksID", &W::dirtMarksID)
        .Field("metalMarksID", &W::metalMarksID)
        .Field("woodMarksID", &W::woodMarksID)
        .Field("glassMarksID", &W::glassMarksID)
        .Field("stoneMarksID", &W::stoneMarksID)
        .Field("bulletTracerLineRendererID", &W::bulletTracerLineRendererID)
        .Field("npcTracerParticles", &W::npcTracerParticles)
        .Field("playerTracerParticles", &W::playerTracerParticles)
        .Field("hitEffectParticleID", &W::hitEffectParticleID)
        .Field("defendEffectParticleID", &W::defendEffectParticleID)
        .Field("dustEffectLandParticleID", &W::dustEffectLandParticleID)
        .Field("dustEffectJumpParticleID", &W::dustEffectJumpParticleID);
});

}  // namespace game

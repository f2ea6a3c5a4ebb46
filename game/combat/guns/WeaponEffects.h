#pragma once
// What a bullet or a blow leaves behind: the impact burst and sound chosen by the surface's tag, the
// bullet mark taken from the object pool (none on water, flesh, pick-ups, usable objects, "NoHitMark" or
// layers 9 and 27), and the shot's tracer, as a pooled line or as a particle flying along the shot.
// Every pick from a list (marks, effects, particles) is checked: an empty list places nothing.
#include <string>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/helpers/Singleton.h"

namespace game {

class WeaponEffects : public Singleton<WeaponEffects> {
public:
    Ref<GameObject> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact, stoneImpact;
    Ref<GameObject> impactObj;    ///< the impact effect chosen last
    bool rotateParticle = false;  ///< the chosen effect's particles go along the surface normal
    std::string hitSound;         ///< sound effect chosen last
    std::vector<int> dirtMarksID, metalMarksID, woodMarksID, glassMarksID, stoneMarksID;  ///< pool ids
    int markObjID = -1;                   ///< pool id chosen last
    int bulletTracerLineRendererID = -1;  ///< pool id of the line tracer; -1: none
    Ref<ParticleSystem> npcTracerParticles, playerTracerParticles;
    std::vector<Particle> activeParticles;  ///< working buffer (256)
    int numParticlesAlive = 0;
    float randvel = 0.0f;
    Ref<GameObject> weaponObj;
    std::vector<int> hitEffectParticleID;       ///< pool ids of hit bursts; one is chosen at random
    std::vector<int> defendEffectParticleID;    ///< pool ids of blocked-blow bursts
    std::vector<int> dustEffectLandParticleID;  ///< pool ids of landing dust
    std::vector<int> dustEffectJumpParticleID;  ///< pool ids of take-off dust

    /// Impact burst and sound at the hit point, chosen by the collider's tag; always true.
    bool ImpactEffects(Collider* hitcol, Vector3 hitPoint, bool NpcAttack, bool meleeAttack,
                       Vector3 rayNormal);
    /// A pooled bullet mark on the surface of a ray hit.
    void BulletMarks(const RaycastHit& hit, bool meleeAttack);
    /// One tracer particle from `position` + direction x tracerDist along `direction`; `userTag` goes on
    /// the particle (the enemy tracers' shot record).
    void BulletTracers(Vector3 direction, Vector3 position, float tracerDist, float tracerDistSwim,
                       bool isPlayer, uint32_t userTag = 0);
    /// A pooled line from one point to another.
    void BulletTracersWithLineRenderer(Vector3 positionToInstantiate, Vector3 targetPosition);
    /// One burst of `partSysToRotate`; with rotateParticle its new particles fly along `direction`.
    void EmitRotatedParticle(ParticleSystem* partSysToRotate, Vector3 direction);

    /// The surface table: effect object, along-the-normal flag and sound for a tag.
    struct Impact {
        GameObject* effect;
        bool alongNormal;
        const char* sound;
    };
    Impact ImpactFor(const std::string& tag) const;
    /// The mark list for a tag.
    const std::vector<int>& MarksFor(const std::string& tag) const;
    /// A collider on which no mark is placed.
    static bool NoMarkOn(const Collider* c);

    void Start() override;
};

}  // namespace game

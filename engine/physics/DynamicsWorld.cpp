// The dynamics world's walks over movers only (see detail/DynamicsWorld.h). Each walk does what
// Bullet's own does, in the same order of objects, minus the fixed objects it would visit without
// effect: a sleeping fixed object's bounds are not refreshed, it is never saved as kinematic, and its
// island fields are set once, when it is added, to the values Bullet's walks keep giving it.
#include "engine/physics/detail/DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <iterator>
#include <new>

namespace engine::detail {

namespace {

bool ByArrayIndex(const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
}

// Bullet's island manager with its two walks over the world's objects narrowed to the movers. Fixed
// objects are static: Bullet gives them island tag -1, companion -2 and hit fraction 1 at every step,
// which they already hold.
class MoverIslandManager : public btSimulationIslandManager {
public:
    explicit MoverIslandManager(DynamicsWorld& world) : world_(world) {}

    void updateActivationState(btCollisionWorld* colWorld, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* o : world_.Movers()) {
            if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
            o->setCompanionId(-1);
            o->setHitFraction(btScalar(1.));
        }
        initUnionFind(index);
        findUnions(dispatcher, colWorld);
    }

    void storeIslandActivationState(btCollisionWorld*) override {
        int index = 0;
        for (btCollisionObject* o : world_.Movers()) {
            if (!o->isStaticOrKinematicObject()) {
                o->setIslandTag(getUnionFind().find(index));
                getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
                o->setCompanionId(-1);
                ++index;
            } else {
                o->setIslandTag(-1);
                o->setCompanionId(-2);
            }
        }
    }

private:
    DynamicsWorld& world_;
};

}  // namespace

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
    // The base made its own island manager (and frees whichever it owns the same way).
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    void* mem = btAlignedAlloc(sizeof(MoverIslandManager), 16);
    m_islandManager = new (mem) MoverIslandManager(*this);
    m_ownsIslandManager = true;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
    const int before = m_collisionObjects.size();
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
    if (m_collisionObjects.size() == before) return;  // already in the world
    if (IsFixed(o)) {
        o->setIslandTag(-1);
        o->setCompanionId(-2);
        o->setHitFraction(btScalar(1.));
        NoteWoken(o);  // a new object may be awake until its owner puts it to sleep
    } else {
        // It takes the last index, so the movers stay in array order.
        movers_.push_back(o);
    }
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* o) {
    btDiscreteDynamicsWorld::removeCollisionObject(o);
    Drop(o);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::removeRigidBody(body);
    Drop(body);
}

void DynamicsWorld::Drop(btCollisionObject* o) {
    if (o->getWorldArrayIndex() >= 0 && o->getWorldArrayIndex() < m_collisionObjects.size() &&
        m_collisionObjects[o->getWorldArrayIndex()] == o)
        return;  // still in the world
    std::erase(movers_, o);
    std::erase(woken_, o);
    // Bullet moved the last object into the freed place.
    moversSorted_ = false;
}

void DynamicsWorld::NoteWoken(btCollisionObject* o) {
    // Told twice is kept once: the next bounds pass folds repeats together.
    if (IsFixed(o)) woken_.push_back(o);
}

const std::vector<btCollisionObject*>& DynamicsWorld::Movers() {
    if (!moversSorted_) {
        std::sort(movers_.begin(), movers_.end(), ByArrayIndex);
        moversSorted_ = true;
    }
    return movers_;
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (btCollisionObject* o : Movers()) {
        btRigidBody* body = btRigidBody::upcast(o);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

void DynamicsWorld::updateAabbs() {
    if (m_forceUpdateAllAabbs) {
        btCollisionWorld::updateAabbs();
        return;
    }
    BT_PROFILE("updateAabbs");
    const std::vector<btCollisionObject*>* walk = &Movers();
    if (!woken_.empty()) {
        std::sort(woken_.begin(), woken_.end(), ByArrayIndex);
        woken_.erase(std::unique(woken_.begin(), woken_.end()), woken_.end());
        scratch_.clear();
        std::merge(movers_.begin(), movers_.end(), woken_.begin(), woken_.end(), std::back_inserter(scratch_),
                   ByArrayIndex);
        walk = &scratch_;
    }
    for (btCollisionObject* o : *walk)
        if (o->isActive()) updateSingleAabb(o);
    // Fixed objects gone back to sleep are left out until they are woken again.
    std::erase_if(woken_, [](const btCollisionObject* o) { return !o->isActive(); });
}

}  // namespace engine::detail

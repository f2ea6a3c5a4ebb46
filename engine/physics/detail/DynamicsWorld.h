#pragma once
// Engine-private: the Bullet world the physics module steps. It behaves exactly as
// btDiscreteDynamicsWorld, but its per-step walks over the collision objects (saving kinematic
// poses, refreshing the bounds of awake objects, numbering and storing the islands) visit only the
// objects that can take part: bodies and other movers, and fixed objects while they are awake. A
// city holds thousands of fixed colliders and triggers that sleep all game long; Bullet's own walks
// touch every one of them every step for nothing.
//
// A fixed object is a plain btCollisionObject flagged static when it is added. Its flags must not
// change while it is in the world (remove and add it again instead). Code that wakes one (forces its
// activation state awake) tells the world with NoteWoken(), so its bounds are refreshed while it is
// awake, as Bullet would.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* config);

    void addCollisionObject(btCollisionObject* o, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* o) override;
    void removeRigidBody(btRigidBody* body) override;
    void updateAabbs() override;

    /// A fixed object was woken by code: its bounds are refreshed at each step while it stays awake.
    void NoteWoken(btCollisionObject* o);

    /// The objects that are not fixed, in the world's array order.
    const std::vector<btCollisionObject*>& Movers();

    static bool IsFixed(const btCollisionObject* o) {
        return o->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT && o->isStaticObject();
    }

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    void Drop(btCollisionObject* o);

    std::vector<btCollisionObject*> movers_;
    std::vector<btCollisionObject*> woken_;    // fixed objects that may be awake
    std::vector<btCollisionObject*> scratch_;  // movers and woken fixed objects, in array order
    bool moversSorted_ = true;
};

}  // namespace engine::detail

// The physics module's world walks only the movers and the awake fixed objects each step. Against
// Bullet's own world fed the same objects and the same changes (fixed boxes that sleep, a trigger woken
// and moved by code, falling and settling spheres, a kinematic body led along, objects taken out of the
// middle of the world's array and added again), every step must leave the very same poses, velocities,
// activation states, island tags, broadphase bounds and pairs, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/detail/DynamicsWorld.h"

namespace {

using engine::detail::DynamicsWorld;

template <class World>
struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    btBoxShape floorShape{btVector3(50, 0.5f, 50)};
    btSphereShape ball{0.4f};
    std::vector<std::unique_ptr<btCollisionObject>> fixed;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    btCollisionObject* trigger = nullptr;
    btRigidBody* kinematic = nullptr;

    btCollisionObject* AddFixed(btCollisionShape* shape, btVector3 at, bool isTrigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        o->forceActivationState(ISLAND_SLEEPING);
        fixed.push_back(std::move(o));
        return fixed.back().get();
    }

    btRigidBody* AddBody(btVector3 at, float mass) {
        motions.push_back(
            std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) ball.calculateLocalInertia(mass, inertia);
        auto b = std::make_unique<btRigidBody>(mass, motions.back().get(), &ball, inertia);
        world.addRigidBody(b.get());
        bodies.push_back(std::move(b));
        return bodies.back().get();
    }

    void Wake(btCollisionObject* o) {
        o->forceActivationState(ACTIVE_TAG);
        if constexpr (std::is_same_v<World, DynamicsWorld>) world.NoteWoken(o);
    }

    void Build() {
        world.setForceUpdateAllAabbs(false);
        AddFixed(&floorShape, btVector3(0, -0.5f, 0), false);
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j)
                AddFixed(&box, btVector3(-30.0f + 5.0f * i, 0.5f, -30.0f + 5.0f * j), false);
        trigger = AddFixed(&box, btVector3(0, 0.5f, 0), true);
        // Spheres on the floor, on boxes and stacked in pairs (islands of two), clear of the kinematic's
        // path.
        for (int i = 0; i < 14; ++i) AddBody(btVector3(-20.0f + 2.0f * i, 1.0f + 0.1f * i, 3.0f), 1.0f);
        for (int i = 0; i < 3; ++i) AddBody(btVector3(-30.0f + 5.0f * i, 2.0f, 5.0f), 1.0f);
        for (int i = 0; i < 3; ++i) {
            AddBody(btVector3(12.0f + 2.0f * i, 0.5f, -3.0f), 1.0f);
            AddBody(btVector3(12.0f + 2.0f * i, 1.4f, -3.0f), 1.0f);
        }
        // And a few the kinematic body runs into.
        for (int i = 0; i < 3; ++i) AddBody(btVector3(-6.0f + 1.5f * i, 0.5f, 0.3f), 1.0f);
        kinematic = AddBody(btVector3(-8, 0.5f, 0), 0.0f);
        kinematic->setCollisionFlags(kinematic->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        kinematic->setActivationState(DISABLE_DEACTIVATION);
    }

    // The changes code makes between steps, the same in both worlds.
    void Before(int step) {
        btTransform k;
        kinematic->getMotionState()->getWorldTransform(k);
        k.setOrigin(k.getOrigin() + btVector3(0.05f, 0, 0));
        static_cast<btDefaultMotionState*>(kinematic->getMotionState())->setWorldTransform(k);
        if (step % 40 == 10) {
            // A trigger moved by code is awake for one step, then put back to sleep.
            trigger->getWorldTransform().setOrigin(btVector3(0.1f * (step % 7), 0.5f, 0.2f * (step % 3)));
            Wake(trigger);
        }
        if (step == 60) {
            world.removeCollisionObject(fixed[5].get());  // the last object takes its place in the array
            world.removeRigidBody(bodies[3].get());
        }
        if (step == 90) {
            world.addCollisionObject(fixed[5].get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            fixed[5]->forceActivationState(ISLAND_SLEEPING);
            world.addRigidBody(bodies[3].get());
        }
    }

    void After(int step) {
        if (step % 40 == 10) trigger->forceActivationState(ISLAND_SLEEPING);
    }
};

template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(DynamicsWorldTest, StepsMatchBulletsOwnWorldBitForBit) {
    auto ours = std::make_unique<Scene<DynamicsWorld>>();
    auto theirs = std::make_unique<Scene<btDiscreteDynamicsWorld>>();
    ours->Build();
    theirs->Build();
    for (int step = 0; step < 420; ++step) {
        ours->Before(step);
        theirs->Before(step);
        ours->world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        theirs->world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        ours->After(step);
        theirs->After(step);

        const auto& a = ours->world.getCollisionObjectArray();
        const auto& b = theirs->world.getCollisionObjectArray();
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", object " << i);
            btCollisionObject* oa = a[i];
            btCollisionObject* ob = b[i];
            EXPECT_TRUE(Same(oa->getWorldTransform(), ob->getWorldTransform()));
            EXPECT_EQ(oa->getActivationState(), ob->getActivationState());
            EXPECT_EQ(oa->getIslandTag(), ob->getIslandTag());
            EXPECT_EQ(oa->getCompanionId(), ob->getCompanionId());
            EXPECT_EQ(oa->getHitFraction(), ob->getHitFraction());
            btVector3 mina, maxa, minb, maxb;
            ours->broadphase.getAabb(oa->getBroadphaseHandle(), mina, maxa);
            theirs->broadphase.getAabb(ob->getBroadphaseHandle(), minb, maxb);
            EXPECT_TRUE(Same(mina, minb) && Same(maxa, maxb));
            if (const btRigidBody* ra = btRigidBody::upcast(oa)) {
                const btRigidBody* rb = btRigidBody::upcast(ob);
                ASSERT_NE(rb, nullptr);
                EXPECT_TRUE(Same(ra->getLinearVelocity(), rb->getLinearVelocity()));
                EXPECT_TRUE(Same(ra->getAngularVelocity(), rb->getAngularVelocity()));
            }
        }
        ASSERT_EQ(ours->world.getPairCache()->getNumOverlappingPairs(),
                  theirs->world.getPairCache()->getNumOverlappingPairs())
            << "step " << step;
        if (testing::Test::HasFailure()) return;
    }
    // The run saw bodies settle on the boxes and the trigger's moves reach the broadphase.
    int sleeping = 0;
    for (const auto& body : ours->bodies) sleeping += body->getActivationState() == ISLAND_SLEEPING;
    EXPECT_GT(sleeping, 0);
    btVector3 mn, mx;
    ours->broadphase.getAabb(ours->trigger->getBroadphaseHandle(), mn, mx);
    EXPECT_GT(mx.x(), 0.5f);
}

}  // namespace

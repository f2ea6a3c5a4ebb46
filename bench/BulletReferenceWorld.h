#pragma once
// Bullet's own dynamics world with default parts and Earth gravity: the reference the engine's physics
// and vehicle benchmarks measure themselves against.
#include <btBulletDynamicsCommon.h>

struct BulletReferenceWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    BulletReferenceWorld() { world.setGravity(btVector3(0, -9.81f, 0)); }
};

// Collision and trigger callbacks, synthesised from Bullet's contact manifolds.
//
// After each step every touching collider pair is looked up in pairs_: new ones enter, known ones
// stay, and pairs no step found any more exit. Events are collected first and delivered after, and
// each delivery re-checks that both colliders and the receiving object still live and that the pair
// was not ended by an earlier callback, so callbacks may deactivate or destroy anything. A collider
// leaving (disabled, deactivated, destroyed) ends its pairs at once and sends the exits of those
// that had entered.
#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsModule.h"

namespace engine::detail {

namespace {

// Contact offset: solid surfaces this close count as touching, so a body resting on the ground keeps its
// contact through the solver's small gaps (metres). Triggers need a real overlap.
constexpr float kContactOffset = 0.01f;

Vector3 VelocityOf(const ColliderImpl* c) {
    if (!c || !c->body || !c->body->inWorld) return {};
    return c->body->velocityBeforeStep;
}

ObjectHandle BodyObjectOf(const ColliderImpl* c) {
    if (!c->body) return {};
    GameObject* go = c->body->owner->gameObject();
    return go == c->owner->gameObject() ? ObjectHandle{} : go->handle();
}

bool HasCollisionCallbacks(const GameObject* go) {
    for (const Component* c : go->components())
        if (c->type() && (c->type()->callbacks & kHasCollisionCallbacks)) return true;
    return false;
}

// Whether a component that receives this collider's collision callbacks (its object's, and its body's
// object's when that is another) has one; without one no contact records are built for it.
bool ListensForCollisions(const ColliderImpl* c) {
    const GameObject* go = c->owner->gameObject();
    if (HasCollisionCallbacks(go)) return true;
    return c->body && c->body->owner->gameObject() != go &&
           HasCollisionCallbacks(c->body->owner->gameObject());
}

}  // namespace

uint64_t PhysicsModule::PairKey(const ColliderImpl& a, const ColliderImpl& b) {
    return (static_cast<uint64_t>(a.serial) << 32) | b.serial;
}

PhysicsModule::Event PhysicsModule::EventOf(const Pair& p, EventKind kind) const {
    Event e;
    e.kind = kind;
    e.trigger = p.trigger;
    e.key = PairKey(*p.a, *p.b);
    e.generation = p.generation;
    e.a = p.ha;
    e.b = p.hb;
    e.bodyA = BodyObjectOf(p.a);
    e.bodyB = BodyObjectOf(p.b);
    e.velocityA = kind == EventKind::Exit && p.a->body && p.a->body->inWorld
                      ? FromBt(p.a->body->body->getLinearVelocity())
                      : VelocityOf(p.a);
    e.velocityB = kind == EventKind::Exit && p.b->body && p.b->body->inWorld
                      ? FromBt(p.b->body->body->getLinearVelocity())
                      : VelocityOf(p.b);
    return e;
}

void PhysicsModule::CollectContacts() {
    ++stamp_;
    touched_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const int r0 = o0->getUserIndex(), r1 = o1->getUserIndex();
        if (r0 == kRoleNone || r1 == kRoleNone) continue;
        const bool trigger = r0 == kRoleTrigger || r1 == kRoleTrigger;
        // Triggers sleep when they do not move, yet a body resting inside one still counts: its pair
        // stays in Bullet's cache with its last points and reports a stay every step.
        const bool awake = trigger || o0->isActive() || o1->isActive();
        const float reach = trigger ? 0.0f : kContactOffset;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Close enough, or the solver pushed on it (it may have stopped a fast body short of touching).
            if (pt.getDistance() > reach && !(pt.getAppliedImpulse() > 0.0f)) continue;
            ColliderImpl* c0 = ColliderAt(o0, pt.m_index0);
            ColliderImpl* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->registered || !c1->registered) continue;
            // Bullet's normal points at body 0; pairs keep the lower serial first.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            if (c0->serial > c1->serial) {
                std::swap(c0, c1);
                normal = -normal;
            }
            auto [it, inserted] = pairs_.try_emplace(PairKey(*c0, *c1));
            Pair& p = it->second;
            if (inserted) {
                p.a = c0;
                p.b = c1;
                p.ha = c0->owner->handle();
                p.hb = c1->owner->handle();
                p.trigger = trigger;
                p.generation = nextGeneration_++;
            }
            if (p.seen != stamp_) {
                p.seen = stamp_;
                p.fresh = inserted || !p.announced;
                p.awake = false;
                p.contacts.clear();
                p.impulseOnA = Vector3();
                p.listens = trigger || ListensForCollisions(c0) || ListensForCollisions(c1);
                touched_.push_back(&p);
            }
            p.awake = p.awake || awake;
            if (trigger || !p.listens) continue;
            Vector3 point = FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
            p.contacts.push_back({point, normal, pt.getDistance()});
            p.impulseOnA += normal * pt.getAppliedImpulse();
        }
    }

    std::vector<Event>& events = stepEvents_;
    std::vector<RawContact>& contacts = stepContacts_;
    events.clear();
    contacts.clear();
    for (Pair* p : touched_) {
        if (!p->fresh && !p->awake) continue;  // both asleep: still touching, nothing to say
        // Nobody to tell: no event. It enters (is fresh) at the first step someone listens.
        if (!p->listens) continue;
        Event e = EventOf(*p, p->fresh ? EventKind::Enter : EventKind::Stay);
        e.contactBegin = static_cast<uint32_t>(contacts.size());
        e.contactCount = static_cast<uint32_t>(p->contacts.size());
        contacts.insert(contacts.end(), p->contacts.begin(), p->contacts.end());
        e.impulseOnA = p->impulseOnA;
        events.push_back(std::move(e));
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen != stamp_) {
            if (it->second.announced) events.push_back(EventOf(it->second, EventKind::Exit));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    if (events.empty()) return;
    // Callbacks may step nothing but may trigger nested deliveries; they get their own buffers.
    std::vector<Event> now;
    std::vector<RawContact> nowContacts;
    now.swap(events);
    nowContacts.swap(contacts);
    Deliver(now, nowContacts);
    now.clear();
    nowContacts.clear();
    if (events.empty()) events.swap(now);
    if (contacts.empty()) contacts.swap(nowContacts);
}

void PhysicsModule::Deliver(const std::vector<Event>& events, const std::vector<RawContact>& contacts) {
    auto pairAlive = [this](const Event& e) {
        auto it = pairs_.find(e.key);
        return it != pairs_.end() && it->second.generation == e.generation;
    };
    for (const Event& e : events) {
        // The pair's handles are its colliders' own: one that still answers is that collider.
        auto* a = static_cast<Collider*>(Object::FromHandle(e.a));
        auto* b = static_cast<Collider*>(Object::FromHandle(e.b));
        if (!a || !b) continue;
        if (e.kind != EventKind::Exit) {
            if (!pairAlive(e)) continue;
            if (e.kind == EventKind::Enter) pairs_.find(e.key)->second.announced = true;
        }
        DeliverSide(e, contacts, a, b, e.bodyA, false);
        if (e.kind != EventKind::Exit && !pairAlive(e)) continue;
        if (!Object::FromHandle(e.a) || !Object::FromHandle(e.b)) continue;
        DeliverSide(e, contacts, b, a, e.bodyB, true);
    }
}

void PhysicsModule::DeliverSide(const Event& e, const std::vector<RawContact>& contacts, Collider* self,
                                Collider* other, ObjectHandle selfBody, bool flip) {
    Collision collision;
    if (!e.trigger) {
        auto* selfBodyObject = static_cast<const GameObject*>(Object::FromHandle(selfBody));
        if (!HasCollisionCallbacks(self->gameObject()) &&
            !(selfBodyObject && HasCollisionCallbacks(selfBodyObject)))
            return;  // this side has no collision callback: no record to build
        const ColliderImpl& oi = PhysicsAccess::Impl(*other);
        collision.collider = other;
        collision.rigidbody = oi.body ? oi.body->owner : nullptr;
        collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
        collision.transform = collision.gameObject->transform();
        const float s = flip ? -1.0f : 1.0f;
        collision.contacts.reserve(e.contactCount);
        for (uint32_t i = 0; i < e.contactCount && e.contactBegin + i < contacts.size(); ++i) {
            const RawContact& rc = contacts[e.contactBegin + i];
            collision.contacts.push_back({rc.point, rc.normal * s, self, other, rc.separation});
        }
        collision.relativeVelocity = flip ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
        collision.impulse = e.impulseOnA * s;
    }
    const ObjectHandle selfHandle = self->handle(), otherHandle = other->handle();
    // Components without this callback would only run the empty default: they are passed over.
    static constexpr uint32_t kWanted[2][3] = {{kHasCollisionEnter, kHasCollisionStay, kHasCollisionExit},
                                               {kHasTriggerEnter, kHasTriggerStay, kHasTriggerExit}};
    const uint32_t wanted = kWanted[e.trigger ? 1 : 0][static_cast<int>(e.kind)];
    ObjectHandle receivers[2] = {self->gameObject()->handle(), selfBody};
    // Only a callback can switch off or destroy the receiver or the pair: they are looked at before the
    // first component and after each call, not at every component passed over.
    auto receiverLive = [&](ObjectHandle rh) -> GameObject* {
        auto* go = static_cast<GameObject*>(Object::FromHandle(rh));
        return go && go->activeInHierarchy() && !go->destroyPending() ? go : nullptr;
    };
    auto pairLive = [&] { return Object::FromHandle(selfHandle) && Object::FromHandle(otherHandle); };
    for (ObjectHandle rh : receivers) {
        GameObject* go = receiverLive(rh);
        if (!pairLive()) return;
        for (size_t i = 1; go && i < go->components().size(); ++i) {
            Component* c = go->components()[i];
            if (c->destroyPending() || (c->type() && !(c->type()->callbacks & wanted))) continue;
            const char* what = "";
            try {
                if (e.trigger) {
                    switch (e.kind) {
                        case EventKind::Enter:
                            what = "OnTriggerEnter";
                            c->OnTriggerEnter(other);
                            break;
                        case EventKind::Stay:
                            what = "OnTriggerStay";
                            c->OnTriggerStay(other);
                            break;
                        case EventKind::Exit:
                            what = "OnTriggerExit";
                            c->OnTriggerExit(other);
                            break;
                    }
                } else {
                    switch (e.kind) {
                        case EventKind::Enter:
                            what = "OnCollisionEnter";
                            c->OnCollisionEnter(collision);
                            break;
                        case EventKind::Stay:
                            what = "OnCollisionStay";
                            c->OnCollisionStay(collision);
                            break;
                        case EventKind::Exit:
                            what = "OnCollisionExit";
                            c->OnCollisionExit(collision);
                            break;
                    }
                }
            } catch (const std::exception& ex) {
                Log::Error(c, "{} threw: {}", what, ex.what());
            } catch (...) {
                Log::Error(c, "{} threw an unknown exception", what);
            }
            go = receiverLive(rh);
            if (!pairLive()) return;
        }
    }
}

}  // namespace engine::detail

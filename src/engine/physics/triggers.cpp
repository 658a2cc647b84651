// Trigger contacts: the overlaps of this step against the last one's, as enter and exit calls
// to both sides' objects.
#include <algorithm>

#include "bullet_world.h"
#include "engine/engine_call.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace hd {

using namespace physics_detail;

namespace {

// Overlap closer than this counts as inside, as if colliders had a thin skin.
constexpr float kTriggerSkin = 0.01f;

bool is_trigger(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Every component of the collider's object, and of its body's object when that is another,
// hears of `other`. Disabled components too, so one can switch itself on in response.
void send(Collider* self, Collider* other, bool enter) {
    std::vector<Object*> targets{self->object()};
    if (Rigidbody* rb = self->attached_rigidbody(); rb && rb->object() != self->object())
        targets.push_back(rb->object());
    Ref<Collider> keep(other);
    for (Object* o : targets) {
        if (!o->active_in_hierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components()) comps.emplace_back(c.get());
        for (auto& c : comps) {
            if (!c || !keep) continue;
            Component* k = c.get();
            if (enter) guard_call(k->type_name(), "OnTriggerEnter", [&] { k->OnTriggerEnter(other); });
            else guard_call(k->type_name(), "OnTriggerExit", [&] { k->OnTriggerExit(other); });
        }
    }
}

}  // namespace

PhysicsWorld::Impl::ColliderSlot* PhysicsWorld::Impl::slot_of(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() == kColliderOwner) return static_cast<ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyOwner) return nullptr;
    auto* b = static_cast<BodySlot*>(o->getUserPointer());
    if (child >= 0 && size_t(child) < b->parts.size() && b->parts[size_t(child)]) return b->parts[size_t(child)];
    for (ColliderSlot* p : b->parts)
        if (p) return p;
    return nullptr;
}

void PhysicsWorld::Impl::update_triggers() {
    std::vector<TriggerPair> now;
    std::set<std::pair<Collider*, Collider*>> now_set;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        const bool ta = is_trigger(a), tb = is_trigger(b);
        if (!ta && !tb) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kTriggerSkin) continue;
            ColliderSlot* sa = slot_of(a, pt.m_index0);
            ColliderSlot* sb = slot_of(b, pt.m_index1);
            if (!sa || !sb) continue;
            TriggerPair p = ta ? TriggerPair{sa->collider, sb->collider} : TriggerPair{sb->collider, sa->collider};
            if (ta && tb && p.other < p.trigger) std::swap(p.trigger, p.other);  // two triggers: one pair
            if (now_set.insert(p.key()).second) now.push_back(p);
        }
    }

    struct Event {
        Ref<Collider> trigger, other;
        bool enter;
    };
    std::vector<Event> events;
    for (const TriggerPair& p : pairs)
        if (!now_set.count(p.key())) events.push_back({p.trigger, p.other, false});
    for (const TriggerPair& p : now)
        if (!pair_set.count(p.key())) events.push_back({p.trigger, p.other, true});
    pairs = std::move(now);
    pair_set = std::move(now_set);

    // The calls may switch colliders off or on; what they change shows in the next step.
    for (Event& e : events) {
        if (!e.trigger || !e.other) continue;
        send(e.trigger.get(), e.other.get(), e.enter);
        if (!e.trigger || !e.other) continue;
        send(e.other.get(), e.trigger.get(), e.enter);
    }
}

void PhysicsWorld::Impl::forget_pairs(Collider* c) {
    auto involves = [c](const TriggerPair& p) { return p.trigger == c || p.other == c; };
    if (std::none_of(pairs.begin(), pairs.end(), involves)) return;
    std::erase_if(pairs, involves);
    pair_set.clear();
    for (const TriggerPair& p : pairs) pair_set.insert(p.key());
}

}  // namespace hd

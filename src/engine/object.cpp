/*
 * Keeps an object's components and its active state. An object is active when its own switch is
 * on, its parent is active (a root needs a scene instead) and it is not about to be destroyed. The
 * result is cached in active_in_hierarchy_; refresh_active works it out again, wakes or puts to
 * sleep the components and goes on down the tree.
 */
#include "object.h"

#include "describe.h"
#include "engine.h"
#include "registry.h"
#include "scene.h"

namespace hd {

Object::Object(std::string n) : name(std::move(n)) {}

Object::~Object() { mark_dead(); }

std::string Object::path() const {
    std::string p = "/" + name;
    for (Transform* t = transform_ ? transform_->parent() : nullptr; t; t = t->parent())
        p = "/" + t->object()->name + p;
    return p;
}

Component* Object::get_component(const TypeInfo* t) const {
    if (!t) return nullptr;
    // The first match in the order added wins; dead components are passed over.
    for (auto& c : components_)
        if (c->alive() && c->type() && c->type()->is_a(t)) return c.get();
    return nullptr;
}

Component* Object::add_component(std::unique_ptr<Component> c) {
    Component* p = c.get();
    p->object_ = this;
    // typeid of the object, not the pointer, gives the concrete class.
    p->type_ = Registry::global().find(std::type_index(typeid(*p)));
    components_.push_back(std::move(c));
    if (auto* t = dynamic_cast<Transform*>(p); t && !transform_) transform_ = t;
    if (Engine* e = Engine::current()) e->track(p);
    // Last, so that whatever wake runs finds the owner, type and list entry set. On an inactive
    // object, refresh_active wakes it later.
    if (active_in_hierarchy_) p->wake();
    return p;
}

void Object::set_active(bool on) {
    if (active_self_ == on) return;
    active_self_ = on;
    if (Engine* e = Engine::current(); e && e->loading) return;  // woken when the load finishes
    refresh_active(true);
}

void Object::refresh_active(bool send_calls) {
    Transform* p = transform_->parent();
    bool parent_active = p ? p->object()->active_in_hierarchy_ : scene_ != nullptr;
    bool now = active_self_ && parent_active && !destroy_pending_;
    // Children depend on this result alone, so if it stands the whole subtree does: switching off
    // a child of an inactive parent ends here.
    if (now == active_in_hierarchy_) return;
    // Stored before the calls below, so they see the new state and can switch it again.
    active_in_hierarchy_ = now;
    transform_->mark_changed();
    ChangeStamps::liveness_changed();
    if (send_calls) {
        // Snapshot: a call may add components.
        std::vector<Component*> comps;
        for (auto& c : components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (active_in_hierarchy_ != now) break;  // a call switched us back
            if (now) c->wake();
            else c->sleep(true);
        }
    }
    // A copy, since the calls may change the child list during the loop.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* k : kids) k->object()->refresh_active(send_calls);
}

void Object::describe(Describe<Object>& d) {
    d.field("name", &Object::name).field("tag", &Object::tag).field("layer", &Object::layer);
    d.op("SetActive", &Object::set_active);
    d.property(
        "active", [](Object& o) { return Value::of(o.active_self()); },
        [](Object& o, const Value& v) {
            o.set_active(v.as_bool());
            return true;
        });
    // Read only: the setter changes nothing and returns false.
    d.property(
        "activeInHierarchy", [](Object& o) { return Value::of(o.active_in_hierarchy()); },
        [](Object&, const Value&) { return false; });
}

}  // namespace hd

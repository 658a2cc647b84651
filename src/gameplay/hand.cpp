#include "gameplay/hand.h"

#include <algorithm>

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/transform.h"
#include "gameplay/carry.h"

namespace hd {

Ref<Hand> Hand::instance;

namespace {

// The looks of `from`'s children under `to`: shapes, models and materials only, no colliders or
// actions, and neither the soft ring that marks an item on the floor nor a figure's shadow on it.
void copy_looks(Engine& e, Object* from, Object* to) {
    for (Transform* t : from->transform()->children()) {
        Object* c = t->object();
        if (!c->active_self() || c->name == "Mark" || c->name == "Shadow") continue;
        Object* o = e.create_object(c->name, to->transform());
        Transform* ot = o->transform();
        ot->set_local_position(t->local_position());
        ot->set_local_rotation(t->local_rotation());
        ot->set_local_scale(t->local_scale());
        // Every renderer of the part: a figure's body carries its skin, hair and clothes as several.
        for (MeshRenderer* r : c->get_components<MeshRenderer>()) {
            auto* m = o->add_component<MeshRenderer>();
            m->set_primitive(r->primitive());
            m->set_mesh(r->mesh());
            m->set_model(r->model());
            m->set_shared_material(const_cast<Material*>(r->drawn_material()));
        }
        copy_looks(e, c, o);
    }
}

}  // namespace

void Hand::acted_on(Object* target) {
    Hand* h = instance.get();
    if (!h || !target || target->tag != "Pick") return;
    const Carry* c = target->get_component<Carry>();
    if (c && c->keeps_hand) return;
    if (c && c->put) h->put_down();
    else h->take(c && c->Looks ? c->Looks.get() : target, c && c->in_arms);
}

namespace {

// The box round the looks under `root`, in its own space.
struct Box {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    bool empty() const { return lo.x > hi.x; }
};
void grow(Box& b, Transform* root, Transform* t) {
    if (auto* r = t->object()->get_component<MeshRenderer>()) {
        const Mesh& mesh = r->mesh() ? *r->mesh() : r->model() ? r->model()->mesh : primitive_mesh(r->primitive());
        for (const Vertex& v : mesh.vertices) {
            const Vec3 p = root->inverse_transform_point(t->transform_point(v.position));
            b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
            b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
        }
    }
    for (Transform* c : t->children()) grow(b, root, c);
}

}  // namespace

void Hand::take(Object* item, bool arms) {
    put_down();
    Engine& e = Engine::get();
    Object* o = e.create_object("Held_" + item->name, transform());
    copy_looks(e, item, o);
    // Sized to the hand, whatever the thing's own size: the largest side at most `held_size`
    // (the baby in her arms `arms_size`), its middle where she holds it.
    Box b;
    grow(b, o->transform(), o->transform());
    float scale = held_scale;
    Vec3 middle;
    if (!b.empty()) {
        const Vec3 size = b.hi - b.lo;
        const float largest = std::max({size.x, size.y, size.z, 1e-3f});
        scale = std::min(held_scale, (arms ? arms_size : held_size) / largest);
        middle = (b.lo + b.hi) * 0.5f;
    }
    o->transform()->set_local_scale({scale, scale, scale});
    const Quat turn = Quat::euler({0, arms ? arms_turn : 0, 0});
    o->transform()->set_local_rotation(turn);
    o->transform()->set_local_position((arms ? arms_offset : Vec3{}) - turn * (middle * scale));
    held_ = o;
    in_arms_ = arms;
    close_hand(!arms);
}

void Hand::put_down() {
    if (Object* o = held_.get()) Engine::get().destroy(o);
    held_ = nullptr;
    close_hand(false);
}

void Hand::close_hand(bool closed) {
    Object* a = arm.get();
    MeshRenderer* r = a ? a->get_component<MeshRenderer>() : nullptr;
    if (!r || !grip) return;
    if (!open_ && r->model() != grip) open_ = r->model();
    if (Model* m = closed ? grip : open_) r->set_model(m);
}

void Hand::describe(Describe<Hand>& d) {
    d.base<Component>();
    d.field("heldScale", &Hand::held_scale).field("heldSize", &Hand::held_size);
    d.field("armsSize", &Hand::arms_size).field("armsOffset", &Hand::arms_offset).field("armsTurn", &Hand::arms_turn);
    d.field("arm", &Hand::arm).field("grip", &Hand::grip);
    d.state("inArms", &Hand::in_arms_);
    d.property(
        "held", [](Hand& h) { return Value::of_object(h.held()); }, [](Hand&, const Value&) { return false; });
}

}  // namespace hd

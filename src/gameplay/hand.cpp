#include "gameplay/hand.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/transform.h"
#include "gameplay/carry.h"

namespace hd {

Ref<Hand> Hand::instance;

namespace {

// The looks of `from`'s children under `to`: shapes, models and materials only, no colliders or actions,
// and not the soft ring that marks an item on the floor.
void copy_looks(Engine& e, Object* from, Object* to) {
    for (Transform* t : from->transform()->children()) {
        Object* c = t->object();
        if (!c->active_self() || c->name == "Mark") continue;
        Object* o = e.create_object(c->name, to->transform());
        Transform* ot = o->transform();
        ot->set_local_position(t->local_position());
        ot->set_local_rotation(t->local_rotation());
        ot->set_local_scale(t->local_scale());
        if (auto* r = c->get_component<MeshRenderer>()) {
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
    if (c && c->put) h->put_down();
    else h->take(target);
}

void Hand::take(Object* item) {
    put_down();
    Engine& e = Engine::get();
    Object* o = e.create_object("Held_" + item->name, transform());
    o->transform()->set_local_scale({held_scale, held_scale, held_scale});
    copy_looks(e, item, o);
    held_ = o;
}

void Hand::put_down() {
    if (Object* o = held_.get()) Engine::get().destroy(o);
    held_ = nullptr;
}

void Hand::describe(Describe<Hand>& d) {
    d.base<Component>();
    d.field("heldScale", &Hand::held_scale);
    d.property(
        "held", [](Hand& h) { return Value::of_object(h.held()); }, [](Hand&, const Value&) { return false; });
}

}  // namespace hd

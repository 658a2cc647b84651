// The renderer keeps what it worked out for each mesh renderer until a change stamp on its
// transform moves. So every field the registry can write on a type whose values it reads (the
// transforms and the mesh renderers, and what derives from them) must move that stamp; a new
// field that forgets to stamp would leave a stale picture on the screen. This walks the registry,
// so such a field fails here by its name, whoever adds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/change_stamps.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/transform.h"
#include "engine/value.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

// Values to try on a field, by the kind it reads as now; the first one it takes and shows changed.
std::vector<Value> other_values(const Value& now) {
    using K = Value::Kind;
    std::vector<Value> out;
    switch (now.kind) {
        case K::Bool: out.push_back(Value::of(!now.b)); break;
        case K::Int: out.push_back(Value::of(int(now.i + 1))); break;
        case K::Float: out.push_back(Value::of(float(now.f + 0.5))); break;
        case K::Vec2: out.push_back(Value::of(Vec2{now.v.x + 1, now.v.y + 2})); break;
        case K::Vec3: out.push_back(Value::of(Vec3{now.v.x + 1, now.v.y + 2, now.v.z + 3})); break;
        case K::Color: out.push_back(Value::of(Color{1 - now.c.r, 1 - now.c.g, 0.25f, 0.5f})); break;
        default: break;
    }
    // Names: primitives, the test data's materials and meshes.
    for (const char* name : {"sphere", "capsule", "box", "Painted", "Floor", "Wedge"})
        out.push_back(Value::of(std::string(name)));
    return out;
}

const TypeInfo* drawn_base_of(const TypeInfo& t) {
    const TypeInfo* transform = Registry::global().of<Transform>();
    const TypeInfo* renderer = Registry::global().of<MeshRenderer>();
    if (t.is_a(transform)) return transform;
    if (t.is_a(renderer)) return renderer;
    return nullptr;
}

class ChangeStampCoverageTest : public EngineTest {};

TEST_F(ChangeStampCoverageTest, EveryWritableFieldOfADrawnTypeMovesItsStamp) {
    std::vector<std::string> checked, unchanged;
    for (const auto& type : Registry::global().types()) {
        const TypeInfo* base = drawn_base_of(*type);
        if (!type->is_component || !base || (type.get() != base && !type->create)) continue;
        // The fields of the type and of every base it has, Component's own included.
        std::vector<const Field*> fields;
        for (const TypeInfo* t = type.get(); t; t = t->base)
            for (const Field& f : t->fields) fields.push_back(&f);
        for (const Field* f : fields) {
            if (!f->set || !f->get) continue;
            // A fresh object for each field, so one write cannot hide another.
            ASSERT_TRUE(load_text(R"({ "objects": [ { "name": "Probe", "components": [
                { "type": "MeshRenderer", "primitive": "box", "material": "Floor" } ] } ] })")
                            .empty());
            Object* probe = engine->find("/Probe");
            ASSERT_NE(probe, nullptr);
            Component* c = type.get() == Registry::global().of<Transform>()      ? probe->transform()
                           : type.get() == Registry::global().of<MeshRenderer>() ? probe->get_component<MeshRenderer>()
                                                                                 : probe->add_component(type->create());
            ASSERT_NE(c, nullptr) << type->name;
            void* self = Registry::self_of(c, f->owner);
            const std::uint32_t slot = probe->transform()->stamp_slot();
            const Value before_value = f->get(self);
            bool changed = false, accepted = false;
            for (const Value& v : other_values(before_value)) {
                const ChangeStamps::Tick before = ChangeStamps::stamp(slot);
                if (!f->set(self, v)) continue;
                accepted = true;
                if (f->get(self).to_string() == before_value.to_string()) continue;
                changed = true;
                EXPECT_GT(ChangeStamps::stamp(slot), before)
                    << type->name << "." << f->name << " changed what is drawn without stamping the change";
                break;
            }
            // A field that takes no value at all is read-only (a property with no setter).
            if (accepted) (changed ? checked : unchanged).push_back(type->name + "." + f->name);
            engine->destroy(probe);
            frames(1);
        }
    }
    // The table of values above must reach every field; one it cannot change is named here.
    EXPECT_TRUE(unchanged.empty()) << "no value changed: " << ::testing::PrintToString(unchanged);
    EXPECT_FALSE(checked.empty());
}

}  // namespace
}  // namespace hd::test

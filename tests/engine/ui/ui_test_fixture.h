#pragma once
// An engine with a scene of UI loaded from inline JSON, tapped and read as the driver does.
#include <string>

#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace hd::test {

class UiTest : public EngineTest {
protected:
    void load(const std::string& json) {
        auto errors = load_text(json);
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    Object* obj(const std::string& path) {
        Object* o = engine->find(path);
        EXPECT_TRUE(o) << "no object " << path;
        return o;
    }
    template <class T>
    T* get(const std::string& path) {
        Object* o = obj(path);
        return o ? o->get_component<T>() : nullptr;
    }
    UiSystem& ui() { return engine->ui(); }
    DeviceInput& device() { return engine->input().device(); }
    // Press and release at the element's centre, through hit testing.
    Object* tap(const std::string& path) { return device().tap(ui().centre_of(obj(path))); }
    // The first component field of that name on the object, as the driver's read-outs find it.
    Value read(const std::string& path, const std::string& field) {
        Object* o = obj(path);
        if (o)
            for (auto& c : o->components())
                if (const Field* f = c->type() ? c->type()->field(field) : nullptr)
                    return f->get(Registry::self_of(c.get(), f->owner));
        ADD_FAILURE() << path << " has no field " << field;
        return Value();
    }
    bool write(const std::string& path, const std::string& field, const Value& v) {
        Object* o = obj(path);
        if (o)
            for (auto& c : o->components())
                if (const Field* f = c->type() ? c->type()->field(field) : nullptr)
                    return f->set(Registry::self_of(c.get(), f->owner), v);
        return false;
    }
};

}  // namespace hd::test

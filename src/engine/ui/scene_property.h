#pragma once
// A field that scene files load as it stands but that the driver, animations and other run-time
// writers set through the class's setter, as game code would: clamping, change lists and all.
#include "../describe.h"

namespace hd {

template <class T, class M, class A>
void scene_property(Describe<T>& d, const char* name, M T::*member, void (T::*setter)(A)) {
    d.field(name, member);
    // Registration is still running for T, so its entry may be completed here.
    TypeInfo& t = const_cast<TypeInfo&>(*Registry::global().of<T>());
    t.fields.back().set = [setter](void* self, const Value& v) {
        M x{};
        if (!Codec<M>::set(x, v)) return false;
        (static_cast<T*>(self)->*setter)(x);
        return true;
    };
}

}  // namespace hd

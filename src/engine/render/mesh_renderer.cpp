/*
 * Chooses the mesh and material an object draws with and offers them as fields and properties.
 * From Awake to OnDestroy the renderer is listed with the engine's render world. The setters and
 * the first material() call go through changed(), which marks the object's transform, so a new
 * mesh or material is stamped the way a move is.
 */
#include "mesh_renderer.h"

#include "../describe.h"
#include "../engine.h"
#include "../enum_names.h"
#include "../transform.h"
#include "material.h"
#include "model.h"
#include "render_world.h"

namespace hd {

template <>
struct EnumNames<Primitive> {
    static constexpr std::pair<Primitive, const char*> list[] = {
        {Primitive::Box, "box"},         {Primitive::Plane, "plane"},       {Primitive::Sphere, "sphere"},
        {Primitive::Capsule, "capsule"}, {Primitive::Cylinder, "cylinder"}, {Primitive::Frustum, "frustum"},
        {Primitive::Quad, "quad"}};
};
template <>
struct Codec<Primitive> : NamedEnumCodec<Primitive> {};

// Without a transform there is nothing to stamp, and the call does nothing.
void MeshRenderer::changed() {
    if (Transform* t = transform()) t->mark_changed();
}

void MeshRenderer::set_primitive(Primitive p) {
    primitive_ = p;
    changed();
}

void MeshRenderer::set_mesh(Mesh* m) {
    mesh_ = m;
    changed();
}

void MeshRenderer::set_model(Model* m) {
    model_ = m;
    changed();
}

const Material* MeshRenderer::drawn_material() const {
    if (own_) return own_.get();
    if (shared_ || !model_) return shared_;
    return &model_->material;
}

// A set mesh wins over a model, and a model over the primitive.
const Mesh& MeshRenderer::drawn_mesh() const {
    if (mesh_) return *mesh_;
    return model_ ? model_->mesh : primitive_mesh(primitive_);
}

void MeshRenderer::set_shared_material(Material* m) {
    shared_ = m;
    // drawn_material() prefers the own copy, so it must go for the new shared material to show.
    own_.reset();
    changed();
}

Material* MeshRenderer::material() {
    if (!own_) {
        // Copies what is drawn now, the shared or the model's material, so the look holds until
        // the caller changes the copy.
        const Material* from = drawn_material();
        own_ = from ? from->clone() : std::make_unique<Material>();
        if (!from) own_->name = object()->name + " (Instance)";
        changed();
    }
    return own_.get();
}

void MeshRenderer::Awake() { Engine::get().render().add(this); }
void MeshRenderer::OnDestroy() { Engine::get().render().remove(this); }

void MeshRenderer::describe(Describe<MeshRenderer>& d) {
    d.base<Component>();
    d.field("primitive", &MeshRenderer::primitive_).field("mesh", &MeshRenderer::mesh_);
    d.field("model", &MeshRenderer::model_);
    d.field("material", &MeshRenderer::shared_);
    // Reads the drawn material's colour, so a per-object copy shows.
    d.property(
        "color",
        [](MeshRenderer& r) {
            const Material* m = r.drawn_material();
            return m ? Value::of(m->color) : Value();
        },
        [](MeshRenderer& r, const Value& v) {
            // Writing a colour goes through material(), so this renderer gets its own copy and the
            // shared one keeps its colour.
            if (v.kind != Value::Kind::Color) return false;
            r.material()->color = v.c;
            return true;
        });
    d.property(
        "sharedMaterial", [](MeshRenderer& r) { return r.shared_ ? Value::of(r.shared_->name) : Value(); },
        [](MeshRenderer& r, const Value& v) {
            Material* m = nullptr;
            if (!Codec<Material*>::set(m, v)) return false;
            r.set_shared_material(m);
            return true;
        });
    // Can only be read: the setter refuses every value.
    d.property(
        "hasOwnMaterial", [](MeshRenderer& r) { return Value::of(r.has_own_material()); },
        [](MeshRenderer&, const Value&) { return false; });
}

}  // namespace hd

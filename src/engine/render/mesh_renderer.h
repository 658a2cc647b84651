#pragma once
// Draws a primitive or a mesh asset with a material. The material named in the scene is shared;
// material() gives this renderer its own copy, made on the first call, so changing it leaves
// every other renderer of the shared one alone.
#include <memory>

#include "../component.h"
#include "mesh.h"

namespace hd {

class Material;

class MeshRenderer : public Component {
public:
    Primitive primitive() const { return primitive_; }
    void set_primitive(Primitive p);
    Mesh* mesh() const { return mesh_; }  // when set, drawn instead of the primitive
    void set_mesh(Mesh* m);

    Material* shared_material() const { return shared_; }
    void set_shared_material(Material* m);  // drops this renderer's own copy
    Material* material();                   // this renderer's own copy
    bool has_own_material() const { return own_ != nullptr; }
    // What is drawn: the own copy if there is one, else the shared material (may be null).
    const Material* drawn_material() const { return own_ ? own_.get() : shared_; }
    const Mesh& drawn_mesh() const { return mesh_ ? *mesh_ : primitive_mesh(primitive_); }

    void Awake() override;
    void OnDestroy() override;
    static void describe(Describe<MeshRenderer>& d);
    void field_written() { changed(); }  // after the registry sets a field

private:
    void changed();  // stamps the change of what is drawn (ChangeStamps)
    Primitive primitive_ = Primitive::Box;
    Mesh* mesh_ = nullptr;
    Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
};

}  // namespace hd

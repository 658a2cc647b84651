#pragma once
// Draws a primitive, a mesh asset or a model's mesh with a material. The material named in the
// scene is shared; material() gives this renderer its own copy, made on the first call, so
// changing it leaves every other renderer of the shared one alone. A model without a material
// named draws with its own (white, with the model's texture), so its vertex colours show.
#include <memory>

#include "../component.h"
#include "mesh.h"

namespace hd {

class Material;
class Model;

class MeshRenderer : public Component {
public:
    Primitive primitive() const { return primitive_; }
    void set_primitive(Primitive p);
    Mesh* mesh() const { return mesh_; }  // when set, drawn instead of the primitive
    void set_mesh(Mesh* m);
    Model* model() const { return model_; }  // when set and no mesh is, its mesh is drawn
    void set_model(Model* m);
    bool has_mesh_asset() const { return mesh_ || model_; }

    Material* shared_material() const { return shared_; }
    void set_shared_material(Material* m);  // drops this renderer's own copy
    Material* material();                   // this renderer's own copy
    bool has_own_material() const { return own_ != nullptr; }
    // What is drawn: the own copy if there is one, else the shared material (may be null).
    const Material* drawn_material() const;
    const Mesh& drawn_mesh() const;

    void Awake() override;
    void OnDestroy() override;
    static void describe(Describe<MeshRenderer>& d);
    void field_written() { changed(); }  // after the registry sets a field

private:
    void changed();  // stamps the change of what is drawn (ChangeStamps)
    Primitive primitive_ = Primitive::Box;
    Mesh* mesh_ = nullptr;
    Model* model_ = nullptr;
    Material* shared_ = nullptr;
    std::unique_ptr<Material> own_;
};

}  // namespace hd

#pragma once
// Draws a skinned model: the model's nodes become child objects of this one, named as in the
// model ("Armature/Hips/Spine"), so clips, code and held things move and follow them; the vertex
// shader bends the mesh by the joints' places relative to this object.
#include <vector>

#include "../ref.h"
#include "mesh_renderer.h"
#include "model.h"

namespace hd {

class Object;
class Transform;

// The model's nodes under `root`: children of those names are kept (put at their rest places too
// with `rest_existing`: a scene may name a hand to hold something), missing ones made at their
// rest places. Returns the transform of each node (Model::nodes' order).
std::vector<Transform*> build_model_nodes(Object* root, const Model& model, bool rest_existing = false);

// Makes the nodes of every skinned renderer at or below `root` that has not woken yet, so a clip
// started on a cutscene's root finds the figures' bones before their own objects wake.
void build_skinned_nodes_below(Object* root);

class SkinnedMeshRenderer : public MeshRenderer {
public:
    void build_nodes();  // once per model; Awake calls it
    // Each joint's matrix for the vertex shader, column-major, 16 floats apiece; false when the
    // model is not skinned. A joint destroyed or moved out from under this object rests.
    bool joint_matrices(std::vector<float>& out) const;

    void Awake() override;
    static void describe(Describe<SkinnedMeshRenderer>& d);

private:
    std::vector<Ref<Object>> nodes_;
    const Model* built_for_ = nullptr;
};

}  // namespace hd

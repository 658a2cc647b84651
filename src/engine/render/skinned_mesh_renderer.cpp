/*
 * Gives a skinned model a child object for each of its nodes and works out the joint matrices from
 * where those objects stand. Awake builds the nodes, or build_skinned_nodes_below does so earlier;
 * joint_matrices then reads their local places each time it is asked, and uses the model's rest
 * matrices for nodes it cannot follow.
 */
#include "skinned_mesh_renderer.h"

#include "../describe.h"
#include "../engine.h"
#include "../object.h"
#include "../transform.h"

namespace hd {

std::vector<Transform*> build_model_nodes(Object* root, const Model& model, bool rest_existing) {
    std::vector<Transform*> out(model.nodes.size(), nullptr);
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        // Relies on parents coming before children in Model::nodes: the parent's entry in `out` is
        // already filled.
        Transform* parent = n.parent < 0 ? root->transform() : out[size_t(n.parent)];
        Transform* t = nullptr;
        // Objects about to be destroyed are passed over, so a new one is made in their place. If
        // several children share the name, the last is taken.
        for (Transform* c : parent->children())
            if (c->object()->name == n.name && !c->object()->destroy_pending()) t = c;
        const bool made = !t;
        if (made) t = Engine::get().create_object(n.name, parent)->transform();
        if (made || rest_existing) {
            t->set_local_position(n.position);
            t->set_local_rotation(n.rotation);
            t->set_local_scale(n.scale);
        }
        out[i] = t;
    }
    return out;
}

void build_skinned_nodes_below(Object* root) {
    for (SkinnedMeshRenderer* r : root->get_components<SkinnedMeshRenderer>()) r->build_nodes();
    for (Transform* c : root->transform()->children()) build_skinned_nodes_below(c->object());
}

void SkinnedMeshRenderer::Awake() {
    MeshRenderer::Awake();
    build_nodes();
}

void SkinnedMeshRenderer::build_nodes() {
    const Model* m = model();
    // Building puts existing nodes back at rest, so a second call for the same model must do
    // nothing, or Awake would undo a pose set after an earlier build.
    if (!m || m == built_for_) return;
    built_for_ = m;
    nodes_.clear();
    for (Transform* t : build_model_nodes(object(), *m, true)) nodes_.push_back(Ref<Object>(t->object()));
}

bool SkinnedMeshRenderer::joint_matrices(std::vector<float>& out) const {
    const Model* m = model();
    if (!m || !m->skinned) return false;
    const Transform* self = transform();
    for (size_t j = 0; j < m->joints.size(); ++j) {
        const int node = m->joints[j];
        // The joint's place relative to this object: its local places up to here.
        Matrix4 place = m->rest[size_t(node)];
        if (m == built_for_ && size_t(node) < nodes_.size())
            if (Object* o = nodes_[size_t(node)].get()) {
                Matrix4 chain = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                const Transform* t = o->transform();
                // Each parent is multiplied in on the left, so Armature/Hips gives Armature ×
                // Hips. Stopping at this object leaves its own place out; running past the root
                // instead means the joint is no longer below it.
                for (; t && t != self; t = t->parent())
                    chain = multiply(trs_matrix(t->local_position(), t->local_rotation(), t->local_scale()), chain);
                if (t == self) place = chain;
            }
        // Read right to left: the inverse bind takes a vertex from bind space into the joint's own
        // space, and `place` carries it to where the joint is now.
        const Matrix4 jm = multiply(place, m->inverse_binds[j]);
        out.insert(out.end(), jm.begin(), jm.end());
    }
    return true;
}

void SkinnedMeshRenderer::describe(Describe<SkinnedMeshRenderer>& d) { d.base<MeshRenderer>(); }

}  // namespace hd

// Fuzz target: a .glb model file, read into the engine's model. Whatever the bytes, the reader
// answers with an error naming the file, or with a model the renderer can draw as it is: every
// index names a vertex, every weighted joint a joint, every clip track a node.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    auto m = hd::read_model(data, size, "models/fuzz.glb", &why);
    if (!m) {
        if (why.rfind("models/fuzz.glb: ", 0) != 0) __builtin_trap();
        return 0;
    }
    const hd::Mesh& mesh = m->mesh;
    if (mesh.indices.size() % 3 != 0) __builtin_trap();
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.vertices.size()) __builtin_trap();
    if (m->skinned) {
        if (mesh.skin.size() != mesh.vertices.size() || m->joints.empty() ||
            m->joints.size() > size_t(hd::kMaxJoints) || m->inverse_binds.size() != m->joints.size())
            __builtin_trap();
        for (const hd::SkinWeights& w : mesh.skin)
            for (size_t k = 0; k < 4; ++k)
                if (w.weights[k] > 0 && w.joints[k] >= m->joints.size()) __builtin_trap();
    }
    for (int j : m->joints)
        if (j < 0 || size_t(j) >= m->nodes.size()) __builtin_trap();
    for (size_t n = 0; n < m->nodes.size(); ++n)
        if (m->nodes[n].parent >= int(n)) __builtin_trap();  // parents come first
    for (const auto& c : m->clips)
        for (const hd::AnimationTrack& t : c->tracks) {
            bool found = false;
            for (size_t n = 0; n < m->nodes.size() && !found; ++n) found = m->node_path(int(n)) == t.path;
            if (!found) __builtin_trap();
            hd::sample_keys(t.vec3_keys, c->length * 0.5f);
            hd::sample_keys(t.rot_keys, c->length * 0.5f);
        }
    return 0;
}

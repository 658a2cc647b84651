// Reads .glb files into models. glTF is right-handed and the engine left-handed, both +Y up and
// +Z forward: mirroring X keeps up, forward and the model's own left and right.
#include "model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <tiny_gltf.h>

#include "gltf_access.h"

namespace hd {

namespace {

using gltf::read_floats;
using gltf::read_uints;

// Ends the whole read: read_model catches the exception, drops the half-built model and hands the
// message on with the model's name in front.
[[noreturn]] void fail(const std::string& m) { throw std::runtime_error(m); }

// Matrices are stored column by column: elements 0 to 2, 4 to 6 and 8 to 10 are the axes, and 12
// to 14 the translation.
Matrix4 identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }
Matrix4 trs(Vec3 t, Quat q, Vec3 s) { return trs_matrix(t, q, s); }
Matrix4 mul(const Matrix4& a, const Matrix4& b) { return multiply(a, b); }

// Takes the matrix as affine: the bottom row is not read and there is no division by w.
Vec3 point(const Matrix4& m, Vec3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Only the sign matters to the callers: negative means the matrix mirrors, which normal() and the
// winding in read_primitive must both allow for.
float det3(const Matrix4& m) {
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

// Normals go through the cofactors of the upper 3 × 3 (the inverse transpose up to a scale).
Vec3 normal(const Matrix4& m, Vec3 n) {
    // The cross products of the columns are the cofactor columns. With a scale of (2, 1, 1) they
    // are (1, 0, 0), (0, 2, 0) and (0, 0, 2), so the normal (1, 1, 0) becomes (1, 2, 0) before
    // normalising and stays at right angles to the stretched surface.
    const Vec3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
    const Vec3 r0 = cross(c1, c2), r1 = cross(c2, c0), r2 = cross(c0, c1);
    // Cofactors are the inverse transpose times the determinant. Normalising removes its size but
    // not its sign, so without this factor normals under a mirroring node would point inwards.
    const float s = det3(m) < 0 ? -1.f : 1.f;
    return (Vec3{r0.x * n.x + r1.x * n.y + r2.x * n.z, r0.y * n.x + r1.y * n.y + r2.y * n.z,
                 r0.z * n.x + r1.z * n.y + r2.z * n.z} *
            s)
        .normalized();
}

// The mirror S = diag(-1, 1, 1): S M S.
Matrix4 mirrored(Matrix4 m) {
    // Negates the elements with exactly one of row and column equal to 0: indices 1, 2, 3, 4, 8
    // and 12. Element 0 would be negated twice and so keeps its sign.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if ((c == 0) != (r == 0)) m[size_t(c * 4 + r)] = -m[size_t(c * 4 + r)];
    return m;
}
Vec3 mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
Vec3 mirror(float x, float y, float z) { return {-x, y, z}; }
// The same S R S as for matrices, written for a quaternion: a turn about X stays as it is, while
// turns about Y and Z reverse. A quarter turn about Y, (0, 0.707, 0, 0.707), becomes (0, -0.707,
// 0, 0.707).
Quat mirror(Quat q) { return {q.x, -q.y, -q.z, q.w}; }

// Clamped first, so pow gets no negative base. Linear 0.5 gives about 0.735, which byte() turns
// into 188.
float to_srgb(float linear) {
    linear = std::clamp(linear, 0.f, 1.f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}
// Adding a half before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t byte(float v) { return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

Quat rotation_of(const Vec3& x, const Vec3& y, const Vec3& z) {
    // From an orthonormal basis (the columns of a rotation matrix).
    const float tr = x.x + y.y + z.z;
    // Each branch divides by four times the component it takes from the root, so the choice keeps
    // that component large: for a rotation the number under the root is at least 1. A half turn
    // about Y has the diagonal (-1, 1, -1) and trace -1, takes the third branch with s = 4 and
    // gives (0, 1, 0, 0).
    Quat q;
    if (tr > 0) {
        const float s = std::sqrt(tr + 1) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, s / 4};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1 + x.x - y.y - z.z) * 2;
        q = {s / 4, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1 + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, s / 4, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1 + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, s / 4, (x.y - y.x) / s};
    }
    return q.normalized();
}

// Compared with the whole clip name, case included: "walk" loops, "Walk" and "walk_fast" do not.
const std::vector<std::string> kLoopingClips = {"idle", "walk", "sleep", "wave", "cheer"};

// Fills a Model from a parsed glTF file, once, through read(). It keeps references to both, so
// they must outlive it. File indices are checked before they are used, and errors carry the JSON
// path of the offending element.
class Reader {
public:
    Reader(const tinygltf::Model& g, Model& m) : g_(g), m_(m) {}

    // The order matters: the skin needs the node numbers, the meshes need the rest matrices and
    // the joints, and the animations need the node paths.
    void read() {
        const std::string& v = g_.asset.version;
        // Looks for a leading "2.": "2.0" and "2.1" pass, "2" and "20.0" do not.
        if (v.size() < 2 || v[0] != '2' || v[1] != '.')
            fail("/asset/version: glTF version \"" + v + "\", expected 2.x");
        read_nodes();
        read_skin();
        for (size_t n = 0; n < node_of_.size(); ++n) read_mesh_node(int(n));
        if (m_.mesh.indices.empty()) fail("no triangles in the default scene");
        for (size_t a = 0; a < g_.animations.size(); ++a) read_animation(int(a));
        // Set after the meshes, because the texture is read along with the first primitive whose
        // material has one. Without such a primitive main_texture gets null.
        m_.material.name = m_.name;
        m_.material.main_texture = m_.texture.get();
    }

private:
    // The default scene's nodes, parents first; a node met twice is a cycle or a shared child.
    void read_nodes() {
        std::vector<int> roots;
        // A file that names no default scene shows its first one.
        const int scene = g_.defaultScene >= 0 ? g_.defaultScene : 0;
        if (!g_.scenes.empty()) {
            if (size_t(scene) >= g_.scenes.size()) fail("/scene: scene " + std::to_string(scene) + " does not exist");
            roots = g_.scenes[size_t(scene)].nodes;
        } else {
            fail("/scenes: no scene");
        }
        // -1 marks a node outside the scene; the skin and animation checks read it that way.
        index_of_.assign(g_.nodes.size(), -1);
        std::vector<std::pair<int, int>> todo;  // gltf node, parent model node
        // A stack hands back the last entry first, so roots and children are pushed in reverse to
        // be visited in file order. A node is numbered before its children are pushed, so a
        // parent's number is always below its child's.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) todo.push_back({*it, -1});
        while (!todo.empty()) {
            auto [gn, parent] = todo.back();
            todo.pop_back();
            const std::string where = "/nodes/" + std::to_string(gn);
            if (gn < 0 || size_t(gn) >= g_.nodes.size()) fail(where + ": the node does not exist");
            // This also ends the walk on a cycle, since a node can be numbered only once.
            if (index_of_[size_t(gn)] >= 0) fail(where + ": the node appears twice in the scene's hierarchy");
            const tinygltf::Node& n = g_.nodes[size_t(gn)];
            ModelNode mn;
            mn.name = n.name.empty() ? "Node_" + std::to_string(gn) : n.name;
            // node_path() joins names with '/', so a name holding one could read as two nodes.
            if (mn.name.find('/') != std::string::npos) fail(where + ": the name \"" + mn.name + "\" holds a '/'");
            // Paths name nodes, so siblings need names of their own (a bone and a part may share one).
            for (const ModelNode& o : m_.nodes)
                if (o.parent == parent && o.name == mn.name)
                    fail(where + ": a second node named \"" + mn.name + "\" under the same parent");
            mn.parent = parent;
            // A matrix is taken apart: the lengths of its first three columns become the scale,
            // and the columns divided by them the rotation. The length check keeps that division
            // from hitting zero.
            if (n.matrix.size() == 16) {
                Matrix4 mx;
                for (size_t i = 0; i < 16; ++i) mx[i] = float(n.matrix[i]);
                const Vec3 x{mx[0], mx[1], mx[2]}, y{mx[4], mx[5], mx[6]}, z{mx[8], mx[9], mx[10]};
                mn.scale = {x.length(), y.length(), z.length()};
                if (mn.scale.x < 1e-8f || mn.scale.y < 1e-8f || mn.scale.z < 1e-8f)
                    fail(where + "/matrix: a zero scale");
                mn.rotation = rotation_of(x * (1 / mn.scale.x), y * (1 / mn.scale.y), z * (1 / mn.scale.z));
                mn.position = {mx[12], mx[13], mx[14]};
            } else {
                if (n.translation.size() == 3)
                    mn.position = {float(n.translation[0]), float(n.translation[1]), float(n.translation[2])};
                if (n.rotation.size() == 4)
                    mn.rotation =
                        Quat{float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]), float(n.rotation[3])}
                            .normalized();
                if (n.scale.size() == 3) mn.scale = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
            }
            // The scale needs no mirroring: a diagonal matrix comes out of S M S unchanged.
            mn.position = mirror(mn.position);
            mn.rotation = mirror(mn.rotation);
            // Taken before the push, when the size is the number the new node will get. index_of_,
            // node_of_ and m_.nodes must be updated together, as the first two are each other's
            // inverse.
            index_of_[size_t(gn)] = int(m_.nodes.size());
            node_of_.push_back(gn);
            m_.nodes.push_back(mn);
            const int self = int(m_.nodes.size() - 1);
            for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) todo.push_back({*it, self});
        }
        auto& rest_ = m_.rest;
        rest_.resize(m_.nodes.size());
        // One forward pass is enough because a parent comes before its children, so its rest
        // matrix is already made.
        for (size_t i = 0; i < m_.nodes.size(); ++i) {
            const ModelNode& n = m_.nodes[i];
            const Matrix4 local = trs(n.position, n.rotation, n.scale);
            rest_[i] = n.parent < 0 ? local : mul(rest_[size_t(n.parent)], local);
        }
    }

    // One skin per model: the first one a mesh node of the scene uses.
    void read_skin() {
        // Goes on after the first skin found, to refuse a model whose mesh nodes use different
        // ones. Several nodes may share the same skin, and a skin on a node without a mesh is
        // ignored.
        for (int gn : node_of_) {
            const tinygltf::Node& n = g_.nodes[size_t(gn)];
            if (n.skin < 0 || n.mesh < 0) continue;
            if (size_t(n.skin) >= g_.skins.size())
                fail("/nodes/" + std::to_string(gn) + "/skin: skin " + std::to_string(n.skin) + " does not exist");
            if (skin_ >= 0 && skin_ != n.skin) fail("/nodes/" + std::to_string(gn) + "/skin: a second skin");
            skin_ = n.skin;
        }
        if (skin_ < 0) return;
        const std::string where = "/skins/" + std::to_string(skin_);
        const tinygltf::Skin& s = g_.skins[size_t(skin_)];
        if (s.joints.empty()) fail(where + ": a skin without joints");
        // read_primitive stores joint numbers in a std::uint8_t, so a limit above 256 would let
        // them wrap.
        if (s.joints.size() > size_t(kMaxJoints))
            fail(where + ": " + std::to_string(s.joints.size()) + " joints, at most " + std::to_string(kMaxJoints));
        // Keeps the skin's own order: entry j is the joint that JOINTS_0 calls j and that
        // inverse_binds[j] belongs to.
        for (size_t j = 0; j < s.joints.size(); ++j) {
            const int gn = s.joints[j];
            if (gn < 0 || size_t(gn) >= g_.nodes.size() || index_of_[size_t(gn)] < 0)
                fail(where + "/joints/" + std::to_string(j) + ": node " + std::to_string(gn) + " is not in the scene");
            m_.joints.push_back(index_of_[size_t(gn)]);
        }
        // glTF lets a skin leave the matrices out, and identity is then the meaning.
        m_.inverse_binds.assign(s.joints.size(), identity());
        if (s.inverseBindMatrices >= 0) {
            const auto ib = read_floats(g_, s.inverseBindMatrices, 16, where + "/inverseBindMatrices");
            if (ib.size() < 16 * s.joints.size()) fail(where + "/inverseBindMatrices: fewer matrices than joints");
            for (size_t j = 0; j < s.joints.size(); ++j) {
                Matrix4 mx;
                std::copy(ib.begin() + std::ptrdiff_t(16 * j), ib.begin() + std::ptrdiff_t(16 * j + 16), mx.begin());
                // Mirrored on both sides like the nodes. In a product of a joint's matrix and its
                // inverse bind the two inner mirrors cancel, since S S is the identity, so the
                // whole stays a mirrored version of the original.
                m_.inverse_binds[j] = mirrored(mx);
            }
        }
        // Must be set before any mesh is read: it decides whether vertices get skin weights and
        // whether rigid parts look for a joint.
        m_.skinned = true;
    }

    // The joint a rigid part follows: its nearest ancestor that is a joint, or none (-1).
    int joint_above(int node) const {
        // The search starts at the node itself, so a mesh hung directly on a joint follows that
        // joint. The result is a place in m_.joints, not a node number.
        for (int n = node; n >= 0; n = m_.nodes[size_t(n)].parent)
            for (size_t j = 0; j < m_.joints.size(); ++j)
                if (m_.joints[j] == n) return int(j);
        return -1;
    }

    void read_mesh_node(int node) {
        const int gn = node_of_[size_t(node)];
        const tinygltf::Node& n = g_.nodes[size_t(gn)];
        if (n.mesh < 0) return;
        const std::string where = "/meshes/" + std::to_string(n.mesh);
        if (size_t(n.mesh) >= g_.meshes.size()) fail("/nodes/" + std::to_string(gn) + "/mesh: no such mesh");
        // A skinned mesh lies in the skeleton's bind space; a rigid one goes where its node rests,
        // following the joint above it in a skinned model.
        const bool skinned = n.skin >= 0;
        const Matrix4 place = skinned ? identity() : m_.rest[size_t(node)];
        // Stays -1 in a model without a skin, and for a skinned mesh, whose vertices name their
        // own joints.
        const int rigid_joint = m_.skinned && !skinned ? joint_above(node) : -1;
        const auto& prims = g_.meshes[size_t(n.mesh)].primitives;
        for (size_t p = 0; p < prims.size(); ++p)
            read_primitive(prims[p], where + "/primitives/" + std::to_string(p), place, skinned, rigid_joint);
    }

    void read_primitive(const tinygltf::Primitive& p, const std::string& where, const Matrix4& place, bool skinned,
                        int rigid_joint) {
        // tinygltf's -1 stands for a mode that was not given, which counts as triangles.
        if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) fail(where + "/mode: only triangles are drawn");
        auto attr = [&](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        const int pos = attr("POSITION");
        if (pos < 0) fail(where + "/attributes: no POSITION");
        const auto positions = read_floats(g_, pos, 3, where + "/attributes/POSITION");
        // The number of positions sets the vertex count that the other attributes have to match.
        const size_t count = positions.size() / 3;
        // Returns an empty vector for a missing attribute, which the vertex loop tests for. One
        // that is present must have exactly count × comps floats, so the loop can index it without
        // further checks.
        auto per_vertex = [&](const char* name, int comps) {
            std::vector<float> v;
            if (const int a = attr(name); a >= 0) {
                v = read_floats(g_, a, comps, where + "/attributes/" + name);
                if (v.size() != count * size_t(comps)) fail(where + "/attributes/" + name + ": not one per vertex");
            }
            return v;
        };
        const auto normals = per_vertex("NORMAL", 3);
        const auto uvs = per_vertex("TEXCOORD_0", 2);
        std::vector<float> colors;
        int color_comps = 4;
        if (const int a = attr("COLOR_0"); a >= 0) {
            gltf::accessor_count(g_, a, where + "/attributes/COLOR_0");  // throws when there is none
            // The component count is also the stride through colors below. With three, alpha comes
            // from the material's factor alone.
            color_comps = g_.accessors[size_t(a)].type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
            colors = per_vertex("COLOR_0", color_comps);
        }
        std::vector<unsigned> joints;
        std::vector<float> weights;
        if (skinned) {
            const int j = attr("JOINTS_0"), w = attr("WEIGHTS_0");
            if (j < 0 || w < 0) fail(where + "/attributes: a skinned mesh needs JOINTS_0 and WEIGHTS_0");
            joints = read_uints(g_, j, 4, where + "/attributes/JOINTS_0");
            weights = per_vertex("WEIGHTS_0", 4);
            if (joints.size() != count * 4) fail(where + "/attributes/JOINTS_0: not one per vertex");
        }

        Color factor;
        const tinygltf::Material* mat = nullptr;
        if (p.material >= 0) {
            if (size_t(p.material) >= g_.materials.size())
                fail(where + "/material: material " + std::to_string(p.material) + " does not exist");
            mat = &g_.materials[size_t(p.material)];
            const auto& f = mat->pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) factor = {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
            read_texture(*mat, "/materials/" + std::to_string(p.material));
        }

        // All primitives share one vertex buffer, and their indices count from 0, so each index is
        // moved up by the number of vertices already there.
        const std::uint32_t base = std::uint32_t(m_.mesh.vertices.size());
        // Checked before anything is added. The sum is made in size_t, and the limit of 16,777,216
        // keeps vertex numbers well inside 32 bits.
        if (base + count > (size_t(1) << 24)) fail(where + ": too many vertices in the model");
        for (size_t i = 0; i < count; ++i) {
            Vertex v;
            // The file's position is mirrored first and then placed, because the rest matrices are
            // built from nodes already mirrored. Placing first would mix the two handednesses.
            v.position = point(place, mirror(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]));
            if (!normals.empty())
                v.normal = normal(place, mirror(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]));
            if (!uvs.empty()) v.uv = {uvs[2 * i], 1 - uvs[2 * i + 1]};  // glTF counts v from the top
            // The factor and the vertex colour are multiplied as linear values, then red, green
            // and blue are encoded as sRGB. Alpha is not a light value and is stored as it is: 0.5
            // gives 188 in a colour channel but 128 in alpha.
            Color c = factor;
            if (!colors.empty()) {
                const float* k = &colors[i * size_t(color_comps)];
                c = {c.r * k[0], c.g * k[1], c.b * k[2], color_comps == 4 ? c.a * k[3] : c.a};
            }
            v.color = {byte(to_srgb(c.r)), byte(to_srgb(c.g)), byte(to_srgb(c.b)), byte(c.a)};
            m_.mesh.vertices.push_back(v);
            // In a skinned model every vertex gets an entry, rigid ones too, and otherwise the
            // list stays empty. compact() counts on one entry per vertex whenever there are any.
            if (!m_.skinned) continue;
            SkinWeights sw;
            if (skinned) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) {
                    const unsigned j = joints[4 * i + size_t(k)];
                    // A negative weight counts as 0. The joint number matters only where the
                    // weight is above 0; an unused slot may hold any number and is stored as joint
                    // 0.
                    const float w = std::max(weights[4 * i + size_t(k)], 0.f);
                    if (w > 0 && j >= m_.joints.size())
                        fail(where + "/attributes/JOINTS_0: vertex " + std::to_string(i) + " names joint " +
                             std::to_string(j) + " of " + std::to_string(m_.joints.size()));
                    sw.joints[size_t(k)] = std::uint8_t(w > 0 ? j : 0);
                    sw.weights[size_t(k)] = w;
                    sum += w;
                }
                // Scales the weights to a sum of 1: 0.5, 0.3, 0 and 0 become 0.625, 0.375, 0 and
                // 0. When all are 0 they stay 0, which avoids dividing by zero.
                for (float& w : sw.weights) w = sum > 0 ? w / sum : 0;
            } else if (rigid_joint >= 0) {
                // The whole weight goes to one joint, so the part moves with it without bending.
                sw.joints[0] = std::uint8_t(rigid_joint);
                sw.weights[0] = 1;
            }
            m_.mesh.skin.push_back(sw);
        }

        std::vector<unsigned> idx;
        if (p.indices >= 0) {
            idx = read_uints(g_, p.indices, 1, where + "/indices");
        } else {
            idx.resize(count);
            // Without an index list the vertices are taken three by three in their stored order,
            // so the rest can treat both cases alike.
            for (size_t i = 0; i < count; ++i) idx[i] = unsigned(i);
        }
        if (idx.size() % 3 != 0) fail(where + "/indices: the count is not a multiple of 3");
        const bool flip = det3(place) >= 0;  // mirroring turns the winding; a mirrored node turns it back
        // Compared with this primitive's own count, before base is added, so an index cannot reach
        // into another primitive's vertices. The whole list is checked before any triangle is
        // stored.
        for (size_t i = 0; i < idx.size(); ++i)
            if (idx[i] >= count)
                fail(where + "/indices: index " + std::to_string(idx[i]) + " at " + std::to_string(i) +
                     " is out of range (" + std::to_string(count) + " vertices)");
        // With base 100 and indices 0, 1, 2, a flipped triangle is stored as 100, 102, 101.
        // Swapping the last two corners reverses the winding and keeps the first corner in place.
        for (size_t t = 0; t < idx.size(); t += 3) {
            const std::uint32_t a = base + idx[t], b = base + idx[t + 1], c = base + idx[t + 2];
            if (flip) m_.mesh.indices.insert(m_.mesh.indices.end(), {a, c, b});
            else m_.mesh.indices.insert(m_.mesh.indices.end(), {a, b, c});
        }
        // Has to come after the triangles are stored, as the faces are taken from them with their
        // final winding.
        if (normals.empty()) face_normals(base);
    }

    // Without normals: each vertex takes the sum of its triangles' faces.
    void face_normals(std::uint32_t first) {
        auto& vs = m_.mesh.vertices;
        for (size_t t = 0; t < m_.mesh.indices.size(); t += 3) {
            const auto* ix = &m_.mesh.indices[t];
            // Skips the triangles of earlier primitives. One corner is enough to tell, because a
            // triangle's three corners lie in the same primitive.
            if (ix[0] < first) continue;
            // Left unnormalised: its length is twice the triangle's area, so larger faces weigh
            // more in the vertex's sum.
            Vec3 f = cross(vs[ix[1]].position - vs[ix[0]].position, vs[ix[2]].position - vs[ix[0]].position);
            for (int k = 0; k < 3; ++k) vs[ix[k]].normal += f;
        }
        for (size_t i = first; i < vs.size(); ++i) vs[i].normal = vs[i].normal.normalized();
    }

    void read_texture(const tinygltf::Material& mat, const std::string& where) {
        const int t = mat.pbrMetallicRoughness.baseColorTexture.index;
        // A model has one texture, from the first material read that names one. Later materials
        // return here, and their pictures are not looked at.
        if (t < 0 || m_.texture) return;
        if (size_t(t) >= g_.textures.size()) fail(where + ": texture " + std::to_string(t) + " does not exist");
        const int src = g_.textures[size_t(t)].source;
        if (src < 0 || size_t(src) >= g_.images.size())
            fail("/textures/" + std::to_string(t) + "/source: image " + std::to_string(src) + " does not exist");
        const tinygltf::Image& im = g_.images[size_t(src)];
        const std::string iw = "/images/" + std::to_string(src);
        // A picture inside the file is named by a buffer view; without one it would have to come
        // from elsewhere.
        if (im.bufferView < 0) fail(iw + ": the picture must be inside the file");
        const auto bytes = gltf::view_bytes(g_, im.bufferView, iw);
        std::string why;
        // The hd:: is needed: inside the class the plain name finds this method instead of the
        // function that decodes a picture.
        m_.texture = hd::read_texture(bytes.data(), bytes.size(), &why);
        if (!m_.texture) fail(iw + ": " + why);
        m_.texture->name = m_.name + " texture";
    }

    // Turns each channel that moves a node into one track, with its values mirrored the same way
    // as the nodes they replace. A channel for anything else is passed over before its data is
    // checked.
    void read_animation(int index) {
        const tinygltf::Animation& a = g_.animations[size_t(index)];
        const std::string where = "/animations/" + std::to_string(index);
        auto clip = std::make_unique<AnimationClip>();
        clip->name = a.name.empty() ? "Animation_" + std::to_string(index) : a.name;
        // Clips are looked up by name and clip() returns the first match, so a second one of that
        // name could never be reached.
        if (m_.clip(clip->name)) fail(where + ": a second clip named \"" + clip->name + "\"");
        clip->loop = std::find(kLoopingClips.begin(), kLoopingClips.end(), clip->name) != kLoopingClips.end();
        for (size_t c = 0; c < a.channels.size(); ++c) {
            const tinygltf::AnimationChannel& ch = a.channels[c];
            const std::string cw = where + "/channels/" + std::to_string(c);
            TrackProperty prop;
            if (ch.target_path == "translation") prop = TrackProperty::Position;
            else if (ch.target_path == "rotation") prop = TrackProperty::Rotation;
            else if (ch.target_path == "scale") prop = TrackProperty::Scale;
            else continue;  // morph weights: not drawn
            // The node must be in the scene that was read, not merely in the file, since the track
            // needs its path in the model.
            if (ch.target_node < 0 || size_t(ch.target_node) >= g_.nodes.size() ||
                index_of_[size_t(ch.target_node)] < 0)
                fail(cw + "/target/node: node " + std::to_string(ch.target_node) + " is not in the scene");
            if (ch.sampler < 0 || size_t(ch.sampler) >= a.samplers.size())
                fail(cw + "/sampler: sampler " + std::to_string(ch.sampler) + " does not exist");
            const tinygltf::AnimationSampler& s = a.samplers[size_t(ch.sampler)];
            const std::string sw = where + "/samplers/" + std::to_string(ch.sampler);
            const auto times = read_floats(g_, s.input, 1, sw + "/input");
            const int comps = prop == TrackProperty::Rotation ? 4 : 3;
            const auto values = read_floats(g_, s.output, comps, sw + "/output");
            const bool cubic = s.interpolation == "CUBICSPLINE", step = s.interpolation == "STEP";
            // A cubic spline stores an in-tangent, the value and an out-tangent for each key. Five
            // rotation keys need 20 floats, or 60 as a spline.
            if (values.size() != times.size() * size_t(comps) * (cubic ? 3 : 1))
                fail(sw + ": the output does not match the input's " + std::to_string(times.size()) + " keys");
            // Equal times are let through. The order makes the last time the largest, which the
            // clip's length below relies on.
            for (size_t k = 1; k < times.size(); ++k)
                if (times[k] < times[k - 1]) fail(sw + "/input: times go back at key " + std::to_string(k));
            AnimationTrack tr;
            // Tracks name their node by its path from the root, not by its number.
            tr.path = m_.node_path(index_of_[size_t(ch.target_node)]);
            tr.property = prop;
            for (size_t k = 0; k < times.size(); ++k) {
                // For key 2 of a position spline the offset is (3 · 2 + 1) · 3 = 21, the middle
                // one of that key's three entries.
                const float* v = &values[(cubic ? 3 * k + 1 : k) * size_t(comps)];  // a spline's value, not tangents
                // Repeats the previous value at the new key's time. Keys A at 0 and B at 1 become
                // A at 0, A at 1 and B at 1, so blending between neighbours holds A and then
                // jumps. k > 0 makes sure there is a previous key.
                if (step && k > 0) {                                                // holds until the next key
                    if (prop == TrackProperty::Rotation) tr.rot_keys.push_back({times[k], tr.rot_keys.back().value});
                    else tr.vec3_keys.push_back({times[k], tr.vec3_keys.back().value});
                }
                // Positions and rotations are mirrored like the nodes' own; scales are copied as
                // they are.
                if (prop == TrackProperty::Rotation)
                    tr.rot_keys.push_back({times[k], mirror(Quat{v[0], v[1], v[2], v[3]}.normalized())});
                else if (prop == TrackProperty::Position) tr.vec3_keys.push_back({times[k], mirror(v[0], v[1], v[2])});
                else tr.vec3_keys.push_back({times[k], {v[0], v[1], v[2]}});
            }
            // The clip lasts until the latest key of all its tracks.
            if (!times.empty()) clip->length = std::max(clip->length, times.back());
            clip->tracks.push_back(std::move(tr));
        }
        m_.clips.push_back(std::move(clip));
    }

    const tinygltf::Model& g_;
    Model& m_;
    std::vector<int> index_of_;  // gltf node -> model node
    std::vector<int> node_of_;   // model node -> gltf node
    // The one skin in use, as a glTF index; -1 while none is found.
    int skin_ = -1;
};

// External files are never read: a model is one file, named by a name.
bool any_file_exists(const std::string&, void*) { return true; }  // so the read below says why
std::string same_path(const std::string& p, void*) { return p; }
// Text added to err is what read_model reports when the load fails, so the message names the file
// that was asked for.
bool no_file_read(std::vector<unsigned char>*, std::string* err, const std::string& p, void*) {
    if (err) *err += "refers to \"" + p + "\" outside the file; models keep their buffers and pictures inside";
    return false;
}
bool no_file_write(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }
// Pictures are read from the buffer views by the reader, which checks where they lie.
bool keep_image(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Reports success without decoding, so the load goes on; read_texture later decodes the one
    // picture that is used.
    return true;
}

}  // namespace

Matrix4 trs_matrix(Vec3 t, Quat q, Vec3 s) {
    // Each column is an axis scaled first and then rotated, with the translation last, so a point
    // is scaled, turned and moved in that order.
    const Vec3 x = q * Vec3{s.x, 0, 0}, y = q * Vec3{0, s.y, 0}, z = q * Vec3{0, 0, s.z};
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
}

// The result applies b first and then a, which is why a parent's matrix goes on the left. The sums
// need r to start at zero.
Matrix4 multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 4; ++i) r[size_t(c * 4 + i)] += a[size_t(k * 4 + i)] * b[size_t(c * 4 + k)];
    return r;
}

std::string Model::node_path(int node) const {
    std::string p;
    // Climbs from the node to its root and puts each name in front, so Head under Spine under Hips
    // gives "Hips/Spine/Head". A negative node gives an empty path.
    for (int n = node; n >= 0; n = nodes[size_t(n)].parent)
        p = p.empty() ? nodes[size_t(n)].name : nodes[size_t(n)].name + "/" + p;
    return p;
}

// Returns null when no clip has the name, which read_animation takes to mean that the name is
// free. The clip stays owned by the model.
const AnimationClip* Model::clip(const std::string& clip_name) const {
    for (const auto& c : clips)
        if (c->name == clip_name) return c.get();
    return nullptr;
}

// Allows 1 to 100 characters from a short ASCII set without slashes. "oak-tree 2.glb" passes;
// ".oak", "a/b" and "a..b" do not.
bool is_model_name(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char ch) {
                           return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                                  ch == '_' || ch == '-' || ch == ' ' || ch == '.';
                       }) &&
           name.find("..") == std::string::npos;
}

// Returns null on failure, with the reason in *why unless why is null. On success *why is left
// alone.
std::unique_ptr<Model> read_model(const unsigned char* bytes, size_t size, const std::string& shown, std::string* why) {
    auto failed = [&](const std::string& m) {
        if (why) *why = shown + ": " + m;
        return nullptr;
    };
    if (std::string bad = gltf::check_glb_header(bytes, size); !bad.empty()) return failed(bad);
    tinygltf::TinyGLTF loader;
    // Both hooks must be in place before the load, which is when the loader asks for files and
    // pictures.
    loader.SetFsCallbacks({&any_file_exists, &same_path, &no_file_read, &no_file_write, nullptr});
    loader.SetImageLoader(&keep_image, nullptr);
    tinygltf::Model g;
    std::string err, warn;
    if (!loader.LoadBinaryFromMemory(&g, &err, &warn, bytes, unsigned(size), "")) {
        while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
        return failed(err.empty() ? "not a readable glTF file" : err);
    }
    auto m = std::make_unique<Model>();
    m->name = shown;
    // Keeps exceptions inside: callers see a null model and a reason, and m frees what was read so
    // far.
    try {
        Reader(g, *m).read();
    } catch (const std::exception& e) { return failed(e.what()); }
    // Needs the finished mesh. The levels are copies, so a later change to m->mesh would not reach
    // them.
    m->levels = make_mesh_levels(m->mesh);
    return m;
}

std::unique_ptr<Model> load_model_file(const std::filesystem::path& file, const std::string& shown, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (why) *why = shown + ": no such model file";
        return nullptr;
    }
    // In one read: a byte at a time through the stream costs a fifth of reading the model.
    std::vector<unsigned char> bytes;
    // The size is found by seeking to the end, so the stream must go back to the start before the
    // read.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // An empty file, or a position of -1 from a failed seek, leaves bytes empty and is passed on
    // to read_model.
    if (size > 0) {
        bytes.resize(size_t(size));
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        // A shorter read than the size just measured counts as a failure, so a partly filled
        // buffer is not parsed.
        if (in.gcount() != size) {
            if (why) *why = shown + ": could not be read";
            return nullptr;
        }
    }
    return read_model(bytes.data(), bytes.size(), shown, why);
}

}  // namespace hd

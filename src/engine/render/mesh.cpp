/*
 * Makes triangle meshes, from formulas or from a JSON file. make_primitive picks a shape function,
 * which appends vertices and indices to the Mesh through Builder; its tri settles the winding, so
 * the shapes need not. Spheres, capsules and the sides of cylinders only describe a profile and
 * leave the surface to revolve. primitive_mesh keeps one shared copy of each shape. load_mesh_file
 * works without Builder: it keeps the file's winding and derives normals from it when none are
 * given.
 */
#include "mesh.h"

#include <array>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../codec.h"

namespace hd {

namespace {

// Refers to the mesh, which must outlive it. Indices count from the start of the mesh, so a
// builder can add to one that already has vertices, as cylinder does after revolve.
class Builder {
public:
    explicit Builder(Mesh& m) : m_(m) {}
    std::uint32_t add(Vec3 p, Vec3 n, Vec2 uv) {
        m_.vertices.push_back({p, n, uv});
        return std::uint32_t(m_.vertices.size() - 1);
    }
    // a, b, c must wind outwards; flips them when they do not face `out`.
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 out) {
        Vec3 pa = m_.vertices[a].position, pb = m_.vertices[b].position, pc = m_.vertices[c].position;
        // Swapping two corners reverses the cross product. Only the sign counts, so `out` may be a
        // rough direction of any length.
        if (dot(cross(pb - pa, pc - pa), out) < 0) std::swap(b, c);
        m_.indices.insert(m_.indices.end(), {a, b, c});
    }
    // The corners must go round the edge in order, as the two triangles share the diagonal from a
    // to c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vec3 out) {
        tri(a, b, c, out);
        tri(a, c, d, out);
    }

private:
    Mesh& m_;
};

void box(Mesh& m) {
    Builder b(m);
    // The normal, then the directions in which texture u and v grow. Each face gets four vertices
    // of its own, 24 in all, because a corner shared by three faces would need three normals.
    struct Face {
        Vec3 n, u, v;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (auto& f : faces) {
        Vec3 c = f.n * 0.5f;
        auto corner = [&](float su, float sv) {
            return b.add(c + f.u * (su * 0.5f) + f.v * (sv * 0.5f), f.n, {(su + 1) * 0.5f, (sv + 1) * 0.5f});
        };
        // C++ leaves the order of these calls open, so the vertices may be stored in another
        // order; each index still belongs to its corner.
        b.quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), f.n);
    }
}

void plane(Mesh& m) {
    // Ten cells a side keep fog and lighting smooth across a large floor.
    Builder b(m);
    const int n = 10;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float x = float(i) / n, z = float(j) / n;
            b.add({(x - 0.5f) * 10, 0, (z - 0.5f) * 10}, {0, 1, 0}, {x, z});
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // A row holds n + 1 = 11 vertices. Cell i = 3, j = 2 starts at 2 * 11 + 3 = 25 and has
            // the corners 25, 26, 37 and 36.
            std::uint32_t a = std::uint32_t(j * (n + 1) + i);
            b.quad(a, a + 1, a + n + 2, a + n + 1, {0, 1, 0});
        }
}

void quad(Mesh& m) {
    Builder b(m);
    b.quad(b.add({-0.5f, 0, -0.5f}, {0, 1, 0}, {0, 0}), b.add({0.5f, 0, -0.5f}, {0, 1, 0}, {1, 0}),
           b.add({0.5f, 0, 0.5f}, {0, 1, 0}, {1, 1}), b.add({-0.5f, 0, 0.5f}, {0, 1, 0}, {0, 1}), {0, 1, 0});
}

// A surface of revolution about Y: rings of (radius, height, normal) profile points.
struct ProfilePoint {
    float r, y;
    // The normal in the profile's plane: x points away from the axis, y up. The float after it is
    // the texture's v.
    Vec2 n;
    float v;
};

// Turns the profile about Y, one ring of vertices per point, and joins neighbouring rings with two
// triangles per segment.
void revolve(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    Builder b(m);
    std::uint32_t first = std::uint32_t(m.vertices.size());
    for (auto& p : profile)
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * float(s) / float(segments);
            float cs = std::cos(a), sn = std::sin(a);
            b.add({p.r * cs, p.y, p.r * sn}, Vec3{p.n.x * cs, p.n.y, p.n.x * sn}.normalized(),
                  {float(s) / float(segments), p.v});
        }
    const std::uint32_t row = std::uint32_t(segments + 1);
    for (size_t k = 0; k + 1 < profile.size(); ++k)
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = first + std::uint32_t(k) * row + std::uint32_t(s);
            // The corner normals added up point outwards well enough for tri to choose the
            // winding.
            Vec3 out = m.vertices[a].normal + m.vertices[a + 1].normal + m.vertices[a + row].normal +
                       m.vertices[a + row + 1].normal;
            // Skip the triangle that collapses at a pole.
            if (profile[k].r > 1e-6f) b.tri(a, a + 1, a + row + 1, out);
            // This triangle has two corners on ring k + 1, the one above two on ring k. The small
            // threshold catches a pole whose radius is not exactly 0, as sin of a rounded pi is
            // not.
            if (profile[k + 1].r > 1e-6f) b.tri(a, a + row + 1, a + row, out);
        }
}

void sphere(Mesh& m, int segments) {
    std::vector<ProfilePoint> prof;
    // 16 segments give 8 bands, so 9 rings of 17 vertices, 153 in all.
    int rings = std::max(4, segments / 2);
    for (int i = 0; i <= rings; ++i) {
        float t = kPi * float(i) / float(rings);  // 0 at the bottom pole
        float r = std::sin(t) * 0.5f, y = -std::cos(t) * 0.5f;
        prof.push_back({r, y, {std::sin(t), -std::cos(t)}, float(i) / float(rings)});
    }
    revolve(m, prof, segments);
}

// Two quarter circles, bottom then top. The first ends at y = -0.5 and the second starts at 0.5,
// so the band revolve puts between them is the straight side.
void capsule(Mesh& m, int segments) {
    std::vector<ProfilePoint> prof;
    int cap = std::max(2, segments / 4);
    const float r = 0.5f, half = 0.5f;  // straight part from -0.5 to 0.5, caps to ±1
    for (int i = 0; i <= cap; ++i) {
        float t = 0.5f * kPi * float(i) / float(cap);
        prof.push_back({r * std::sin(t), -half - r * std::cos(t), {std::sin(t), -std::cos(t)}, 0});
    }
    for (int i = 0; i <= cap; ++i) {
        float t = 0.5f * kPi + 0.5f * kPi * float(i) / float(cap);
        prof.push_back({r * std::sin(t), half - r * std::cos(t), {std::sin(t), -std::cos(t)}, 0});
    }
    // v follows height from 0 at y = -1 to 1 at y = 1, so the straight part covers 0.25 to 0.75.
    for (auto& p : prof) p.v = (p.y + 1) * 0.5f;
    revolve(m, prof, segments);
}

// A cylinder whose top is `top` times as wide as its bottom.
void cylinder(Mesh& m, int segments, float top = 1) {
    // Sides and the two caps apart, so the rim stays sharp.
    const float r0 = 0.5f, r1 = 0.5f * top;
    // At right angles to the side, which runs (r1 - r0, 2) from bottom to top. For top = 0.6 this
    // is (2, 0.2) divided by about 2.01, tilted slightly up.
    const Vec2 side = Vec2{2, r0 - r1} * (1 / std::sqrt(4 + (r0 - r1) * (r0 - r1)));
    revolve(m, {{r0, -1, side, 0}, {r1, 1, side, 1}}, segments);
    Builder b(m);
    for (float y : {-1.f, 1.f}) {
        const float r = y < 0 ? r0 : r1;
        Vec3 n{0, y, 0};
        // Each cap is a fan around its own centre vertex, with the texture's inscribed circle laid
        // over the disc.
        std::uint32_t centre = b.add({0, y, 0}, n, {0.5f, 0.5f});
        std::uint32_t start = std::uint32_t(m.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * kPi * float(s) / float(segments);
            b.add({r * std::cos(a), y, r * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) b.tri(centre, start + std::uint32_t(s), start + std::uint32_t(s) + 1, n);
    }
}

}  // namespace

std::unique_ptr<Mesh> make_primitive(Primitive p, int segments) {
    auto m = std::make_unique<Mesh>();
    // Fewer than 6 segments are raised to 6; Box, Plane and Quad ignore the number.
    segments = std::max(segments, 6);
    switch (p) {
        case Primitive::Box:
            box(*m);
            m->name = "Box";
            break;
        case Primitive::Plane:
            plane(*m);
            m->name = "Plane";
            break;
        case Primitive::Sphere:
            sphere(*m, segments);
            m->name = "Sphere";
            break;
        case Primitive::Capsule:
            capsule(*m, segments);
            m->name = "Capsule";
            break;
        case Primitive::Cylinder:
            cylinder(*m, segments);
            m->name = "Cylinder";
            break;
        case Primitive::Frustum:
            cylinder(*m, segments, 0.6f);
            m->name = "Frustum";
            break;
        case Primitive::Quad:
            quad(*m);
            m->name = "Quad";
            break;
    }
    return m;
}

const Mesh& primitive_mesh(Primitive p) {
    // Built on the first call and kept until the program ends. The order must match the Primitive
    // enum, whose value is the index below; a new primitive needs an entry here and a larger
    // array.
    static const std::array<std::unique_ptr<Mesh>, 7> meshes = {
        make_primitive(Primitive::Box),     make_primitive(Primitive::Plane),    make_primitive(Primitive::Sphere),
        make_primitive(Primitive::Capsule), make_primitive(Primitive::Cylinder), make_primitive(Primitive::Frustum),
        make_primitive(Primitive::Quad)};
    return *meshes[size_t(p)];
}

std::unique_ptr<Mesh> load_mesh_file(const std::filesystem::path& file, std::string* why) {
    // `why` may be null. Returning nullptr lets each check report and leave in one statement.
    auto fail = [&](const std::string& m) {
        if (why) *why = file.string() + ": " + m;
        return nullptr;
    };
    std::ifstream in(file);
    if (!in) return fail("no such mesh file");
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    // A key that is missing or holds something other than a list counts as absent, so such "uvs"
    // leave zeros and such "normals" are computed.
    auto list = [&](const char* key) -> const json* {
        auto it = j.find(key);
        return it != j.end() && it->is_array() ? &*it : nullptr;
    };
    const json* verts = list("vertices");
    const json* tris = list("triangles");
    if (!verts || !tris) return fail("needs \"vertices\" and \"triangles\" lists");
    auto m = std::make_unique<Mesh>();
    for (size_t i = 0; i < verts->size(); ++i) {
        Vec3 p;
        if (!parse_vec3((*verts)[i], p)) return fail("/vertices/" + std::to_string(i) + ": expected [x, y, z]");
        m->vertices.push_back({p, {}, {}});
    }
    // The normal loop below reads three indices at a time and relies on this.
    if (tris->size() % 3 != 0) return fail("/triangles: the count is not a multiple of 3");
    for (size_t i = 0; i < tris->size(); ++i) {
        const json& e = (*tris)[i];
        // Each index is checked against the vertices already read, so the normal loop can use it
        // directly.
        if (!e.is_number_integer() || e.get<long long>() < 0 || e.get<size_t>() >= m->vertices.size())
            return fail("/triangles/" + std::to_string(i) + ": not a vertex index");
        m->indices.push_back(e.get<std::uint32_t>());
    }
    if (const json* uvs = list("uvs")) {
        if (uvs->size() != m->vertices.size()) return fail("/uvs: one per vertex expected");
        for (size_t i = 0; i < uvs->size(); ++i) {
            Vec3 t;
            if (!parse_vec3((*uvs)[i], t)) return fail("/uvs/" + std::to_string(i) + ": expected [u, v]");
            m->vertices[i].uv = {t.x, t.y};
        }
    }
    if (const json* ns = list("normals")) {
        if (ns->size() != m->vertices.size()) return fail("/normals: one per vertex expected");
        for (size_t i = 0; i < ns->size(); ++i)
            if (!parse_vec3((*ns)[i], m->vertices[i].normal))
                return fail("/normals/" + std::to_string(i) + ": expected [x, y, z]");
    } else {
        // Smooth-enough normals: each vertex takes the sum of its triangles' faces.
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            Vertex &a = m->vertices[m->indices[t]], &b = m->vertices[m->indices[t + 1]],
                   &c = m->vertices[m->indices[t + 2]];
            // The cross product is not normalised, and its length is twice the triangle's area, so
            // larger triangles pull a shared vertex's normal harder.
            Vec3 n = cross(b.position - a.position, c.position - a.position);
            a.normal += n;
            b.normal += n;
            c.normal += n;
        }
        for (auto& v : m->vertices) v.normal = v.normal.normalized();
    }
    return m;
}

}  // namespace hd

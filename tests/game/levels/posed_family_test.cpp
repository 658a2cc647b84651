// The family as the cutscenes pose them, still and at the far points of their idle motion: no limb
// of one person in another, none in the furniture, the walls or the floor. Each body part stands
// for a capsule inside it (its longest axis, its thinner half-width; for a skinned figure, from a
// joint to the next through the middle of the skin that joint moves), each piece of the house for
// the box around its shape (a prop drawn from a model: around each of its pieces), so only a real overlap
// deeper than the tolerance fails.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene.h"
#include "game/levels/house_scene.h"

namespace hd::test {
namespace {

constexpr float kTolerance = 0.02f;  // metres: a cheek on a pillow, a heel on a rug
// A skinned figure's cores reach further into its skin's round: a body on a cushion, a mattress or
// a seat sinks into it a little; a limb through furniture goes deeper.
constexpr float kSoftTolerance = 0.05f;

struct Shape {
    const Object* object;
    Vec3 centre;
    Vec3 axis[3];  // half-extent vectors in the world
};

Shape shape_of(const MeshRenderer& r) {
    const Transform* t = r.transform();
    const bool tall = r.primitive() == Primitive::Capsule || r.primitive() == Primitive::Cylinder ||
                      r.primitive() == Primitive::Frustum;
    // A frustum's narrow end, so the shape stays inside it.
    const float across = r.primitive() == Primitive::Frustum ? 0.3f : 0.5f;
    const Vec3 half{across, tall ? 1.f : 0.5f, across};
    Shape s{r.object(), t->transform_point({0, 0, 0}), {}};
    s.axis[0] = t->transform_point({half.x, 0, 0}) - s.centre;
    s.axis[1] = t->transform_point({0, half.y, 0}) - s.centre;
    s.axis[2] = t->transform_point({0, 0, half.z}) - s.centre;
    return s;
}

struct Capsule {
    const Object* object;
    Vec3 a, b;
    float radius;
};

Capsule capsule_in(const Shape& s) {
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&](int i, int j) { return s.axis[i].length() > s.axis[j].length(); });
    const float radius = s.axis[order[2]].length();
    const Vec3 along = s.axis[order[0]];
    const float reach = std::max(along.length() - radius, 0.f);
    const Vec3 d = along.normalized() * reach;
    return {s.object, s.centre - d, s.centre + d, radius};
}

float point_segment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = dot(ab, ab);
    const float t = len2 > 1e-12f ? std::clamp(dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return (p - lerp(a, b, t)).length();
}

// Signed: negative inside the box, by the depth to its nearest face.
float point_box(Vec3 p, const Shape& box) {
    float outside = 0, inside = -1e9f;
    for (const Vec3& ax : box.axis) {
        const float e = ax.length();
        const float q = e > 1e-9f ? std::fabs(dot(p - box.centre, ax) / e) - e : 0;
        outside += std::max(q, 0.f) * std::max(q, 0.f);
        inside = std::max(inside, std::min(q, 0.f));
    }
    return outside > 0 ? std::sqrt(outside) : inside;
}

constexpr int kSamples = 12;

float depth(const Capsule& p, const Capsule& q) {
    float d = 1e9f;
    for (int i = 0; i <= kSamples; ++i) d = std::min(d, point_segment(lerp(p.a, p.b, float(i) / kSamples), q.a, q.b));
    return p.radius + q.radius - d;
}

float depth(const Capsule& p, const Shape& box) {
    float d = 1e9f;
    for (int i = 0; i <= kSamples; ++i) d = std::min(d, point_box(lerp(p.a, p.b, float(i) / kSamples), box));
    return p.radius - d;
}

// A prop drawn from one model: its parts are the mesh's separate pieces (each shape of the model
// is closed on its own), each the box around it in the model's space. Corners in one place facing
// one way are one corner: a model's faces come apart in the file where their texture places differ.
std::vector<std::pair<Vec3, Vec3>> parts_of(const Model& m) {
    const size_t n = m.mesh.vertices.size();
    std::vector<size_t> root(n);
    for (size_t i = 0; i < n; ++i) root[i] = i;
    auto find = [&](size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    std::map<std::array<long, 6>, size_t> at;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = m.mesh.vertices[i].position, q = m.mesh.vertices[i].normal;
        const std::array<long, 6> key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f),
                                      std::lround(q.x * 100),  std::lround(q.y * 100),  std::lround(q.z * 100)};
        if (auto [it, fresh] = at.emplace(key, i); !fresh) root[find(i)] = find(it->second);
    }
    for (size_t t = 0; t + 2 < m.mesh.indices.size(); t += 3)
        for (int k = 1; k < 3; ++k) root[find(m.mesh.indices[t + size_t(k)])] = find(m.mesh.indices[t]);
    std::vector<std::pair<Vec3, Vec3>> boxes;
    std::vector<int> box_of(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const size_t r = find(i);
        if (box_of[r] < 0) {
            box_of[r] = int(boxes.size());
            boxes.push_back({m.mesh.vertices[i].position, m.mesh.vertices[i].position});
        }
        auto& [lo, hi] = boxes[size_t(box_of[r])];
        const Vec3 p = m.mesh.vertices[i].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return boxes;
}

Shape shape_of(const MeshRenderer& r, Vec3 lo, Vec3 hi) {
    const Transform* t = r.transform();
    const Vec3 mid = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    Shape s{r.object(), t->transform_point(mid), {}};
    s.axis[0] = t->transform_point(mid + Vec3{half.x, 0, 0}) - s.centre;
    s.axis[1] = t->transform_point(mid + Vec3{0, half.y, 0}) - s.centre;
    s.axis[2] = t->transform_point(mid + Vec3{0, 0, half.z}) - s.centre;
    return s;
}

// A skinned figure's cores: for each joint that moves a part, a capsule from it towards the next
// joint (a ball for the head and the hands), as thick as three quarters of the nearer skin.
struct Core {
    int joint;
    Vec3 a, b;
    float radius;
    bool reaching;       // a forearm or a hand, which must stay out of the rest of the body
    bool upper = false;  // an upper arm: only ever a limb before the face, never checked against the body
};

Vec3 column_point(const float* m, Vec3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

std::vector<Core> cores_of(const Model& m) {
    static const std::pair<const char*, const char*> kCores[] = {{"Hips", "Spine"},
                                                                 {"Spine", "Chest"},
                                                                 {"Chest", "Neck"},
                                                                 {"Head", nullptr},
                                                                 {"UpperLeg_L", "LowerLeg_L"},
                                                                 {"LowerLeg_L", "Foot_L"},
                                                                 {"UpperLeg_R", "LowerLeg_R"},
                                                                 {"LowerLeg_R", "Foot_R"},
                                                                 {"LowerArm_L", "Hand_L"},
                                                                 {"Hand_L", nullptr},
                                                                 {"LowerArm_R", "Hand_R"},
                                                                 {"Hand_R", nullptr},
                                                                 {"UpperArm_L", "LowerArm_L"},
                                                                 {"UpperArm_R", "LowerArm_R"}};
    std::vector<Core> out;
    auto joint = [&](const char* name) {
        for (size_t j = 0; j < m.joints.size(); ++j)
            if (m.nodes[size_t(m.joints[j])].name == name) return int(j);
        return -1;
    };
    auto rest = [&](int j) {
        const Matrix4& r = m.rest[size_t(m.joints[size_t(j)])];
        return Vec3{r[12], r[13], r[14]};
    };
    for (const auto& [from, to] : kCores) {
        const int j = joint(from), k = to ? joint(to) : -1;
        if (j < 0 || (to && k < 0)) continue;
        std::vector<Vec3> mine;
        for (size_t v = 0; v < m.mesh.skin.size(); ++v) {
            const SkinWeights& w = m.mesh.skin[v];
            const int top = int(std::max_element(w.weights.begin(), w.weights.end()) - w.weights.begin());
            if (w.joints[size_t(top)] == j) mine.push_back(m.mesh.vertices[v].position);
        }
        if (mine.size() < 8) continue;  // this file draws nothing of that part
        Vec3 a = rest(j), b = k >= 0 ? rest(k) : a;
        if (k < 0) {
            Vec3 mid{};
            for (Vec3 p : mine) mid = mid + p;
            a = b = mid * (1.f / float(mine.size()));
        }
        std::vector<float> d;
        for (Vec3 p : mine) d.push_back(point_segment(p, a, b));
        std::sort(d.begin(), d.end());
        const std::string name = from;
        out.push_back({j, a, b, 0.75f * d[d.size() / 4], name.rfind("LowerArm", 0) == 0 || name.rfind("Hand", 0) == 0,
                       name.rfind("UpperArm", 0) == 0});
    }
    return out;
}

float reach(const Shape& s) { return s.axis[0].length() + s.axis[1].length() + s.axis[2].length(); }

bool drawn_solid(const MeshRenderer& r) {
    const Material* m = r.drawn_material();
    return r.primitive() != Primitive::Plane && r.primitive() != Primitive::Quad && !r.has_mesh_asset() &&
           (!m || m->color.a >= 0.999f);
}

struct Person {
    const Object* root;
    std::vector<Capsule> parts;
    std::vector<Capsule> hands;   // forearms and hands, which must stay out of the rest of the body
    std::vector<Capsule> body;    // chest, hips, skirt, legs and head
    std::vector<Capsule> arms;    // every part of the arms, which may hide a face
    std::vector<Vec3> eyes;       // where the eyes are now
    float in_house = kTolerance;  // how deep a part may touch into the furniture
};

bool under(const Object* o, const Object* root, std::string_view name) {
    for (const Transform* t = o->transform(); t && t->object() != root; t = t->parent())
        if (t->object()->name == name) return true;
    return false;
}

class PosedFamilyTest : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        for (auto& p : load()) ADD_FAILURE() << p;
        frames(1);
        for (const char* under : {"/House/Rooms", "/House/Exterior", "/House/Garden", "/House/Doors"}) {
            Object* root = engine->find(under);
            ASSERT_TRUE(root) << under;
            each_object(root->transform(), [&](Object* o) {
                auto* r = o->get_component<MeshRenderer>();
                if (r && drawn_solid(*r)) house_.push_back(shape_of(*r));
                if (r && r->model() && !r->model()->skinned)
                    for (const auto& [lo, hi] : parts_of(*r->model())) house_.push_back(shape_of(*r, lo, hi));
            });
        }
    }

    // The people under `root`, their parts as capsules; a blob shadow is no part. `phase`: where in
    // its idle clip each one stands (0 to 1), or below 0 as posed, before any idle motion.
    void add_people(Object* root, std::vector<Person>& out, double phase) {
        each_object(root->transform(), [&](Object* o) {
            if (o->tag != "Family") return;
            // A skinned figure's pose is its clip, so it plays even "as posed": from its first frame.
            const auto skinned = skinned_in(o);
            if (auto* idle = o->get_component_in_children<Animation>(true); idle && (phase >= 0 || !skinned.empty())) {
                idle->play();
                if (idle->current()) idle->advance(std::max(phase, 0.0) * idle->current()->length + 1e-3);
            }
            Person p{o, {}, {}, {}, {}, {}};
            for (auto* r : skinned) add_skinned(*r, p);
            each_object(o->transform(), [&](Object* e) {
                if (e->name == "Eye_L" || e->name == "Eye_R") p.eyes.push_back(e->transform()->position());
            });
            if (!skinned.empty()) p.in_house = kSoftTolerance;
            each_object(o->transform(), [&](Object* part) {
                auto* r = part->get_component<MeshRenderer>();
                if (!r || !drawn_solid(*r) || !part->active_self()) return;
                const Capsule c = capsule_in(shape_of(*r));
                p.parts.push_back(c);
                if (under(part, o, "Elbow")) p.hands.push_back(c);
                else if (!under(part, o, "Arm_L") && !under(part, o, "Arm_R") && part->name != "Neck")
                    p.body.push_back(c);
            });
            out.push_back(std::move(p));
        });
    }

    static std::vector<SkinnedMeshRenderer*> skinned_in(Object* root) {
        std::vector<SkinnedMeshRenderer*> out;
        each_object(root->transform(), [&](Object* o) {
            for (auto* r : o->get_components<SkinnedMeshRenderer>())
                if (o->active_self() && r->model()) out.push_back(r);
        });
        return out;
    }

    // A skinned figure's cores where its joints have it now.
    static void add_skinned(const SkinnedMeshRenderer& r, Person& p) {
        const Model* m = r.model();
        if (!m || !m->skinned) return;
        const Transform* t = r.transform();
        // Each joint where its node is now (the clip moves the nodes; an inactive figure's renderer
        // has not woken to find them), relative to the renderer, times its inverse bind.
        std::vector<float> joints;
        for (size_t j = 0; j < m->joints.size(); ++j) {
            Matrix4 place = m->rest[size_t(m->joints[j])];
            if (const Transform* node = t->find(m->node_path(m->joints[j]))) {
                place = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
                for (const Transform* n = node; n && n != t; n = n->parent())
                    place = multiply(trs_matrix(n->local_position(), n->local_rotation(), n->local_scale()), place);
            }
            const Matrix4 jm = multiply(place, m->inverse_binds[j]);
            joints.insert(joints.end(), jm.begin(), jm.end());
        }
        for (const Core& c : cores_of(*r.model())) {
            const float* m = &joints[size_t(c.joint) * 16];
            const Capsule cap{r.object(), t->transform_point(column_point(m, c.a)),
                              t->transform_point(column_point(m, c.b)), c.radius};
            if (c.reaching || c.upper) p.arms.push_back(cap);
            if (c.upper) continue;
            p.parts.push_back(cap);
            (c.reaching ? p.hands : p.body).push_back(cap);
        }
    }

    std::string name(const Object* o) const { return o->path(); }

    void check(const std::vector<Person>& people, const std::string& frame) {
        std::ostringstream bad;
        for (size_t i = 0; i < people.size(); ++i) {
            for (const Capsule& c : people[i].parts) {
                const Vec3 mid = lerp(c.a, c.b, 0.5f);
                const float span = (c.b - c.a).length() * 0.5f + c.radius;
                for (const Shape& s : house_) {
                    if ((s.centre - mid).length() > span + reach(s)) continue;
                    const float d = depth(c, s);
                    if (d > people[i].in_house)
                        bad << "\n  " << name(c.object) << " in " << name(s.object) << " by " << d * 100 << " cm";
                }
                for (size_t j = i + 1; j < people.size(); ++j)
                    for (const Capsule& o : people[j].parts) {
                        const float d = depth(c, o);
                        if (d > kTolerance)
                            bad << "\n  " << name(c.object) << " in " << name(o.object) << " by " << d * 100 << " cm";
                    }
            }
        }
        for (const Person& p : people)
            for (const Capsule& h : p.hands)
                for (const Capsule& b : p.body)
                    if (float d = depth(h, b); d > kTolerance)
                        bad << "\n  " << name(h.object) << " in its own " << b.object->name << " by " << d * 100
                            << " cm";
        EXPECT_TRUE(bad.str().empty()) << frame << ":" << bad.str();
    }

    std::vector<Shape> house_;
};

TEST_F(PosedFamilyTest, NoOneIsInAnotherOrInTheHouseInAnyCutscene) {
    GameManager* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    size_t posed = 0;
    const Level_Data& d = gm->level_data;
    // Still, then a head turned one way and the other, each a quarter of the way through its clip.
    for (double phase : {-1.0, 0.25, 0.75})
        for (size_t i = 0; i < d.Levels.size(); ++i) {
            if (!d.Levels[i]) continue;
            std::string level = "level " + std::to_string(i + 1);
            if (phase >= 0) level += " at " + std::to_string(int(phase * 100)) + "% of the idle clip";
            // The level's own people are on through its cutscenes once play has begun, after the intro.
            std::vector<Person> content;
            add_people(d.Levels[i].get(), content, phase);
            check(content, level + " in play");
            const auto& cuts = gm->cutscene_setting[i].Inner_CutScene;
            for (size_t k = 0; k < cuts.size(); ++k) {
                Object* cut = cuts[k].get();
                if (!cut) continue;
                std::vector<Person> people = k == 0 ? std::vector<Person>{} : content;
                add_people(cut, people, phase);
                posed += people.size();
                check(people, level + " cutscene " + cut->name);
            }
        }
    EXPECT_GE(posed, 3 * 8u) << "the first levels' cutscenes pose the family";
}

// Whose face a limb hides from a camera at `eye` looking along `forward`: for each face in view and
// turned towards the camera, the line of sight to its eyes passes through no arm (its own or
// another's) on the way; "" when every face shows.
std::string hidden_faces(const std::vector<Person>& people, Vec3 eye, Vec3 forward) {
    std::ostringstream out;
    for (const Person& p : people) {
        if (p.eyes.size() != 2) continue;
        const Vec3 mid = (p.eyes[0] + p.eyes[1]) * 0.5f;
        const Vec3 to = mid - eye;
        const float dist = to.length();
        if (dist < 0.3f || dist > 12 || dot(to.normalized(), forward) < std::cos(0.62f)) continue;  // out of the shot
        // The face looks across the line between the eyes, the way the figure faces.
        Vec3 facing = cross(p.eyes[1] - p.eyes[0], Vec3{0, 1, 0}).normalized();
        if (dot(facing, p.root->transform()->forward()) < 0) facing = facing * -1.f;
        if (dot(facing, (eye - mid).normalized()) < 0.3f) continue;  // turned away: not a face in the shot
        for (const Person& q : people)
            for (const Capsule& a : q.arms) {
                // the sight line up to a little before the face, so a hand on a cheek is no hiding
                const Vec3 near = mid - to.normalized() * 0.06f;
                float d = 1e9f;
                for (int i = 0; i <= kSamples; ++i)
                    d = std::min(d, point_segment(lerp(a.a, a.b, float(i) / kSamples), eye, near));
                if (d < a.radius) out << "\n  " << p.root->path() << "'s face behind " << a.object->path() << "'s arm";
            }
    }
    return out.str();
}

// The endings' shots: the camera where its clip has it every quarter second, each figure through
// its clip, and no face behind an arm.
TEST_F(PosedFamilyTest, NoFaceIsHiddenByAnArmInAnEndingShot) {
    GameManager* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    Object* camera = gm->CutScene_Camera.get();
    ASSERT_TRUE(camera && camera->get_component<Animation>());
    size_t seen = 0;
    const Level_Data& d = gm->level_data;
    for (size_t i = 0; i < d.Levels.size(); ++i) {
        if (!d.Levels[i]) continue;
        const CutScene_Setting& cs = gm->cutscene_setting[i];
        for (size_t k = 0; k < cs.Inner_CutScene.size() && k < cs.CutScene_Animation.size(); ++k) {
            Object* cut = cs.Inner_CutScene[k].get();
            if (!cut || cut->name != "Ending") continue;
            const AnimationClip* clip = camera->get_component<Animation>()->get_clip(cs.CutScene_Animation[k]);
            ASSERT_TRUE(clip) << cs.CutScene_Animation[k];
            const AnimationTrack *at = nullptr, *turn = nullptr;
            for (const AnimationTrack& t : clip->tracks)
                if (t.path.empty() && t.property == TrackProperty::Position) at = &t;
                else if (t.path.empty() && t.property == TrackProperty::Rotation) turn = &t;
            ASSERT_TRUE(at && turn) << clip->name << ": the camera's own move";
            for (double phase : {0.0, 0.25, 0.5, 0.75}) {
                std::vector<Person> people;
                add_people(d.Levels[i].get(), people, phase);
                add_people(cut, people, phase);
                for (float t = 0; t <= clip->length; t += 0.25f) {
                    const Vec3 eye = sample_keys(at->vec3_keys, t);
                    const Vec3 forward = sample_keys(turn->rot_keys, t) * Vec3{0, 0, 1};
                    const std::string bad = hidden_faces(people, eye, forward);
                    EXPECT_TRUE(bad.empty()) << "level " << i + 1 << " ending at " << t << " s, figures at "
                                             << int(phase * 100) << "% of their clips:" << bad;
                    for (const Person& p : people) seen += p.eyes.size() == 2;
                }
            }
        }
    }
    EXPECT_GT(seen, 100u) << "the endings show the family's faces";
}

// The check itself: a hand in a table and two heads in one place are found, a foot on the floor is not.
TEST_F(PosedFamilyTest, TheCheckFindsRealOverlapsOnly) {
    Shape table{nullptr, {0, 0.75f, 0}, {{0.6f, 0, 0}, {0, 0.02f, 0}, {0, 0, 0.4f}}};
    Capsule hand_in{nullptr, {0, 0.72f, 0}, {0, 0.8f, 0}, 0.04f};
    Capsule hand_on{nullptr, {0, 0.81f, 0}, {0, 0.9f, 0}, 0.04f};
    EXPECT_GT(depth(hand_in, table), kTolerance);
    EXPECT_LE(depth(hand_on, table), kTolerance);
    Capsule head_a{nullptr, {0, 1.5f, 0}, {0, 1.6f, 0}, 0.12f};
    Capsule head_b{nullptr, {0.1f, 1.5f, 0}, {0.1f, 1.6f, 0}, 0.12f};
    Capsule head_c{nullptr, {0.3f, 1.5f, 0}, {0.3f, 1.6f, 0}, 0.12f};
    EXPECT_GT(depth(head_a, head_b), kTolerance);
    EXPECT_LE(depth(head_a, head_c), kTolerance);
    Shape floor{nullptr, {0, -0.05f, 0}, {{3, 0, 0}, {0, 0.05f, 0}, {0, 0, 3}}};
    Capsule shoe{nullptr, {0, 0.045f, -0.08f}, {0, 0.045f, 0.08f}, 0.045f};
    EXPECT_LE(depth(shoe, floor), kTolerance);
    Capsule sunk{nullptr, {0, 0.0f, -0.08f}, {0, 0.0f, 0.08f}, 0.045f};
    EXPECT_GT(depth(sunk, floor), kTolerance);
}

// The face check: a forearm across the line of sight hides a face, one beside it or a hand on her
// cheek does not, and a face turned away or out of the shot is not looked at.
TEST_F(PosedFamilyTest, TheFaceCheckFindsAnArmBeforeTheFace) {
    Object* figure = engine->create_object("Figure");  // faces +Z, its eyes at 1.5 m
    Person p{figure, {}, {}, {}, {}, {{0.05f, 1.5f, 0.1f}, {-0.05f, 1.5f, 0.1f}}};
    const Vec3 eye{0, 1.5f, 3}, forward{0, 0, -1};
    struct Case {
        const char* what;
        Capsule arm;
        Vec3 eye, forward;
        bool hidden;
    };
    const Case cases[] = {
        {"across the sight line", {figure, {-0.2f, 1.5f, 0.4f}, {0.2f, 1.5f, 0.4f}, 0.04f}, eye, forward, true},
        {"beside the face", {figure, {0.25f, 1.2f, 0.3f}, {0.25f, 1.6f, 0.3f}, 0.04f}, eye, forward, false},
        {"on her cheek", {figure, {0.06f, 1.46f, 0.14f}, {0.06f, 1.4f, 0.15f}, 0.02f}, eye, forward, false},
        {"seen from behind",
         {figure, {-0.2f, 1.5f, -0.4f}, {0.2f, 1.5f, -0.4f}, 0.04f},
         {0, 1.5f, -3},
         {0, 0, 1},
         false},
        {"out of the shot", {figure, {-0.2f, 1.5f, 0.4f}, {0.2f, 1.5f, 0.4f}, 0.04f}, eye, {1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        p.arms = {c.arm};
        EXPECT_EQ(!hidden_faces({p}, c.eye, c.forward).empty(), c.hidden) << c.what;
    }
}

}  // namespace
}  // namespace hd::test

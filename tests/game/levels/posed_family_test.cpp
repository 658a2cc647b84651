// The family as the cutscenes pose them, still and at the far points of their idle motion: no limb
// of one person in another, none in the furniture, the walls or the floor. Each body part stands
// for a capsule inside it (its longest axis, its thinner half-width), each piece of the house for
// the box around its shape, so only a real overlap deeper than the tolerance fails.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"
#include "game/levels/house_scene.h"

namespace hd::test {
namespace {

constexpr float kTolerance = 0.02f;  // metres: a cheek on a pillow, a heel on a rug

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

float reach(const Shape& s) { return s.axis[0].length() + s.axis[1].length() + s.axis[2].length(); }

bool drawn_solid(const MeshRenderer& r) {
    const Material* m = r.drawn_material();
    return r.primitive() != Primitive::Plane && r.primitive() != Primitive::Quad && !r.mesh() &&
           (!m || m->color.a >= 0.999f);
}

struct Person {
    const Object* root;
    std::vector<Capsule> parts;
    std::vector<Capsule> hands;  // forearms and hands, which must stay out of the rest of the body
    std::vector<Capsule> body;   // chest, hips, skirt, legs and head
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
            });
        }
    }

    // The people under `root`, their parts as capsules; a blob shadow is no part. `phase`: where in
    // its idle clip each one stands (0 to 1), or below 0 as posed, before any idle motion.
    void add_people(Object* root, std::vector<Person>& out, double phase) {
        each_object(root->transform(), [&](Object* o) {
            if (o->tag != "Family") return;
            if (auto* idle = o->get_component<Animation>(); idle && phase >= 0) {
                idle->play();
                if (idle->current()) idle->advance(phase * idle->current()->length);
            }
            Person p{o, {}, {}, {}};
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
                    if (d > kTolerance)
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

}  // namespace
}  // namespace hd::test

// The gameplay scene as shipped: it loads cleanly, every designed level has its data, and the
// house keeps the promises the levels rely on (reachable doorways, wired interactables).
#include <set>

#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"
#include "game/levels/house_scene.h"
#include "gameplay/event_handler.h"

namespace hd::test {
namespace {

// Checks the real house scene as data: level tables, camera clips, tagged objects, doorways and
// materials are read once the scene has started, and no level is played. Each test loads the scene
// for itself, so doors one test switches off do not carry over by way of the fixture. All but the
// first test go through started(), which also hands back the manager holding the tables. Those
// tables run in parallel, one entry per level index, while door numbers index a separate list of
// blockers shared by the levels. Checks on tags and materials instead walk the whole object tree.
class GameplaySceneTest : public HouseScene {
protected:
    // Load problems are added as non-fatal failures, so the test still runs and reports more. A
    // missing manager throws instead: there is nothing to return a reference to, and gtest's
    // ASSERT macros work only in functions returning void.
    GameManager& started() {
        auto problems = load();
        for (auto& p : problems) ADD_FAILURE() << p;
        frames(1);
        GameManager* gm = GameManager::instance.get();
        if (!gm) throw std::runtime_error("no GameManager started");
        return *gm;
    }
    // Inactive objects are included, since each_object never looks at the active flag. That
    // matters here because the levels' contents start switched off.
    std::vector<Object*> all_objects() {
        std::vector<Object*> out;
        for (Object* r : engine->scenes().active()->roots)
            each_object(r->transform(), [&](Object* o) { out.push_back(o); });
        return out;
    }
};

TEST_F(GameplaySceneTest, LoadsAndStartsWithoutAnError) {
    // Set up ahead of the load, so that errors logged while loading count as well as those of the
    // 30 frames after it.
    LogCapture log;
    EXPECT_TRUE(load().empty());
    frames(30);
    for (auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    ASSERT_TRUE(GameManager::instance);
}

TEST_F(GameplaySceneTest, EveryDesignedLevelHasItsData) {
    GameManager& gm = started();
    const Level_Data& d = gm.level_data;
    const size_t n = d.L_info.size();
    // Fatal, because the sizes below are all compared with n and the loop runs to it.
    ASSERT_EQ(n, 20u) << "every level the menu offers is designed";
    EXPECT_EQ(d.Level_CutScene.size(), n);
    EXPECT_EQ(d.Levels.size(), n);
    EXPECT_EQ(d.Levels_Position.size(), n);
    EXPECT_EQ(d.Level_Time.size(), n);
    EXPECT_EQ(gm.cutscene_setting.size(), n);
    EXPECT_EQ(gm.door_setting.size(), n);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("level index " + std::to_string(i));
        EXPECT_FALSE(d.L_info[i].empty());
        EXPECT_GT(d.Level_Time[i], 60.f);
        ASSERT_TRUE(d.Levels[i] && d.Level_CutScene[i] && d.Levels_Position[i]);
        // Reads the object's own flag, so an inactive parent cannot make this pass.
        EXPECT_FALSE(d.Levels[i]->active_self()) << "a level's content waits for its intro";
        EXPECT_FALSE(d.Level_CutScene[i]->active_self());
        const CutScene_Setting& cs = gm.cutscene_setting[i];
        EXPECT_GE(cs.Inner_CutScene.size(), 2u) << "an intro and an ending at least";
        EXPECT_EQ(cs.Inner_CutScene.size(), cs.CutScene_Animation.size());
        for (int door : gm.door_setting[i].Door_Num) {
            // Tested while still signed: cast to size_t, a door of -1 would become a huge index.
            ASSERT_GE(door, 0);
            ASSERT_LT(size_t(door), d.Door_Blocker.size());
        }
        // The start marker stands over a floor, inside the house or the garden.
        RaycastHit hit;
        Vec3 start = d.Levels_Position[i]->transform()->position();
        // The mask has every bit set but bit 8, so layer 8 cannot pass for the floor. The ray is
        // 1.5 m long: a marker at height 1 finds ground down to -0.5.
        EXPECT_TRUE(Physics::raycast(start, {0, -1, 0}, hit, 1.5f, ~(1u << 8))) << "nothing under the start marker";
    }
    for (size_t b = 0; b < d.Door_Blocker.size(); ++b) {
        ASSERT_TRUE(d.Door_Blocker[b]) << "blocker " << b;
        EXPECT_TRUE(d.Door_Blocker[b]->active_self()) << "doors stay shut until a level opens them";
    }
}

TEST_F(GameplaySceneTest, CutscenesEndAndTheLastOneCompletesTheLevel) {
    GameManager& gm = started();
    ASSERT_TRUE(gm.CutScene_Camera);
    auto* player = gm.CutScene_Camera->get_component<Animation>();
    ASSERT_TRUE(player);
    for (size_t i = 0; i < gm.cutscene_setting.size(); ++i) {
        const auto& names = gm.cutscene_setting[i].CutScene_Animation;
        for (size_t c = 0; c < names.size(); ++c) {
            SCOPED_TRACE("level index " + std::to_string(i) + ", clip " + names[c]);
            const AnimationClip* clip = player->get_clip(names[c]);
            ASSERT_TRUE(clip) << "the cutscene camera has no such clip";
            // Must stop the test here, as back() on an empty list is undefined.
            ASSERT_FALSE(clip->events.empty());
            EXPECT_EQ(clip->events.back().op, "hide_cutscene");
            EXPECT_LE(clip->events.back().time, clip->length);
            bool completes = false;
            for (auto& e : clip->events) completes = completes || e.op == "Complete_True";
            // Holds in both directions: of three clips, 0 and 1 must lack the event and 2 must
            // have it.
            EXPECT_EQ(completes, c + 1 == names.size()) << "only the ending completes the level";
        }
    }
}

TEST_F(GameplaySceneTest, InteractablesCarryTheirActions) {
    started();
    int picks = 0, doors = 0;
    for (Object* o : all_objects()) {
        const bool door = o->tag == "Doorin" || o->tag == "Doorout";
        if (o->tag != "Pick" && !door) continue;
        SCOPED_TRACE(o->path());
        (door ? doors : picks) += 1;
        EXPECT_NE(o->layer, 8) << "the look ray ignores layer 8";
        auto* c = o->get_component<Collider>();
        ASSERT_TRUE(c) << "the look ray needs a collider to hit";
        EXPECT_FALSE(c->is_trigger) << "the look ray passes through triggers";
        auto* h = o->get_component<Event_Handler>();
        ASSERT_TRUE(h);
        EXPECT_GT(h->Action_PerForm.count(), 0);
    }
    // Lower bounds leave room for more interactables, and they keep the loop above from passing
    // when no tag matches.
    EXPECT_GE(picks, 9);
    EXPECT_GE(doors, 20);
    GameManager& gm = *GameManager::instance;
    for (auto& blocker : gm.level_data.Door_Blocker) {
        Transform* door = blocker->transform()->parent();
        ASSERT_TRUE(door);
        Transform* in = door->find("Hinge/Side_In");
        Transform* out = door->find("Hinge/Side_Out");
        ASSERT_TRUE(in && out) << door->object()->path();
        EXPECT_EQ(in->object()->tag, "Doorin");
        EXPECT_EQ(out->object()->tag, "Doorout");
    }
}

// With its leaf and blocker out of the way, a doorway lets a 1 m wide, 2.1 m high figure through.
TEST_F(GameplaySceneTest, OpenDoorwaysAreWideAndHighEnough) {
    GameManager& gm = started();
    for (auto& blocker : gm.level_data.Door_Blocker) {
        Transform* door = blocker->transform()->parent();
        // Every door is cleared before the first ray is cast, so no neighbouring leaf or blocker
        // can be what a ray hits.
        blocker->set_active(false);
        door->find("Hinge")->object()->set_active(false);
    }
    frames(1);
    for (auto& blocker : gm.level_data.Door_Blocker) {
        Transform* door = blocker->transform()->parent();
        SCOPED_TRACE(door->object()->path());
        // Nine rays per door: three across, spanning the 1 m width, at three heights up to just
        // under 2.1 m.
        for (float x : {-0.5f, 0.f, 0.5f})
            for (float y : {0.15f, 1.0f, 2.09f}) {
                // Starts 0.4 m behind the door's origin; with a length of 0.8 m the ray ends 0.4 m
                // in front, crossing the whole opening.
                Vec3 from = door->position() + door->right() * x + Vec3{0, y, 0} - door->forward() * 0.4f;
                RaycastHit hit;
                EXPECT_FALSE(Physics::raycast(from, door->forward(), hit, 0.8f))
                    << "blocked at " << x << ", " << y << " by " << (hit.object ? hit.object->path() : "?");
            }
    }
}

TEST_F(GameplaySceneTest, TheFamilyWearsTheSharedMaterials) {
    started();
    std::set<std::string> used;
    for (Object* o : all_objects())
        for (auto* r : o->get_components<MeshRenderer>())  // a figure's body: skin, hair and outfit
            if (r->shared_material()) used.insert(r->shared_material()->name);
    // One renderer anywhere in the scene is enough for each name, even on a figure that is still
    // inactive.
    for (const char* m :
         {"Father_material_home", "Father_material_Bussiness", "Daughter_material_home", "Daughter_material_school",
          "Mother_material", "Mother_Arm_material", "Baby_material", "Baby_Hair_material"})
        EXPECT_TRUE(used.count(m)) << m;
}

}  // namespace
}  // namespace hd::test

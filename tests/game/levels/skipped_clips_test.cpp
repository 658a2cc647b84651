// Skipping a cutscene leaves the level as watching it to its end would: for every clip of every
// level, skipped at its start and on either side of each event that changes the level, every
// object's active state and the cutscene's flags match those after the clip played through.
#include <cmath>
#include <sstream>

#include "engine/anim/animation.h"
#include "engine/scene.h"
#include "game/levels/house_scene.h"
#include "gameplay/cutscene_manager.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

struct World {
    std::vector<std::pair<std::string, bool>> objects;  // every object in scene order, active or not
    bool complete = false, cutscene_on = false, clock_runs = false;
    int next_cutscene = 0;
};

class SkippedClips : public HouseScene, public ::testing::WithParamInterface<int> {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // The level loaded afresh and clip `c` just started, as the game reaches it: the intro
    // after the instructions, a later clip once she plays (the intro skipped, the world settled).
    GameManager& at_clip(int level, int c) {
        reset_game_statics();
        Prefab_Data::GamePlay_Demo1_Set(3);
        for (auto& p : load(level)) ADD_FAILURE() << p;
        frames(1);
        GameManager& gm = *GameManager::instance;
        gm.hide_instructions();
        if (c > 0) {
            gm.hide_CutSCene();
            seconds(1.5);  // a door she faces has swung open (the level that opens them at once)
            gm.cutscene_Num = c;
            gm.CutScene_Show();
        }
        return gm;
    }
    Animation& camera_clip(GameManager& gm) { return *gm.CutScene_Camera->get_component<Animation>(); }
    bool playing(GameManager& gm) { return gm.CutScene_Camera->active_self() && camera_clip(gm).is_playing(); }

    // The guidance follows the world on the next frame, and the captions the sounds, which a
    // skip leaves out.
    static bool follows_the_screen(const std::string& path) {
        return path.rfind("/Canvas/Guide", 0) == 0 || path.rfind("/Canvas/Captions", 0) == 0;
    }

    World world(GameManager& gm) {
        World w;
        for (Object* r : engine->scenes().active()->roots)
            each_object(r->transform(), [&](Object* o) {
                if (!follows_the_screen(o->path())) w.objects.emplace_back(o->path(), o->active_self());
            });
        w.complete = GameManager::Complete;
        w.cutscene_on = GameManager::Show_CutScene;
        w.clock_runs = GameManager::time_start;
        w.next_cutscene = gm.cutscene_Num;
        return w;
    }

    // What differs, one line each; empty when the two are the same world.
    static std::string differences(const World& played, const World& skipped) {
        std::ostringstream out;
        if (played.objects.size() != skipped.objects.size()) out << "a different number of objects\n";
        for (size_t i = 0; i < std::min(played.objects.size(), skipped.objects.size()); ++i)
            if (played.objects[i] != skipped.objects[i])
                out << played.objects[i].first << " is " << (played.objects[i].second ? "on" : "off")
                    << " when played, " << (skipped.objects[i].second ? "on" : "off") << " when skipped\n";
        if (played.complete != skipped.complete) out << "Complete differs\n";
        if (played.cutscene_on != skipped.cutscene_on) out << "Show_CutScene differs\n";
        if (played.clock_runs != skipped.clock_runs) out << "time_start differs\n";
        if (played.next_cutscene != skipped.next_cutscene) out << "cutscene_Num differs\n";
        return out.str();
    }
};

TEST_P(SkippedClips, LeaveTheLevelAsPlayingThemThrough) {
    const int level = GetParam();
    GameManager& first = at_clip(level, 0);
    const size_t clips = first.cutscene_setting.at(size_t(level)).CutScene_Animation.size();
    ASSERT_GT(clips, 0u);
    for (size_t c = 0; c < clips; ++c) {
        SCOPED_TRACE("level " + std::to_string(level + 1) + ", clip " + std::to_string(c));
        GameManager* gm = &at_clip(level, int(c));
        ASSERT_TRUE(playing(*gm));
        const AnimationClip clip = *camera_clip(*gm).current();
        int played_frames = 0;
        while (playing(*gm) && played_frames < int((clip.length + 2) / kFrame)) {
            frames(1);
            ++played_frames;
        }
        ASSERT_FALSE(playing(*gm)) << "the clip \"" << clip.name << "\" never ended";
        const World played = world(*gm);

        // Skip at the start, and a frame either side of every event that does more than show.
        std::vector<int> points{0};
        for (const AnimationEvent& e : clip.events) {
            if (cutscene_Manager::only_presents(e.op)) continue;
            const int n = int(std::floor(e.time / kFrame));
            for (int p : {n - 1, n + 1})
                if (p > 0 && p < played_frames) points.push_back(p);
        }
        for (int p : points) {
            SCOPED_TRACE("skipped after " + std::to_string(p) + " frames of \"" + clip.name + "\"");
            gm = &at_clip(level, int(c));
            frames(p);
            if (!playing(*gm)) continue;  // the clip ended itself: there is nothing left to skip
            gm->hide_CutSCene();
            EXPECT_EQ(differences(played, world(*gm)), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SkippedClips, ::testing::Range(0, 20),
                         [](const ::testing::TestParamInfo<int>& i) { return "level_" + std::to_string(i.param + 1); });

}  // namespace
}  // namespace hd::test

/*
 * Checks how the accessibility options are read from and written to the preferences store. The
 * tests write raw keys through prefs() or call the save functions, then load a whole AccessOptions
 * and compare its fields. Captions follow the saved sound volume until the player chooses, so the
 * order of writes and loads within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "save/access_options.h"
#include "save/prefab_data.h"

namespace hd::test {

class Access : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        engine = std::make_unique<Engine>(c);
    }
    Prefs& prefs() { return engine->prefs(); }
    std::unique_ptr<Engine> engine;
};

TEST_F(Access, DefaultsUntilChosenWithCaptionsFollowingTheSound) {
    // A volume above zero has to be stored first: an unset one reads as zero, which would switch
    // the captions on.
    Prefab_Data::Sound_Set(0.5f);
    AccessOptions o = AccessOptions::load();
    EXPECT_FALSE(o.captions);
    EXPECT_EQ(o.text_size, 0);
    EXPECT_EQ(o.fov, 60.0f);
    EXPECT_TRUE(o.sprint_fov && o.camera_bob && o.hold_crouch && o.hold_sprint);
    EXPECT_FALSE(o.more_time || o.pause_on_focus_loss);
    EXPECT_FALSE(AccessOptions::chosen(AccessOptions::kFov));
    Prefab_Data::Sound_Set(0.0f);
    EXPECT_TRUE(AccessOptions::load().captions) << "sound off: captions on";
    AccessOptions::save_flag(AccessOptions::kCaptions, false);
    EXPECT_FALSE(AccessOptions::load().captions) << "the player's choice holds";
}

TEST_F(Access, SavedValuesOutsideTheirRangeReadClampedWithAWarning) {
    LogCapture log;
    prefs().set_int(AccessOptions::kTextSize, 7);
    prefs().set_float(AccessOptions::kFov, 300.0f);
    AccessOptions o = AccessOptions::load();
    EXPECT_EQ(o.text_size, 2);
    EXPECT_EQ(o.fov, 100.0f);
    prefs().set_int(AccessOptions::kTextSize, -1);
    prefs().set_float(AccessOptions::kFov, 10.0f);
    // The loaded options are a snapshot, so the new raw values show only after another load.
    o = AccessOptions::load();
    EXPECT_EQ(o.text_size, 0);
    EXPECT_EQ(o.fov, 60.0f);
    EXPECT_TRUE(log.contains("\"access_fov\" holds"));
    // Saving clamps as well as loading: 250 is already stored as 100, which the raw read shows.
    AccessOptions::save_fov(250.0f);
    EXPECT_EQ(prefs().get_float(AccessOptions::kFov), 100.0f) << "never saved out of range";
    EXPECT_FLOAT_EQ(AccessOptions::text_scale(2) / AccessOptions::text_scale(0), 1.4f);
}

}  // namespace hd::test

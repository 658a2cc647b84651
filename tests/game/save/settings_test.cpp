#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "save/settings.h"

namespace hd::test {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void fresh() {  // a new player: nothing chosen
        engine.reset();
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        engine = std::make_unique<Engine>(c);
    }
    Prefs& prefs() { return engine->prefs(); }
    std::unique_ptr<Engine> engine;
};

// What a saved value reads as, for settings of each kind: in range it stands, outside it reads
// clamped (a switch or a choice whole), and what the player never chose reads the table's default.
TEST_F(SettingsTest, ReadsAreClampedToTheTableAndUnchosenOnesReadTheirDefault) {
    struct Case {
        const Setting& row;
        float saved;
        float reads;
    };
    const Case cases[] = {
        {settings::kMouseSensitivity, 2.5f, 2.5f},
        {settings::kMouseSensitivity, 40.0f, 5.0f},
        {settings::kMouseSensitivity, 0.0f, 0.1f},
        {settings::kInvertLook, 1, 1},
        {settings::kGuidance, 7, 1},
        {settings::kGuidance, -3, 0},
        {settings::kTextSize, 9, 2},
        {settings::kFov, 10.0f, 60.0f},
        {settings::kMusicVolume, 0.25f, 0.25f},
        {settings::kSoundVolume, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        fresh();
        EXPECT_EQ(settings::read(c.row), c.row.fallback) << c.row.key << " unchosen";
        if (c.row.whole) prefs().set_int(c.row.key, int(c.saved));
        else prefs().set_float(c.row.key, c.saved);
        EXPECT_FLOAT_EQ(settings::read(c.row), c.reads) << c.row.key << " saved as " << c.saved;
        settings::write(c.row, c.saved);
        EXPECT_FLOAT_EQ(settings::read(c.row), c.reads) << c.row.key << " is never written out of range";
    }
}

TEST_F(SettingsTest, AValueOutOfRangeWarnsOncePerKeyAndValue) {
    LogCapture log;
    prefs().set_float(settings::kMouseSensitivity.key, 99.0f);
    for (int i = 0; i < 5; ++i) settings::read(settings::kMouseSensitivity);
    prefs().set_float(settings::kMouseSensitivity.key, 98.0f);
    settings::read(settings::kMouseSensitivity);
    int warnings = 0;
    for (const auto& line : log.lines())
        if (line.text.find("\"mouse_sensitivity\" holds") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
}

TEST_F(SettingsTest, SavedKeysThatCannotBeUsedKeepTheDefaults) {
    prefs().set_string("key_Jump", "J");
    prefs().set_string("key_Crouch", "NoSuchKey");
    prefs().set_string("key_Sprint", "Escape");
    prefs().set_string("key_Zoom", "J");  // taken by jump, which comes first
    KeyBindings b = settings::key_bindings();
    const KeyBindings d = KeyBindings::defaults();
    EXPECT_EQ(b.key[size_t(PlayerAction::Jump)], KeyCode::J);
    EXPECT_EQ(b.key[size_t(PlayerAction::Crouch)], d.key[size_t(PlayerAction::Crouch)]);
    EXPECT_EQ(b.key[size_t(PlayerAction::Sprint)], d.key[size_t(PlayerAction::Sprint)]);
    EXPECT_EQ(b.key[size_t(PlayerAction::Zoom)], d.key[size_t(PlayerAction::Zoom)]);
    settings::save_key_bindings(b);
    EXPECT_EQ(prefs().get_string("key_Crouch"), "LeftControl");
}

// The engine's device input keeps no key of the game's: it sees the saved settings through the
// source the game installs when its types are registered.
TEST_F(SettingsTest, TheEngineSeesTheSavedSettingsThroughTheGame) {
    prefs().set_float(settings::kMouseSensitivity.key, 3.0f);
    prefs().set_int(settings::kInvertLook.key, 1);
    prefs().set_string("key_Jump", "J");
    engine->frame(1.0 / 60);
    const DeviceInput& d = engine->input().device();
    EXPECT_FLOAT_EQ(d.mouse_sensitivity(), 3.0f);
    EXPECT_TRUE(d.invert_look());
    EXPECT_EQ(d.bindings().key[size_t(PlayerAction::Jump)], KeyCode::J);
}

}  // namespace hd::test

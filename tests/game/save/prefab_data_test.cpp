/*
 * Pins down how saved values are stored: the key each one uses, whether it is an integer or a
 * float, and what is read when the stored value is out of range. Each test writes through one
 * side, the static accessors or the preference store, and checks the result through the other. The
 * family index is a static shared with the menu that chooses which player key is used, so it is
 * put back to 0 around every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "menu/menu_script.h"
#include "save/prefab_data.h"

namespace hd::test {

class SavedState : public ::testing::Test {
protected:
    void SetUp() override {
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;  // no data folder: the store stays in memory
        // A new engine for each test brings an empty store, which the checks for a fresh zero
        // depend on.
        engine = std::make_unique<Engine>(c);
        MenuScript::Family = 0;
    }
    void TearDown() override { MenuScript::Family = 0; }
    Prefs& prefs() { return engine->prefs(); }
    std::unique_ptr<Engine> engine;
};

// Every saved value under the key name the players' saves already hold, as the kind they hold it
// as; a fresh store reads zero for each.
TEST_F(SavedState, EachValueIsSavedUnderItsKeyNameAndKind) {
    struct Case {
        const char* key;
        std::function<void()> write;
        std::function<double()> read;
        bool is_float;
    };
    // The Player0 row relies on the family index being 0, as SetUp leaves it.
    const Case cases[] = {
        {"Level_No", [] { Prefab_Data::Level_Set(4); }, [] { return Prefab_Data::Level_Get(); }, false},
        {"Start_Demo", [] { Prefab_Data::Set_Demo(1); }, [] { return Prefab_Data::Get_Demo(); }, false},
        {"GamePlay_Demo", [] { Prefab_Data::GamePlay_Demo1_Set(2); }, [] { return Prefab_Data::GAmePlay_Demo1_Get(); },
         false},
        {"Coins", [] { Prefab_Data::Coin_Set(250); }, [] { return Prefab_Data::Get_Coin(); }, false},
        {"Player_Select", [] { Prefab_Data::Player_select_Set(1); }, [] { return Prefab_Data::Player_select_Get(); },
         false},
        {"demo1", [] { Prefab_Data::Demo1_Set(1); }, [] { return Prefab_Data::Demo1_Get(); }, false},
        {"Player0", [] { Prefab_Data::Player_Set(1); }, [] { return Prefab_Data::Player_Get(); }, false},
        {"music_v", [] { Prefab_Data::Music_Set(0.5f); }, [] { return Prefab_Data::Get_Music(); }, true},
        {"sound_v", [] { Prefab_Data::Sound_Set(0.25f); }, [] { return Prefab_Data::Get_Sound(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // All rows share one store, so this holds only because each row has a key of its own that
        // no earlier row wrote.
        EXPECT_EQ(c.read(), 0) << "a fresh store";
        c.write();
        ASSERT_TRUE(prefs().has_key(c.key));
        if (c.is_float) {
            EXPECT_EQ(prefs().get_float(c.key), float(c.read()));
            // Asking for an integer must give back the fallback of -1, which shows that the value
            // is held as a float only.
            EXPECT_EQ(prefs().get_int(c.key, -1), -1) << "not written as an integer";
        } else {
            EXPECT_EQ(prefs().get_int(c.key), int(c.read()));
        }
    }
}

// A damaged value is read for every level button and every volume: said once per key and value.
TEST_F(SavedState, OutOfRangeValuesWarnOncePerKeyAndValue) {
    struct Case {
        const char* key;
        std::function<void()> store, read;
        const char* said;
    };
    // Reading also brings the value into range: level -5 reads as 0, music 7 as 1 and sound -2 as
    // 0.
    std::vector<Case> cases = {
        {"Level_No", [this] { prefs().set_int("Level_No", -5); }, [] { EXPECT_EQ(Prefab_Data::Level_Get(), 0); },
         "\"Level_No\" holds -5"},
        {"music_v", [this] { prefs().set_float("music_v", 7.0f); }, [] { EXPECT_EQ(Prefab_Data::Get_Music(), 1.0f); },
         "\"music_v\" holds 7"},
        {"sound_v", [this] { prefs().set_float("sound_v", -2.0f); }, [] { EXPECT_EQ(Prefab_Data::Get_Sound(), 0.0f); },
         "\"sound_v\" holds -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Stored before the capture begins, so only messages caused by reading are counted.
        c.store();
        LogCapture log;
        // Many reads in a row, as a menu would make them, must still leave a single message.
        for (int i = 0; i < 120; ++i) c.read();
        EXPECT_EQ(log.count(c.said), 1u);
    }
    // The loop has already reported -5 for this key. A message kept back by key alone would hide
    // this new value.
    prefs().set_int("Level_No", -6);
    LogCapture log;
    Prefab_Data::Level_Get();
    Prefab_Data::Level_Get();
    EXPECT_EQ(log.count("\"Level_No\" holds -6"), 1u) << "another value is said again, once";
}

TEST_F(SavedState, FamilyKeysArePlayerFollowedByTheCurrentFamilyInPlainDigits) {
    struct Case {
        int family;
        const char* key;
    };
    // Family 10 is there to show that an index of two digits is written out whole.
    for (Case c : {Case{0, "Player0"}, Case{1, "Player1"}, Case{2, "Player2"}, Case{10, "Player10"}}) {
        MenuScript::Family = c.family;
        Prefab_Data::Player_Set(1);
        EXPECT_EQ(prefs().get_int(c.key), 1) << "family " << c.family;
        EXPECT_EQ(Prefab_Data::player_key(c.family), c.key);
    }
    // The loop above left a 1 under this key, so it is cleared first to make the next read
    // meaningful.
    prefs().set_int("Player1", 0);
    MenuScript::Family = 1;
    EXPECT_EQ(Prefab_Data::Player_Get(), 0);
    // Written straight to the store, past the accessor, so the next read must take the value from
    // there and not from a copy kept earlier.
    prefs().set_int("Player1", 1);  // as the unlock with coins writes it
    EXPECT_EQ(Prefab_Data::Player_Get(), 1);
    // Player2 still holds the 1 from the loop, so changing the index is all that is needed to read
    // it.
    MenuScript::Family = 2;
    EXPECT_EQ(Prefab_Data::Player_Get(), 1) << "the family index is read at each call";
}

}  // namespace hd::test

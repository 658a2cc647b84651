/*
 * Checks that what is set through Prefs lasts in its file, keeps its type, and survives a damaged
 * file or a second store on it. The tests judge this by opening another Prefs on the same path,
 * since asking the writer would not show that anything reached the disk. Writes are followed by
 * commit(), except where the engine's frame does that work.
 */
#include "engine/prefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "support/engine_fixture.h"

namespace hd::test {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = temp_dir("prefs");
        file = dir / "prefs.db";
    }
    // The stores are locals of the test bodies, so they are gone before their folder is removed.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir, file;
};

TEST_F(PrefsTest, RoundTripsAcrossReopenWithDefaultsAndTypes) {
    {
        Prefs p(file);
        EXPECT_EQ(p.get_int("Coins"), 0);
        EXPECT_EQ(p.get_float("music_v"), 0.0f);
        EXPECT_EQ(p.get_string("LastClaimTime", "now"), "now");
        p.set_int("Coins", 500);
        p.set_float("music_v", 0.5f);
        p.set_string("LastClaimTime", "2026-12-23T04:00:00");
        p.commit();
    }
    Prefs p(file);
    EXPECT_EQ(p.get_int("Coins"), 500);
    EXPECT_EQ(p.get_float("music_v"), 0.5f) << "a float of 0.5 reads back exactly";
    EXPECT_EQ(p.get_string("LastClaimTime"), "2026-12-23T04:00:00");
    // Another type than the one written reads as the caller's default.
    EXPECT_EQ(p.get_float("Coins", -1.0f), -1.0f);
    EXPECT_EQ(p.get_int("music_v", 7), 7);
    EXPECT_EQ(p.get_string("Coins", "d"), "d");
}

TEST_F(PrefsTest, SetsReachTheFileByTheEndOfTheirFrame) {
    auto data = dir / "player";
    std::filesystem::create_directories(data);
    {
        EngineConfig c;
        c.assets_dir = HOMEDAY_TEST_DATA;
        c.data_dir = data;
        Engine e(c);
        e.prefs().set_int("Level_No", 3);
        e.frame(1.0 / 60);
        // A second reader sees it at once, without the first closing: nothing waits for exit.
        Prefs other(data / "prefs.db");
        EXPECT_EQ(other.get_int("Level_No"), 3);
    }
}

TEST_F(PrefsTest, DamagedFileIsSetAsideAndPlayGoesOn) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just a damaged file of some length..........";
    }
    LogCapture log;
    Prefs p(file);
    // The capture has to be in place before the store opens, because the damage is logged by the
    // constructor.
    EXPECT_TRUE(log.contains("damaged"));
    EXPECT_EQ(log.lines().size(), 1u) << "one log line";
    EXPECT_EQ(p.get_int("Coins"), 0);
    p.set_int("Coins", 100);
    p.commit();
    Prefs again(file);
    EXPECT_EQ(again.get_int("Coins"), 100);
    // Only the start of the set-aside name is known here, so the folder is searched for it.
    bool aside = false;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find("prefs.db.damaged-") == 0) aside = true;
    EXPECT_TRUE(aside) << "the damaged file is kept beside the new one";
}

TEST_F(PrefsTest, TwoStoresOnOneFileDoNotCorruptIt) {
    // The order matters: a is constructed first and holds the file, so b is the one that came
    // second.
    Prefs a(file), b(file);
    for (int i = 0; i < 50; ++i) {
        a.set_int("a" + std::to_string(i), i);
        b.set_int("b" + std::to_string(i), i);
        a.commit();
        b.commit();
    }
    EXPECT_TRUE(b.held_by_other_copy());
    Prefs c(file);
    EXPECT_EQ(c.get_int("a49"), 49);
    EXPECT_FALSE(c.has_key("b0")) << "the store that came second writes nothing";
}

}  // namespace hd::test

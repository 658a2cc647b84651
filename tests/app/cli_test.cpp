/*
 * Checks how the program reads its command line and where it looks for its game data. The command
 * line tests feed argument lists to the parser and compare either the resulting options or the
 * error text. The data tests build small folder trees in a temporary folder, where a scenes folder
 * is what marks a place as usable, and then check which candidate is chosen. The last test covers
 * how the candidate list itself follows from the program's own folder.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/game_data.h"
#include "platform/folders.h"

namespace hd {
namespace {

CommandLine parse(std::vector<std::string> args) { return parse_command_line(args); }

TEST(CommandLine, ReadsEveryOption) {
    // Both spellings of a value are covered: --data-dir is joined to its value by an equals sign,
    // while the others take theirs from the next argument.
    auto cl = parse({"--headless",
                     "--script",
                     "a.hds",
                     "--data-dir=/tmp/d",
                     "--assets",
                     "as",
                     "--offline",
                     "--memory-mb",
                     "1024",
                     "--scene",
                     "Menu",
                     "--windowed",
                     "1280x720",
                     "--screenshot",
                     "s.png",
                     "--after",
                     "2.5",
                     "--ads",
                     "fill=0.5,latency=2,fail=load",
                     "--consent",
                     "not-required"});
    // Stops here on a parse error, so the checks below do not bury the message under a string of
    // mismatches.
    ASSERT_TRUE(cl.ok()) << cl.error;
    const Options& o = cl.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.hds");
    EXPECT_EQ(o.data_dir, "/tmp/d");
    EXPECT_EQ(o.assets, "as");
    // An unset option would not equal false, so this shows that --offline was recorded and not
    // merely left out.
    EXPECT_EQ(o.online, false);
    EXPECT_EQ(o.memory_mb, 1024);
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.windowed, (std::pair<int, int>{1280, 720}));
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.after, 2.5);
    EXPECT_FALSE(o.fullscreen);
    ASSERT_TRUE(o.ads);
    EXPECT_EQ(o.ads->fill, 0.5);
    EXPECT_EQ(o.ads->latency, 2);
    EXPECT_TRUE(o.ads->fail_load);
    EXPECT_EQ(o.consent_required, false);
}

TEST(CommandLine, Defaults) {
    auto cl = parse({});
    ASSERT_TRUE(cl.ok());
    EXPECT_EQ(cl.options.scene, "Splash");
    // Tests whether a choice was made at all: with no arguments, neither online nor offline has
    // been picked.
    EXPECT_FALSE(cl.options.online);
    EXPECT_FALSE(cl.options.memory_mb);
    EXPECT_TRUE(parse({"--online"}).options.online.value());
    EXPECT_TRUE(parse({"--help"}).options.help);
}

TEST(CommandLine, BadArgumentsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each error is a fragment to look for, so some rows give the whole message and others just
    // its telling part. The rows include near misses: an option standing where a value belongs,
    // trailing letters as in 12x, and a zero width in 0x720.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"level1"}, "unexpected argument \"level1\""},
        {{"--script"}, "--script needs a script file"},
        {{"--script", "--headless"}, "--script needs a script file"},
        {{"--script="}, "--script needs a value"},
        {{"--memory-mb", "lots"}, "--memory-mb: \"lots\" is not a positive whole number"},
        {{"--memory-mb", "0"}, "not a positive whole number"},
        {{"--memory-mb", "12x"}, "not a positive whole number"},
        {{"--windowed", "1280"}, "is not a size such as 1280x720"},
        {{"--windowed", "0x720"}, "is not a size"},
        {{"--after", "-1"}, "is not a number of seconds"},
        {{"--after", "soon"}, "is not a number of seconds"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--offline", "--online"}, "cannot be used together"},
        {{"--fullscreen", "--windowed", "800x600"}, "cannot be used together"},
        {{"--ads", "fill=3"}, "--ads: fill is between 0 and 1"},
        {{"--ads", "loud=1"}, "--ads: unknown advert setting \"loud\""},
        {{"--consent", "maybe"}, "--consent: \"maybe\" is not required or not-required"},
    };
    for (auto& c : cases) {
        auto cl = parse(c.args);
        EXPECT_FALSE(cl.ok()) << c.error;
        EXPECT_NE(cl.error.find(c.error), std::string::npos) << cl.error;
        // The message has to stay on one line, even when it quotes the argument.
        EXPECT_EQ(cl.error.find('\n'), std::string::npos) << cl.error;
    }
}

TEST(GameData, AssetsOptionFirstThenTheBuiltInPlacesInOrder) {
    TempFolder root("game-data");
    // Makes a folder that counts as game data, which takes no more than an empty scenes folder
    // inside it.
    auto with = [&](const char* name) {
        auto p = root.path() / name;
        std::filesystem::create_directories(p / "scenes");
        return p;
    };
    auto empty = root.path() / "empty";
    std::filesystem::create_directories(empty);
    // All three are valid, so the first two checks below depend on the order of preference alone.
    auto source = with("source"), installed = with("installed"), given = with("given");
    std::string why;
    EXPECT_EQ(find_game_data(given, {source, installed}, &why), given);
    EXPECT_EQ(find_game_data({}, {source, installed}, &why), source);
    // The first candidate exists but has no scenes, so the search moves on to the next.
    EXPECT_EQ(find_game_data({}, {empty, installed}, &why), installed);
    // A named folder without scenes is a mistake to report, not a reason to look elsewhere.
    EXPECT_FALSE(find_game_data(empty, {source}, &why));
    EXPECT_NE(why.find("--assets " + empty.string() + ": no scenes/ folder"), std::string::npos) << why;
    // Neither an existing folder without scenes nor a path that does not exist will do, and the
    // message then names the option that helps.
    EXPECT_FALSE(find_game_data({}, {empty, root.path() / "missing"}, &why));
    EXPECT_NE(why.find("pass --assets DIR"), std::string::npos) << why;
}

// Installed, the program finds the data beside its bin/ folder wherever the tree was moved, and
// never the source tree; from its build folder it finds the source tree's first.
TEST(GameData, TheBuiltInPlacesFollowTheProgram) {
    // This path need not exist: the list is worked out from the bin folder's location, going up
    // one level and down into share/homeday.
    auto moved = built_in_game_data("/opt/elsewhere/bin");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], std::filesystem::path("/opt/elsewhere/share/homeday"));
    auto built = built_in_game_data(HOMEDAY_BUILD_DIR);
    // Asserted before indexing, since reading an entry of a shorter list would be undefined.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0], std::filesystem::path(HOMEDAY_SOURCE_ASSETS));
    // With no known program folder there is nothing to work from, so the list is empty.
    EXPECT_TRUE(built_in_game_data({}).empty());
    EXPECT_FALSE(program_folder().empty());
}

}  // namespace
}  // namespace hd

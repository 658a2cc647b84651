/*
 * Checks where the player's folders are placed and that folders and files are closed to other
 * users, by making real ones under a temporary folder and reading their mode bits back. The
 * environment, the umask, the log file and the analytics events file belong to the whole process,
 * so each test that changes one puts it back or closes it before it ends.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/log.h"
#include "engine/private_file.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "support/engine_fixture.h"

namespace hd::test {
namespace {

// Sets environment variables for one test and puts them back.
class Env {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copied before the change, since setenv may invalidate the pointer from getenv. The empty
        // optional keeps "was not set" apart from "was set to nothing".
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Env() {
        // Newest first, because a name set twice has two records and the older holds the original.
        // After "/data" and then "relative/data", undoing restores "/data" first and the original
        // last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(PlayerFolders, FollowTheXdgVariablesWhenAbsolute) {
    Env env;
    env.set("HOME", "/home/player");
    env.set("XDG_DATA_HOME", "/data");
    env.set("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(default_data_dir(), "/data/homeday");
    EXPECT_EQ(default_state_dir(), "/home/player/.local/state/homeday");
    env.set("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    // An empty variable counts as unset, so the folder under HOME is used.
    env.set("XDG_STATE_HOME", "");
    EXPECT_EQ(default_data_dir(), "/home/player/.local/share/homeday");
    EXPECT_EQ(default_state_dir(), "/home/player/.local/state/homeday");
}

mode_t mode_of(const std::filesystem::path& p) {
    // Zeroed so that a path stat cannot read gives mode 0, which fails the 0700 and 0600 checks.
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(PlayerFolders, NewFoldersAreOwnerOnlyAndExistingOnesAreTightened) {
    auto base = temp_dir("folders");
    auto made = base / "a" / "b" / "homeday";
    mode_t old = ::umask(0);  // even with a permissive umask
    std::string why;
    // The result is kept for later because ASSERT_TRUE leaves the function on failure and would
    // skip restoring the umask.
    bool ok = make_private_dir(made, &why);
    ::umask(old);
    ASSERT_TRUE(ok) << why;
    for (auto p : {base / "a", base / "a" / "b", made}) EXPECT_EQ(mode_of(p), 0700u) << p << ": made by the game";

    auto shared = base / "shared";
    std::filesystem::create_directory(shared);
    ::chmod(shared.c_str(), 0755);
    {
        LogCapture log;
        EXPECT_TRUE(make_private_dir(shared));
        EXPECT_EQ(mode_of(shared), 0700u);
        EXPECT_TRUE(log.contains(shared.string() + " was readable by others"));
        // The folder is already 0700 by now, so this call has nothing to change or report.
        EXPECT_TRUE(make_private_dir(shared));
        EXPECT_EQ(log.lines().size(), 1u) << "said once, when it changed";
    }

    std::ofstream(base / "file") << "x";
    EXPECT_FALSE(make_private_dir(base / "file", &why));
    EXPECT_NE(why.find("not a folder"), std::string::npos) << why;
    // A plain file in the middle of the path fails as well, not just one at its end.
    EXPECT_FALSE(make_private_dir(base / "file" / "under", &why));
    std::filesystem::remove_all(base);
}

TEST(PlayerFiles, LogAndAnalyticsEventsAreOwnerOnlyWhateverTheUmask) {
    auto base = temp_dir("files");
    mode_t old = ::umask(0);
    Log::open_file((base / "homeday.log").string());
    Log::info("a line");
    Log::close_file();
    AnalyticsSdk::get().set_events_file(base / "events.jsonl");
    AnalyticsSdk::get().LogEvent("Start_Level1");
    // An empty path ends the recording before the file is looked at.
    AnalyticsSdk::get().set_events_file({});
    std::ofstream(base / "shot.png") << "x";
    ::chmod((base / "shot.png").c_str(), 0644);
    // The log and the events file must come out 0600 unaided; the picture starts at 0644 and is
    // tightened afterwards.
    EXPECT_TRUE(make_private_file(base / "shot.png"));
    ::umask(old);
    for (const char* f : {"homeday.log", "events.jsonl", "shot.png"}) EXPECT_EQ(mode_of(base / f), 0600u) << f;
    std::filesystem::remove_all(base);
}

TEST(PlayerFolders, FolderOfAnotherUserIsUsedWithAWarning) {
    // Only root may normally give a folder to another user.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
    auto base = temp_dir("not-mine");
    ::chmod(base.c_str(), 0700);
    ASSERT_EQ(::chown(base.c_str(), 4321, 4321), 0);
    LogCapture log;
    EXPECT_TRUE(make_private_dir(base));
    EXPECT_TRUE(log.contains(base.string() + " belongs to another user (uid 4321)"));
    std::filesystem::remove_all(base);
}

TEST(PlayerFolders, TemporaryFolderIsPrivateAndGoesAway) {
    std::filesystem::path p;
    {
        TempFolder t("test");
        ASSERT_TRUE(t.ok());
        // Copied out because the folder object is gone when the check below runs. The file put
        // inside shows that a folder with contents is removed too.
        p = t.path();
        EXPECT_EQ(mode_of(p), 0700u);
        std::ofstream(p / "prefs.db") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(p));
}

}  // namespace
}  // namespace hd::test

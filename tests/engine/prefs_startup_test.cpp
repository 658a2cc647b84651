// Start-up of the preference store in a hostile environment: damaged, foreign, locked,
// unwritable and power-cut files. A healthy store is never set aside, a damaged one always is.
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>

#include "engine/log.h"
#include "engine/prefs.h"
#include "support/engine_fixture.h"
#include "support/faulty_vfs.h"

namespace hd::test {

namespace {

// Opens the file without going through Prefs, creating it if absent. The result code is dropped,
// so a bad open shows up at the first statement; the caller closes the handle.
sqlite3* raw_open(const std::filesystem::path& f) {
    sqlite3* db = nullptr;
    sqlite3_open(f.c_str(), &db);
    return db;
}
// ASSERT needs a void function and returns from this helper alone: the test is marked failed, but
// the caller carries on.
void sql(sqlite3* db, const std::string& s) {
    ASSERT_EQ(sqlite3_exec(db, s.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << s << ": " << sqlite3_errmsg(db);
}
// Gives -1 when there is no row or the statement does not compile. In the latter case st stays
// null, which sqlite3_step rejects and sqlite3_finalize ignores.
int scalar(sqlite3* db, const std::string& s) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, s.c_str(), -1, &st, nullptr);
    int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
}
// Pages count from 1 and are taken to be 4096 bytes, SQLite's default, so page 3 starts at byte
// 8192. Seed 0 writes zeros; another seed writes noise that is the same on each run.
void overwrite_page(const std::filesystem::path& f, int page, unsigned seed) {
    // Opening for both reading and writing keeps the rest of the file; output alone would truncate
    // it.
    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(std::streamoff(page - 1) * 4096);
    std::mt19937 rng(seed);
    for (int i = 0; i < 4096; ++i) io.put(char(seed ? rng() : 0));
}
// Permission bits only, or -1 if the path cannot be examined. stat follows links, so a link
// reports its target's mode.
int mode_of(const std::filesystem::path& f) {
    struct stat st {};
    return ::stat(f.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

}  // namespace

// Gives each test a folder and the path of a store in it. No store exists until the test makes one
// or Prefs does, so tests can plant whatever Prefs is to find.
class PrefsStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = temp_dir("prefs-start");
        file = dir / "prefs.db";
    }
    void TearDown() override {
        // Must precede the removal: entries of a read-only or immutable folder cannot be deleted.
        // TearDown also runs after a failed ASSERT, so a test may stop while the folder is still
        // locked.
        make_writable();
        std::filesystem::remove_all(dir);
    }
    // A store of the game's own shape, written without Prefs.
    sqlite3* make_store(const char* journal = "WAL") {
        // The connection is returned open, and the caller must close it. Some tests add rows or
        // hold a lock through it first.
        sqlite3* db = raw_open(file);
        sql(db, std::string("PRAGMA journal_mode=") + journal);
        sql(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
        // Kind 0 is read back with get_int and kind 1 with get_float; other tests use kind 2 for
        // strings.
        sql(db, "INSERT INTO prefs VALUES ('Coins', 0, 500), ('music_v', 1, 0.5)");
        return db;
    }
    // Lists the main files alone. A -wal or -shm companion is left out so that one damaged store
    // counts once.
    std::vector<std::filesystem::path> set_aside() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos &&
                e.path().filename().string().find("-wal") == std::string::npos &&
                e.path().filename().string().find("-shm") == std::string::npos)
                out.push_back(e.path());
        return out;
    }
    // The folder's entries can no longer change: 0555, and immutable when run as root.
    bool make_unwritable() {
        ::chmod(dir.c_str(), 0555);
        // Root is not held back by permission bits, so 0555 alone would change nothing for it.
        if (::geteuid() == 0) {
            int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                // Added to the flags just read, so that others already on the folder survive.
                flags |= FS_IMMUTABLE_FL;
                // Remembered only if the flag really went on, so make_writable clears no flag that
                // was not set here.
                if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable = true;
            }
            if (fd >= 0) ::close(fd);
        }
        // Tries to create a file instead of trusting the calls above: a file system without these
        // flags still lets root write. False tells the test to skip.
        std::ofstream probe(dir / "probe");
        return !probe;
    }
    void make_writable() {
        // The flag goes before the chmod, since an immutable folder refuses a mode change even
        // from root. When it was not set this step is skipped, so TearDown can call the method in
        // any state.
        if (immutable) {
            int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
            immutable = false;
        }
        ::chmod(dir.c_str(), 0700);
    }
    std::filesystem::path dir, file;
    bool immutable = false;
};

TEST_F(PrefsStartupTest, UnreadableRowsAreSkippedAndTheRestLoads) {
    sqlite3* db = make_store();
    // Four rows, each wrong in one way: a null key, which SQLite allows in a TEXT primary key;
    // text as the kind, which an INTEGER column keeps as text; an unknown kind 9; a null value.
    // They make up the 4 in the log line.
    sql(db, "INSERT INTO prefs VALUES (NULL, 0, 7), ('NoKind', 'x', 1), ('OddKind', 9, 1), ('NoValue', 0, NULL)");
    sqlite3_close(db);
    LogCapture log;
    Prefs p(file);
    EXPECT_EQ(p.get_int("Coins"), 500);
    EXPECT_FLOAT_EQ(p.get_float("music_v"), 0.5f);
    EXPECT_FALSE(p.has_key("NoKind") || p.has_key("OddKind") || p.has_key("NoValue"));
    EXPECT_TRUE(log.contains("skipped 4 unreadable rows"));
    EXPECT_TRUE(set_aside().empty());
}

TEST_F(PrefsStartupTest, DamageAnywhereInTheFirstReadSetsTheStoreAside) {
    // Enough rows for the table and its key index to span many pages.
    struct Case {
        const char* what;
        bool index;
    };
    for (Case c : {Case{"the second half of the table", false}, Case{"the key index only", true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        sqlite3* db = raw_open(file);
        // With a rollback journal all pages end up in the main file, where overwrite_page can
        // reach them.
        sql(db, "PRAGMA journal_mode=DELETE");
        sql(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
        // 2000 string rows of roughly 70 bytes each, some 140 KB, or over 30 pages for the table
        // alone. The %.*c format repeats the x 60 times.
        sql(db,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO prefs SELECT printf('key%05d', i), 2, printf('%.*c', 60, 'x') FROM n");
        // SQLite backs a TEXT primary key with an automatic index of this name; its root page is
        // the one to damage.
        int index_root = scalar(db, "SELECT rootpage FROM sqlite_master WHERE name LIKE 'sqlite_autoindex_prefs%'");
        int pages = scalar(db, "PRAGMA page_count");
        sqlite3_close(db);
        if (c.index) {
            // The table stays whole here, so a read that walked the rows alone would not notice.
            overwrite_page(file, index_root, 0);
        } else {
            // Page 1, with the file header and the schema, is spared, so the file still looks like
            // a store and the damage lies among the rows. The page number as seed is never 0, so
            // each page gets noise.
            for (int page = pages / 2; page <= pages; ++page) overwrite_page(file, page, unsigned(page));
        }
        LogCapture log;
        {
            // The inner block ends this Prefs before the next one opens the same file. Nothing
            // calls commit here, so the 5 read back below shows that closing writes pending sets.
            Prefs p(file);
            EXPECT_EQ(log.count("set aside as"), 1u);
            EXPECT_FALSE(p.has_key("key00001")) << "a fresh store";
            p.set_int("Coins", 5);
        }
        EXPECT_EQ(Prefs(file).get_int("Coins"), 5);
        // Still one after a second opening: the fresh store was accepted and not set aside in its
        // turn.
        EXPECT_EQ(set_aside().size(), 1u);
    }
}

TEST_F(PrefsStartupTest, AnotherProgramsDatabaseIsSetAsideNotWrittenInto) {
    sqlite3* db = raw_open(file);
    // A valid SQLite file with no prefs table, so what gives it away is its schema and not any
    // damage.
    sql(db, "CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, host TEXT)");
    sql(db, "INSERT INTO moz_cookies (host) VALUES ('example.org')");
    sqlite3_close(db);
    LogCapture log;
    {
        // The set is written when the block ends, so the checks below also cover where that write
        // went.
        Prefs p(file);
        p.set_int("Coins", 1);
    }
    EXPECT_TRUE(log.contains("another program's database"));
    auto aside = set_aside();
    // Fatal, because aside[0] is used next.
    ASSERT_EQ(aside.size(), 1u);
    db = raw_open(aside[0]);
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'"), 0) << "left as it was";
    EXPECT_EQ(scalar(db, "SELECT count(*) FROM moz_cookies"), 1);
    sqlite3_close(db);
}

TEST_F(PrefsStartupTest, SetAsideNamesNeverOverwriteAnEarlierCopy) {
    for (int i = 0; i < 3; ++i) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // Prefs opens it. Each pass truncates what the previous Prefs left there.
        std::ofstream(file, std::ios::binary) << "damaged copy " << i << std::string(100, '.');
        Prefs p(file);
    }
    auto aside = set_aside();
    ASSERT_EQ(aside.size(), 3u) << "three damaged copies within a second, each kept";
    std::set<std::string> contents;
    for (auto& f : aside) {
        std::ifstream in(f);
        std::string s;
        std::getline(in, s);
        // "damaged copy " is 13 characters, so 14 take in the digit that tells the copies apart.
        // Three distinct texts mean no copy replaced another.
        contents.insert(s.substr(0, 14));
    }
    EXPECT_EQ(contents.size(), 3u);
}

TEST_F(PrefsStartupTest, StoreLockedByAnotherCopyIsReadButNeverTouched) {
    // A rollback journal matters twice: an exclusive lock then shuts out readers too, which a
    // write-ahead log would not, and a switch of journal mode by Prefs would show afterwards.
    sqlite3* other = make_store("DELETE");
    sql(other, "BEGIN EXCLUSIVE");
    auto before = std::filesystem::file_size(file);
    LogCapture log;
    {
        Prefs p(file);
        EXPECT_TRUE(log.contains("progress will not be saved until the game restarts"));
        EXPECT_FALSE(log.contains("set aside"));
        EXPECT_FALSE(p.writable());
        // Neither this set nor the commit may reach the file; the balance of 500 is checked at the
        // end through the other connection.
        p.set_int("Coins", 1);
        p.commit();
    }
    sql(other, "COMMIT");
    EXPECT_EQ(std::filesystem::file_size(file), before);
    // Done by hand because scalar() reads integers and this answer is text.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(other, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "delete")
        << "still a rollback-journal file";
    sqlite3_finalize(st);
    EXPECT_EQ(scalar(other, "SELECT value FROM prefs WHERE key = 'Coins'"), 500);
    sqlite3_close(other);
    EXPECT_TRUE(set_aside().empty());
}

TEST_F(PrefsStartupTest, FullDiskOrFailingDriveKeepsTheFileAndWritesOnceItCan) {
    for (int fault : {SQLITE_FULL, SQLITE_IOERR}) {
        SCOPED_TRACE(fault);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Closed at once, so the store is complete on disk and no other connection holds it when
        // the faults begin.
        sqlite3_close(make_store());
        FaultyVfs vfs;
        // The fault is on before Prefs opens the store, so start-up itself has to cope with it and
        // not just later commits.
        vfs.fail_with(fault);
        LogCapture log;
        {
            Prefs p(file);
            EXPECT_FALSE(log.contains("set aside"));
            EXPECT_TRUE(log.contains("kept as it is"));
            EXPECT_EQ(p.get_int("Coins"), 500) << "the saved progress is read";
            p.set_int("Coins", 600);
            // Sixty failing commits must leave the set pending: a failed write may not clear
            // dirty().
            for (int frame = 0; frame < 60; ++frame) p.commit();
            EXPECT_TRUE(p.dirty());
            vfs.fail_with(SQLITE_OK);
            // Stops as soon as the set is written, and allows up to 60 calls, so the very first
            // commit after the fault clears need not be the one that succeeds.
            for (int frame = 0; frame < 60 && p.dirty(); ++frame) p.commit();
            EXPECT_FALSE(p.dirty()) << "written once the disk has room";
        }
        EXPECT_EQ(Prefs(file).get_int("Coins"), 600);
        EXPECT_TRUE(set_aside().empty());
    }
}

TEST_F(PrefsStartupTest, StoreWhoseHeaderForbidsWritingIsReadAndKept) {
    // Closed before the header is edited, so no connection holds an old copy of the first page.
    sqlite3_close(make_store("DELETE"));
    {
        std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(18);  // the format's write version past 2 (SQLite only reads the file), read version WAL
        // put moves on by one byte, so the 3 lands at offset 18 and the 2 at offset 19.
        io.put(char(3));
        io.put(char(2));
    }
    LogCapture log;
    Prefs p(file);
    EXPECT_EQ(p.get_int("Coins"), 500);
    EXPECT_FALSE(p.writable()) << "said so, rather than retrying a write that can never work";
    EXPECT_TRUE(log.contains("cannot write " + file.string())) << "kept, read, and said so";
    EXPECT_TRUE(set_aside().empty());
}

TEST_F(PrefsStartupTest, ReadOnlyFolderKeepsHealthyAndDamagedStoresAndSaysSo) {
    sqlite3_close(make_store());
    // Skipped where the folder cannot be locked, since Prefs could then write and the checks would
    // prove nothing.
    if (!make_unwritable()) GTEST_SKIP() << "cannot make a folder read-only here";
    {
        LogCapture log;
        Prefs p(file);
        EXPECT_EQ(p.get_int("Coins"), 500);
        EXPECT_FALSE(log.contains("set aside"));
    }
    make_writable();
    // 200 letters lack SQLite's file header, so this is no database at all. The round length makes
    // it easy to see below that the file was not replaced.
    std::ofstream(file, std::ios::binary) << std::string(200, 'x');
    // An ASSERT and not a skip this time: the same call has already worked in this folder.
    ASSERT_TRUE(make_unwritable());
    LogCapture log;
    Prefs p(file);
    EXPECT_TRUE(log.contains("kept as it is"));
    EXPECT_FALSE(log.contains("set aside as")) << "nothing is set aside without the folder's lock";
    EXPECT_EQ(std::filesystem::file_size(file), 200u);
}

TEST_F(PrefsStartupTest, WrongTypedValuesWarnOncePerKeyAndValue) {
    sqlite3* db = make_store();
    // The value column has no declared type, so SQLite stores what it is given without converting
    // it.
    sql(db, "UPDATE prefs SET kind = 2, value = 'abc' WHERE key = 'Coins'");
    sql(db, "UPDATE prefs SET kind = 2, value = 'loud' WHERE key = 'music_v'");
    // Big is a proper integer but beyond the 32-bit limit of 2147483647, so it must give the
    // fallback and not a truncated number.
    sql(db, "INSERT INTO prefs VALUES ('Day', 0, 'x'), ('Big', 0, 99999999999)");
    sqlite3_close(db);
    LogCapture log;
    Prefs p(file);
    // Three rounds of reads against a count of one below: the fallback comes back each time, the
    // warning does not.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.get_int("Coins", 0), 0);
        EXPECT_EQ(p.get_float("music_v", 1.0f), 1.0f);
        EXPECT_EQ(p.get_int("Day", 1), 1);
        EXPECT_EQ(p.get_int("Big", 2), 2);
    }
    EXPECT_EQ(log.count("Coins holds \"abc\""), 1u);
    EXPECT_EQ(log.count("music_v holds \"loud\""), 1u);
    EXPECT_EQ(log.count("Day holds \"x\""), 1u);
    EXPECT_EQ(log.count("Big holds \"99999999999\""), 1u);
    p.set_string("Coins", "def");
    p.get_int("Coins");
    // Two in all: one for "abc" and one for "def". The count spans the whole log, so the earlier
    // warning is included.
    EXPECT_EQ(log.count("Coins holds"), 2u) << "a new value warns again";
}

TEST_F(PrefsStartupTest, StoreFilesAreOwnerOnlyWhateverTheUmask) {
    // With no umask, files get the full mode they are created with, so 0600 can only come from the
    // store itself. The setting is process-wide; the checks inside the block are EXPECTs, which do
    // not return early, so it is put back.
    mode_t old = ::umask(0);
    {
        Prefs p(file);
        p.set_int("Coins", 1);
        p.commit();
        for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
            // The log and its shared-memory file exist only while SQLite needs them, so their
            // absence is no failure.
            if (!std::filesystem::exists(dir / f)) continue;
            EXPECT_EQ(mode_of(dir / f), 0600) << f;
        }
    }
    ::umask(old);
    EXPECT_EQ(mode_of(file), 0600);
}

// Power loss: the write-ahead log loses its tail. Every cut opens to one earlier commit, whole.
TEST_F(PrefsStartupTest, LostWriteAheadLogTailOpensToAnEarlierConsistentState) {
    auto snapshot = dir / "snap";
    std::filesystem::create_directories(snapshot);
    {
        Prefs w(file);
        // Each commit writes n and its own key together. A state with n = 17 must therefore hold
        // k1 to k17 and none of k18 to k40.
        for (int i = 1; i <= 40; ++i) {
            w.set_int("n", i);
            w.set_string("k" + std::to_string(i), std::string(300, char('a' + i % 26)));
            w.commit();
        }
        // Copied while the store is open: when the last connection closes, SQLite folds the log
        // into the database and deletes it, leaving nothing to cut.
        std::filesystem::copy_file(file, snapshot / "prefs.db");
        std::filesystem::copy_file(dir / "prefs.db-wal", snapshot / "prefs.db-wal");
    }
    auto wal_size = std::filesystem::file_size(snapshot / "prefs.db-wal");
    std::mt19937 rng(14);
    // The edges: an empty log, one byte short of the log's 32-byte header, the header with no
    // frames, the whole log, and the whole log less one byte.
    std::vector<uintmax_t> cuts = {0, 31, 32, wal_size, wal_size - 1};
    // Lengths from 0 to wal_size - 1. The fixed seed gives the same sequence of draws on each run.
    for (int i = 0; i < 40; ++i) cuts.push_back(rng() % wal_size);
    // Ascending order is what lets the loop compare each result with the one before it.
    std::sort(cuts.begin(), cuts.end());
    int last = 0;
    for (uintmax_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(wal_size));
        auto run = dir / ("cut" + std::to_string(cut));
        std::filesystem::create_directories(run);
        std::filesystem::copy_file(snapshot / "prefs.db", run / "prefs.db",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(snapshot / "prefs.db-wal", run / "prefs.db-wal",
                                   std::filesystem::copy_options::overwrite_existing);
        // Only the log is shortened. No -shm file was copied either, so SQLite has to rebuild its
        // index from the frames that are left.
        std::filesystem::resize_file(run / "prefs.db-wal", cut);
        LogCapture log;
        Prefs p(run / "prefs.db");
        // A torn tail is ordinary after a power cut: SQLite stops at the last whole commit, and
        // the store must not take that for damage.
        EXPECT_FALSE(log.contains("damaged"));
        int n = p.get_int("n");
        EXPECT_GE(n, last) << "a longer log never holds less";
        last = n;
        for (int i = 1; i <= 40; ++i) {
            EXPECT_EQ(p.has_key("k" + std::to_string(i)), i <= n) << "commit " << i << " is whole or absent";
        }
        std::filesystem::remove_all(run);
    }
    // The largest cut sorts last and equals wal_size, so the final pass ran on the complete log.
    EXPECT_EQ(last, 40) << "the whole log holds every commit";
}

}  // namespace hd::test

namespace hd::test {

namespace {
// Opened read-only, unlike raw_open, so asking cannot create or alter the file being judged. Gives
// an empty string if there is no answer.
std::string journal_mode(const std::filesystem::path& f) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    std::string mode = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return mode;
}
// The whole file, byte for byte; one that cannot be opened reads as empty.
std::string contents(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// Stores that are the player's though someone else touched them, and files planted where the
// store goes: the first are read as they are, the second are refused and left as they were.
TEST_F(PrefsStartupTest, OddStoresAndPlantedFilesAreKeptOrRefusedNeverChanged) {
    // plant prepares the folder before Prefs exists; check runs while that Prefs is still open.
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::function<void(Prefs&, LogCapture&)> check;
    };
    auto healthy_and_kept = [this](Prefs& p, LogCapture& log) {
        EXPECT_EQ(p.get_int("Coins"), 500);
        EXPECT_TRUE(p.writable());
        EXPECT_FALSE(log.contains("set aside"));
        EXPECT_TRUE(set_aside().empty());
    };
    // The mode is set to 0644 because the store's own files are 0600: a tightened mode would show
    // that the file had been touched.
    auto foreign = [](const std::filesystem::path& f) {
        sqlite3* db = raw_open(f);
        sql(db, "CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, host TEXT)");
        sqlite3_close(db);
        ::chmod(f.c_str(), 0644);
    };
    auto refused = [this](Prefs& p, LogCapture& log) {
        EXPECT_FALSE(p.writable());
        EXPECT_TRUE(log.contains("is a symbolic link; the game does not follow links")) << "said plainly";
        EXPECT_TRUE(log.contains("progress will not be saved"));
        // is_symlink looks at the link itself, so a link replaced by a real file would be noticed.
        EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link is left where it is";
        EXPECT_TRUE(set_aside().empty());
    };
    std::vector<Case> cases = {
        {"a store someone ran ANALYZE on",
         [this]() {
             sqlite3* db = make_store();
             sql(db, "CREATE INDEX by_kind ON prefs (kind)");
             // ANALYZE adds a statistics table of SQLite's own to the schema, so a store may hold
             // more than the prefs table and still be the player's.
             sql(db, "ANALYZE");
             sqlite3_close(db);
         },
         healthy_and_kept},
        {"a store with an index someone added",
         [this]() {
             sqlite3* db = make_store();
             sql(db, "CREATE INDEX by_value ON prefs (value)");
             sqlite3_close(db);
         },
         healthy_and_kept},
        {"another program's database in place: checked before it is changed",
         [&, this]() {
             foreign(file);
             sqlite3* db = raw_open(file);
             sql(db, "PRAGMA journal_mode=DELETE");
             sqlite3_close(db);
         },
         [this](Prefs& p, LogCapture& log) {
             EXPECT_TRUE(p.writable()) << "a fresh store";
             EXPECT_TRUE(log.contains("another program's database"));
             auto aside = set_aside();
             ASSERT_EQ(aside.size(), 1u);
             // The write-ahead setting is recorded in the database file, so a switch made before
             // the file was recognised would still show here.
             EXPECT_EQ(journal_mode(aside[0]), "delete") << "not switched to the write-ahead log";
             EXPECT_EQ(mode_of(aside[0]), 0644) << "its mode left as it was";
         }},
        {"another program's database behind a link",
         [&, this]() {
             foreign(dir / "cookies.sqlite");
             std::filesystem::create_symlink(dir / "cookies.sqlite", file);
         },
         [&, this](Prefs& p, LogCapture& log) {
             refused(p, log);
             EXPECT_EQ(journal_mode(dir / "cookies.sqlite"), "delete");
             EXPECT_EQ(mode_of(dir / "cookies.sqlite"), 0644);
         }},
        {"a link to a text file",
         [this]() {
             std::ofstream(dir / "notes.txt") << "shopping list";
             ::chmod((dir / "notes.txt").c_str(), 0644);
             std::filesystem::create_symlink(dir / "notes.txt", file);
         },
         [&, this](Prefs& p, LogCapture& log) {
             refused(p, log);
             EXPECT_EQ(mode_of(dir / "notes.txt"), 0644);
             EXPECT_EQ(contents(dir / "notes.txt"), "shopping list");
         }},
        {"a dangling link", [this]() { std::filesystem::create_symlink(dir / "elsewhere.db", file); },
         [&, this](Prefs& p, LogCapture& log) {
             refused(p, log);
             EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere.db")) << "nothing made where it points";
         }},
        {"a link planted as the store's write-ahead log",
         [this]() {
             // A closed store with a rollback journal has no -wal of its own, so the name is free
             // for the link.
             sqlite3_close(make_store("DELETE"));
             std::ofstream(dir / "other.txt") << "x";
             std::filesystem::create_symlink(dir / "other.txt", dir / "prefs.db-wal");
         },
         [this](Prefs& p, LogCapture& log) {
             EXPECT_FALSE(p.writable());
             EXPECT_TRUE(log.contains("prefs.db-wal is a symbolic link"));
             EXPECT_EQ(contents(dir / "other.txt"), "x");
         }},
        {"a link planted as the lock file",
         [this]() {
             sqlite3_close(make_store());
             std::filesystem::create_symlink(dir / "nowhere", dir / "prefs.db.lock");
         },
         [this](Prefs& p, LogCapture& log) {
             // Without its lock file the store is still readable; only writing is given up.
             EXPECT_EQ(p.get_int("Coins"), 500) << "read";
             EXPECT_FALSE(p.writable()) << "not written without the lock";
             EXPECT_TRUE(log.contains("prefs.db.lock is a symbolic link"));
             EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, after the Prefs of the case before has closed, so
        // no lock, log or link carries over.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.plant();
        // The capture comes before Prefs, since the messages looked for are logged while it opens.
        LogCapture log;
        Prefs p(file);
        c.check(p, log);
    }
}

// Two copies of the game on one folder: the one that opened the store first holds it for its
// life; the other reads it, writes nothing and says so, so no stale balance overwrites a newer one.
TEST_F(PrefsStartupTest, SecondCopyOnTheFolderReadsAndNeverWrites) {
    struct Case {
        const char* what;
        // first_sets_after below 0 means the first copy makes no further set; stored is the
        // balance expected on disk after both have closed.
        int first_coins_before, second_sets, first_sets_after, stored;
    };
    // In the second case the first copy commits 600, the other sets 800, and nothing follows: 600
    // on disk shows the 800 was dropped on commit and on close alike.
    for (Case c : {Case{"the second copy's stale balance is not saved", 600, 700, 700, 700},
                   Case{"the second copy's write alone is not saved either", 600, 800, -1, 600}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            Prefs first(file);
            first.set_int("Coins", c.first_coins_before);
            // Committed before the second copy opens, or that copy would have no 600 to read.
            first.commit();
            LogCapture log;
            {
                Prefs second(file);
                EXPECT_TRUE(second.held_by_other_copy());
                EXPECT_FALSE(second.writable());
                EXPECT_EQ(second.get_int("Coins"), c.first_coins_before) << "read";
                EXPECT_EQ(log.count("in use by another running copy"), 1u);
                second.set_int("Coins", c.second_sets);
                second.commit();
                EXPECT_EQ(second.get_int("Coins"), c.second_sets) << "this session plays on with it";
            }
            EXPECT_FALSE(first.held_by_other_copy());
            // Left without a commit: the first copy writes it on closing, after the second has
            // already gone.
            if (c.first_sets_after >= 0) first.set_int("Coins", c.first_sets_after);
        }
        EXPECT_EQ(Prefs(file).get_int("Coins"), c.stored);
        EXPECT_TRUE(set_aside().empty());
    }
    Prefs again(file);
    EXPECT_TRUE(again.writable()) << "the lock goes with the copy that held it";
}

// A file-size limit (ulimit -f): with SIGXFSZ ignored the write fails with EFBIG, and the store
// keeps the sets to write later, as on a full disk. In a child process, so the limit stays there.
TEST_F(PrefsStartupTest, FileSizeLimitIsAFullDiskNotAnEnd) {
    // Closed before the fork, since an SQLite connection must not be carried into a child process.
    sqlite3_close(make_store());
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        LogCapture log;
        Prefs p(file);
        // 64 * 1024 is the 65536 named in the expected message. The limit is set after Prefs has
        // opened the store, so it strikes during commits and not at start-up.
        struct rlimit lim {
            64 * 1024, 64 * 1024
        };
        ::setrlimit(RLIMIT_FSIZE, &lim);
        bool held = true;
        // 200 values of 4000 bytes come to 800,000, far past the limit, so writes are bound to
        // fail along the way. The loop ends early if the old balance can no longer be read.
        for (int i = 0; i < 200 && held; ++i) {
            p.set_string("Big" + std::to_string(i), std::string(4000, 'x'));
            p.commit();
            held = p.get_int("Coins") == 500;
        }
        bool said = log.contains("file-size limit (ulimit -f) of 65536 bytes");
        // The child reports through its exit code, as its gtest results would not reach the
        // parent: 1 the balance was lost, 2 nothing was left pending, 3 the reason was not logged.
        // _Exit also skips destructors, so Prefs gets no closing write.
        std::_Exit(!held ? 1 : !p.dirty() ? 2 : !said ? 3 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked first, because an exit code has meaning only if the child ended by itself.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "kept its sets and said why";
    LogCapture log;
    // The parent has no limit and opens what the child left behind without a proper close: the old
    // balance must be there, and the file must not count as damaged.
    Prefs p(file);
    EXPECT_EQ(p.get_int("Coins"), 500);
    EXPECT_FALSE(log.contains("damaged"));
}

}  // namespace hd::test

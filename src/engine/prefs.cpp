#include "prefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "log.h"
#include "prefs_file.h"
#include "private_file.h"

namespace hd {

namespace {
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

constexpr int kBusyMs = 2000;           // a second running copy waits this long for the lock
constexpr int kRetryEveryCommits = 30;  // about twice a second, while the file cannot be written

// The text also serves as half of warn_type's key. %g keeps six significant digits, so 0.1f shows
// as 0.1, and two floats that agree that far share one warning.
std::string shown(const Prefs::Entry& e) {
    if (auto* i = std::get_if<int>(&e)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&e)) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", double(*f));
        return b;
    }
    return "\"" + std::get<std::string>(e) + "\"";
}
}  // namespace

Prefs::Prefs(const std::filesystem::path& file) : file_(file) {
    if (file.empty()) return;
    using prefs_file::Fault;
    Status s = open_writable(cache_);
    if (s.ok()) return;
    Fault fault = prefs_file::classify(s.code);
    if (fault == Fault::Damaged) {
        if (!set_aside_damaged(s.why)) return;
        s = open_writable(cache_);
        if (s.ok()) return;
        fault = prefs_file::classify(s.code);
        if (fault == Fault::Damaged) fault = Fault::Unwritable;
    }
    if (fault == Fault::Locked) {
        // Another copy holds it: read what it can, and write nothing until a restart, since
        // this copy's values go stale as the other one plays.
        other_copy_ = true;
        bool read = read_only_copy(lock_fd_ < 0 ? kBusyMs : 0);  // SQLite already waited when it said busy
        Log::warning("preferences: " + file_.string() + " is in use by another running copy of the game (" + s.why +
                     "); " + (read ? "its values are read, but " : "") +
                     "progress will not be saved until the game restarts");
        return;
    }
    if (read_only_copy(0)) {
        retry_writes_ = true;
        Log::warning("preferences: cannot write " + file_.string() + " (" + s.why +
                     "); kept as it is and read, progress is saved once it can be written");
    } else {
        Log::error("preferences: cannot open " + file_.string() + " (" + s.why +
                   "); kept as it is, this session's progress will not be saved");
    }
}

Prefs::~Prefs() {
    if (!db_ && retry_writes_ && dirty()) retry_open();
    commit();
    if (db_) sqlite3_close(db_);
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

// An advisory lock on a file beside the store, held until the store closes. SQLite's own
// locks do not keep out a second writer in WAL mode, and that writer's stale values would
// overwrite this one's. The file is never removed: removing it would let two copies lock two files.
Prefs::Status Prefs::take_lock() {
    if (lock_fd_ >= 0) return {};
    std::filesystem::path lock = file_;
    lock += ".lock";
    std::string why;
    int fd = open_private_file(lock, O_RDWR, &why);
    if (fd < 0) return {SQLITE_CANTOPEN, why};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) return {SQLITE_BUSY, "another copy holds " + lock.string()};
        return {SQLITE_CANTOPEN, lock.string() + ": " + std::strerror(e)};
    }
    lock_fd_ = fd;
    return {};
}

Prefs::Status Prefs::open_writable(std::map<std::string, Entry>& into) {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    into.clear();
    // Nothing is checked, set aside or written before the folder is this copy's.
    if (Status s = take_lock(); !s.ok()) return s;
    return prefs_file::open(&db_, file_, prefs_file::Access::Write, kBusyMs, into);
}

// Fills cache_ from a connection that is closed again, leaving db_ null. cache_ is replaced only
// when a read succeeds.
bool Prefs::read_only_copy(int busy_ms) {
    std::map<std::string, Entry> values;
    sqlite3* db = nullptr;
    bool ok = prefs_file::open(&db, file_, prefs_file::Access::Read, busy_ms, values).ok();
    if (db) sqlite3_close(db);
    // Straight from the main file only when no write-ahead log holds newer values.
    std::error_code ec;
    std::filesystem::path wal = file_;
    wal += "-wal";
    auto wal_size = std::filesystem::file_size(wal, ec);
    // A missing log sets ec, and file_size then returns a huge value rather than 0, so both tests
    // are needed.
    if (!ok && (ec || wal_size == 0)) {
        db = nullptr;
        ok = prefs_file::open(&db, file_, prefs_file::Access::Immutable, 0, values).ok();
        if (db) sqlite3_close(db);
    }
    if (ok) cache_ = std::move(values);
    return ok;
}

bool Prefs::set_aside_damaged(const std::string& why) {
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    cache_.clear();
    std::filesystem::path aside;
    std::string rename_why;
    if (!prefs_file::set_aside(file_, &aside, &rename_why)) {
        Log::error("preferences: " + file_.string() + " is damaged (" + why + ") and cannot be set aside (" +
                   rename_why + "); kept as it is, this session's progress will not be saved");
        return false;
    }
    Log::warning("preferences: " + file_.string() + " is damaged (" + why + "); set aside as " + aside.string() +
                 ", starting with fresh preferences");
    return true;
}

void Prefs::retry_open() {
    // Loading into cache_ instead would wipe the sets made since start-up; the rows read here are
    // dropped.
    std::map<std::string, Entry> on_file;  // this session's cache already holds what was read
    if (!open_writable(on_file).ok()) {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    retry_writes_ = false;
    Log::info("preferences: " + file_.string() + " can be written again");
}

void Prefs::warn_type(const std::string& key, const Entry& e, const char* wanted) const {
    std::string value = shown(e);
    if (!first_warning(key, value)) return;
    Log::warning("preferences: " + key + " holds " + value + ", not " + wanted + "; using the default");
}

int Prefs::get_int(const std::string& key, int def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    // Kinds are not converted: a stored float 3 is not returned as an int, it warns and gives def.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    warn_type(key, it->second, "a whole number");
    return def;
}

float Prefs::get_float(const std::string& key, float def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    warn_type(key, it->second, "a number");
    return def;
}

std::string Prefs::get_string(const std::string& key, const std::string& def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    warn_type(key, it->second, "text");
    return def;
}

bool Prefs::has_key(const std::string& key) const { return cache_.count(key) != 0; }

void Prefs::set(const std::string& key, Entry v) {
    cache_[key] = v;
    // Without a file to reach, now or later, queuing would only grow pending_ and keep dirty()
    // true.
    if (db_ || retry_writes_) pending_[key] = std::move(v);
}

void Prefs::set_int(const std::string& key, int v) { set(key, v); }
void Prefs::set_float(const std::string& key, float v) { set(key, v); }
void Prefs::set_string(const std::string& key, const std::string& v) { set(key, v); }

void Prefs::commit() {
    if (pending_.empty()) return;
    if (!db_) {
        if (!retry_writes_ || ++commits_since_retry_ < kRetryEveryCommits) return;
        commits_since_retry_ = 0;
        retry_open();
        if (!db_) return;
    }
    sqlite3_stmt* st = nullptr;
    bool ok = exec(db_, "BEGIN IMMEDIATE") &&
              sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1, &st,
                                 nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_bind_text(st, 1, it->first.c_str(), int(it->first.size()), SQLITE_TRANSIENT);
        const Entry& e = it->second;
        if (auto* i = std::get_if<int>(&e)) {
            sqlite3_bind_int(st, 2, 0);
            sqlite3_bind_int64(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&e)) {
            sqlite3_bind_int(st, 2, 1);
            sqlite3_bind_double(st, 3, double(*f));
        } else {
            auto& s = std::get<std::string>(e);
            sqlite3_bind_int(st, 2, 2);
            sqlite3_bind_text(st, 3, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    if (st) sqlite3_finalize(st);
    if (ok && exec(db_, "COMMIT")) {
        pending_.clear();
        commit_warned_ = false;
        if (on_committed) on_committed();
        return;
    }
    std::string why = sqlite3_errmsg(db_);
    // With SIGXFSZ ignored, a write past a file-size limit fails (EFBIG) like one on a full disk.
    const int code = sqlite3_extended_errcode(db_);
    struct rlimit fsize {};
    if ((code == SQLITE_IOERR_WRITE || (code & 0xff) == SQLITE_FULL) && ::getrlimit(RLIMIT_FSIZE, &fsize) == 0 &&
        fsize.rlim_cur != RLIM_INFINITY)
        why += "; the game runs under a file-size limit (ulimit -f) of " + std::to_string(fsize.rlim_cur) +
               " bytes, which the store has reached: as on a full disk";
    exec(db_, "ROLLBACK");
    // Kept pending: the next frame tries again (a second copy may hold the lock for a moment).
    if (!commit_warned_) Log::warning("preferences: could not save (" + why + "); will retry");
    commit_warned_ = true;
}

}  // namespace hd

#include "prefs.h"

#include <sqlite3.h>

#include <chrono>

#include "log.h"

namespace hd {

namespace {
bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
}

Prefs::Prefs(const std::filesystem::path& file) : file_(file) {
    if (file.empty()) return;
    if (!open(file)) {
        set_aside_damaged(db_ ? sqlite3_errmsg(db_) : "cannot open");
        if (!open(file)) {
            Log::error("preferences: cannot open " + file.string() + "; this session's progress will not be saved");
            if (db_) sqlite3_close(db_);
            db_ = nullptr;
        }
    }
}

Prefs::~Prefs() {
    commit();
    if (db_) sqlite3_close(db_);
}

bool Prefs::open(const std::filesystem::path& file) {
    if (db_) { sqlite3_close(db_); db_ = nullptr; }
    cache_.clear();
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, 2000);  // a second running copy waits for the lock rather than failing
    if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=FULL")) return false;
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)"))
        return false;
    return load_all();
}

bool Prefs::load_all() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        int kind = sqlite3_column_int(st, 1);
        if (kind == 0) cache_[key] = int(sqlite3_column_int64(st, 2));
        else if (kind == 1) cache_[key] = float(sqlite3_column_double(st, 2));
        else {
            const unsigned char* t = sqlite3_column_text(st, 2);
            cache_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
        }
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

void Prefs::set_aside_damaged(const std::string& why) {
    if (db_) { sqlite3_close(db_); db_ = nullptr; }
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = file_;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    for (const char* extra : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += extra;
        std::filesystem::path side_aside = aside;
        side_aside += extra;
        std::filesystem::rename(side, side_aside, ec);
    }
    Log::warning("preferences: " + file_.string() + " is damaged (" + why + "); set aside as " + aside.string() +
                 ", starting with fresh preferences");
}

int Prefs::GetInt(const std::string& key, int def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}

float Prefs::GetFloat(const std::string& key, float def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

bool Prefs::HasKey(const std::string& key) const { return cache_.count(key) != 0; }

void Prefs::set(const std::string& key, Entry v) {
    cache_[key] = v;
    if (db_) pending_[key] = std::move(v);
}

void Prefs::SetInt(const std::string& key, int v) { set(key, v); }
void Prefs::SetFloat(const std::string& key, float v) { set(key, v); }
void Prefs::SetString(const std::string& key, const std::string& v) { set(key, v); }

void Prefs::commit() {
    if (!db_ || pending_.empty()) return;
    sqlite3_stmt* st = nullptr;
    bool ok = exec(db_, "BEGIN IMMEDIATE") &&
              sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1, &st, nullptr) == SQLITE_OK;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        sqlite3_bind_text(st, 1, it->first.c_str(), int(it->first.size()), SQLITE_TRANSIENT);
        const Entry& e = it->second;
        if (auto* i = std::get_if<int>(&e)) { sqlite3_bind_int(st, 2, 0); sqlite3_bind_int64(st, 3, *i); }
        else if (auto* f = std::get_if<float>(&e)) { sqlite3_bind_int(st, 2, 1); sqlite3_bind_double(st, 3, double(*f)); }
        else { auto& s = std::get<std::string>(e); sqlite3_bind_int(st, 2, 2); sqlite3_bind_text(st, 3, s.c_str(), int(s.size()), SQLITE_TRANSIENT); }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    if (st) sqlite3_finalize(st);
    if (ok && exec(db_, "COMMIT")) { pending_.clear(); commit_warned_ = false; return; }
    std::string why = sqlite3_errmsg(db_);
    exec(db_, "ROLLBACK");
    // Kept pending: the next frame tries again (a second copy may hold the lock for a moment).
    if (!commit_warned_) Log::warning("preferences: could not save (" + why + "); will retry");
    commit_warned_ = true;
}

}  // namespace hd

#include "prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "log.h"
#include "private_file.h"

namespace hd::prefs_file {

namespace {

// Masking drops SQLite's extended detail: SQLITE_IOERR_READ, 266, becomes 10, SQLITE_IOERR. With
// no connection to ask, the message comes from the code alone.
Prefs::Status error_of(sqlite3* db, int rc) { return {rc & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

// In a URI, ? starts the query, # the fragment and % an escape, so a path holding one would name
// another file. For example, a?b becomes a%3Fb.
std::string uri_path(const std::string& p) {
    std::string out;
    for (char c : p) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::string column_string(sqlite3_stmt* st, int col) {
    // Text is fetched before its byte count, so the count is that of the UTF-8 form. A NULL column
    // gives an empty string.
    const unsigned char* t = sqlite3_column_text(st, col);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st, col))) : std::string();
}

// Ours when it holds our table, known by its columns, whatever else someone added to the file
// (ANALYZE's sqlite_stat tables, an index of their own). Without it, any table, view or
// trigger of its own makes it another program's database.
Prefs::Status check_schema(sqlite3* db, bool* has_prefs) {
    *has_prefs = false;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &st, nullptr);
    if (rc != SQLITE_OK) return error_of(db, rc);
    std::string foreign;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string type = column_string(st, 0), name = column_string(st, 1);
        if (type == "table" && name == "prefs") *has_prefs = true;
        else if (type != "index" && name.rfind("sqlite_", 0) != 0 && foreign.empty()) foreign = type + " " + name;
    }
    Prefs::Status s = rc == SQLITE_DONE ? Prefs::Status{} : error_of(db, rc);
    sqlite3_finalize(st);
    if (!s.ok()) return s;
    if (!*has_prefs) {
        if (!foreign.empty()) return {SQLITE_NOTADB, "another program's database: it holds " + foreign};
        return {};
    }
    std::string columns;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &st, nullptr);
    if (rc != SQLITE_OK) return error_of(db, rc);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) columns += column_string(st, 0) + " ";
    s = rc == SQLITE_DONE ? Prefs::Status{} : error_of(db, rc);
    sqlite3_finalize(st);
    if (s.ok() && columns != "key kind value ")
        return {SQLITE_NOTADB, "another program's table prefs (" + columns + ")"};
    return s;
}

Prefs::Status check_integrity(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    // The argument 1 stops at the first problem, so one row holds either ok or that problem.
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
    if (rc != SQLITE_OK) return error_of(db, rc);
    rc = sqlite3_step(st);
    Prefs::Status s;
    if (rc == SQLITE_ROW) {
        std::string verdict = column_string(st, 0);
        if (verdict != "ok") s = {SQLITE_CORRUPT, "integrity check: " + verdict};
    } else {
        // No row at all also counts as a failure, because SQLITE_DONE is not zero.
        s = error_of(db, rc);
    }
    sqlite3_finalize(st);
    return s;
}

// One row into `into`, false when it cannot be read. A value that does not fit its kind is kept
// as its text, so the game's read of it warns and falls back to the default.
bool read_row(sqlite3_stmt* st, std::map<std::string, Prefs::Entry>& into) {
    // SQLite allows NULL in a primary key that is not an INTEGER one, so the key has to be
    // checked.
    if (sqlite3_column_type(st, 0) == SQLITE_NULL || sqlite3_column_type(st, 1) != SQLITE_INTEGER) return false;
    std::string key = column_string(st, 0);
    sqlite3_int64 kind = sqlite3_column_int64(st, 1);
    // Read before the value is fetched: SQLite leaves the column type undefined after a
    // conversion.
    int type = sqlite3_column_type(st, 2);
    if (kind == 0) {
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        // The type is tested as well as the range, because text such as abc converts to 0. A
        // stored 3000000000 exceeds int and falls through to be kept as the text 3000000000.
        if (type == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            into[key] = int(v);
            return true;
        }
    } else if (kind == 1) {
        double d = sqlite3_column_double(st, 2);
        // Tested after narrowing: 1e39 is finite as a double but not as a float, so it is kept as
        // text.
        if ((type == SQLITE_FLOAT || type == SQLITE_INTEGER) && std::isfinite(float(d))) {
            into[key] = float(d);
            return true;
        }
    } else if (kind != 2) {
        return false;
    }
    // NULL has no text to keep, so a numeric row is skipped; a string row reads as empty.
    if (type == SQLITE_NULL && kind != 2) return false;
    into[key] = column_string(st, 2);
    return true;
}

// May leave rows in the map when it fails partway; open() clears them.
Prefs::Status load(sqlite3* db, const std::filesystem::path& file, std::map<std::string, Prefs::Entry>& into) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return error_of(db, rc);
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (!read_row(st, into)) ++skipped;
    Prefs::Status s = rc == SQLITE_DONE ? Prefs::Status{} : error_of(db, rc);
    sqlite3_finalize(st);
    if (s.ok() && skipped)
        Log::warning("preferences: " + file.string() + ": skipped " + std::to_string(skipped) + " unreadable row" +
                     (skipped == 1 ? "" : "s"));
    return s;
}

}  // namespace

Fault classify(int code) {
    switch (code & 0xff) {
        case SQLITE_OK: return Fault::None;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Fault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Fault::Locked;
        default: return Fault::Unwritable;
    }
}

Prefs::Status open(sqlite3** db, const std::filesystem::path& file, Access access, int busy_ms,
                   std::map<std::string, Prefs::Entry>& into) {
    *db = nullptr;
    // Links are refused, not followed: another program's file behind one must stay as it is.
    for (const char* side : {"", "-wal", "-shm"}) {
        std::filesystem::path p = file;
        p += side;
        if (std::string why = link_refusal(p); !why.empty()) return {SQLITE_PERM, why};
    }
    std::string name = file.string();
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW;
    if (access == Access::Write) {
        std::string why;
        // Created owner-only when missing; the -wal and -shm files take this file's mode. Closed
        // before SQLite opens it: closing a second descriptor would drop SQLite's locks.
        int fd = open_private_file(file, O_RDWR, &why);
        if (fd < 0) return {SQLITE_PERM, why};
        ::close(fd);
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;
    } else if (access == Access::Immutable) {
        name = "file:" + uri_path(name) + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    auto fail = [&](Prefs::Status s) {
        sqlite3_close(*db);
        *db = nullptr;
        into.clear();
        return s;
    };
    int rc = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
    if (rc != SQLITE_OK) return fail(error_of(*db, rc));
    sqlite3_busy_timeout(*db, busy_ms);
    // Until the file is known to be ours, closing it must not fold its log into it.
    sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool has_prefs = false;
    if (auto s = check_schema(*db, &has_prefs); !s.ok()) return fail(s);
    if (auto s = check_integrity(*db); !s.ok()) return fail(s);
    // A header that says "read only" (a newer format, or a flipped bit) opens, then refuses every write.
    if (access == Access::Write && sqlite3_db_readonly(*db, "main") == 1)
        return fail({SQLITE_READONLY, "the file can be read but not written"});
    if (access == Access::Write) {
        // Ours: now it may be changed, made owner-only and switched to the write-ahead log.
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) && st.st_uid == ::geteuid())
            ::chmod(file.c_str(), 0600);
#ifdef __EMSCRIPTEN__
        // The browser's file system has no shared memory for a write-ahead log; one writer anyway.
        const char* journal = "PRAGMA journal_mode=DELETE";
#else
        const char* journal = "PRAGMA journal_mode=WAL";
#endif
        for (const char* sql : {journal, "PRAGMA synchronous=FULL"})
            if ((rc = sqlite3_exec(*db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(error_of(*db, rc));
        sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    if (!has_prefs) {
        if (access != Access::Write) return {};
        rc = sqlite3_exec(*db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)", nullptr,
                          nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(error_of(*db, rc));
        return {};
    }
    if (auto s = load(*db, file, into); !s.ok()) return fail(s);
    return {};
}

bool set_aside(const std::filesystem::path& file, std::filesystem::path* aside, std::string* why) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string base = file.string() + ".damaged-" + std::to_string(stamp);
    std::string target;
    for (int n = 1;; ++n) {
        target = n == 1 ? base : base + "-" + std::to_string(n);
        // Never over an earlier damaged copy, not even one another copy of the game set aside.
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) break;
        if (errno == EEXIST && n < 10000) continue;
#else
        errno = ENOSYS;  // the browser's C library has no no-replace rename
#endif
        if (errno == EINVAL || errno == ENOSYS) {  // a file system without no-replace renames
            if (std::filesystem::exists(target)) continue;
            if (std::rename(file.c_str(), target.c_str()) == 0) break;
        }
        if (why) *why = std::strerror(errno);
        return false;
    }
    for (const char* extra : {"-wal", "-shm"}) {
        std::string side = file.string() + extra;
        std::error_code ec;
        std::filesystem::rename(side, target + extra, ec);
        // A log left behind would be read into the fresh store.
        if (ec) std::filesystem::remove(side, ec);
    }
    *aside = target;
    return true;
}

}  // namespace hd::prefs_file

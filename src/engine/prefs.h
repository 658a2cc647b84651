#pragma once
// The preference store: int, float and string values under string keys, on SQLite.
// Reads come from a cache; every set is committed by the end of its frame, one transaction
// for all the sets of a frame.
//
// Start-up never loses a healthy store: only a file SQLite calls damaged or not a database
// (or one that fails its integrity check, or holds another program's tables) is set aside.
// The store's folder is held by a lock file for the store's life (the process's): a second
// running copy on the same folder reads the store but never writes it this session. A store
// that cannot be written (a full disk, a file-size limit, an I/O error, a read-only folder) is
// kept, read, and written again once it can be.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace hd {

class Prefs {
public:
    // An empty path keeps the store in memory (tests, a player folder that cannot be written).
    explicit Prefs(const std::filesystem::path& file = {});
    ~Prefs();  // commits what is pending
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A stored value of another type than asked for reads as the default, with one warning
    // per key and value.
    int get_int(const std::string& key, int def = 0) const;
    float get_float(const std::string& key, float def = 0.0f) const;
    std::string get_string(const std::string& key, const std::string& def = "") const;
    void set_int(const std::string& key, int v);
    void set_float(const std::string& key, float v);
    void set_string(const std::string& key, const std::string& v);
    bool has_key(const std::string& key) const;
    // True the first time a warning about this key holding this value is asked for: a bad
    // value is said once a session, however often it is read.
    bool first_warning(const std::string& key, const std::string& value) const {
        return warned_.insert({key, value}).second;
    }

    // Writes the pending sets in one transaction. Called at the end of every frame and at exit.
    void commit();
    // Runs after each commit that wrote the file: where the disk is a copy (the browser's
    // IndexedDB), the front end flushes it then, so a closed page loses at most that frame.
    std::function<void()> on_committed;
    bool dirty() const { return !pending_.empty(); }

    using Entry = std::variant<int, float, std::string>;
    const std::map<std::string, Entry>& all() const { return cache_; }
    const std::filesystem::path& file() const { return file_; }
    // False while this session's sets cannot reach the file (yet).
    bool writable() const { return db_ != nullptr; }
    // True when another running copy of the game holds the store: nothing of this session is saved.
    bool held_by_other_copy() const { return other_copy_; }

    // How an open went: SQLite's primary result code and its message.
    struct Status {
        int code = 0;
        std::string why;
        bool ok() const { return code == 0; }
    };

private:
    Status take_lock();
    Status open_writable(std::map<std::string, Entry>& into);
    bool read_only_copy(int busy_ms);
    bool set_aside_damaged(const std::string& why);
    void retry_open();
    void set(const std::string& key, Entry v);
    void warn_type(const std::string& key, const Entry& e, const char* wanted) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Entry> cache_;
    std::map<std::string, Entry> pending_;
    int lock_fd_ = -1;
    bool other_copy_ = false;
    bool commit_warned_ = false;
    bool retry_writes_ = false;  // the file is kept and read; sets wait until it can be written
    int commits_since_retry_ = 0;
    mutable std::set<std::pair<std::string, std::string>> warned_;
};

}  // namespace hd

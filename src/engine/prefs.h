#pragma once
// The preference store: int, float and string values under string keys, on SQLite.
// Reads come from a cache; every set is committed by the end of its frame, one transaction
// for all the sets of a frame.
#include <filesystem>
#include <map>
#include <optional>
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

    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void SetString(const std::string& key, const std::string& v);
    bool HasKey(const std::string& key) const;

    // Writes the pending sets in one transaction. Called at the end of every frame and at exit.
    void commit();
    bool dirty() const { return !pending_.empty(); }

    using Entry = std::variant<int, float, std::string>;
    const std::map<std::string, Entry>& all() const { return cache_; }
    const std::filesystem::path& file() const { return file_; }

private:
    bool open(const std::filesystem::path& file);
    void set_aside_damaged(const std::string& why);
    bool load_all();
    void set(const std::string& key, Entry v);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Entry> cache_;
    std::map<std::string, Entry> pending_;
    bool commit_warned_ = false;
};

}  // namespace hd

#pragma once
// The store's file on SQLite: opening it (checked for damage and for another program's tables),
// reading every row defensively, and setting a damaged file aside. Used by Prefs only.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "prefs.h"

namespace hd::prefs_file {

enum class Access {
    Write,      // read-write, created owner-only when missing, WAL with synchronous FULL
    Read,       // read-only, through the write-ahead log
    Immutable,  // read-only straight from the main file: no locks, no shared-memory file
};

// What a failed open means for the player's file.
enum class Fault { None, Damaged, Locked, Unwritable };
Fault classify(int code);

// Opens `file` into `*db` and reads every row into `into`. On failure `*db` is closed. Rows
// that cannot be read are skipped with one warning.
Prefs::Status open(sqlite3** db, const std::filesystem::path& file, Access access, int busy_ms,
                   std::map<std::string, Prefs::Entry>& into);

// Renames the file and its -wal/-shm beside it under a name no earlier set-aside holds.
// False, with the reason, when the main file could not be renamed.
bool set_aside(const std::filesystem::path& file, std::filesystem::path* aside, std::string* why);

}  // namespace hd::prefs_file

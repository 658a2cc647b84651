#pragma once
// An SQLite file layer over the system's that fails writes and shared-memory maps on demand,
// the way a full disk or a failing drive does. Installed as the default while it lives.
#include <sqlite3.h>

namespace hd::test {

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // The result every write, truncation and shared-memory map returns; SQLITE_OK lets them pass.
    void fail_with(int code);
};

}  // namespace hd::test

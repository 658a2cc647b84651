/*
 * Stands in front of SQLite's default file layer and hands calls on to it, except that writes,
 * truncations and shared memory maps fail while a fault is set. Constructing a FaultyVfs makes it
 * the default, so databases opened afterwards go through it; destroying it brings the system layer
 * back. Connections opened through it must be closed before that. The state is global, so only one
 * may exist at a time.
 */
#include "support/faulty_vfs.h"

#include <atomic>
#include <cstring>

namespace hd::test {

namespace {

// Atomic, as the thread that sets the fault need not be the one SQLite writes on.
std::atomic<int> g_fault{SQLITE_OK};
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;

// SQLite knows only the sqlite3_file at the front, so base must stay the first member for the
// casts to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the system layer's file, right after this struct
};
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// A real file without methods was never opened, so there is nothing to close.
int x_close(sqlite3_file* f) { return real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK; }
int x_read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); }
int x_write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    // Tested before the real write, so a failing call changes nothing on disk and SQLite gets
    // exactly the code that was set.
    if (int c = g_fault.load(); c != SQLITE_OK) return c;
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int x_truncate(sqlite3_file* f, sqlite3_int64 s) {
    if (int c = g_fault.load(); c != SQLITE_OK) return c;
    return real(f)->pMethods->xTruncate(real(f), s);
}
// Syncs, reads and locks ignore the fault, so what is already stored stays readable.
int x_sync(sqlite3_file* f, int fl) { return real(f)->pMethods->xSync(real(f), fl); }
int x_size(sqlite3_file* f, sqlite3_int64* s) { return real(f)->pMethods->xFileSize(real(f), s); }
int x_lock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int x_unlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int x_reserved(sqlite3_file* f, int* r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); }
int x_control(sqlite3_file* f, int op, void* a) { return real(f)->pMethods->xFileControl(real(f), op, a); }
int x_sector(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int x_device(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int x_shm_map(sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
    // The code set serves only as an on switch here: SQLite is told that the shared memory could
    // not be sized, whichever fault it was.
    if (int c = g_fault.load(); c != SQLITE_OK) return SQLITE_IOERR_SHMSIZE;
    return real(f)->pMethods->xShmMap(real(f), pg, sz, ext, p);
}
int x_shm_lock(sqlite3_file* f, int o, int n, int fl) { return real(f)->pMethods->xShmLock(real(f), o, n, fl); }
void x_shm_barrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int x_shm_unmap(sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); }
int x_fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    *p = nullptr;  // no memory maps: every read goes through x_read
    return SQLITE_OK;
}
int x_unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return SQLITE_OK; }

// Version 3 is the one with xFetch and xUnfetch. The entries are matched by position, so their
// order must follow SQLite's struct.
const sqlite3_io_methods kMethods = {3,          x_close,       x_read,      x_write,   x_truncate, x_sync,   x_size,
                                     x_lock,     x_unlock,      x_reserved,  x_control, x_sector,   x_device, x_shm_map,
                                     x_shm_lock, x_shm_barrier, x_shm_unmap, x_fetch,   x_unfetch};

int x_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* out) {
    auto* file = reinterpret_cast<File*>(f);
    // The memory behind the header is there because szOsFile asks for both.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Stays null unless the real open succeeds, which tells SQLite not to call xClose on this
    // file.
    file->base.pMethods = nullptr;
    // The real layer gets itself as its first argument, not the wrapper, since it may look up its
    // own data there.
    int rc = g_real->xOpen(g_real, name, file->real, flags, out);
    if (rc == SQLITE_OK) file->base.pMethods = &kMethods;
    return rc;
}
int x_delete(sqlite3_vfs*, const char* n, int s) { return g_real->xDelete(g_real, n, s); }
int x_access(sqlite3_vfs*, const char* n, int fl, int* r) { return g_real->xAccess(g_real, n, fl, r); }
int x_full(sqlite3_vfs*, const char* n, int sz, char* out) { return g_real->xFullPathname(g_real, n, sz, out); }
int x_random(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int x_sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int x_time(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int x_error(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int x_time64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }

}  // namespace

FaultyVfs::FaultyVfs() {
    // Must come before the registration below, or the lookup could return this layer and its calls
    // would go round in circles.
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes per file. With 8-byte pointers File takes 16, so a system
    // layer that needs 120 gives 136.
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "homeday-faulty";
    g_vfs.xOpen = x_open;
    g_vfs.xDelete = x_delete;
    g_vfs.xAccess = x_access;
    g_vfs.xFullPathname = x_full;
    g_vfs.xRandomness = x_random;
    g_vfs.xSleep = x_sleep;
    g_vfs.xCurrentTime = x_time;
    g_vfs.xGetLastError = x_error;
    g_vfs.xCurrentTimeInt64 = x_time64;
    g_fault = SQLITE_OK;
    // The 1 makes it the default, so code that opens a database without naming a layer gets this
    // one.
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&g_vfs);
    // Registering the system layer again with 1 makes it the default once more.
    sqlite3_vfs_register(g_real, 1);
    g_fault = SQLITE_OK;
}

// Takes effect from the next call, on files already open too, and lasts until SQLITE_OK is set.
void FaultyVfs::fail_with(int code) { g_fault = code; }

}  // namespace hd::test

/*
 * Puts a thin layer between SQLite and its default file system that can refuse writes on demand.
 * Registering it as the default VFS routes opens through vfsOpen, which wraps each real file in a
 * FullDiskFile. The file methods then forward to the real file, except that writes first look at
 * one flag shared by all open files. The constructor must run before the databases are opened.
 */
#include "support/full_disk_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>

namespace olv::testing {

namespace {

std::atomic<bool> diskIsFull{false};
sqlite3_vfs* realVfs = nullptr;

// An open file of the real layer, with our methods in front of its own.
struct FullDiskFile {
    sqlite3_file base; // first: SQLite sees this struct as its sqlite3_file
    // A separate allocation of the size the real VFS asks for; fileClose frees it.
    sqlite3_file* real;
};

// The cast holds because base is the first member, so both pointers have the same address.
sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<FullDiskFile*>(file)->real;
}

int fileClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return rc;
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // Refused before anything reaches the real file, so no partial write happens. Reads,
    // truncation, syncs and deletes still go through on a full disk.
    if (diskIsFull) {
        return SQLITE_FULL;
    }
    return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int fileSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int fileLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int fileCheckLock(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int fileDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1 methods: no shared memory and no memory mapping, so WAL is not
// offered; the app's files use a rollback journal.
const sqlite3_io_methods fullDiskMethods = {
    1,           fileClose, fileRead,       fileWrite,  fileTruncate,  fileSync,
    fileSize,    fileLock,  fileUnlock,     fileCheckLock, fileControl, fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,     nullptr,   nullptr,        nullptr,    nullptr,       nullptr,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapped = reinterpret_cast<FullDiskFile*>(file);
    // SQLite calls xClose even after a failed open if pMethods is set. It therefore stays null
    // until the real file is open, and the error paths below clean up themselves.
    wrapped->base.pMethods = nullptr;
    wrapped->real = static_cast<sqlite3_file*>(sqlite3_malloc(realVfs->szOsFile));
    if (wrapped->real == nullptr) {
        return SQLITE_NOMEM;
    }
    // sqlite3_malloc does not clear memory; without this the check after a failed open would read
    // garbage.
    wrapped->real->pMethods = nullptr;
    const int rc = realVfs->xOpen(realVfs, name, wrapped->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // The real layer may have set its methods although the open failed, and then wants its
        // close before the memory goes.
        if (wrapped->real->pMethods) {
            wrapped->real->pMethods->xClose(wrapped->real);
        }
        sqlite3_free(wrapped->real);
        return rc;
    }
    wrapped->base.pMethods = &fullDiskMethods;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) { return realVfs->xDelete(realVfs, name, syncDir); }
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return realVfs->xAccess(realVfs, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) { return realVfs->xRandomness(realVfs, size, out); }
int vfsSleep(sqlite3_vfs*, int microseconds) { return realVfs->xSleep(realVfs, microseconds); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }

// SQLite keeps a pointer to a registered VFS, so this object has static storage.
sqlite3_vfs fullDiskVfs = {};

} // namespace

FullDisk::FullDisk()
{
    // Must come before the registration: afterwards the default would be this layer itself, and
    // its methods would call themselves without end.
    realVfs = sqlite3_vfs_find(nullptr);
    fullDiskVfs.iVersion = 1;
    // SQLite allocates this many bytes for each file handle, which gives vfsOpen room for a whole
    // FullDiskFile.
    fullDiskVfs.szOsFile = static_cast<int>(sizeof(FullDiskFile));
    fullDiskVfs.mxPathname = realVfs->mxPathname;
    fullDiskVfs.zName = "olvapp-full-disk";
    fullDiskVfs.xOpen = vfsOpen;
    fullDiskVfs.xDelete = vfsDelete;
    fullDiskVfs.xAccess = vfsAccess;
    fullDiskVfs.xFullPathname = vfsFullPathname;
    fullDiskVfs.xRandomness = vfsRandomness;
    fullDiskVfs.xSleep = vfsSleep;
    fullDiskVfs.xCurrentTime = vfsCurrentTime;
    // The 1 makes it the default, so code that names no VFS uses it unchanged.
    sqlite3_vfs_register(&fullDiskVfs, 1);
}

FullDisk::~FullDisk()
{
    // The flag outlives this object; clearing it lets the next FullDisk start with room.
    diskIsFull = false;
    sqlite3_vfs_unregister(&fullDiskVfs);
}

void FullDisk::setFull(bool full)
{
    diskIsFull = full;
}

} // namespace olv::testing

#pragma once

namespace olv::testing {

// A disk that can run full, for the tests: while one lives, every database the
// process opens goes through it, and while it is full every write to a database
// or its journal fails as SQLite's own file layer would fail on a full disk.
// Databases opened under it must be closed before it dies.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void setFull(bool full);
};

} // namespace olv::testing

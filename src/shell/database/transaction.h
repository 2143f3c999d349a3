#pragma once

#include "shell/database/database.h"

#include <cstdint>

namespace olv {

// A transaction on one database: every change made while it is open is stored
// together on commit(), or not at all. A run in which any statement on the
// connection failed is never committed, and a guard that dies without a commit
// rolls back. Transactions nest: an inner one stores its changes into the outer
// one, and only the outermost commit writes them to the file.
class Transaction {
public:
    explicit Transaction(const Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the transaction could not be opened.
    bool begun() const { return open_; }
    // Stores the changes when every statement since the start went through; false
    // (and the changes rolled back) otherwise.
    [[nodiscard]] bool commit();

private:
    void rollBack();

    const Database& db_;
    std::uint64_t failuresAtStart_ = 0;
    bool outermost_ = true;
    bool open_ = false;
};

} // namespace olv

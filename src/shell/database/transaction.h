#pragma once

#include "shell/database/database.h"

namespace olv {

// A transaction on one database: every change made while it is open is stored
// together on commit(), or not at all when the guard dies without a commit.
class Transaction {
public:
    explicit Transaction(const Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the transaction could not be opened.
    bool begun() const { return open_; }
    // Stores the changes; false when that failed (they are then rolled back).
    bool commit();

private:
    const Database& db_;
    bool open_ = false;
};

} // namespace olv

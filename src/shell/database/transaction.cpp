#include "shell/database/transaction.h"

namespace olv {

Transaction::Transaction(const Database& db) : db_(db), open_(db.execute("BEGIN")) {}

Transaction::~Transaction()
{
    if (open_) {
        db_.execute("ROLLBACK");
    }
}

bool Transaction::commit()
{
    if (!open_) {
        return false;
    }
    if (!db_.execute("COMMIT")) {
        return false; // still open: the destructor rolls it back
    }
    open_ = false;
    return true;
}

} // namespace olv

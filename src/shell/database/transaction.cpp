#include "shell/database/transaction.h"

namespace olv {

Transaction::Transaction(const Database& db)
    : db_(db), failuresAtStart_(db.failedStatements()), outermost_(!db.inTransaction()),
      open_(db.execute("SAVEPOINT olvapp_change"))
{
}

Transaction::~Transaction()
{
    rollBack();
}

bool Transaction::commit()
{
    if (!open_) {
        return false;
    }
    if (db_.failedStatements() != failuresAtStart_ || !db_.execute("RELEASE olvapp_change")) {
        rollBack();
        return false;
    }
    open_ = false;
    return true;
}

void Transaction::rollBack()
{
    // After some errors (a full disk, an I/O error) SQLite has rolled back itself.
    if (open_ && db_.inTransaction()) {
        // A failed rollback has been reported by the statement; closing the
        // connection or the next start drops the transaction from the journal.
        // The outermost one ends with ROLLBACK, which also ends a commit that
        // could not get the file.
        const bool ended = outermost_ ? db_.execute("ROLLBACK")
                                      : db_.execute("ROLLBACK TO olvapp_change") && db_.execute("RELEASE olvapp_change");
        static_cast<void>(ended);
    }
    open_ = false;
}

} // namespace olv

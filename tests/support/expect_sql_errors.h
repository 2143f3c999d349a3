#pragma once

#include "shell/database/sql_error_report.h"

namespace olv::testing {

// Under the tests every failed statement fails the running test, unless the test
// has said that it provokes them: while an ExpectSqlErrors lives, failed
// statements are counted instead.
class ExpectSqlErrors {
public:
    ExpectSqlErrors();
    ~ExpectSqlErrors();
    ExpectSqlErrors(const ExpectSqlErrors&) = delete;
    ExpectSqlErrors& operator=(const ExpectSqlErrors&) = delete;

    // The failed statements seen since this guard was made.
    int seen() const;

private:
    int seenAtStart_ = 0;
};

// The sink the test main installs: a failed statement that no ExpectSqlErrors
// covers is a test failure that names the statement and SQLite's message.
void failTestOnUnexpectedSqlError(const SqlError& error);

} // namespace olv::testing

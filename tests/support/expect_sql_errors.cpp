/*
 * Decides whether a failed SQL statement fails the test or is merely counted, by the number of
 * living guards.
 */
#include "support/expect_sql_errors.h"

#include <gtest/gtest.h>

#include <atomic>

namespace olv::testing {

namespace {

std::atomic<int> activeGuards{0};
std::atomic<int> expectedErrors{0};

} // namespace

// The shared counter is never reset, so each guard remembers its start value; nested guards both
// see an inner error.
ExpectSqlErrors::ExpectSqlErrors() : seenAtStart_(expectedErrors.load())
{
    ++activeGuards;
}

ExpectSqlErrors::~ExpectSqlErrors()
{
    --activeGuards;
}

int ExpectSqlErrors::seen() const
{
    return expectedErrors.load() - seenAtStart_;
}

void failTestOnUnexpectedSqlError(const SqlError& error)
{
    if (activeGuards.load() > 0) {
        ++expectedErrors;
        return;
    }
    ADD_FAILURE() << "unexpected SQL error in \"" << error.statement << "\": " << error.message;
}

} // namespace olv::testing

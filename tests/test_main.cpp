/*
 * Runs the GoogleTest tests with unexpected SQL errors reported as failures.
 */
#include "support/expect_sql_errors.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    olv::setSqlErrorSink(olv::testing::failTestOnUnexpectedSqlError);
    return RUN_ALL_TESTS();
}

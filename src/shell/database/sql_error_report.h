#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace olv {

// A statement that failed: its first words and SQLite's message.
struct SqlError {
    std::string statement;
    std::string message;
};

// Receives every failed statement of the process after it has been written to
// stderr. The tests install one so that an error they do not expect fails them.
using SqlErrorSink = std::function<void(const SqlError&)>;

// Writes one line for the failed statement `sql` to stderr and hands it to the sink.
void reportSqlError(std::string_view sql, std::string_view message);

// Replaces the sink (an empty one removes it); gives the one that was set.
SqlErrorSink setSqlErrorSink(SqlErrorSink sink);

} // namespace olv

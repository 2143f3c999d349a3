/*
 * Reports failed SQL statements to stderr and to one process-wide sink. The sink sits in a slot
 * with its mutex, which is held both while it is replaced and while it is called, so
 * setSqlErrorSink waits for a running call to end.
 */
#include "shell/database/sql_error_report.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>

namespace olv {

namespace {

constexpr std::size_t firstWordsLength = 60;

// The statement's start on one line: runs of white space become one blank.
std::string firstWordsOf(std::string_view sql)
{
    std::string words;
    bool blank = false;
    for (const char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // White space before the first word leaves `blank` false, and at the end no character
            // follows to write it, so neither end gets a blank.
            blank = !words.empty();
            continue;
        }
        if (blank) {
            words += ' ';
            blank = false;
        }
        words += c;
        if (words.size() >= firstWordsLength) {
            words += "...";
            break;
        }
    }
    return words;
}

struct SinkSlot {
    std::mutex mutex;
    SqlErrorSink sink;
};

SinkSlot& sinkSlot()
{
    static SinkSlot slot;
    return slot;
}

} // namespace

void reportSqlError(std::string_view sql, std::string_view message)
{
    const SqlError error{firstWordsOf(sql), std::string(message)};
    std::fprintf(stderr, "olvapp: SQL error in \"%s\": %s\n", error.statement.c_str(), error.message.c_str());
    SinkSlot& slot = sinkSlot();
    const std::lock_guard lock(slot.mutex);
    if (slot.sink) {
        // Runs with the mutex held: a sink must not report an SQL error or replace the sink
        // itself, since std::mutex cannot be locked again by the same thread.
        slot.sink(error);
    }
}

SqlErrorSink setSqlErrorSink(SqlErrorSink sink)
{
    SinkSlot& slot = sinkSlot();
    const std::lock_guard lock(slot.mutex);
    return std::exchange(slot.sink, std::move(sink));
}

} // namespace olv

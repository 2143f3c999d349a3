#include "shell/database/database.h"

#include "shell/database/sql_error_report.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

namespace olv {

namespace {

bool setFlag(sqlite3* db, int option, int value)
{
    int applied = -1;
    return sqlite3_db_config(db, option, value, &applied) == SQLITE_OK && applied == value;
}

// Nothing stored in the file may run in the app: no triggers, no views, no
// functions with side effects in its schema, no direct writes to the schema.
bool distrustSchema(sqlite3* db)
{
    return setFlag(db, SQLITE_DBCONFIG_DEFENSIVE, 1) && setFlag(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0) &&
           setFlag(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0) && setFlag(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0) &&
           sqlite3_exec(db, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Room for the whole file, so that repeated reads of a large file find their pages in
// memory; SQLite takes the memory only as pages are read.
void sizePageCacheToFile(sqlite3* db, const std::filesystem::path& path)
{
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec) {
        return; // the default cache serves
    }
    const auto kib = std::min<std::int64_t>(static_cast<std::int64_t>(bytes / 1024) + 1, Database::maxPageCacheKiB);
    const std::string pragma = "PRAGMA cache_size = -" + std::to_string(std::max<std::int64_t>(kib, 2048));
    if (sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "olvapp: the page cache keeps its default size: %s\n", sqlite3_errmsg(db));
    }
}

int tellListener(unsigned type, void* context, void* statement, void*)
{
    auto* listener = static_cast<Database::StatementListener*>(context);
    if (type == SQLITE_TRACE_STMT && listener != nullptr && *listener) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        (*listener)(sql != nullptr ? sql : "");
    }
    return 0;
}

} // namespace

Database::Database(sqlite3* db) : db_(db)
{
    countChanges();
}

// Every row a statement inserts, changes or deletes is counted under its table.
void Database::countChanges()
{
    sqlite3_update_hook(
        db_,
        [](void* counts, int, const char*, const char* table, sqlite3_int64) {
            auto& rows = static_cast<ChangeCounts*>(counts)->rows;
            const std::string_view name = table != nullptr ? table : "";
            auto it = rows.find(name);
            if (it == rows.end()) {
                it = rows.emplace(std::string(name), 0).first;
            }
            ++it->second;
        },
        changes_.get());
}

Database::~Database()
{
    close();
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      changes_(std::exchange(other.changes_, std::make_unique<ChangeCounts>())),
      listener_(std::move(other.listener_)),
      failures_(std::exchange(other.failures_, std::make_shared<StatementFailures>()))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        // The counts go on, one up for the change of file, with what the new connection changes.
        ++changes_->files;
        if (db_ != nullptr) {
            countChanges();
        }
        listener_ = std::move(other.listener_);
        failures_ = std::exchange(other.failures_, std::make_shared<StatementFailures>());
    }
    return *this;
}

std::optional<Database> Database::open(const std::filesystem::path& path, OpenMode mode)
{
    // Each connection is used by the one thread of the event loop, so SQLite need not
    // lock it around every call (a row's columns are read one call each).
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::createFile) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.string().c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK || (mode == OpenMode::untrustedFile && !distrustSchema(db))) {
        sqlite3_close_v2(db); // a handle is returned even on failure
        return std::nullopt;
    }
    sizePageCacheToFile(db, path);
    return Database(db);
}

void Database::close()
{
    if (db_ == nullptr) {
        return;
    }
    sqlite3_update_hook(db_, nullptr, nullptr);
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    listener_.reset();
    // close_v2 waits for statements that are still alive before it lets go.
    sqlite3_close_v2(std::exchange(db_, nullptr));
}

std::int64_t Database::changeCount(std::string_view table) const
{
    const auto it = changes_->rows.find(table);
    return changes_->files + (it != changes_->rows.end() ? it->second : 0);
}

void Database::setStatementListener(StatementListener listener)
{
    if (db_ == nullptr) {
        return;
    }
    listener_ = std::make_unique<StatementListener>(std::move(listener));
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, tellListener, listener_.get());
}

Statement Database::prepare(std::string_view sql, std::initializer_list<SqlValue> params) const
{
    return Statement(db_, failures_, sql, std::span<const SqlValue>(params.begin(), params.size()));
}

Statement Database::prepareWithValues(std::string_view sql, std::span<const SqlValue> params) const
{
    return Statement(db_, failures_, sql, params);
}

bool Database::execute(std::string_view sql, std::initializer_list<SqlValue> params) const
{
    return prepare(sql, params).run();
}

std::int64_t Database::count(std::string_view sql, std::initializer_list<SqlValue> params) const
{
    Statement statement = prepare(sql, params);
    return statement.next() ? statement.integerAt(0) : 0;
}

ScriptOutcome Database::runScript(const std::string& sql) const
{
    if (!db_) {
        ++failures_->count;
        reportSqlError(sql, "the database is not open");
        return {false, "database is not open"};
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    ScriptOutcome outcome{rc == SQLITE_OK, message ? message : ""};
    sqlite3_free(message);
    if (!outcome.ok) {
        ++failures_->count;
        reportSqlError(sql, outcome.error);
    }
    return outcome;
}

bool Database::inTransaction() const
{
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

} // namespace olv

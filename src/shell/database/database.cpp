#include "shell/database/database.h"

#include "shell/database/sql_error_report.h"

#include <sqlite3.h>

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

} // namespace

Database::~Database()
{
    close();
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), failures_(std::exchange(other.failures_, std::make_shared<StatementFailures>()))
{
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        failures_ = std::exchange(other.failures_, std::make_shared<StatementFailures>());
    }
    return *this;
}

std::optional<Database> Database::open(const std::filesystem::path& path, OpenMode mode)
{
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::createFile) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.string().c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK || (mode == OpenMode::untrustedFile && !distrustSchema(db))) {
        sqlite3_close_v2(db); // a handle is returned even on failure
        return std::nullopt;
    }
    return Database(db);
}

void Database::close()
{
    // close_v2 waits for statements that are still alive before it lets go.
    sqlite3_close_v2(std::exchange(db_, nullptr));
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

#pragma once

#include "shell/database/sql_value.h"
#include "shell/database/statement.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

namespace olv {

// How a database file is opened. The app only ever opens files that exist, so a
// missing file can never turn into an empty database; build tools create theirs.
// A file from outside (a download) is opened so that nothing its schema holds can
// run: defensive mode, an untrusted schema, no triggers and no views.
enum class OpenMode { existingFile, createFile, untrustedFile };

// The outcome of a multi-statement script (build tools and fixtures).
struct ScriptOutcome {
    bool ok = false;
    std::string error;
};

// An open SQLite database, closed when the object dies or close() is called.
// Statements run in autocommit mode: each one is stored on its own, unless a
// Transaction is open. Every failed statement is reported and counted. Its page
// cache is sized to hold the whole file (up to maxPageCacheKiB) and fills as pages
// are read.
class Database {
public:
    using StatementListener = std::function<void(std::string_view sql)>;

    static constexpr std::int64_t maxPageCacheKiB = 64 * 1024;

    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The database at `path`, read and write; none when it cannot be opened.
    static std::optional<Database> open(const std::filesystem::path& path, OpenMode mode = OpenMode::existingFile);

    bool isOpen() const { return db_ != nullptr; }
    void close();

    // One statement with its `?` parameters bound in order.
    Statement prepare(std::string_view sql, std::initializer_list<SqlValue> params = {}) const;
    // The same with a number of parameters known only at run time (an IN list).
    Statement prepareWithValues(std::string_view sql, std::span<const SqlValue> params) const;
    // Runs one statement that returns no rows; true when it completed.
    [[nodiscard]] bool execute(std::string_view sql, std::initializer_list<SqlValue> params = {}) const;
    // The first column of the first row of a count query, by position; 0 without a row.
    std::int64_t count(std::string_view sql, std::initializer_list<SqlValue> params = {}) const;
    // Runs several statements separated by semicolons, stopping at the first error.
    ScriptOutcome runScript(const std::string& sql) const;

    // How many statements on this connection have failed since it was opened.
    std::uint64_t failedStatements() const { return failures_->count; }
    // True while a transaction is open (SQLite ends one itself after some errors).
    bool inTransaction() const;

    // Grows with every row of `table` that a statement of this handle inserts, changes
    // or deletes, and with every other file moved into the handle; never goes back.
    // Rows read from the table earlier are still as stored while it shows the value it
    // had when they were read. (A DELETE without WHERE, which SQLite runs as a truncation,
    // is not seen; the app empties no table it keeps rows of.)
    std::int64_t changeCount(std::string_view table) const;

    // Told of every statement the open connection starts, with its text as written
    // (parameters not filled in); until the connection closes. Tests inspect the
    // query plans of what an action runs with it.
    void setStatementListener(StatementListener listener);

private:
    // Rows changed per table, and the files moved into the handle; what SQLite's update
    // hook of the open connection counts into.
    struct ChangeCounts {
        std::int64_t files = 0;
        std::map<std::string, std::int64_t, std::less<>> rows;
    };

    explicit Database(sqlite3* db);
    void countChanges();

    sqlite3* db_ = nullptr;
    std::unique_ptr<ChangeCounts> changes_ = std::make_unique<ChangeCounts>(); // its address is the hook's
    std::unique_ptr<StatementListener> listener_; // its address is what SQLite holds
    std::shared_ptr<StatementFailures> failures_ = std::make_shared<StatementFailures>();
};

} // namespace olv

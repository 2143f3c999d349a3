#pragma once

#include "shell/database/sql_value.h"
#include "shell/database/statement.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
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
// Transaction is open. Every failed statement is reported and counted.
class Database {
public:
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

private:
    explicit Database(sqlite3* db) : db_(db) {}

    sqlite3* db_ = nullptr;
    std::shared_ptr<StatementFailures> failures_ = std::make_shared<StatementFailures>();
};

} // namespace olv

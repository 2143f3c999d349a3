#pragma once

#include "shell/database/sql_value.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace olv {

// The number of statements of one connection that failed (to prepare, to bind or
// to step), so that a transaction can tell whether every one of its statements
// went through.
struct StatementFailures {
    std::uint64_t count = 0;
};

// One prepared statement with its parameters bound. A statement that could not be
// prepared (bad SQL, a missing table or column) behaves as one without rows. Every
// failure is reported (stderr and the process's SQL error sink) and counted on
// the connection's `failures`.
//
// Rows are visited with next(); the getters read the current row by column name
// (or alias) and give no value for NULL, for an unknown column, for a text that is
// not a number where a number is asked for, and when there is no current row.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, std::shared_ptr<StatementFailures> failures, std::string_view sql,
              std::span<const SqlValue> params);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // False when the statement could not be prepared or a step failed.
    bool ok() const { return ok_; }

    // Steps to the next row; false at the end or on an error.
    bool next();
    // Steps to the end; true when the statement completed without error.
    bool run();

    std::optional<std::int64_t> integer(std::string_view column) const;
    std::optional<double> real(std::string_view column) const;
    std::optional<std::string> text(std::string_view column) const;

    // The value as stored, in its own storage class (NULL for NULL, a blob or an
    // unknown column), to be written elsewhere unchanged.
    SqlValue value(std::string_view column) const;

    std::int64_t integerOr(std::string_view column, std::int64_t fallback) const;
    double realOr(std::string_view column, double fallback) const;
    std::string textOr(std::string_view column, std::string_view fallback) const;

    // The current row's value at a position from 0, for counts; 0 without a row.
    std::int64_t integerAt(int position) const;

private:
    int columnIndex(std::string_view column) const;
    std::optional<std::int64_t> integerAtIndex(int index) const;
    std::optional<double> realAtIndex(int index) const;
    void bindAll(std::span<const SqlValue> params);
    void fail(std::string_view sql, std::string_view message);

    sqlite3_stmt* stmt_ = nullptr;
    std::shared_ptr<StatementFailures> failures_;
    bool ok_ = false;
    bool hasRow_ = false;
    // The result's column names, read once: asking SQLite for a name takes its lock.
    mutable std::vector<std::string> columnNames_;
};

} // namespace olv

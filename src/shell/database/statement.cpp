/*
 * Wraps one prepared SQLite statement from compiling to reading its columns. The constructor
 * prepares the SQL and binds the values, next() steps to a row, and the readers look a column up
 * by name and convert what the current row holds. Failures in preparing, binding or stepping go
 * through fail(), which clears `ok_`, so that later steps do nothing. A reader without a current
 * row, or asked for an unknown column, gives none, NULL or its fallback.
 */
#include "shell/database/statement.h"

#include "shell/database/sql_error_report.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace olv {

namespace {

// A whole text as a number of type T, or none when any of it is not part of one.
template <typename T>
std::optional<T> parseWhole(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    T value{};
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12 g" parses 12 but leaves the
    // end unreached and gives none.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
std::optional<std::int64_t> wholeNumberOf(double value)
{
    // Just below the largest 64-bit integer, about 9.22e18; casting a double outside the integer's
    // range is undefined behaviour.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(value) || value > limit || value < -limit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// The view points into SQLite's own memory and ends with the next step or finalize, so callers
// copy or parse it at once.
std::string_view columnText(sqlite3_stmt* stmt, int index)
{
    // The text has to be fetched before its size: this call may convert the value, and the byte
    // count then belongs to the converted text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    const int size = sqlite3_column_bytes(stmt, index);
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(size)) : std::string_view();
}

std::string_view sqlOf(sqlite3_stmt* stmt)
{
    const char* sql = sqlite3_sql(stmt);
    return sql ? std::string_view(sql) : std::string_view();
}

} // namespace

Statement::Statement(sqlite3* db, std::shared_ptr<StatementFailures> failures, std::string_view sql,
                     std::span<const SqlValue> params)
    : failures_(std::move(failures))
{
    if (!db) {
        fail(sql, "the database is not open");
        return;
    }
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    // SQL that is empty or only a comment prepares with SQLITE_OK but yields no statement, so the
    // pointer is checked too.
    ok_ = rc == SQLITE_OK && stmt_ != nullptr;
    if (!ok_) {
        fail(sql, rc == SQLITE_OK ? "no statement" : sqlite3_errmsg(db));
        return;
    }
    bindAll(params);
}

Statement::~Statement()
{
    // Finalizing a null pointer does nothing, so a moved-from or never prepared statement can be
    // destroyed.
    sqlite3_finalize(stmt_);
}

// The source is left without a statement, not ok and without a row, so its next() gives false and
// only one object finalizes the handle.
Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)),
      failures_(std::move(other.failures_)), ok_(std::exchange(other.ok_, false)),
      hasRow_(std::exchange(other.hasRow_, false)), columnNames_(std::move(other.columnNames_))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    // Without this check, assigning a statement to itself would finalize the handle it goes on
    // using.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        failures_ = std::move(other.failures_);
        ok_ = std::exchange(other.ok_, false);
        hasRow_ = std::exchange(other.hasRow_, false);
        columnNames_ = std::move(other.columnNames_);
    }
    return *this;
}

void Statement::bindAll(std::span<const SqlValue> params)
{
    // SQLite takes an unbound parameter as NULL without an error, so a missing value would
    // otherwise quietly change what the statement matches.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt_)) {
        fail(sqlOf(stmt_), "the number of values does not match the parameters");
        return;
    }
    // SQLite counts parameters from 1, not 0.
    int position = 1;
    for (const SqlValue& param : params) {
        const int rc = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return sqlite3_bind_null(stmt_, position);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    return sqlite3_bind_int64(stmt_, position, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    return sqlite3_bind_double(stmt_, position, value);
                } else {
                    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's values may be
                    // gone before the first step.
                    return sqlite3_bind_text(stmt_, position, value.data(), static_cast<int>(value.size()),
                                             SQLITE_TRANSIENT);
                }
            },
            param.storage());
        if (rc != SQLITE_OK) {
            fail(sqlOf(stmt_), sqlite3_errstr(rc));
            return;
        }
        ++position;
    }
}

bool Statement::next()
{
    // Cleared before stepping, so that after the last row or an error the readers do not touch a
    // row that has ended.
    hasRow_ = false;
    if (!ok_) {
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        hasRow_ = true;
        return true;
    }
    // SQLITE_DONE is the normal end and leaves `ok_` true; that is how run() tells a finished
    // statement from a failed one.
    if (rc != SQLITE_DONE) {
        fail(sqlOf(stmt_), sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    }
    return false;
}

void Statement::fail(std::string_view sql, std::string_view message)
{
    ok_ = false;
    // The counter is held through a shared pointer, so it can be raised even when its other
    // holders are gone.
    if (failures_) {
        ++failures_->count;
    }
    reportSqlError(sql, message);
}

bool Statement::run()
{
    // Steps through any result rows without reading them, since a statement has finished only at
    // SQLITE_DONE.
    while (next()) {
    }
    return ok_;
}

int Statement::columnIndex(std::string_view column) const
{
    if (!hasRow_) {
        return -1;
    }
    // The names are collected at the first lookup on a row and kept for the later rows, so reading
    // many rows does not fetch them again.
    if (columnNames_.empty()) {
        const int count = sqlite3_column_count(stmt_);
        columnNames_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const char* name = sqlite3_column_name(stmt_, i);
            columnNames_.emplace_back(name ? name : "");
        }
    }
    for (std::size_t i = 0; i < columnNames_.size(); ++i) {
        // The match is exact, upper and lower case included; of two columns with the same name the
        // first is taken.
        if (columnNames_[i] == column) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reads numbers stored as text as well: "12" gives 12 and "2.5" gives 2, while "abc", NULL and a
// blob give none.
std::optional<std::int64_t> Statement::integerAtIndex(int index) const
{
    if (index < 0) {
        return std::nullopt;
    }
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt_, index);
    case SQLITE_FLOAT:
        return wholeNumberOf(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT: {
        const std::string_view text = columnText(stmt_, index);
        // Tried as an integer first because a double holds whole numbers exactly only up to 2^53,
        // so a long one would lose its last digits.
        if (auto whole = parseWhole<std::int64_t>(text)) {
            return whole;
        }
        if (auto real = parseWhole<double>(text)) {
            return wholeNumberOf(*real);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> Statement::realAtIndex(int index) const
{
    if (index < 0) {
        return std::nullopt;
    }
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, index);
    case SQLITE_TEXT:
        return parseWhole<double>(columnText(stmt_, index));
    default:
        return std::nullopt;
    }
}

std::optional<std::int64_t> Statement::integer(std::string_view column) const
{
    return integerAtIndex(columnIndex(column));
}

std::optional<double> Statement::real(std::string_view column) const
{
    return realAtIndex(columnIndex(column));
}

std::optional<std::string> Statement::text(std::string_view column) const
{
    const int index = columnIndex(column);
    if (index < 0) {
        return std::nullopt;
    }
    // The type is asked for before columnText, whose conversion can leave the reported type
    // undefined.
    const int type = sqlite3_column_type(stmt_, index);
    if (type == SQLITE_NULL || type == SQLITE_BLOB) {
        return std::nullopt;
    }
    // Numbers come out as SQLite's text form, so a stored integer 1 reads as "1".
    return std::string(columnText(stmt_, index));
}

// Keeps the stored type, unlike the converting readers: text "12" stays text and can be bound
// again as such. A blob, like a missing column, becomes NULL.
SqlValue Statement::value(std::string_view column) const
{
    const int index = columnIndex(column);
    if (index < 0) {
        return {};
    }
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, index);
    case SQLITE_TEXT:
        return columnText(stmt_, index);
    default:
        return {};
    }
}

std::int64_t Statement::integerOr(std::string_view column, std::int64_t fallback) const
{
    return integer(column).value_or(fallback);
}

double Statement::realOr(std::string_view column, double fallback) const
{
    return real(column).value_or(fallback);
}

std::string Statement::textOr(std::string_view column, std::string_view fallback) const
{
    auto value = text(column);
    return value ? std::move(*value) : std::string(fallback);
}

// Positions count from 0. The bounds check comes first because SQLite leaves reading a column
// outside the row undefined; no row, NULL and text that is no number all give 0.
std::int64_t Statement::integerAt(int position) const
{
    if (!hasRow_ || position < 0 || position >= sqlite3_column_count(stmt_)) {
        return 0;
    }
    return integerAtIndex(position).value_or(0);
}

} // namespace olv

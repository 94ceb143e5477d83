#pragma once
// A prepared SQLite statement owned for the life of a store, so each read or write only
// binds and steps instead of parsing SQL again.

#include <cstdint>
#include <span>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ng {

class FailureLog;

class Statement {
public:
    Statement() = default;
    // A statement that fails to prepare is logged and stays empty; using it does nothing
    // and reports failure, so a store degrades to defaults instead of crashing. Failures
    // go to `failures` (which must outlive the statement), so each kind is logged once.
    Statement(sqlite3* database, std::string_view sql, FailureLog& failures);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return statement != nullptr; }

    // Parameters are numbered from 1, as in SQL (?1, ?2 ...). Text and blobs are copied.
    void Bind(int index, std::string_view text);
    void Bind(int index, int64_t value);
    void Bind(int index, double value);
    void BindBlob(int index, std::span<const unsigned char> bytes);

    // Advances to the next row: true when a row is there, false at the end or on an error
    // (which is logged).
    bool NextRow();
    // Runs a statement that returns no rows; false (logged) when it failed.
    bool Run();

    // Column values of the current row, numbered from 0. Views last until the next step
    // or reset.
    int ColumnType(int column) const;
    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;
    std::span<const unsigned char> ColumnBlob(int column) const;

    // Ends the current use and unbinds everything. A read left unfinished would keep its
    // read transaction open and stop other processes from checkpointing.
    void Reset();

private:
    bool Step(bool expectRow);

    sqlite3_stmt* statement = nullptr;
    FailureLog* failures = nullptr;
};

// Resets a statement when the scope that used it ends, whatever way it ends.
class StatementUse {
public:
    explicit StatementUse(Statement& statement) : statement(statement) { statement.Reset(); }
    ~StatementUse() { statement.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    Statement& statement;
};

} // namespace ng

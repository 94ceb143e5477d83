/*
 * Carries one prepared SQLite statement through its life: prepare, bind, step, read columns,
 * reset. Binding, stepping and column reads check for a null handle first, so an empty or
 * moved-from statement yields false, zeros or empty views. NextRow and Run share Step, which tells
 * a row, the end and an error apart. A statement that has been stepped must be reset before it is
 * bound again, or SQLite refuses the binding.
 */
#include "engine/platform/Statement.h"

#include "engine/platform/FailureLog.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace ng {
namespace {

// The kind is SQLite's primary result code: every write refused by a read-only file is
// one kind, whichever statement tried it.
void ReportFailure(FailureLog* failures, int result, const std::string& line) {
    // The mask drops the extended part: 266, a failed read, becomes 10, the general I/O error.
    failures->Report(sqlite3_errstr(result & 0xff), line);
}

} // namespace

Statement::Statement(sqlite3* database, std::string_view sql, FailureLog& failuresIn) : failures(&failuresIn) {
    // Without a database the statement stays empty, and nothing is logged here.
    if (!database) return;
    int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &statement, nullptr);
    if (result != SQLITE_OK) {
        ReportFailure(failures, result, "storage: cannot prepare \"" + std::string(sql) + "\": " + sqlite3_errmsg(database));
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(statement); }

// The source is left null, so its destructor finalizes nothing and the handle has one owner.
Statement::Statement(Statement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)), failures(std::exchange(other.failures, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Frees the statement held so far; the self check keeps this from destroying the handle
        // being assigned.
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
        failures = std::exchange(other.failures, nullptr);
    }
    return *this;
}

void Statement::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    const char* data = text.data() ? text.data() : "";
    if (statement) sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::Bind(int index, int64_t value) {
    if (statement) sqlite3_bind_int64(statement, index, value);
}

void Statement::Bind(int index, double value) {
    if (statement) sqlite3_bind_double(statement, index, value);
}

void Statement::BindBlob(int index, std::span<const unsigned char> bytes) {
    if (!statement) return;
    // An empty span may carry a null pointer, which would bind SQL NULL; a zeroblob of length 0
    // stays a blob.
    if (bytes.empty()) {
        sqlite3_bind_zeroblob(statement, index, 0);
        return;
    }
    sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

bool Statement::Step(bool expectRow) {
    if (!statement) return false;
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    // Reaching the end is success for Run but "no more rows" for NextRow.
    if (result == SQLITE_DONE) return !expectRow;
    sqlite3* database = sqlite3_db_handle(statement);
    ReportFailure(failures, result,
                  std::string("storage: \"") + sqlite3_sql(statement) + "\" failed: " + sqlite3_errmsg(database));
    return false;
}

bool Statement::NextRow() { return Step(true); }

bool Statement::Run() { return Step(false); }

// Ask before reading the value as another type: after a conversion SQLite leaves the reported type
// undefined.
int Statement::ColumnType(int column) const { return statement ? sqlite3_column_type(statement, column) : SQLITE_NULL; }

int64_t Statement::ColumnInt64(int column) const { return statement ? sqlite3_column_int64(statement, column) : 0; }

double Statement::ColumnDouble(int column) const { return statement ? sqlite3_column_double(statement, column) : 0.0; }

std::string_view Statement::ColumnText(int column) const {
    if (!statement) return {};
    // Text before size: this call may convert the value to UTF-8, and the size must count that
    // form.
    const unsigned char* text = sqlite3_column_text(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string_view();
}

std::span<const unsigned char> Statement::ColumnBlob(int column) const {
    if (!statement) return {};
    const void* bytes = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    if (!bytes) return {};
    return {static_cast<const unsigned char*>(bytes), static_cast<size_t>(size)};
}

void Statement::Reset() {
    if (!statement) return;
    // Bindings survive a reset, so they are cleared separately.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace ng

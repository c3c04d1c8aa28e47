/*
 * Wraps SQLite so that a failure is carried as state. A Statement keeps the latest SQLite status
 * in status_; once that is an error, bind, next and finish do no further work, so callers need to
 * test only the last result. Database owns the connection and makes such statements. Transaction
 * groups them under a savepoint, which its destructor undoes unless commit succeeded.
 */
#include "practice/ledger/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace practice {
namespace {

constexpr int kBusyMilliseconds = 2000;

}  // namespace

Statement::Statement(sqlite3* database, const char* sql) : statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    // Without a handle, as before open or after it failed, the status is SQLITE_MISUSE, and bind
    // and next never reach SQLite.
    status_ = database ? sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) : SQLITE_MISUSE;
    statement_.reset(prepared);
    if (database && status_ != SQLITE_OK)
        fmt::print(stderr, "practice ledger: {}\n", sqlite3_errmsg(database));
}

void Statement::bind(int64_t number) {
    if (status_ == SQLITE_OK) status_ = sqlite3_bind_int64(statement_.get(), ++bound_, number);
}

void Statement::bind(std::string_view bytes) {
    if (status_ != SQLITE_OK) return;
    // A null pointer would bind NULL in place of the empty text.
    status_ = sqlite3_bind_text64(statement_.get(), ++bound_, bytes.empty() ? "" : bytes.data(), bytes.size(),
                                  SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool Statement::next() {
    if (status_ == SQLITE_OK || status_ == SQLITE_ROW) status_ = sqlite3_step(statement_.get());
    return status_ == SQLITE_ROW;
}

bool Statement::finish() {
    while (next()) continue;
    return status_ == SQLITE_DONE;
}

int64_t Statement::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::text(int column) const {
    // The blob is fetched before its size, and the size keeps embedded zero bytes. NULL and empty
    // text both come back as an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

Database::Database() : handle_(nullptr, sqlite3_close_v2) {}

std::optional<std::string> Database::open(const std::filesystem::path& file) {
    // SQLite would create the file for all to read. Its side files take the mode of this one.
    if (const int created = ::open(file.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        created >= 0)
        close(created);

    sqlite3* opened = nullptr;
    int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the status is
    // looked at.
    handle_.reset(opened);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        status = sqlite3_exec(opened, "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL", nullptr,
                              nullptr, nullptr);
    }
    if (status == SQLITE_OK) return std::nullopt;
    handle_.reset();
    return fmt::format("{}: {}", file.string(), sqlite3_errstr(status));
}

int64_t Database::lastRowId() const {
    return sqlite3_last_insert_rowid(handle_.get());
}

int Database::changedRows() const {
    return sqlite3_changes(handle_.get());
}

Transaction::~Transaction() {
    if (!open_) return;
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so RELEASE must follow.
    // Nested savepoints share one name, and SQLite picks the innermost.
    database_.run("ROLLBACK TO change");
    database_.run("RELEASE change");
}

bool Transaction::commit() {
    if (!open_ || !database_.run("RELEASE change")) return false;
    open_ = false;
    return true;
}

}  // namespace practice

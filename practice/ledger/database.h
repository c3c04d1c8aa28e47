#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace practice {

/// One prepared statement. One that could not be prepared has no rows and never succeeds.
///
///     for (auto row = database.query("SELECT text FROM notes WHERE uid = ?", uid); row.next();) ...
class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    /// Fills the next parameter.
    void bind(int64_t number);
    void bind(std::string_view bytes);

    /// Moves to the next row.
    bool next();
    /// Runs to the end; false when that failed.
    bool finish();

    int64_t number(int column) const;
    int integer(int column) const { return static_cast<int>(number(column)); }
    std::string text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
    int status_;
};

/// The SQLite file. Values reach it as bound parameters only, which is why SQL is not a `std::string`.
class Database {
public:
    Database();

    /// Opens or creates the file, for its owner only. The result is the fault, if any.
    [[nodiscard]] std::optional<std::string> open(const std::filesystem::path& file);

    template <class... Values>
    Statement query(const char* sql, const Values&... values) {
        Statement statement(handle_.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }
    template <class... Values>
    bool run(const char* sql, const Values&... values) {
        return query(sql, values...).finish();
    }

    int64_t lastRowId() const;
    int changedRows() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Makes the changes of its lifetime one: without `commit` none of them happened. Transactions nest.
class Transaction {
public:
    explicit Transaction(Database& database) : database_(database), open_(database.run("SAVEPOINT change")) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    [[nodiscard]] bool commit();

private:
    Database& database_;
    bool open_;
};

}  // namespace practice

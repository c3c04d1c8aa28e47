/*
 * Keeps accounts in one SQLite table and turns rows into Account values and back. The schema, the
 * SELECT, the UPDATE and setNumber all walk kColumns, so names and values line up by position. The
 * table itself refuses negative numbers and shared names, through CHECK constraints and unique
 * indexes. A change that breaks one makes its statement fail, and in create and update the
 * Transaction then takes back the rest.
 */
#include "practice/ledger/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/core/numbers.h"

namespace practice {
namespace {

// The alternative that the variant holds decides the SQL type in addColumn and, through
// std::visit, which overload of read or bind is used.
struct Column {
    const char* name;
    std::variant<int Account::*, int64_t Account::*, std::string Account::*> member;

    bool isText() const { return std::holds_alternative<std::string Account::*>(member); }
};

// A column that is added here is added to existing ledgers when they are opened.
constexpr Column kColumns[] = {
    {"nickname", &Account::nickname},
    {"sex", &Account::sex},
    {"picture", &Account::picture},
    {"device", &Account::device},
    {"username", &Account::username},
    {"phone", &Account::phone},
    {"passwordHash", &Account::passwordHash},
    {"recoveryHash", &Account::recoveryHash},
    {"binding", &Account::binding},
    {"banDays", &Account::banDays},
    {"coins", &Account::coins},
    {"safeCoins", &Account::safeCoins},
    {"safePasswordHash", &Account::safePasswordHash},
    {"roll", &Account::roll},
    {"roll1", &Account::roll1},
    {"horns", &Account::horns},
    {"tips", &Account::tips},
    {"wins", &Account::wins},
    {"losses", &Account::losses},
    {"vipUntil", &Account::vipUntil},
    {"firstPayDone", &Account::firstPayDone},
    {"feedbackWaiting", &Account::feedbackWaiting},
    {"signInDay", &Account::signInDay},
    {"openingWealth", &Account::openingWealth},
    {"loginRewardDay", &Account::loginRewardDay},
    {"loginStreak", &Account::loginStreak},
    {"reliefDay", &Account::reliefDay},
    {"reliefCount", &Account::reliefCount},
};

std::string columnList(std::string_view suffix) {
    std::vector<std::string> names;
    for (const Column& column : kColumns) names.push_back(fmt::format("{}{}", column.name, suffix));
    return fmt::to_string(fmt::join(names, ", "));
}

bool addColumn(Database& database, const Column& column) {
    if (database.query("SELECT 1 FROM pragma_table_info('accounts') WHERE name = ?", column.name).next())
        return true;
    // The CHECK is what makes a later UPDATE fail when a number would fall below zero; addCoins
    // has no test of its own. Existing rows take the default.
    const auto type = column.isText()
                          ? "TEXT NOT NULL DEFAULT ''"
                          : fmt::format("INTEGER NOT NULL DEFAULT 0 CHECK ({} >= 0)", column.name);
    return database.run(fmt::format("ALTER TABLE accounts ADD COLUMN {} {}", column.name, type).c_str());
}

// Empty text is left out of the index, so many accounts may lack a phone while no two share one.
bool makeUnique(Database& database, const char* column) {
    return database.run(
        fmt::format("CREATE UNIQUE INDEX IF NOT EXISTS by_{0} ON accounts ({0}) WHERE {0} <> ''", column)
            .c_str());
}

void read(const Statement& row, int column, int& value) {
    value = engine::saturatingCast<int>(static_cast<double>(row.number(column)));
}

void read(const Statement& row, int column, int64_t& value) {
    value = row.number(column);
}

void read(const Statement& row, int column, std::string& value) {
    value = row.text(column);
}

// The test against empty text makes an empty key match nobody instead of some account that lacks
// the name. It also lets SQLite use the partial indexes of makeUnique.
template <class Key>
std::optional<Account> select(Database& database, const char* keyColumn, const Key& key) {
    static const std::string kNames = columnList("");
    const auto sql =
        fmt::format("SELECT uid, {0} FROM accounts WHERE {1} = ? AND {1} <> ''", kNames, keyColumn);
    Statement row = database.query(sql.c_str(), key);
    if (!row.next()) return std::nullopt;
    Account account;
    int index = 0;
    account.uid = row.integer(index++);
    for (const Column& column : kColumns)
        std::visit([&](auto member) { read(row, index++, account.*member); }, column.member);
    return account;
}

}  // namespace

std::optional<std::string> Ledger::open(const std::filesystem::path& file) {
    if (auto fault = database_.open(file)) return fault;
    // One transaction covers all schema steps, so a failure halfway leaves the table as it was.
    // The indexes come after the columns they name.
    Transaction transaction(database_);
    bool ready = database_.run("CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY)");
    for (const Column& column : kColumns) ready = ready && addColumn(database_, column);
    for (const char* name : {"device", "username", "phone"}) ready = ready && makeUnique(database_, name);
    if (ready && transaction.commit()) return std::nullopt;
    return fmt::format("{}: cannot be written", file.string());
}

std::optional<Account> Ledger::create(Account account) {
    Transaction transaction(database_);
    // The maximum of an empty table is NULL, so the first account gets kFirstUid, 100001; when
    // 100007 is the highest id, the next is 100008.
    if (!database_.run("INSERT INTO accounts (uid) SELECT coalesce(max(uid) + 1, ?) FROM accounts",
                       kFirstUid))
        return std::nullopt;
    account.uid = static_cast<int>(database_.lastRowId());
    if (!store(account) || !transaction.commit()) return std::nullopt;
    return account;
}

std::optional<Account> Ledger::find(int uid) {
    return select(database_, "uid", uid);
}

std::optional<Account> Ledger::findByDevice(std::string_view device) {
    return select(database_, "device", device);
}

std::optional<Account> Ledger::findByUsername(std::string_view username) {
    return select(database_, "username", username);
}

std::optional<Account> Ledger::findByPhone(std::string_view phone) {
    return select(database_, "phone", phone);
}

std::optional<Account> Ledger::update(int uid, const std::function<void(Account&)>& change) {
    Transaction transaction(database_);
    auto account = find(uid);
    if (!account) return std::nullopt;
    change(*account);
    // Restores the uid in case the callback altered it, which would send the UPDATE to another
    // row. Because store writes every column, anything the callback wrote to this row by another
    // way is overwritten.
    account->uid = uid;
    if (!store(*account) || !transaction.commit()) return std::nullopt;
    return account;
}

int64_t Ledger::coins(int uid) {
    Statement row = database_.query("SELECT coins FROM accounts WHERE uid = ?", uid);
    return row.next() ? row.number(0) : 0;
}

std::optional<int64_t> Ledger::addCoins(int uid, int64_t amount) {
    // A withdrawal is a negative amount: 500 coins and -800 give -300, the CHECK refuses it, and
    // the result is empty with 500 still stored.
    const auto changed =
        update(uid, [&](Account& account) { account.coins = engine::saturatingAdd(account.coins, amount); });
    return changed ? std::optional(changed->coins) : std::nullopt;
}

bool Ledger::setNumber(int uid, std::string_view name, int64_t value) {
    for (const Column& column : kColumns) {
        if (column.name != name || column.isText()) continue;
        // The column name in the SQL comes from kColumns, not from the caller. An unknown uid
        // changes no row, which is why the count is tested too.
        const auto sql = fmt::format("UPDATE accounts SET {} = ? WHERE uid = ?", column.name);
        return database_.run(sql.c_str(), value, uid) && database_.changedRows() == 1;
    }
    return false;
}

int Ledger::vipDays(const Account& account) const {
    // The division is done in floating point so that ceil can round up: a day and a half left
    // gives 2, and a time already past gives 0.
    const auto seconds = static_cast<double>(std::max<int64_t>(account.vipUntil - clock_.now(), 0));
    return engine::saturatingCast<int>(std::ceil(seconds / Clock::kSecondsPerDay));
}

void Ledger::extendVip(Account& account, int days) const {
    // VIP that still runs is extended from its end, and expired VIP from now. Only the given
    // Account changes; the caller has to store it, for instance by calling this inside update.
    account.vipUntil = engine::saturatingAdd(std::max(account.vipUntil, clock_.now()),
                                             int64_t{days} * Clock::kSecondsPerDay);
}

// An UPDATE that matches no row also finishes well, so the row must exist: create has just
// inserted it, and update has just found it.
bool Ledger::store(const Account& account) {
    static const std::string kSql = fmt::format("UPDATE accounts SET {} WHERE uid = ?", columnList(" = ?"));
    Statement statement = database_.query(kSql.c_str());
    for (const Column& column : kColumns)
        std::visit([&](auto member) { statement.bind(account.*member); }, column.member);
    statement.bind(account.uid);
    return statement.finish();
}

}  // namespace practice

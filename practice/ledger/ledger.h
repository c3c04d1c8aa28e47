#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "practice/core/clock.h"
#include "practice/ledger/account.h"
#include "practice/ledger/database.h"

namespace practice {

/// The accounts and what they own. The server believes this, never the coins that a client reports.
class Ledger {
public:
    static constexpr int kFirstUid = 100'001;

    /// Computer players have the lower ids.
    static constexpr bool isAccount(int uid) { return uid >= kFirstUid; }

    explicit Ledger(const Clock& clock) : clock_(clock) {}

    /// The result is the fault, if any.
    [[nodiscard]] std::optional<std::string> open(const std::filesystem::path& file);
    /// For the tables that modules keep, and for queries over the table "accounts", whose columns are
    /// named as the members of `Account`.
    Database& database() { return database_; }

    /// Stores a new account under the next user id. Nothing when one of its names is taken.
    std::optional<Account> create(Account account);

    std::optional<Account> find(int uid);
    std::optional<Account> findByDevice(std::string_view device);
    std::optional<Account> findByUsername(std::string_view username);
    std::optional<Account> findByPhone(std::string_view phone);

    /// Changes an account in one transaction and gives its new state. Nothing is changed, and nothing
    /// given, when there is no such account, a number would fall below zero or a name is taken.
    std::optional<Account> update(int uid, const std::function<void(Account&)>& change);

    /// 0 for an unknown account.
    int64_t coins(int uid);
    /// The new balance; nothing when it would fall below zero.
    std::optional<int64_t> addCoins(int uid, int64_t amount);
    /// Sets the number that `Account` keeps under this name.
    bool setNumber(int uid, std::string_view name, int64_t value);

    /// The days of VIP left, a begun one counting whole; 0 for a player who is none.
    int vipDays(const Account& account) const;
    void extendVip(Account& account, int days) const;

private:
    bool store(const Account& account);

    const Clock& clock_;
    Database database_;
};

}  // namespace practice

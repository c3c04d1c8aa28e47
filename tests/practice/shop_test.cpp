/*
 * Calls the shop and the safe through the web interface and reads result codes and balances. An
 * order comes back with two numbers: the till accepts only swiftnumber as a ticket, while pdealno
 * serves to ask about the delivery. The safe test runs as one sequence, in which each step relies
 * on the password and amount left by those before it.
 */
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

using PracticeShop = PracticeTest;

TEST_F(PracticeShop, ATicketPaysOnceAndOnlyItsBuyerHearsOfTheDelivery) {
    const Guest buyer = signInGuest();
    const Json::Value order =
        call(buyer, "Androidpay.createOrder", json::object({{"gid", 1}}), "/paycenter/api.php")["data"];
    // Gives the total gained since the start, not the gain of this payment. Paying the same ticket
    // twice must therefore show 60,000 both times, and 120,000 would mean it was paid again.
    const auto pay = [&](const std::string& ticket) {
        post("/till", "application/x-www-form-urlencoded", "ticket=" + ticket);
        return coins(buyer) - kStartingCoins;
    };
    const auto deliveryFor = [&](const Guest& guest) {
        return call(guest, "Clientbase.getPayInfo",
                    json::object({{"pdealno", order["pdealno"]}}))["data"]["result"];
    };
    EXPECT_EQ(pay(""), 0);
    // The order's public number must not work as a ticket.
    EXPECT_EQ(pay(order["pdealno"].asString()), 0);
    EXPECT_EQ(deliveryFor(buyer), -1);
    EXPECT_EQ(pay(order["swiftnumber"].asString()), 60'000);
    EXPECT_EQ(pay(order["swiftnumber"].asString()), 60'000);
    EXPECT_EQ(deliveryFor(buyer), 1);
    // To another guest a delivered order looks the same as one that was never paid.
    EXPECT_EQ(deliveryFor(signInGuest("another")), -1);
}

TEST_F(PracticeShop, TheSafeGuardsItsPasswordAndCannotBeOverdrawn) {
    const Guest owner = signInGuest();
    // Hides the fixture's ask() within this test.
    const auto ask = [&](const char* method, const Json::Value& param) {
        return call(owner, method, param)["data"]["result"].asInt();
    };
    const auto withdraw = [&](int amount, const char* password) {
        return ask("Bank.getMoney", json::object({{"money", amount}, {"bankPWD", password}}));
    };
    // A guest without VIP time cannot open a safe. The same call succeeds once the time is set.
    EXPECT_EQ(ask("Bank.create", json::object({{"bankPWD", "first"}})), 0);
    set(owner, "vipUntil", 4'000'000'000);
    EXPECT_EQ(ask("Bank.create", json::object({{"bankPWD", "first"}})), 1);
    // Creating the safe again must not replace its password; the reset below still needs the first
    // one.
    EXPECT_EQ(ask("Bank.create", json::object({{"bankPWD", "thief"}})), 0);
    EXPECT_EQ(ask("Bank.saveMoney", json::object({{"money", 500}})), 1);
    // A negative deposit would be a withdrawal without a password.
    EXPECT_EQ(ask("Bank.saveMoney", json::object({{"money", -500}})), 0);
    EXPECT_EQ(ask("Bank.resetPassword", json::object({{"oldPWD", "wrong"}, {"newPWD", "thief"}})), 0);
    EXPECT_EQ(ask("Bank.resetPassword", json::object({{"oldPWD", "first"}, {"newPWD", "second"}})), 1);
    EXPECT_EQ(withdraw(500, "first"), 0);
    // One coin more than the 500 in the safe, with the right password, so only the amount can be
    // the reason.
    EXPECT_EQ(withdraw(501, "second"), 0);
    EXPECT_EQ(withdraw(500, "second"), 1);
    EXPECT_EQ(coins(owner), kStartingCoins);
}

}  // namespace
}  // namespace practice::testing

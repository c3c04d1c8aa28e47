/*
 * Takes an order from its creation to the delivery of the goods, with no money involved.
 * createOrder stores a row and keeps a ticket for it in memory; takePayment finds the order by
 * that ticket, parcelFor works out its contents, and deliver credits the account and marks the row
 * paid in one transaction. After that a timer pushes a notice with the order number, for which
 * reportDelivery gives the details. redeemCard needs no ticket and joins the path at deliver.
 */
#include "practice/shop/pay_centre.h"

#include <fmt/format.h>

#include "engine/core/digest.h"
#include "engine/core/numbers.h"
#include "practice/ledger/password.h"

namespace practice {
namespace {

using engine::saturatingAdd;

constexpr int kDeliveryNotice = 144;
constexpr int kPhoneBillMode = 9;
constexpr int kWalletMode = 1;
constexpr size_t kTicketBytes = 16;
constexpr double kNoticeSeconds = 1;
// Counts the retries after the first attempt. With one second before each, a player who stays
// offline is waited for 61 seconds in all.
constexpr int kNoticeTries = 60;
constexpr int kQuickBuyHorns = 1;
constexpr int kFirstPayHorns = 2;
// Stored as the product of a card's order; redeemCard looks for it to see whether the account has
// used the card.
constexpr char kCardOrder[] = "card";

// createOrder checks a source only against the first and last value, so the numbers must stay
// without gaps.
enum Source { kFromShop = 0, kQuickBuy = 1, kFirstPay = 2, kRescue = 3 };
enum Refusal { kUnknown = -1, kCardUsed = -3 };

// Pads to ten digits, 42 becoming 0000000042; reportDelivery turns the text back into a number.
std::string orderText(int64_t number) {
    return fmt::format("{:010}", number);
}

std::string priceText(const Product& product) {
    // The lucky boxes' fee line adds the unit itself.
    if (product.name == std::string_view(kRescueProduct)) return fmt::format("(免付){}", product.yuan);
    return fmt::format("{}元(免付)", product.yuan);
}

// Shows the plain amounts on the shelf; the extras for a first payment or a quick buy are added
// only in parcelFor.
ApiReply listProducts(const ApiCall&) {
    Json::Value list(Json::arrayValue);
    for (const Product& product : kShelf) {
        list.append(json::object({{"gid", product.gid},
                                  {"type", static_cast<int>(product.kind)},
                                  {"name", product.name},
                                  {"exchangenum", product.amount},
                                  {"originmoney", std::to_string(product.yuan)},
                                  {"label", static_cast<int>(product.badge)},
                                  {"img", product.picture},
                                  {"desc", fmt::format("{}#练习场专用，不收取任何费用", product.title)},
                                  {"price", priceText(product)},
                                  {"identifier", product.name},
                                  {"price_int", product.yuan},
                                  {"exptime", product.vipDays},
                                  {"pmode", product.onPhoneBill ? kPhoneBillMode : kWalletMode}}));
    }
    return result(kDone, {{"list", list}});
}

// The vip flag follows from the days left, so it is 0 as soon as none remain. reportDelivery
// extends this same object with the order's fields.
Json::Value balances(const World& world, const Account& account) {
    const int vipDays = world.ledger.vipDays(account);
    return result(kDone, {{"money", account.coins},
                          {"roll", account.roll},
                          {"roll1", account.roll1},
                          {"rollString", kCouponNote},
                          {"roll1String", kCouponNote},
                          {"vip", vipDays > 0 ? 1 : 0},
                          {"vipexptime", vipDays},
                          {"horn", account.horns}});
}

// Adds whole thousands to the base: a draw of 37 gives kRescueCoins plus 37,000.
int64_t luckyBoxCoins(Random& random) {
    return kRescueCoins + 1'000 * random.between(0, 100);
}

}  // namespace

// The handlers registered here hold this object's address, so it must not move and must live as
// long as they can be called.
PayCentre::PayCentre(World& world) : world_(world) {
    world.ledger.database().run(
        "CREATE TABLE IF NOT EXISTS orders (number INTEGER PRIMARY KEY, uid INTEGER, product TEXT, "
        "paid INTEGER DEFAULT 0, kind INTEGER, source INTEGER, amount INTEGER)");
    // Both switches start on. With "orders" at 0 createOrder stores nothing and answers as failed;
    // with "payments" at 0 the till refuses.
    world.switches["orders"] = world.switches["payments"] = 1;

    world.api.add("Shoplist.get", listProducts, Endpoint::PayCenter);
    world.api.add("Androidpay.createOrder", std::bind_front(&PayCentre::createOrder, this),
                  Endpoint::PayCenter);
    world.api.add("Cardapi.employ", std::bind_front(&PayCentre::redeemCard, this), Endpoint::PayCenter);
    world.api.add("Clientbase.getPayInfo", std::bind_front(&PayCentre::reportDelivery, this));
    world.api.add("Clientbase.getGameInfo",
                  [&world](const ApiCall& call) { return balances(world, call.account); });
    world.web.add(kTillPath, std::bind_front(&PayCentre::takePayment, this));

    // N counts back from the newest paid order: 1, the default, is the last one and 2 the one
    // before; anything lower counts as 1. The notice goes out at once, without waiting for the
    // player to be online, and nothing is credited again.
    world.control.add("redeliver UID [N]", [this](const Arguments& arguments) -> ControlResult {
        auto paid = world_.ledger.database().query(
            "SELECT number FROM orders WHERE uid = ? AND paid ORDER BY number DESC", arguments.integer(0));
        // The last paid order is the first back.
        const int back = arguments.size() > 1 ? std::max(arguments.integer(1), 1) : 1;
        for (int i = 0; i < back; ++i)
            if (!paid.next()) return ControlResult::error("no paid order");
        notify(arguments.integer(0), paid.number(0));
        return {};
    });
}

// SQLite assigns the number because the column is an INTEGER PRIMARY KEY. It starts at 1 in an
// empty table, which leaves 0 free to mean failure.
int64_t PayCentre::openOrder(int uid, std::string_view productName) {
    Database& database = world_.ledger.database();
    return database.run("INSERT INTO orders (uid, product) VALUES (?, ?)", uid, productName)
               ? database.lastRowId()
               : 0;
}

ApiReply PayCentre::createOrder(const ApiCall& call) {
    const int gid = json::getInt(call.param, "gid");
    const int source = json::getInt(call.param, "source");
    const Product* product = std::find_if(std::begin(kShelf), std::end(kShelf),
                                          [gid](const Product& each) { return each.gid == gid; });
    // An unknown gid or a source outside 0 to 3 ends here, before anything is stored.
    if (product == std::end(kShelf) || source < kFromShop || source > kRescue) return Flag::BadParameter;

    const int64_t number = world_.switches["orders"] ? openOrder(call.account.uid, product->name) : 0;
    Json::Value order =
        result(number ? kDone : kFailed,
               {{"name", product->name}, {"pmode", json::getInt(call.param, "pmode")}, {"source", source}});
    if (!number) return order;

    const std::string ticket = engine::randomHex(kTicketBytes);
    // Replaces whatever order the player still had open: the older ticket is no longer found,
    // while its row stays in the table as unpaid.
    unpaid_[call.account.uid] = {ticket, number, product, source};
    order["pdealno"] = orderText(number);
    order["price"] = static_cast<double>(product->yuan);
    // The same ticket goes out in both fields, and takePayment expects it back as "ticket".
    order["swiftnumber"] = order["smscontent"] = ticket;
    order["smsport"] = "0";
    return order;
}

// The orders are keyed by player but the request brings only a ticket, so all open ones are
// searched.
WebReply PayCentre::takePayment(const WebRequest& request) {
    const std::string ticket = request.field("ticket");
    const auto found = std::find_if(unpaid_.begin(), unpaid_.end(), [&](const auto& entry) {
        return sameSecret(entry.second.ticket, ticket);
    });
    // Refusing here leaves the order open, so the same ticket can still be paid once the switch is
    // back on.
    if (found == unpaid_.end() || !world_.switches["payments"]) return WebReply::notFound();
    const auto buyer = world_.ledger.find(found->first);
    // Taking the order out before delivery makes a ticket good for one attempt, even if that
    // delivery fails. The buyer is looked up first because extract invalidates the iterator.
    const OpenOrder order = unpaid_.extract(found).mapped();
    const bool delivered = buyer && deliver(buyer->uid, order.number, parcelFor(order, *buyer));
    return delivered ? WebReply{"text/plain", "paid"} : WebReply::notFound();
}

// Settles contents and source together, as deliver and reportDelivery act on the source found here
// and not on the one the client sent.
PayCentre::Parcel PayCentre::parcelFor(const OpenOrder& order, const Account& buyer) {
    const Product& product = *order.product;
    const std::string_view name = product.name;
    Parcel parcel{.kind = product.kind, .source = order.source, .vipDays = product.vipDays};
    if (product.kind == Goods::Horns) {
        parcel.horns = product.amount;
    } else {
        // The rescue product ignores its amount on the shelf and gets a random sum.
        parcel.coins = name == kRescueProduct ? luckyBoxCoins(world_.random) : product.amount;
    }

    // Product and account decide this, whatever source was sent. A first payment for 60,000 coins
    // gives 120,000 and two horns; once firstPayDone is set, the same product gives the plain
    // 60,000.
    if (name == kFirstPayProduct && !buyer.firstPayDone) {
        parcel.source = kFirstPay;
        parcel.coins *= 2;
        parcel.horns = kFirstPayHorns;
        parcel.coupons = world_.switches["firstpayroll"];
    } else if (order.source == kFirstPay) {
        // A first payment that was claimed but does not apply becomes an ordinary purchase, so
        // deliver does not set firstPayDone for it.
        parcel.source = kFromShop;
    } else if (order.source == kQuickBuy) {
        // Comes on top of the product: a pack of 5 horns bought this way delivers 6.
        parcel.horns += kQuickBuyHorns;
        parcel.coupons = world_.switches["fastpayroll"];
    }
    return parcel;
}

// Goods and paid mark are stored together or not at all, and the notice is scheduled only after
// the commit, so no player is told of goods that were not stored.
bool PayCentre::deliver(int uid, int64_t number, const Parcel& parcel) {
    Database& database = world_.ledger.database();
    Transaction transaction(database);
    const auto credited = world_.ledger.update(uid, [&](Account& account) {
        account.coins = saturatingAdd(account.coins, parcel.coins);
        account.horns = saturatingAdd(account.horns, parcel.horns);
        account.roll = saturatingAdd(account.roll, parcel.coupons);
        if (parcel.vipDays > 0) world_.ledger.extendVip(account, parcel.vipDays);
        if (parcel.source == kFirstPay) account.firstPayDone = 1;
    });
    // Holds horns or coins depending on the kind, extras included; reportDelivery returns it as
    // exchangenum.
    const int64_t amount = parcel.kind == Goods::Horns ? parcel.horns : parcel.coins;
    const bool done =
        credited &&
        database.run("UPDATE orders SET paid = 1, kind = ?, source = ?, amount = ? WHERE number = ?",
                     static_cast<int>(parcel.kind), parcel.source, amount, number) &&
        transaction.commit();
    if (done) notifySoon(uid, number, kNoticeTries);
    return done;
}

/// Waits for a player who is between two connections. One who stays away finds the goods at the next sign-in.
void PayCentre::notifySoon(int uid, int64_t number, int triesLeft) {
    // Keyed by order number, so two orders of one player each keep their own timer. A retry
    // overwrites the entry, and the final notice removes it.
    notices_[number] = world_.after(kNoticeSeconds, [this, uid, number, triesLeft] {
        if (!world_.hall.isOnline(uid) && triesLeft > 0) return notifySoon(uid, number, triesLeft - 1);
        notify(uid, number);
        notices_.erase(number);
    });
}

void PayCentre::notify(int uid, int64_t number) {
    world_.push(uid, reply(kDeliveryNotice) << uid << orderText(number));
}

ApiReply PayCentre::reportDelivery(const ApiCall& call) {
    const int64_t number = engine::leadingNumber(json::getString(call.param, "pdealno"));
    // Matching the uid as well limits players to their own orders. An unpaid order gets the same
    // answer as one that does not exist.
    auto order = world_.ledger.database().query(
        "SELECT kind, source, amount FROM orders WHERE number = ? AND uid = ? AND paid", number,
        call.account.uid);
    if (!order.next()) return result(kUnknown);

    Json::Value delivery = balances(world_, call.account);
    delivery["pdealno"] = orderText(number);
    delivery["ptype"] = order.integer(0);
    delivery["source"] = order.integer(1);
    delivery["exchangenum"] = order.number(2);
    if (order.integer(1) == kRescue) {
        // These two sums are drawn for the reply alone: they are not credited, and asking again
        // gives other values.
        for (const char* box : {"box1", "box2"}) delivery[box] = luckyBoxCoins(world_.random);
    }
    return delivery;
}

// The card works once for each account, and only a paid row counts as used. If delivery fails, the
// row stays unpaid and the player can try again.
ApiReply PayCentre::redeemCard(const ApiCall& call) {
    if (json::getString(call.param, "cardno") != kCardNumber ||
        json::getString(call.param, "password") != kCardCode)
        return result(kUnknown);
    const int uid = call.account.uid;
    if (world_.ledger.database()
            .query("SELECT 1 FROM orders WHERE uid = ? AND product = ? AND paid", uid, kCardOrder)
            .next())
        return result(kCardUsed);
    const int64_t number = openOrder(uid, kCardOrder);
    // A number of 0 skips the delivery. The parcel names only its coins, so its kind stays Coins
    // and its source 0, an ordinary shop purchase.
    return result(number && deliver(uid, number, {.coins = kCardCoins}) ? kDone : kFailed);
}

}  // namespace practice

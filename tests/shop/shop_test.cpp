/*
 * Drives the shop, the exchange, the safe and the lucky-box offers by tapping what is drawn, then
 * checks the requests sent, the state kept and the screen. The Shop fixture notes requests and
 * leaves the replies to the test, which can so play them late, twice or out of order. The fixtures
 * built on ApiStage have a scripted server that answers by itself, and some of their tests run
 * once per seed with the answers in a shuffled order. Orphans hands replies straight to
 * adoptOrphanedReply, with no screen to receive them. State sits in shared objects such as me(),
 * globals() and shop(), so the fixtures set it before a test acts.
 */
#include "app/broadcasts.h"
#include "app/config.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/http/http.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "lobby/lobby_scene.h"
#include "panels/modify_account_psw.h"
#include "shop/bankrupt_buy_view.h"
#include "shop/exchange_scene.h"
#include "shop/fast_pay.h"
#include "shop/input_phone.h"
#include "shop/pay_mode_choose.h"
#include "shop/reply_effects.h"
#include "shop/set_password.h"
#include "shop/shop_model.h"
#include "shop/shop_scene.h"
#include "shop/warehouse.h"
#include "tests/support/api_server.h"
#include "tests/support/api_stage.h"
#include "tests/support/errands.h"
#include "tests/support/fake_host.h"
#include "tests/support/replies.h"
#include "tests/support/stage.h"
#include "tests/support/web_server.h"
#include "ui/loading.h"
#include "ui/navigation.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Keys for the fake host: a Java method name followed by its JNI signature, here three strings and
// an int with no result. The calls it records carry the bare name, "sendSMS".
constexpr char kSendSms[] = "sendSMS(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
// The last two arguments are an int and a float, for instance pay mode 3 and price 4.5.
constexpr char kPayByMode[] = "payBymode(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V";

// The products differ on purpose. "five" fills every field that the cache test compares, its
// picture path leads out of the folder, and its description holds a '#'. "six" names a picture
// that does not exist. "also six" has the same price_int as "six", which gives a tie for the
// dearest, and has no pmode.
constexpr char kProducts[] = R"({"result":1,"list":[
    {"gid":11,"type":2,"name":"five","exchangenum":50000,"originmoney":"8","label":1,"img":"../CMakeCache.txt",
     "desc":"small#heap","price":"5 yuan","identifier":"id5","price_int":5,"exptime":3,"pmode":9},
    {"gid":12,"name":"six","exchangenum":60000,"img":"absent.png","desc":"plain","price_int":6,"pmode":1},
    {"gid":13,"name":"also six","price_int":6}]})";

/// The numbers on the lucky boxes, from left to right.
std::vector<std::string> boxNumbers() {
    // The boxes' numbers are told from other text by the picture of their digits. The result keeps
    // the order in which inspectScreen() lists them; nothing is sorted here.
    std::vector<std::string> numbers;
    for (const Drawn& each : inspectScreen())
        if (each.appearance.picture == "shuzi21_n.png") numbers.push_back(each.appearance.text);
    return numbers;
}

/// The shop against a server that only notes requests; each test plays the replies itself. The server's own
/// empty answers come in an order drawn from a seed.
class Shop : public test::Stage {
protected:
    // The addresses are set before shop() is first called, and shop() comes before the reply, so
    // that there is a model to take the list. Nothing has asked for that list: the reply is posted
    // unasked, which is why the first test can expect no requests at all after it.
    Shop() {
        shufflePosts(1);
        server_.Post("/(.*)", [this](const httplib::Request& request, httplib::Response&) {
            const Json::Value param = json::parseObject(request.get_param_value("api")).value()["param"];
            // The last character of the written JSON is cut off, so that entries equal the plain
            // literals in the tests. A request whose param is not an object is not noted.
            const std::string text = json::write(param);
            // The handler runs on a thread of the HTTP server while the test reads the list on its
            // own.
            const std::lock_guard lock(mutex_);
            if (param.isObject()) requests_.push_back(request.path + ' ' + text.substr(0, text.size() - 1));
        });
        server_.start();
        config().userApiUrl = server_.url("/user");
        config().payCenterApiUrl = server_.url("/pay");
        config().exchangeApiUrl = server_.url("/exchange");
        shop();
        answer("Shoplist.get", kProducts);
        frames(1);
    }

    // Replies to the newest request of that method. To answer an older one, a test has to put that
    // request's number into the reply itself, as the test with two offers does.
    static void answer(const std::string& method, const std::string& data) {
        test::answerLatest(method, data);
    }
    /// The requests since the last call, as "path parameters".
    std::vector<std::string> requests() {
        // Comes before the lock: the handler needs the same mutex to note a request, so waiting
        // for posts while holding it could block both sides.
        test::finishErrands();
        const std::lock_guard lock(mutex_);
        // Taking the list also empties it, so a later check sees just what was sent in between. A
        // bare call to requests() is used to discard what a scene sent while opening.
        return std::exchange(requests_, {});
    }

    // Lets 0.3 seconds pass before it looks, so a check made with it also moves the scene on.
    // drawn() by itself looks at the screen as it stands.
    static bool shows(const std::string& text) {
        wait(0.3f);
        return !drawn(text).empty();
    }
    // Boxes are found by their background picture and their place among those with the same one:
    // index 1 of "bxx4_n.png" is the second such box. The tap gives the box the focus that the
    // text then goes to. at() throws if there are too few boxes.
    static void typeInto(const std::string& picture, size_t index, const std::string& text) {
        tap(drawn(picture).at(index).rect.centre());
        input().text(text);
    }
    // Plays the acceptance of an order, without a tap or a request. The source in the reply
    // decides whether the delivery is recorded later. Doubled braces are fmt's way to write a
    // single one.
    static void order(const std::string& number, const std::string& name, int source) {
        answer("Androidpay.createOrder",
               fmt::format(R"({{"result":1,"pdealno":"{}","name":"{}","source":{}}})", number, name, source));
    }
    // The amount is above the 32-bit range and written with an exponent, so a balance read or kept
    // as a 32-bit integer would not come out as 5,000,000,000.
    static void deliver(const std::string& number) {
        answer("Clientbase.getPayInfo", fmt::format(R"({{"result":1,"pdealno":"{}","money":5e9}})", number));
    }
    static std::vector<std::string> records() {
        std::vector<std::string> found;
        // With nothing stored, or text that is not an array, the list is empty and the test goes
        // on. Each entry joins number and name, so order "A" for "five" reads "Afive".
        const auto stored =
            json::parseArray(settings().getString("payRecordListKey")).value_or(Json::Value());
        for (const auto& each : stored)
            found.push_back(each["orderserialnumber"].asString() + each["pname"].asString());
        return found;
    }

private:
    // Guards requests_, which the server's threads write and the test takes.
    std::mutex mutex_;
    std::vector<std::string> requests_;
    // Declared last and so destroyed first, while the mutex and the list that its handler uses
    // still exist.
    test::WebServer server_;
};

TEST_F(Shop, TheCacheKeepsEveryProductAndEachLoadFiltersIt) {
    // The cache has its own key names: gid 11 is stored as pid, exchangenum 50000 as pNowMoney and
    // exptime 3 as vipDays. It is read before any filter is tried, and the loop below relies on
    // products that one case hides coming back in the next.
    EXPECT_THAT(
        settings().getString("goodsListKey"),
        testing::StartsWith(R"([{"identifier":"id5","pDes":"small#heap","pImgURL":"../CMakeCache.txt",)"
                            R"("pLabel":1,"pNowMoney":50000,"pOriginMoney":"8","pid":11,"pmode":9,)"
                            R"("pname":"five","price":"5 yuan","priceint":5,"ptype":2,"vipDays":3},)"));
    // "five" is stored with pmode 9 and "six" with pmode 1. Under pay mode 16, operator 1 leaves
    // "six", operators 2 and 3 leave "five", and 0 leaves both. Pay mode 29 with operator 1 leaves
    // "five" instead, so the outcome hangs on the pair and not on the operator alone.
    const struct {
        int payMode, mobileOperator;
        bool five, six;
    } cases[] = {{16, 1, false, true}, {16, 2, true, false}, {16, 3, true, false}, {16, 0, true, true},
                 {29, 1, true, false}, {30, 2, false, true}, {36, 1, true, true}};
    for (const auto& each : cases) {
        // The operator comes from the host, so a new fake is installed before the list is loaded
        // again for the case.
        test::FakeHost::install({{"getMobileOperators()I", each.mobileOperator}});
        globals().pmode = each.payMode;
        shop().getProductList();
        EXPECT_EQ(shop().getGoodsBuyPid("five") != nullptr, each.five) << each.payMode;
        EXPECT_EQ(shop().getGoodsBuyPid("six") != nullptr, each.six) << each.payMode;
    }
    // The seven loads were all served from the cache.
    EXPECT_THAT(requests(), IsEmpty());

    // A shop version that differs from the cached one makes the next load ask the server. The
    // request names version 0, the one in hand.
    globals().vershop = 1;
    shop().getProductList();
    EXPECT_THAT(requests(), ElementsAre(R"(/pay {"gameid":4,"method":"Shoplist.get","version":0})"));
    answer("Shoplist.get", R"({"result":1,"list":[]})");
    EXPECT_EQ(shop().getGoodsBuyPid("five"), nullptr);
    // The empty list is not taken as final: between that reply and the failed lookup one more
    // request has gone out.
    EXPECT_THAT(requests(), SizeIs(1));
}

TEST_F(Shop, TheFirstOfTheDearestIsOfferedAndAYesPutsItOnThePhoneBill) {
    // The prices are 5, none, 6 and 6. The name without a product is passed over, and of the two
    // at 6 the earlier one wins, which the request shows by gid 12.
    for (const char* name : {"five", "unknown", "six", "also six"})
        globals().roomList.push_back({.fastpayname = name});
    // The "%s" is part of the message and has to reach the screen as it is, so the text must not
    // be used as a format string.
    shop().buyRoomMostExpensiveGoods("100%s，");
    EXPECT_TRUE(shows("100%s，支付购买60000金币？"));
    tapOn("wen50_n.png");
    EXPECT_THAT(requests(), ElementsAre(testing::ContainsRegex(R"("gid":12.*"pmode":16,"source":1)")));
    EXPECT_TRUE(shop().getGoodsBuyPid("six")->isOnPhoneBill());
}

TEST_F(Shop, AnOrderGoesToTheHostByThePayModeOfItsReply) {
    auto& host = test::FakeHost::install({{kSendSms, {}}, {kPayByMode, {}}});
    me().coins = 500;
    // The order is asked for with pay mode 3, product 11 and the bankrupt source, which the
    // request writes as 3. The player's 500 coins travel in "money" as a decimal number, while
    // "coins" stays 0.
    shop().androidOrder(3, 11, SOURCE_BANKRUPT);
    EXPECT_THAT(requests(),
                ElementsAre(R"(/pay {"appVersion":0,"coins":0,"gameid":4,"gid":11,"imei":"","imsi":"",)"
                            R"("method":"Androidpay.createOrder","money":500.0,"mtype":0,"pmode":3,)"
                            R"("source":3,"uuid":""})"));
    // The pay mode in the reply picks the way to pay, not the one in the request: the request said
    // 3, yet the reply with 36 goes out as an SMS. The reply with 3 goes to the payment kit.
    for (const int payMode : {36, 3}) {
        answer("Androidpay.createOrder",
               fmt::format(R"({{"result":1,"pdealno":"no","swiftnumber":"serial","pmode":{},"price":4.5,)"
                           R"("name":"five","source":2,"smsport":"1069","smscontent":"text"}})",
                           payMode));
    }
    using namespace std::string_literals;
    // An SMS takes the port, the text, the product's name and the source. The kit takes the order
    // number, the serial, the name, the pay mode and the price.
    EXPECT_THAT(host.calls,
                ElementsAre(test::FakeHost::Call{"sendSMS", {"1069"s, "text"s, "five"s, 2}},
                            test::FakeHost::Call{"payBymode", {"no"s, "serial"s, "five"s, 3, 4.5f}}));
}

TEST_F(Shop, OnlyAShopOrdersOwnDeliveryIsRecorded) {
    // A refused order carries no number and must leave nothing behind that a later delivery could
    // be recorded against.
    answer("Androidpay.createOrder", R"({"result":0,"name":"five"})");
    order("A", "five", SOURCE_SHOP);
    // The delivery of a number that was not ordered here still brings its coins, but is not
    // written to the purchase record.
    deliver("card");
    EXPECT_EQ(me().coins, 5'000'000'000);
    EXPECT_THAT(records(), IsEmpty());
    deliver("A");
    // A shop order is left open before the quick-pay order B is delivered. If deliveries were
    // matched to the last shop order and not to their own number, B would appear in the record.
    order("unpaid", "five", SOURCE_SHOP);
    order("B", "six", SOURCE_QUICK_PAY);
    deliver("B");
    EXPECT_THAT(records(), ElementsAre("Afive"));

    for (int i = 1; i <= 11; ++i) {
        order(std::to_string(i), "six", SOURCE_SHOP);
        deliver(std::to_string(i));
    }
    // Twelve shop orders have been delivered by now, "A" and 1 to 11. The record holds eleven,
    // newest first, so the oldest, "A", has dropped out.
    ASSERT_THAT(records(), SizeIs(11));
    EXPECT_EQ(records().front(), "11six");
    EXPECT_EQ(records().back(), "1six");

    // An empty number and the delivered "11" ask for nothing; just the new "12" leads to a
    // request. It is also the sole request of the whole test, since the orders above were played
    // as replies.
    for (const char* number : {"", "11", "12"}) shop().needupdateInfo(number);
    EXPECT_THAT(requests(), ElementsAre(R"(/user {"method":"Clientbase.getPayInfo","pdealno":"12"})"));
}

TEST_F(Shop, ADoubleTapOnQuickBuyOrdersOnce) {
    fastPay::show(shop().getGoodsBuyPid("five"), "");
    wait(0.3f);
    // The product list is replaced while the offer is open, and "five" is no longer in it. The
    // offer has to order gid 11 from what it holds itself.
    answer("Shoplist.get", R"({"result":1,"list":[{"gid":99,"name":"other"}]})");
    // The second tap of a round finds the first order still under way and is ignored. The second
    // round shows that the button takes an order again afterwards.
    for (int round = 0; round < 2; ++round) {
        tapOn("po8_n.png");
        tapOn("po8_n.png");
        EXPECT_THAT(requests(), ElementsAre(testing::HasSubstr(R"("gid":11)")));
    }
}

TEST_F(Shop, ARowBuysWhatItShowsAndDoesWithoutABadPicture) {
    director().replaceScene(shopScene::scene());
    // The description "small#heap" is drawn as two separate texts, split at the '#'.
    EXPECT_TRUE(shows("small") && shows("heap") && shows("six") && shows("plain"));
    // Neither the path out of the folder nor the absent file may be asked of the assets as if it
    // existed.
    EXPECT_THAT(missingAssets(), IsEmpty());
    // The list is emptied under the open scene, so the row tapped next must order the product it
    // shows, gid 12, from its own copy or reference.
    answer("Shoplist.get", R"({"result":1,"list":[]})");
    tapOn("six");
    wait(0.3f);
    tapOn("zf6_n.png");
    EXPECT_THAT(requests(), ElementsAre(testing::ContainsRegex(R"("gid":12.*"pmode":3,"source":0)")));
}

TEST_F(Shop, TheLuckyBoxesOpenOnlyForTheirOwnPurchase) {
    me().bankruptGoodsName = "five";
    scene()->add(BankruptBuyView::create())->showProduct();
    wait(0.3f);
    const std::string delivery =
        R"({"result":1,"source":3,"pdealno":"bankrupt","exchangenum":6,"box1":10,"box2":20})";
    // A delivery that comes before any order must not open the boxes, although its source fits.
    answer("Clientbase.getPayInfo", delivery);
    // Two different boxes are tapped in a row, and just the first tap orders. The box picked here
    // is the middle one.
    tap(drawn("bzbx.png").at(1).rect.centre());
    tapOn("bzbx.png");
    EXPECT_THAT(requests(), SizeIs(1));
    order("bankrupt", "five", SOURCE_BANKRUPT);
    // The model is asked to fetch the delivery of another number, whose reply is then played. The
    // open offer belongs to "bankrupt" and has to stay closed.
    shop().needupdateInfo("another");
    deliver("another");
    EXPECT_THAT(drawn("xzzs.png"), IsEmpty());

    shop().needupdateInfo("bankrupt");
    // The number is right in both replies, but one has another source and the other is a refusal.
    // Number, source and result must all fit.
    for (const char* other : {R"({"result":1,"source":1,"pdealno":"bankrupt"})",
                              R"({"result":0,"source":3,"pdealno":"bankrupt"})"}) {
        answer("Clientbase.getPayInfo", other);
        EXPECT_THAT(drawn("xzzs.png"), IsEmpty()) << other;
    }
    answer("Clientbase.getPayInfo", delivery);
    // The amount bought, 6, lies in the box that was picked, here the middle. box1 and box2 fill
    // the remaining places from left to right, which gives 10, 6, 20.
    EXPECT_THAT(boxNumbers(), ElementsAre("10", "6", "20"));
}

TEST_F(Shop, AnEarlierOffersDeliveryLeavesTheBoxesOfTheNextClosed) {
    // Answers an order that need not be the newest: the reply is built for the latest request and
    // then given the number of the one meant.
    const auto answerOrder = [](uint64_t number, const std::string& data) {
        httpRspMsg reply = test::replyToLatest(shopModel::kCreateOrder, data);
        reply.number = number;
        post(kHttpReply, reply);
    };
    // The first offer orders at once and is closed; the second orders through the chooser, and only then is
    // the first order answered.
    me().bankruptGoodsName = "five";
    scene()->add(BankruptBuyView::create())->showProduct();
    wait(0.3f);
    tapOn("bzbx.png");
    // Has to be read before the second offer orders, as latest() then gives the newer request.
    const uint64_t firstOrder = httpReq::getInstance()->latest(shopModel::kCreateOrder);
    tapOn("mrdlgb.png");
    me().bankruptGoodsName = "six";
    scene()->add(BankruptBuyView::create())->showProduct();
    wait(0.3f);
    tap(drawn("bzbx.png").at(2).rect.centre());
    wait(0.3f);
    tapOn("zf4_n.png");
    const uint64_t secondOrder = httpReq::getInstance()->latest(shopModel::kCreateOrder);
    // With equal numbers both replies would go to the same order and the rest of the test would
    // prove nothing.
    ASSERT_NE(firstOrder, secondOrder);
    answerOrder(firstOrder, R"({"result":1,"pdealno":"1","name":"five","source":3})");
    answerOrder(secondOrder, R"({"result":1,"pdealno":"2","name":"six","source":3})");

    shop().needupdateInfo("1");
    answer("Clientbase.getPayInfo",
           R"({"result":1,"source":3,"pdealno":"1","money":70000,"exchangenum":60000,"box1":10,"box2":20})");
    // The coins belong to the player whichever offer is open, so they arrive, while the boxes of
    // the second offer stay shut.
    EXPECT_EQ(me().coins, 70000);
    EXPECT_THAT(drawn("xzzs.png"), IsEmpty());

    shop().needupdateInfo("2");
    answer("Clientbase.getPayInfo",
           R"({"result":1,"source":3,"pdealno":"2","money":150000,"exchangenum":80000,"box1":30,"box2":40})");
    EXPECT_EQ(me().coins, 150000);
    EXPECT_THAT(drawn("xzzs.png"), SizeIs(3));
    // The third box was picked, so the 80000 bought comes last, after 30 and 40.
    EXPECT_THAT(boxNumbers(), ElementsAre("30", "40", "80000"));
}

TEST_F(Shop, AFailedRefreshLeavesTheExchangesBalancesAlone) {
    // All three balances start at 7, so a failed reply that was read as zeros would show at once.
    me().coins = me().roll = me().coupons = 7;
    director().replaceScene(exchangeScene::scene());
    frames(1);
    answer("Clientbase.getGameInfo", R"({"result":0})");
    EXPECT_TRUE(shows("星券:7张"));
    EXPECT_EQ(me().coins, 7);

    // Drops the requests that the scene sent on opening, so the check below sees just the order.
    requests();
    inputphone::show(4);
    wait(0.3f);
    // Thirteen digits are typed and the request carries twelve: the box cuts the last one off.
    typeInto("dlu9_n.png", 0, "1234567890123");
    tapOn("sj2_n.png");
    EXPECT_THAT(requests(),
                ElementsAre(R"(/exchange {"gameid":4,"gid":4,"method":"Exchangemanger.createExtOrder",)"
                            R"("money":7.0,"phone":"123456789012","roll":7})"));
}

TEST_F(Shop, EachExchangeTableShowsItsOwnListWhicheverTabIsOpen) {
    // The log comes as a bare JSON array and not as an object with a list, so the reply is put
    // together by hand with the number of the newest log request.
    const auto answerLog = [] {
        const auto log = json::parseArray(R"([{"gid":1,"name":"horn","roll":9,"extime":"","status":""}])");
        post(kHttpReply, {.ok = true,
                          .tag = "Exchangemanger.getMyExtLog",
                          .data = log.value(),
                          .number = httpReq::getInstance()->latest("Exchangemanger.getMyExtLog")});
    };
    director().replaceScene(exchangeScene::scene());
    frames(1);
    requests();  // The busy indicator goes with the first replies.
    // The log tab is open when the goods arrive. They must wait for their own tab and not appear
    // as rows of the log.
    tapOn("兑换记录");
    answerLog();
    answer("Exchangemanger.get", R"({"result":1,"list":[{"gid":1,"type":2},{"gid":2,"type":2},{"gid":3}]})");
    answerLog();
    EXPECT_TRUE(shows("花费9星券"));
    // The log was answered twice and still has one row: an answer replaces the rows before it.
    EXPECT_THAT(drawn("花费9星券"), SizeIs(1));

    tapOn("兑换商品");
    // The reverse case: a log answer while the goods are open must leave the three goods in place,
    // including the one without a type.
    answerLog();
    EXPECT_TRUE(shows("duih7_n.png"));
    EXPECT_THAT(drawn("duih7_n.png"), SizeIs(3));
}

TEST_F(Shop, TheSafeSendsOnlyExactAmountsAndReadsAWithdrawalsReasonFromData) {
    warehouse::show();
    wait(0.3f);
    // This is 2 to the power of 53 plus 1, the first whole number that a double cannot hold.
    // Amounts are sent as decimal numbers, so it would arrive as another amount; the safe reports
    // a failure and sends nothing.
    typeInto("bxx4_n.png", 0, "9007199254740993");
    tapOn("bxx2_n.png");
    EXPECT_TRUE(shows("存金币失败，请重试"));
    tapOn("取出金币");
    // Leading zeros are dropped: "0012" is sent as 12.0.
    typeInto("bxx4_n.png", 0, "0012");
    tapOn("bxx3_n.png");
    EXPECT_THAT(requests(), ElementsAre(R"(/user {"bankPWD":"","method":"Bank.getMoney","money":12.0})"));
    // The result says that the withdrawal failed, and the message is chosen by the code in "data".
    answer("Bank.getMoney", R"({"result":-3,"data":-2})");
    EXPECT_TRUE(shows("下注状态不能取金币"));
}

TEST_F(Shop, TheStoredLoginPasswordIsTheOneThatWasSent) {
    me().sitemid = "77";
    modifyAccountPsw::show(modifyAccountPsw::kLoginPassword);
    wait(0.3f);
    // The second round types and taps again before there is any reply. One request leaves, and the
    // login stored after the reply has to match what that request carried, whatever the boxes hold
    // by then.
    for (int tries = 0; tries < 2; ++tries) {
        typeInto("bxx4_n.png", 1, "a");
        typeInto("bxx4_n.png", 2, "a");
        tapOn("ann1_n.png");
    }
    answer("Register.resetPassword", R"({"result":1})");
    EXPECT_EQ(globals().getLastLoginPwd(), "a");
    EXPECT_THAT(requests(), ElementsAre(R"(/user {"method":"Register.resetPassword","newpassword":"a",)"
                                        R"("oldpassword":"","sitemid":"77"})"));
}

TEST_F(Shop, TheFirstSafePasswordIsSentOnceAndGivesWayToTheSafe) {
    me().vip = 1;
    setPassword::show();
    wait(0.3f);
    typeInto("dlu9_n.png", 0, "a");
    typeInto("dlu9_n.png", 1, "a");
    // The second tap falls while the first request is unanswered and must not create the safe
    // twice.
    tapOn("ann1_n.png");
    tapOn("ann1_n.png");
    EXPECT_THAT(requests(), ElementsAre(R"(/user {"bankPWD":"a","method":"Bank.create"})"));
    answer("Bank.create", R"({"result":1})");
    // The deposit button shows that the safe has opened, and the next check that the password
    // popup has gone.
    EXPECT_TRUE(shows("bxx2_n.png"));
    EXPECT_THAT(drawn("dlu9_n.png"), IsEmpty());
    EXPECT_EQ(me().bankPasswordSet, 1);
}

/// What a reply may leave for the player outside its screen: the record, the global state, the stored login,
/// a refresh asked for, and the announcements of the change.
struct Kept {
    // The defaults are the state that lay({}) sets before a case. An expected value therefore
    // names just the fields that a reply changes, and {} says that it changes nothing.
    int64_t coins = 100;
    int64_t safeMoney = 20;
    int bankPasswordSet = 0;
    int vip = 0;
    int vipDays = 3;
    int coupons = 4;
    int loginRewardFlag = 1;
    bool moreGamesDot = true;
    std::set<int> rewardedGames;
    int sid = kLoginGuest;
    std::string account;
    std::string nickname = "牛";
    int sex = kMale;
    std::string picUrl = "old.png";
    int storedKind = kLoginGuest;
    std::string storedAccount = "guest";
    std::string storedPassword = "old";
    bool refreshed = false;
    int announced = 0;
    int picturesAnnounced = 0;

    // A new field joins this comparison by itself, but has to be added by hand to lay(), kept()
    // and the output below.
    bool operator==(const Kept&) const = default;
    // Lets GoogleTest print both states readably when a case fails.
    friend std::ostream& operator<<(std::ostream& out, const Kept& kept) {
        return out << fmt::format(
                   "coins {} safe {} {} vip {} days {} coupons {} reward {} dot {} rewarded {} sid {} "
                   "account "
                   "'{}' nickname '{}' sex {} picture '{}' stored {} '{}' '{}' refreshed {} announced {} {}",
                   kept.coins, kept.safeMoney, kept.bankPasswordSet, kept.vip, kept.vipDays, kept.coupons,
                   kept.loginRewardFlag, kept.moreGamesDot, fmt::join(kept.rewardedGames, ","), kept.sid,
                   kept.account, kept.nickname, kept.sex, kept.picUrl, kept.storedKind, kept.storedAccount,
                   kept.storedPassword, kept.refreshed, kept.announced, kept.picturesAnnounced);
    }
};

/// The copy of replies whose asker is gone, called as the shop model calls it.
class Orphans : public test::Stage, public Observer {
protected:
    Orphans() {
        // The refresh that some replies ask for is sent to a local port where the tests run no
        // server. They look only at whether a request was made.
        config().userApiUrl = "http://127.0.0.1:1/";
        observe(kUpdateMyInfo, [this] { ++announced_; });
        observe(kUpdatePic, [this] { ++picturesAnnounced_; });
        // The signed-in player has to be the one named as asker in the replies, or they count as
        // those of a player who has left.
        me().uid = kPlayer;
        me().saveImg(std::make_shared<Image>(2, 2));
    }

    static constexpr int kPlayer = 7;

    /// The record and the stored login as `kept` has them.
    void lay(const Kept& kept) {
        me().coins = kept.coins;
        me().safeMoney = kept.safeMoney;
        me().bankPasswordSet = kept.bankPasswordSet;
        me().vip = kept.vip;
        me().vipDays = kept.vipDays;
        me().coupons = kept.coupons;
        me().loginRewardFlag = kept.loginRewardFlag;
        globals().moreGamesDot = kept.moreGamesDot;
        me().rewardedGames = kept.rewardedGames;
        me().sid = kept.sid;
        me().account = kept.account;
        me().nickname = kept.nickname;
        me().sex = static_cast<int8_t>(kept.sex);
        me().picUrl = kept.picUrl;
        storeLogin(kept.storedKind, kept.storedAccount, kept.storedPassword);
        // Noted after the record is laid, so that refreshed means a request made since then.
        refreshes_ = httpReq::getInstance()->latest(shopModel::kGetGameInfo);
        // Reset last, so that announcements made while the record was being laid do not count for
        // the reply.
        announced_ = picturesAnnounced_ = 0;
    }
    // Reads back the fields that lay() writes, and adds what happened since: a newer refresh
    // request and the two counts of announcements.
    Kept kept() const {
        return {.coins = me().coins,
                .safeMoney = me().safeMoney,
                .bankPasswordSet = me().bankPasswordSet,
                .vip = me().vip,
                .vipDays = me().vipDays,
                .coupons = me().coupons,
                .loginRewardFlag = me().loginRewardFlag,
                .moreGamesDot = globals().moreGamesDot,
                .rewardedGames = me().rewardedGames,
                .sid = me().sid,
                .account = me().account,
                .nickname = me().nickname,
                .sex = me().sex,
                .picUrl = me().picUrl,
                .storedKind = globals().getLastLoginType(),
                .storedAccount = globals().getLastLoginAccount(),
                .storedPassword = globals().getLastLoginPwd(),
                .refreshed = httpReq::getInstance()->latest(shopModel::kGetGameInfo) != refreshes_,
                .announced = announced_,
                .picturesAnnounced = picturesAnnounced_};
    }

private:
    // The number of the newest refresh request when the record was laid; a different one later
    // means that another was sent.
    uint64_t refreshes_ = 0;
    int announced_ = 0;
    int picturesAnnounced_ = 0;
};

TEST_F(Orphans, AReplyWhoseScreenIsGoneLeavesAllThatItsHandlerWritesForThePlayer) {
    /// An accepted reply to a request with these parameters, made for that player.
    struct Case {
        const char* method;
        const char* data;
        Kept expected;
        // The parameters of the request, for handlers that take the new value from there because
        // the reply does not repeat it.
        const char* asked = "{}";
        // With kPlayer + 1 the reply belongs to somebody other than the player now signed in.
        int askedBy = kPlayer;
    };
    // Money in a reply is the new balance, not a gain: a settlement with money 9 and betSum 5
    // leaves 9 coins. A deposit turns 100 and 20 into 7 and 113, the same 120 in all. Where a
    // reply gives no money, as in one loginReward, the coins stay at 100 while the reward flag
    // still drops. Binding with type 3 changes the coins but no login.
    const Case cases[] = {
        {"Slots.bet", R"({"result":1,"money":7,"status":1})", {.coins = 7, .announced = 1}},
        {"Slots.changeCard", R"({"result":1,"money":8})", {.coins = 8, .announced = 1}},
        {"Slots.settlement", R"({"result":1,"money":9,"betSum":5})", {.coins = 9, .announced = 1}},
        {"Slots.settlement", R"({"result":0,"money":9})", {}},
        {"Bank.saveMoney",
         R"({"result":1,"money":7,"freezemoney":113})",
         {.coins = 7, .safeMoney = 113, .announced = 1}},
        {"Bank.getMoney",
         R"({"result":1,"money":117,"freezemoney":3})",
         {.coins = 117, .safeMoney = 3, .announced = 1}},
        {"Bank.saveMoney", R"({"result":-1,"money":7,"freezemoney":113})", {}},
        {"Bank.create", R"({"result":1})", {.bankPasswordSet = 1, .announced = 1}},
        {"Bank.create", R"({"result":0})", {}},
        {"Exchange.money2vip",
         R"({"result":1,"money":7,"viptime":10})",
         {.coins = 7, .vip = 1, .vipDays = 10, .announced = 1}},
        {"Exchange.money2vip", R"({"result":-1,"money":7,"viptime":10})", {}},
        {"Clientbase.getBankruptReward",
         R"({"result":1,"money":2100,"rewardMoney":2000})",
         {.coins = 2100, .announced = 1}},
        {"Clientbase.getBankruptReward", R"({"result":-2,"money":2100})", {}},
        {"Clientbase.loginReward",
         R"({"result":1,"money":2100,"rewardMoney":2000})",
         {.coins = 2100, .loginRewardFlag = 0, .announced = 1}},
        {"Clientbase.loginReward",
         R"({"result":1,"rewardMoney":2000})",
         {.loginRewardFlag = 0, .announced = 1}},
        {"Clientbase.loginReward", R"({"result":-1,"money":2100})", {}},
        {"Clientbase.rewardPromotion",
         R"({"result":1,"money":5100,"rewardMoney":5000})",
         {.coins = 5100, .moreGamesDot = false, .rewardedGames = {3}, .announced = 1},
         R"({"other_gameid":3})"},
        {"Clientbase.rewardPromotion", R"({"result":-2,"money":5100})", {}},
        {"Clientbase.guestBingding",
         R"({"result":1,"type":1,"username":"my_ox","password":"pw1","money":10100,"rewardMoney":10000})",
         {.coins = 10100,
          .sid = kLoginAccount,
          .account = "my_ox",
          .storedKind = kLoginAccount,
          .storedAccount = "my_ox",
          .storedPassword = "pw1",
          .announced = 1}},
        {"Clientbase.guestBingding",
         R"({"result":1,"type":2,"phoneno":"13800138000","password":"pw2","money":10200,"rewardMoney":10000})",
         {.coins = 10200,
          .sid = kLoginPhone,
          .account = "13800138000",
          .storedKind = kLoginPhone,
          .storedAccount = "13800138000",
          .storedPassword = "pw2",
          .announced = 1}},
        {"Clientbase.guestBingding",
         R"({"result":1,"type":3,"username":"my_ox","password":"pw1","money":7})",
         {.coins = 7, .announced = 1}},
        {"Clientbase.guestBingding",
         R"({"result":-4,"type":1,"username":"my_ox","password":"pw1","money":7})",
         {}},
        {"Exchangemanger.createExtOrder",
         R"({"result":1,"money":7,"leaveRoll":1,"gid":3,"amount":9})",
         {.coins = 7, .coupons = 1, .refreshed = true, .announced = 1}},
        {"Exchangemanger.createExtOrder", R"({"result":0,"money":7,"leaveRoll":1,"desc":"no"})", {}},
        // What the handler takes from its request.
        {"Clientbase.updateUser",
         R"({"result":1})",
         {.nickname = "小牛", .sex = kFemale, .announced = 1},
         R"({"mnick":"小牛","sex":2})"},
        {"Clientbase.updateUser", R"({"result":0})", {}, R"({"mnick":"小牛","sex":2})"},
        {"Clientbase.uploadIcon",
         R"({"result":1,"icon":"http://pics/new.png"})",
         {.picUrl = "http://pics/new.png", .picturesAnnounced = 1}},
        {"Clientbase.uploadIcon", R"({"result":-1,"icon":"http://pics/new.png"})", {}},
        {"Register.resetPassword", R"({"result":1})", {.storedPassword = "new"}, R"({"newpassword":"new"})"},
        {"Register.resetPassword", R"({"result":-1})", {}, R"({"newpassword":"new"})"},
        // Of a player who has signed out since, only the login that the next start uses.
        {"Clientbase.updateUser", R"({"result":1})", {}, R"({"mnick":"小牛","sex":2})", kPlayer + 1},
        {"Clientbase.loginReward", R"({"result":1,"money":2100})", {}, "{}", kPlayer + 1},
        {"Clientbase.guestBingding",
         R"({"result":1,"type":1,"username":"my_ox","password":"pw1","money":10100})",
         {.storedKind = kLoginAccount, .storedAccount = "my_ox", .storedPassword = "pw1"},
         "{}",
         kPlayer + 1},
        {"Register.resetPassword",
         R"({"result":1})",
         {.storedPassword = "new"},
         R"({"newpassword":"new"})",
         kPlayer + 1},
        // Sign-ins, whose answers sign in only on their screen.
        {"Login.guest", R"({"result":1,"money":7,"mtkey":"k","sid":100})", {}},
    };
    for (const Case& c : cases) {
        // The state is shared by the whole process, so it is laid anew; otherwise one case would
        // start from the result of the one before.
        lay({});
        adoptOrphanedReply({.ok = true,
                            .tag = c.method,
                            .data = json::parseObject(c.data).value(),
                            .asked = json::parseObject(c.asked).value(),
                            .askedBy = c.askedBy});
        EXPECT_EQ(kept(), c.expected) << c.method << ' ' << c.data << " for " << c.askedBy;
    }
}

TEST_F(Orphans, ALoginStoredSinceTheRequestIsNotTheAskersToChange) {
    // The number is kept because the sign-in sent right after it gets a later one. That order is
    // what marks the stored login as belonging to someone newer than this request.
    const uint64_t asked = callApi("Clientbase.guestBingding");
    callApi("Login.guest");
    for (const char* method : {"Register.resetPassword", "Clientbase.guestBingding"}) {
        lay({});
        // One reply serves both methods. It names a new account and password, and its request a
        // new password, so either handler would have something to store if it did not compare the
        // numbers.
        adoptOrphanedReply(
            {.ok = true,
             .tag = method,
             .data = json::parseObject(R"({"result":1,"type":1,"username":"ox","password":"p"})").value(),
             .number = asked,
             .asked = json::parseObject(R"({"newpassword":"new"})").value(),
             .askedBy = kPlayer});
        // Only the stored login is compared.
        EXPECT_EQ(std::tuple(globals().getLastLoginType(), globals().getLastLoginAccount(),
                             globals().getLastLoginPwd()),
                  std::tuple(kLoginGuest, "guest", "old"))
            << method;
    }
}

/// The exchange and the safe against a server of the test's.
class ShopServer : public test::ApiStage {
protected:
    ShopServer() { config().userApiUrl = config().payCenterApiUrl = config().exchangeApiUrl = server.url(); }

    // A member initializer, so the server exists before the constructor body asks for its address.
    // The reply to a deposit depends on its count: the first gives 900 and 100, the second 800 and
    // 200.
    test::ApiServer server{[](const std::string& method, const Json::Value&, int call) -> std::string {
        if (method == "Exchangemanger.get") return R"({"result":1,"list":[{"gid":1,"type":2,"roll":9}]})";
        if (method == "Bank.saveMoney")
            return fmt::format(R"({{"result":1, "money":{}, "freezemoney":{}}})", 1000 - 100 * call,
                               100 * call);
        return R"({"result":1, "money":5, "roll":7})";
    }};
};

/// The same, with the answers in an order drawn from the seed, as a slow network might give them.
using ShopRequests = test::Shuffled<ShopServer>;
INSTANTIATE_TEST_SUITE_P(Seeds, ShopRequests, test::kSeeds);

TEST_P(ShopRequests, TheExchangeIsBusyUntilItsGoodsHaveComeThoughTheBalancesComeToo) {
    director().replaceScene(exchangeScene::scene());
    // First waits for the busy indicator to appear, for at most 60 frames, since the scene may not
    // show it in its first frame.
    for (int frame = 0; frame < 60 && drawn("正在获取商品...").empty(); ++frame) frames(1);
    // Looks at the screen frame by frame. If the balances came first and took the indicator away,
    // there would be a frame with neither goods nor indicator.
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        const bool busy = !drawn("正在获取商品...").empty(), goods = !drawn("duih7_n.png").empty();
        ASSERT_TRUE(busy || goods) << "frame " << frame << " shows neither goods nor the busy indicator";
        if (goods) break;
    }
    // The loop ends with the goods, and the balances may still be on their way, so both answers
    // are awaited before the label is checked.
    framesUntilTaken(2);
    EXPECT_THAT(server.requests(), ElementsAre("Exchangemanger.get for 0", "Clientbase.getGameInfo for 0"));
    EXPECT_THAT(drawn("星券:7张"), SizeIs(1));
}

TEST_F(ShopServer, TwoQuickDepositsLeaveTheBalancesOfTheLaterThoughTheFirstIsAnsweredLast) {
    // Lets two posts be under way together; one after the other, the second answer could not
    // overtake the first.
    http::setPostOrder(http::PostOrder::SideBySide);
    server.holdFirst("Bank.saveMoney");
    warehouse::show();
    wait(0.3f);
    tap(drawn("bxx4_n.png").at(0).rect.centre());
    input().text("100");
    // Both taps count here, unlike those on the buy button: each sends a deposit of its own.
    tapOn("bxx2_n.png");
    tapOn("bxx2_n.png");
    framesUntil([&] { return !server.log().empty(); }, "the server to be sent the first deposit");
    server.letGoOfHeld();
    framesUntilTaken("Bank.saveMoney", 2);
    // These are the balances of the second deposit, 1000 - 200 and 200. If the late first answer
    // had been written over them, they would be 900 and 100.
    EXPECT_EQ(me().coins, 800);
    EXPECT_EQ(me().safeMoney, 200);
    EXPECT_THAT(drawn("携带金币:800"), SizeIs(1));
}

/// The safe, opened from the lobby, against a server that keeps the coins in hand and in the safe.
class SafeInTheLobby : public test::ApiStage {
protected:
    SafeInTheLobby() {
        config().userApiUrl = config().payCenterApiUrl = config().exchangeApiUrl = server.url();
        me().uid = 7;
        me().coins = kInHand;
        me().safeMoney = kInSafe;
        me().vip = me().bankPasswordSet = 1;
        me().lobbyLoggedIn = true;
        globals().firstLobbyEntry = false;
        shop();  // Which is there from the sign-in on.
        director().replaceScene(lobbyScene::createScene(kTopLobby));
        wait(0.5f);
    }

    // In hand and in the safe there are 250,000 together, and a move of 10,000 leaves that sum
    // unchanged.
    static constexpr int64_t kInHand = 200'000;
    static constexpr int64_t kInSafe = 50'000;
    static constexpr int64_t kAmount = 10'000;

    static void openSafe() {
        tapOn("ck_n.png");
        wait(0.3f);
    }
    /// Types the amount on the page of that tab, with the password on the withdrawal page, and sends it.
    static void move(const char* tab, const char* send) {
        tapOn(tab);
        // Looked up after the tab is tapped, because the pages differ: the withdrawal page has a
        // second box, for the password.
        const std::vector<Drawn> boxes = drawn("bxx4_n.png");
        tap(boxes.at(0).rect.centre());
        input().text(std::to_string(kAmount));
        if (boxes.size() > 1) {
            tap(boxes.at(1).rect.centre());
            input().text("secret");
        }
        tapOn(send);
    }
    // These are static so that they can be passed as plain function pointers to
    // closeBeforeTheAnswer().
    static void deposit() { move("存储金币", "bxx2_n.png"); }
    static void withdraw() { move("取出金币", "bxx3_n.png"); }
    static void closeSafe() { tapOn("tc_n.png"); }
    /// With posts side by side, as players have them: the server keeps the answer back until the safe is
    /// closed.
    void closeBeforeTheAnswer(const std::string& method, void (*send)()) {
        http::setPostOrder(http::PostOrder::SideBySide);
        server.hold(method);
        openSafe();
        send();
        // The safe may be closed only after its request has reached the server; the case at hand
        // is a lost screen, not a request that was not sent.
        framesUntil([&] { return safeRequests() == 1; }, "the server to be sent the safe's request");
        closeSafe();
        wait(0.3f);
        // Proves that the answer is still held back, so that it finds the safe closed when it
        // comes.
        EXPECT_EQ(takenSafeAnswers(), 0u);
        server.letGoOfHeld();
    }

    /// Once the safe's request is answered: the lobby shows the server's coins, and so does the safe when
    /// it is opened again.
    void showsTheServersBalances(int64_t inHand, int64_t inSafe) {
        // Until the client too has the answers that the server has given.
        framesUntil(
            [&] {
                // The server may have answered before the client has taken the answer in, so both
                // counts are compared as well as the balances.
                return takenSafeAnswers() == safeRequests() && me().coins == inHand &&
                       me().safeMoney == inSafe;
            },
            "the answers to every request of the safe, and the server's balances");
        EXPECT_EQ(warehouse::getInstance(), nullptr);
        EXPECT_EQ(me().coins, inHand);
        EXPECT_EQ(me().safeMoney, inSafe);
        // The lobby's label is the bare number, while the safe writes its own after a caption, so
        // the two are not mixed up.
        EXPECT_THAT(drawn(std::to_string(inHand)), SizeIs(1));
        // The safe stays open after this check, and a caller may go on in it.
        openSafe();
        EXPECT_THAT(drawn(fmt::format("携带金币:{}", inHand)), SizeIs(1));
        EXPECT_THAT(drawn(fmt::format("仓库金币:{}", inSafe)), SizeIs(1));
    }
    size_t safeRequests() {
        return std::ranges::count_if(server.requests(),
                                     [](const auto& entry) { return entry.starts_with("Bank."); });
    }
    // Counted on the client's side, as opposed to safeRequests(), which counts what has reached
    // the server.
    size_t takenSafeAnswers() const { return taken("Bank.saveMoney") + taken("Bank.getMoney"); }

    // Guards the two balances, which the server's handler changes on its own thread. Declared
    // before the server, so it outlives it.
    std::mutex mutex_;
    int64_t inHand_ = kInHand;
    int64_t inSafe_ = kInSafe;
    test::ApiServer server{[this](const std::string& method, const Json::Value& param, int) -> std::string {
        const std::lock_guard lock(mutex_);
        const int64_t amount = json::getInt64(param, "money");
        if (method == "Bank.saveMoney") {
            // A deposit of 10,000 turns 200,000 and 50,000 into 190,000 and 60,000, and the reply
            // gives the balances after the move.
            inHand_ -= amount;
            inSafe_ += amount;
        } else if (method == "Bank.getMoney") {
            inHand_ += amount;
            inSafe_ -= amount;
        } else {
            // Other requests are refused, so nothing but the safe can change the coins that the
            // client shows.
            return R"({"result":0})";
        }
        return fmt::format(R"({{"result":1, "money":{}, "freezemoney":{}}})", inHand_, inSafe_);
    }};
};

/// The same, with the posts answered in an order drawn from the seed.
using SafeInTheLobbyRequests = test::Shuffled<SafeInTheLobby>;
INSTANTIATE_TEST_SUITE_P(Seeds, SafeInTheLobbyRequests, test::kSeeds);

TEST_F(SafeInTheLobby, ADepositAnsweredAfterTheSafeIsClosedStillReachesTheLobbyAndTheSafe) {
    closeBeforeTheAnswer("Bank.saveMoney", deposit);
    showsTheServersBalances(kInHand - kAmount, kInSafe + kAmount);
}

TEST_F(SafeInTheLobby, AWithdrawalAnsweredAfterTheSafeIsClosedStillReachesTheLobbyAndTheSafe) {
    closeBeforeTheAnswer("Bank.getMoney", withdraw);
    showsTheServersBalances(kInHand + kAmount, kInSafe - kAmount);
}

TEST_P(SafeInTheLobbyRequests, ADepositOrAWithdrawalReachesTheLobbyThoughTheSafeIsClosedAtOnce) {
    openSafe();
    deposit();
    closeSafe();
    showsTheServersBalances(kInHand - kAmount, kInSafe + kAmount);
    // Needs no openSafe(): the check before it has left the safe open. The withdrawal takes back
    // the deposit, so the starting balances return.
    withdraw();
    closeSafe();
    showsTheServersBalances(kInHand, kInSafe);
}

/// The orders of a signed-in player against a pay centre of the test's, which refuses the orders that the
/// test names by their count from 1, accepts the others with their count as their number, and delivers any
/// order with a thousand coins for each unit of its number. The host pays nothing itself.
class PayCentre : public test::ApiStage {
protected:
    static constexpr int kPlayer = 100001;

    PayCentre() {
        config().userApiUrl = config().payCenterApiUrl = config().exchangeApiUrl = server.url();
        me().uid = kPlayer;
        globals().pmode = 16;
        shop().getProductList();
        // The offers look their product up by name, so the list has to be in before a test begins.
        framesUntil([] { return shop().getGoodsBuyPid("five") != nullptr; }, "the list of products");
    }

    // The orders are counted from the start of the test, and a new set replaces the old one, so a
    // later round has to name its orders by the running count.
    void refuse(std::set<int> orders) {
        const std::lock_guard lock(mutex_);
        refused_ = std::move(orders);
    }

    /// Opens a lucky-box offer of the phone-bill product and picks the box at that place.
    static void pickBox(size_t box) {
        me().bankruptGoodsName = "five";
        scene()->add(BankruptBuyView::create())->showProduct();
        wait(0.3f);
        tap(drawn("bzbx.png").at(box).rect.centre());
    }
    /// Waits for the chooser to open again, and orders from it by wallet.
    static void orderFromTheChooser() {
        // The chooser opens in answer to a refusal or a failed payment, which may come late, so it
        // is awaited and not expected after a fixed time.
        framesUntil([] { return !drawn("zf4_n.png").empty(); }, "the chooser of payments");
        tapOn("zf4_n.png");
    }
    /// Whether the host was handed the order of that number for its payment kit, or any order by SMS (0).
    bool handedOver(int number) const {
        // Order numbers start at 1, which leaves 0 free to mean an SMS. An SMS call does not carry
        // the order number, so it can be told by its name alone.
        return std::ranges::any_of(host.calls, [number](const test::FakeHost::Call& call) {
            return number == 0 ? call.first == "sendSMS"
                               : call.first == "payBymode" &&
                                     call.second.at(0) == host::Value(std::to_string(number));
        });
    }
    /// Once the host has the order of that number, the server says that it was delivered.
    void deliverOnceHandedOver(int number) {
        framesUntil([&] { return handedOver(number); },
                    fmt::format("order {} to be handed to the host", number));
        // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(handedOver(number)) << "order " << number;
        // Makes the client fetch the delivery from the server. As order 2 brings 2000 coins and
        // order 4 brings 4000, the balance tells which delivery has been taken.
        shop().needupdateInfo(std::to_string(number));
        framesUntil([number] { return me().coins == 1000 * number; },
                    fmt::format("the coins of order {}", number));
        ASSERT_EQ(me().coins, 1000 * number);
    }

    test::FakeHost& host = test::FakeHost::install({{kSendSms, {}}, {kPayByMode, {}}});
    test::ApiServer server{[this](const std::string& method, const Json::Value& param,
                                  int call) -> std::string {
        if (method == "Shoplist.get") return kProducts;
        if (method == "Clientbase.getPayInfo") {
            const int number = std::stoi(json::getString(param, "pdealno"));
            return fmt::format(R"({{"result":1,"source":3,"pdealno":"{}","money":{},"exchangenum":{},)"
                               R"("box1":10,"box2":20}})",
                               number, 1000 * number, 1000 * number);
        }
        if (method != "Androidpay.createOrder") return R"({"result":0})";
        // A refusal carries the same name, source and pay mode as an acceptance, so the client can
        // tell which purchase it concerns.
        const std::string order = fmt::format(R"("name":"{}","source":{},"pmode":{})",
                                              json::getInt(param, "gid") == 11 ? "five" : "six",
                                              json::getInt(param, "source"), json::getInt(param, "pmode"));
        const std::lock_guard lock(mutex_);
        if (refused_.contains(call)) return fmt::format(R"({{"result":0,{}}})", order);
        // The number is the order's count, and refused orders count too: after a refused first
        // order the next one is number 2.
        return fmt::format(R"({{"result":1,"pdealno":"{}","swiftnumber":"s","price":5,{}}})", call, order);
    }};

private:
    std::mutex mutex_;
    std::set<int> refused_;
};

/// The same, with the posts answered up to three seconds late, in an order drawn from the seed.
class PayCentreOnASlowLine : public PayCentre, public testing::WithParamInterface<uint64_t> {
protected:
    // The base constructor has run by now, so the product list was loaded before the delays begin.
    PayCentreOnASlowLine() { shufflePosts(GetParam(), 90); }
};
INSTANTIATE_TEST_SUITE_P(Seeds, PayCentreOnASlowLine, test::kSeeds);

TEST_P(PayCentreOnASlowLine, AnOfferBoughtThroughTheChooserThatOpensAgainOpensItsBoxesForThatDelivery) {
    // The offer's first order is refused, or accepted for an SMS payment that fails; either way the chooser
    // opens again, and the order placed from it is delivered.
    int orders = 0;
    // The first round refuses order 1 and delivers 2; the second accepts order 3 for an SMS and
    // delivers 4.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "not paid");
        refuse(refused ? std::set{orders + 1} : std::set<int>{});
        pickBox(1);
        if (!refused) {
            framesUntil([this] { return handedOver(0); }, "an order to be handed to the host for an SMS");
            // The 0 reports the payment as failed, which is what opens the chooser again in this
            // round.
            shop().sendSMSisOK(0, "five", SOURCE_BANKRUPT);
        }
        orderFromTheChooser();
        orders += 2;
        ASSERT_NO_FATAL_FAILURE(deliverOnceHandedOver(orders));
        EXPECT_THAT(drawn("xzzs.png"), SizeIs(3));
        // The middle box was picked, so it holds 2000 in the first round and 4000 in the second.
        EXPECT_THAT(boxNumbers(), ElementsAre("10", std::to_string(1000 * orders), "20"));

        // Clears the calls, since an old one would satisfy handedOver() at once, and the scene, so
        // that the opened boxes are not counted in the next round.
        host.calls.clear();
        director().replaceScene(make<Scene>());
        frames(2);
    }
}

TEST_P(PayCentreOnASlowLine, AnEarlierOffersDeliveryLeavesTheBoxesOfAnOfferBoughtAgainClosed) {
    // The first offer is bought through the chooser that opens again after its refused order, and is closed.
    refuse({1, 3});
    pickBox(0);
    orderFromTheChooser();
    framesUntil([this] { return handedOver(2); }, "order 2 to be handed to the host");
    // Closes the loading notice, the chooser and then the offer, with a frame after each so that
    // the next tap meets the screen as it is then.
    for (const char* close : {"load2_n.png", "tc_n.png", "mrdlgb.png"}) {
        tapOn(close);
        frames(1);
    }
    // So is the next, and only then is the first delivered.
    pickBox(2);
    orderFromTheChooser();
    // The coins of order 2 have arrived when this returns, so the check that follows does not pass
    // merely because the delivery was late.
    ASSERT_NO_FATAL_FAILURE(deliverOnceHandedOver(2));
    EXPECT_THAT(drawn("xzzs.png"), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(deliverOnceHandedOver(4));
    EXPECT_THAT(drawn("xzzs.png"), SizeIs(3));
    // The second offer's pick was the third box, so the 4000 of order 4 comes last.
    EXPECT_THAT(boxNumbers(), ElementsAre("10", "20", "4000"));
}

TEST_F(PayCentre, ARefusedOrderOpensTheChooserAgainOnlyWhileItsPlayerIsSignedIn) {
    const auto notified = [] {
        return std::ranges::any_of(inspectScreen(), [](const Drawn& each) {
            return each.appearance.text.starts_with("下单失败，请选择其他方式支付");
        });
    };
    http::setPostOrder(http::PostOrder::SideBySide);
    refuse({1, 2});
    director().replaceScene(shopScene::scene());
    wait(0.5f);
    tapOn("six");
    wait(0.3f);
    tapOn("zf4_n.png");
    framesUntil(notified, "the notice of the refused order");
    EXPECT_TRUE(notified());
    // The refusal also ends the busy notice, and exactly one chooser is on screen.
    EXPECT_THAT(drawn("请求下单..."), IsEmpty());
    EXPECT_THAT(drawn("zf4_n.png"), SizeIs(1));

    // The second is answered once the player has left for the sign-in scene, where a sign-in is under way.
    server.hold("Androidpay.createOrder");
    tapOn("zf4_n.png");
    // Leads to an empty scene, so anything drawn there later comes from the late answer or from
    // the notice shown below.
    navigation().signInScene = [] { return make<Scene>(); };
    returnToSignIn();
    frames(2);
    // Stands for the busy notice of a sign-in, which the late refusal must not take away.
    Loading::show("登录中...");
    server.letGoOfHeld();
    framesUntilTaken(shopModel::kCreateOrder, 2);
    EXPECT_THAT(server.requests(),
                testing::Contains(fmt::format("Androidpay.createOrder for {}", kPlayer)).Times(2));
    // Watched for 30 frames, as a chooser or a notice could open some time after the answer was
    // taken.
    for (int frame = 0; frame < 30; ++frame, frames(1)) {
        ASSERT_THAT(drawn("zf1_n.png"), IsEmpty());
        ASSERT_FALSE(notified());
        ASSERT_THAT(drawn("登录中..."), SizeIs(1));
    }
}

TEST_F(PayCentre, AFailedPaymentOpensTheChooserAgainOnlyWhileItsPlayerIsSignedIn) {
    const auto notified = [] {
        return std::ranges::any_of(inspectScreen(), [](const Drawn& each) {
            return each.appearance.text.starts_with("购买请求失败或者取消了");
        });
    };
    director().replaceScene(shopScene::scene());
    wait(0.5f);
    // The signed-out round has to be second, because it leaves the shop scene that the first one
    // needs.
    for (const bool signedOut : {false, true}) {
        SCOPED_TRACE(signedOut ? "signed out" : "in the shop");
        tapOn("small");
        wait(0.3f);
        tapOn("zf3_n.png");
        framesUntil([this] { return handedOver(0); }, "an order to be handed to the host for an SMS");
        // Without this the second round would take the SMS of the first for its own and go on too
        // early.
        host.calls.clear();
        if (signedOut) {
            navigation().signInScene = [] { return make<Scene>(); };
            returnToSignIn();
            frames(2);
            Loading::show("登录中...");
        }
        shop().sendSMSisOK(0, "five", SOURCE_SHOP);
        wait(0.3f);
        // In the shop the failure opens the chooser with its notice. After signing out neither
        // appears and the sign-in's busy notice stays.
        EXPECT_EQ(drawn("zf4_n.png").size(), signedOut ? 0u : 1u);
        EXPECT_EQ(notified(), !signedOut);
        EXPECT_EQ(drawn("登录中...").size(), signedOut ? 1u : 0u);
        payModeChoose::close();
        wait(0.3f);
    }
}

/// Orders against a pay centre of the test's, which answers each the way that the test chose last: accepted
/// for a payment by SMS, refused, refused by a flag, or with a failed status, as when it does not get
/// through.
class OrderOutcomes : public test::ApiStage {
protected:
    enum class Answer { Accepted, Refused, Flagged, Failed };
    static constexpr int kPlayer = 100001;

    OrderOutcomes() {
        config().userApiUrl = config().payCenterApiUrl = server.url();
        shop().getProductList();
        framesUntilTaken("Shoplist.get");
    }

    void answerOrders(Answer answer) {
        refuseOrders_ = answer == Answer::Refused;
        // A flag and a failed status are set on the server itself and do not reach the handler
        // below. The last branch takes such a setting back, so an answer chosen earlier does not
        // linger.
        if (answer == Answer::Flagged) {
            server.refuseWithFlag(shopModel::kCreateOrder, 100);
        } else if (answer == Answer::Failed) {
            server.failWithStatus(shopModel::kCreateOrder, 500);
        } else {
            server.answerWithData(shopModel::kCreateOrder);
        }
    }

    /// Whether a notice that starts so is on screen.
    static bool notices(std::string_view start) {
        return std::ranges::any_of(
            inspectScreen(), [start](const Drawn& each) { return each.appearance.text.starts_with(start); });
    }

    // Atomic because the test sets it while the server's handler reads it on another thread.
    // Declared before the server, so it outlives it.
    std::atomic<bool> refuseOrders_ = false;
    test::ApiServer server{[this](const std::string& method, const Json::Value&, int) -> std::string {
        if (method == "Shoplist.get") return kProducts;
        if (method != shopModel::kCreateOrder) return R"({"result":0})";
        if (refuseOrders_) return R"({"result":0,"name":"five","source":0,"pmode":16})";
        return R"({"result":1,"pdealno":"1","name":"five","source":0,"pmode":16,"smsport":"1069",)"
               R"("smscontent":"text"})";
    }};
};

/// A node that says when the popup that holds it is freed.
class Witness : public Node {
public:
    // The flag is shared, so the test can still read it after the node has been destroyed.
    explicit Witness(std::shared_ptr<bool> freed) : freed_(std::move(freed)) {}
    ~Witness() override { *freed_ = true; }

private:
    std::shared_ptr<bool> freed_;
};

TEST_F(OrderOutcomes, AnOfferWhoseOrderFailsOrIsRefusedByAFlagIsFreedOnceClosed) {
    // The model holds the offer that ordered until the order is answered. A failure or a flag answers it too,
    // or the closed popup would stay in memory with its pictures for the rest of the game.
    size_t orders = 0;
    for (const Answer answer : {Answer::Failed, Answer::Flagged}) {
        SCOPED_TRACE(answer == Answer::Failed ? "failed" : "refused by a flag");
        answerOrders(answer);
        fastPay::show(shop().getGoodsBuyPid("five"), "");
        const auto freed = std::make_shared<bool>(false);
        // As a child of the popup, the witness is destroyed with it. A reference to the popup kept
        // anywhere would keep the flag false even after it has left the screen.
        fastPay::getInstance()->add(make<Witness>(freed));
        wait(0.3f);
        tapOn("po8_n.png");
        // The count of answers runs on through both rounds, so it is raised with every order.
        framesUntilTaken(shopModel::kCreateOrder, ++orders);
        tapOn("po2_n.png");
        // Gives the closed popup time to be released before the flag is read.
        frames(2);
        EXPECT_THAT(drawn("po1_n.png"), IsEmpty());
        EXPECT_TRUE(*freed);
    }
}

TEST_F(OrderOutcomes, AFailedOrderOrPaymentOpensTheChooserForThePlayerSignedInAndForNobodyElse) {
    constexpr char kRefused[] = "短信支付方式暂时无法正常使用";
    constexpr char kNotPaid[] = "购买请求失败或者取消了";
    // Nobody is signed in, as on the sign-in scene while a sign-in is on its way. An order signed for nobody
    // then, accepted and not paid or refused, leaves the screen to that sign-in.
    size_t orders = 0;
    for (const auto& [answer, notice] :
         {std::pair{Answer::Accepted, kNotPaid}, {Answer::Refused, kRefused}}) {
        SCOPED_TRACE(notice);
        Loading::show("登录中...");
        answerOrders(answer);
        // Ordered straight through the model, as there is no signed-in player and no shop scene to
        // tap in.
        shop().androidOrder(16, 11, SOURCE_SHOP);
        framesUntilTaken(shopModel::kCreateOrder, ++orders);
        // A refusal is complete with its reply, whereas an accepted order needs the failed payment
        // reported as well.
        if (answer == Answer::Accepted) shop().sendSMSisOK(0, "five", SOURCE_SHOP);
        wait(0.3f);
        EXPECT_THAT(drawn("zf1_n.png"), IsEmpty());
        EXPECT_FALSE(notices(notice));
        EXPECT_THAT(drawn("登录中..."), SizeIs(1));
        payModeChoose::close();
    }

    // The refusal has left no purchase under way, and a payment that fails then is the signed-in player's.
    me().uid = kPlayer;
    Loading::show("支付中...");
    shop().sendSMSisOK(0, "five", SOURCE_SHOP);
    wait(0.3f);
    EXPECT_THAT(drawn("zf4_n.png"), SizeIs(1));
    EXPECT_TRUE(notices(kNotPaid));
    EXPECT_THAT(drawn("支付中..."), IsEmpty());
}

}  // namespace
}  // namespace niu

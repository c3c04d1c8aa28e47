/*
 * Runs the coupon exchange from the first request to the message of success. Entering asks for the
 * goods and then the balances, and httpReqSuccess sends each answer on by its method to fill the
 * tables. A confirmed exchange lives in `pending_` through two answers: the accepted order marks
 * it, and the balances that follow announce it and clear it.
 */
#include "shop/exchange_scene.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "net/messages/lobby_messages.h"
#include "services/audio_manage.h"
#include "shop/exchange_order.h"
#include "shop/input_phone.h"
#include "shop/reply_effects.h"
#include "shop/shop_model.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/news.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kGetGoods[] = "Exchangemanger.get";
constexpr char kGetLog[] = "Exchangemanger.getMyExtLog";

Json::Value exchangeQuery() {
    return json::object({{"version", 0}, {"gameid", kGameId}});
}

}  // namespace

void exchangeScene::onEnterTransitionDidFinish() {
    Storefront::onEnterTransitionDidFinish();
    // The shop model stores the refreshed balances and announces them.
    observe(kUpdateMyInfo, &exchangeScene::showGemTickets);
    Loading::show("正在获取商品...");
    callApi(kGetGoods, exchangeQuery(), PHP_EXCHANGE);
    // Every reply takes the busy indicator away, so the balances must not come before the goods.
    shopModel::updateUserInfoSilently(after(kGetGoods));
    // Draws the balances already held; the observer redraws them when the refreshed ones are
    // announced.
    showGemTickets();
}

void exchangeScene::showTab(TabPair::Side side) {
    goodsTable_->setVisible(side == TabPair::kLeft);
    recordPage_->setVisible(side == TabPair::kRight);
    if (side == TabPair::kRight) getExchangeRecord();
}

// Runs each time the log's tab is shown. The table is reloaded right after the records are
// cleared, so it neither shows old rows nor counts on records that are gone.
void exchangeScene::getExchangeRecord() {
    records_.clear();
    recordTable_->reloadData();
    Loading::show("正在获取记录...");
    callApi(kGetLog, exchangeQuery(), PHP_EXCHANGE);
}

void exchangeScene::buyBtnClicked(size_t index) {
    playClick();
    if (index >= goods_.size()) return;
    const exchangeGoods& goods = goods_[index];
    // Holding exactly the price is enough: 50 coupons buy a good that costs 50.
    if (me().coupons < goods.roll) return toast("您的星券不足,进入房间做任务可获得星券");
    if (goods.type == exchangeGoods::kPhoneTopUp && goods.gid >= 0) {
        inputphone::show(goods.gid);
    } else if (goods.type == exchangeGoods::kConfirmed) {
        // `goods` is captured by value, because a new list could replace the elements of `goods_`
        // while the question is open.
        question([this, goods] {
            exchangeit(goods);
        })->show(formatted("是否花费%d星券兑换%s", goods.roll, goods.name));
    }
}

void exchangeScene::exchangeit(const exchangeGoods& goods) {
    pending_ = Pending{goods.name};
    callApi(kCreateExchangeOrder, exchangeOrder(goods.gid), PHP_EXCHANGE);
}

void exchangeScene::onMessage(Message& message) {
    if (message.cmd == hasNewsMsg::kId) showNews(message.as<hasNewsMsg>());
}

void exchangeScene::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    // The tag alone is compared, so that a refusal reaches onOrderAnswered too and its reason can
    // be shown.
    if (reply.tag == kCreateExchangeOrder) {
        onOrderAnswered(reply);
    } else if (reply.is(kGetGoods) && reply.done()) {
        onGoodsList(json::getArray(reply.data, "list"));
    } else if (reply.is(kGetLog) && reply.data.isArray()) {
        // The log's data is the array itself, whereas the goods come under "list".
        onRecords(reply.data);
    } else if (reply.is(shopModel::kGetGameInfo) && reply.done() && pending_ && pending_->accepted) {
        toast(formatted("兑换成功，获得%s", pending_->name));
        pending_.reset();
    }
}

void exchangeScene::httpReqError(const httpRspMsg& reply) {
    Loading::remove();
    // Only a failed order ends the pending exchange; a failed log or balance request leaves it
    // waiting.
    if (reply.tag == kCreateExchangeOrder) pending_.reset();
}

void exchangeScene::onGoodsList(const Json::Value& list) {
    goods_.clear();
    for (const Json::Value& element : list) {
        goods_.push_back({json::getInt(element, "gid"), json::getInt(element, "type"),
                          json::getString(element, "name"), json::getInt(element, "roll"),
                          json::getInt(element, "amount"), nullptr});
        // The gid serves as the picture's tag, by which httpReqImg finds the good again.
        httpReq::getInstance()->loadImg(json::getString(element, "icon"), std::to_string(goods_.back().gid));
    }
    goodsTable_->reloadData();
}

// Every good with that gid gets the picture. One that arrives for a good no longer listed matches
// nothing.
void exchangeScene::httpReqImg(const httpRspImg& picture) {
    for (exchangeGoods& goods : goods_)
        if (picture.tag == std::to_string(goods.gid)) goods.picture = picture.image;
    goodsTable_->reloadData();
}

void exchangeScene::onOrderAnswered(const httpRspMsg& reply) {
    const bool done = reply.done();
    if (done) {
        takeExchangeOrder(reply.data);
        for (exchangeGoods& goods : goods_)
            if (goods.gid == json::getInt(reply.data, "gid"))
                goods.amount = json::getInt(reply.data, "amount");
        goodsTable_->reloadData();
    }
    // Stays silent for now: takeExchangeOrder has just asked for the balances, and their arrival
    // brings the message. An accepted order with no unaccepted exchange pending goes on to show
    // the server's own text instead.
    if (done && pending_ && !pending_->accepted) {
        pending_->accepted = true;
        return;
    }
    if (!done) pending_.reset();
    if (const std::string desc = json::getString(reply.data, "desc"); !desc.empty()) toast(desc);
}

// Replaces the whole log, so an empty list empties the table.
void exchangeScene::onRecords(const Json::Value& list) {
    records_.clear();
    for (const Json::Value& element : list) {
        records_.push_back({json::getString(element, "name"), json::getInt(element, "roll"),
                            json::getString(element, "extime"), json::getString(element, "status")});
    }
    recordTable_->reloadData();
}

}  // namespace niu

#pragma once

#include <optional>

#include "engine/widgets/table_view.h"
#include "shop/storefront.h"

namespace niu {

/// Something that coupons buy.
struct exchangeGoods {
    enum Type { kPhoneTopUp = 1, kConfirmed = 2 };

    int gid = 0;
    int type = 0;
    std::string name;
    int roll = 0;    ///< The price in coupons.
    int amount = 0;  ///< How many remain.
    ImagePtr picture;
};

/// One entry of the player's exchange log.
struct exchangeRecord {
    std::string name;
    int roll = 0;
    std::string extime;
    std::string status;
};

/// The coupon exchange: the goods, two to a row, and the player's log.
class exchangeScene : public Storefront, public TableSource {
public:
    exchangeScene();
    /// To be pushed over the caller's scene.
    static Scene* scene() { return sceneOf(make<exchangeScene>()); }

private:
    /// A confirmed exchange, whose success is announced with the refreshed balances.
    struct Pending {
        std::string name;
        bool accepted = false;
    };

    void showGemTickets();
    void showTab(TabPair::Side side) override;
    void getExchangeRecord();
    void buyBtnClicked(size_t index);
    void exchangeit(const exchangeGoods& goods);

    void onEnterTransitionDidFinish() override;
    void onMessage(Message& message) override;
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;
    void httpReqImg(const httpRspImg& picture) override;
    void onGoodsList(const Json::Value& list);
    void onOrderAnswered(const httpRspMsg& reply);
    void onRecords(const Json::Value& list);

    size_t numberOfCellsInTableView(TableView* table) override;
    Size tableCellSizeForIndex(TableView* table, size_t index) override;
    Node* tableCellAtIndex(TableView* table, size_t index) override;
    Node* goodsCard(size_t index);

    std::vector<exchangeGoods> goods_;
    std::vector<exchangeRecord> records_;
    std::optional<Pending> pending_;
    float goodsScale_ = 1;
    Ref<TableView> goodsTable_;
    Ref<Node> recordPage_;
    Ref<TableView> recordTable_;
    Ref<Node> couponLines_;
};

}  // namespace niu

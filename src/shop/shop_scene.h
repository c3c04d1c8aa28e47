#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/table_view.h"
#include "shop/product.h"
#include "shop/storefront.h"

namespace niu {

/// The shop: a row for each product, and a page for redeem codes where the operator offers them.
class shopScene : public Storefront, public TableSource {
public:
    shopScene();
    /// To be pushed over the caller's scene.
    static Scene* scene() { return sceneOf(make<shopScene>()); }

private:
    void addCoinLabel();
    void addRedeemPage();
    void updateMoney();
    void buyClicked(size_t index);

    void showTab(TabPair::Side side) override;
    void onEnterTransitionDidFinish() override;
    void onMessage(Message& message) override;
    void httpReqError(const httpRspMsg& reply) override;

    size_t numberOfCellsInTableView(TableView*) override { return products_.size(); }
    Size tableCellSizeForIndex(TableView*, size_t index) override;
    Node* tableCellAtIndex(TableView* table, size_t index) override;
    void tableCellTouched(TableView*, size_t index) override { buyClicked(index); }

    /// The list as it was when the shop opened, so that a row always buys what it shows.
    const std::vector<product> products_;
    Ref<Label> coins_;
    Ref<TableView> table_;
    Ref<Node> redeemPage_;
};

/// Pushes the shop over the running scene, without a slide.
void toshop();

}  // namespace niu

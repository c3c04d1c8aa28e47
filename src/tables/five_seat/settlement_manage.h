#pragma once

#include "tables/five_seat/seat_geometry.h"
#include "ui/layout.h"

namespace niu {

class roomScene;

/// Floats each player's win or loss up beside their box, and tells the player theirs with a banner.
class settlementManage : public Node {
public:
    explicit settlementManage(const roomScene& table) : table_(table) {}
    static settlementManage* smNode(const roomScene& table) { return make<settlementManage>(table); }

    void showGetMoney(int uid, int64_t amount);
    void resetSettlement() { removeAllChildren(); }

    /// An amount with its sign, in the figures of a win or of a loss.
    static AtlasLabel* amountLabel(int64_t amount);

private:
    void floatAmount(PosID pos, int64_t amount);
    void showBriefly(Node* node, Action meanwhile);

    const roomScene& table_;
};

}  // namespace niu

#pragma once

/// The tags of the lobby's widgets.
namespace niu::lobbyTag {

enum : int {
    kSettings = 1,
    kNotice = 2,
    kMoreGames = 4,
    kShop = 5,
    kExchange = 6,
    kSafe = 7,
    kRank = 8,
    kActivity = 9,
    kOnlineCount = 10,
    kBuyCoins = 11,
    kVipBadge = 12,
    kHead = 13,
    kHorn = 14,
    kBack = 15,
    kFirstPay = 19,

    kFirstRoomTile = 100,
    tileHighlightTag = 104,
    kFlipSlotTile = 105,
    kFruitTile = 106,
    kHorseTile = 107,
    kHundredTile = 108,
    kDragonTigerTile = 109,
    kClosedTile = 110,

    kFeedbackDot = 145,
    kCellHighlight = 250,
    kBindingDot = 300,
    kNewBadgeRays = 500,
    kNewBadge = 501,
    kFirstCellPicture = 502,
};

}  // namespace niu::lobbyTag

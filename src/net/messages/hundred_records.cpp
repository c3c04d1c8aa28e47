/*
 * Reads the records of the hundred-player table from a packet, field by field in the order they
 * are sent, so a reordered or resized field shifts everything behind it. The readers hand the
 * packet back, so a caller can go on extracting in the same expression.
 */
#include "net/messages/hundred_records.h"

#include "net/messages/blocks.h"

namespace niu {

void HbankerInfo::setInfo(const HbankerInfo& other) {
    uid = other.uid;
    shownId = other.shownId;
    nickname = other.nickname;
    sex = other.sex;
    coins = other.coins;
    picUrl = other.picUrl;
    wins = other.wins;
    games = other.games;
    seat = other.seat;
    profileJson = other.profileJson;
    vip = other.vip;
    coupons = other.coupons;
    tips = other.tips;
    bankerTimes = other.bankerTimes;
}

InputPacket& readBanker(InputPacket& in, HbankerInfo& banker, BankerOrder order) {
    in >> banker.uid;
    // The seat is sent as 16 bits and only its low 8 are kept, so 258 would become 2.
    banker.seat = static_cast<uint8_t>(in.ReadShort());
    if (order == BankerOrder::CoinsFirst) {
        in >> banker.coins >> banker.nickname;
    } else {
        in >> banker.nickname >> banker.coins;
    }
    in >> banker.profileJson >> banker.bankerTimes;
    parseProfile(banker);
    return in;
}

InputPacket& operator>>(InputPacket& in, HplayerInfo& player) {
    return in >> player.uid >> player.nickname >> player.coins >> skip<int16_t> >> player.profileJson;
}

InputPacket& operator>>(InputPacket& in, hbetInfo& bet) {
    return in >> bet.uid >> skip<int16_t> >> bet.area >> bet.amount;
}

InputPacket& readHands(InputPacket& in, HundredHands& hands) {
    for (HundredHand& hand : hands) {
        in >> hand.cards >> hand.cardType >> hand.multiple;
        // The first hand is the banker's and has no result or filler byte behind it; reading them
        // there would misplace the four hands that follow.
        const bool isArea = &hand != &hands.front();
        if (isArea) in >> hand.areaResult >> skip<uint8_t>;
    }
    return in;
}

}  // namespace niu

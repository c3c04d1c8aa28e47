/*
 * Decodes players, bankers and past rounds; both player layouts share the JSON profile, from which
 * `readProfile` takes the picture address.
 */
#include "dragontiger/net/dt_records.h"

namespace niu {
namespace {

InputPacket& readProfile(InputPacket& in, DTplayerInfo& player) {
    in >> player.jsonInfo;
    // Text that does not parse as an object leaves `picUrl` as it was.
    if (const auto profile = json::parseObject(player.jsonInfo))
        player.picUrl = json::getString(*profile, "picUrl");
    return in;
}

}  // namespace

InputPacket& operator>>(InputPacket& in, DTplayerInfo& player) {
    in >> player.uid >> player.nickname >> player.coins >> player.sex;
    return readProfile(in, player);
}

InputPacket& readBanker(InputPacket& in, DTplayerInfo& banker, BankerOrder order) {
    in >> banker.uid >> banker.sex;
    if (order == BankerOrder::CoinsFirst) {
        in >> banker.coins >> banker.nickname;
    } else {
        in >> banker.nickname >> banker.coins;
    }
    // The remaining rounds follow the profile, so they can be read only after it.
    return readProfile(in, banker) >> banker.bankerTimes;
}

InputPacket& operator>>(InputPacket& in, DTScoreInfo& round) {
    return in >> round.dragonValue >> round.tigerValue;
}

}  // namespace niu

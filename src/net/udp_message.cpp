/*
 * The text is complete once constructed, from `me()` as it stands then.
 */
#include "net/udp_message.h"

#include "app/myinfo.h"

namespace niu {

UdpMessage::UdpMessage(const std::string& action)
    : text(json::write(json::object({{"mid", me().uid}, {"action", action}, {"gameid", kGameId}}))) {}

}  // namespace niu

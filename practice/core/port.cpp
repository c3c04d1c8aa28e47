/*
 * Routes each incoming packet: logins go straight through, everything else must carry the peer's
 * own user id before a handler is looked up by command.
 */
#include "practice/core/port.h"

namespace practice {

void Port::dispatch(Peer& peer, InputPacket& in) const {
    const int command = in.command();
    if (command == kLogin) return onLogin(peer, in);
    if (peer.uid == 0 || in.ReadInt() != peer.uid)
        return peer.send(reply(command, kNotLoggedIn, "登录已失效，是否重新登录？"));
    const auto handler = handlers_.find(command);
    (handler == handlers_.end() ? onOtherCommand : handler->second)(peer, in);
}

}  // namespace practice

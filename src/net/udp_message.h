#pragma once

#include <string>

namespace niu {

/// A usage report: one action of the player, as the JSON text of a datagram.
struct UdpMessage {
    explicit UdpMessage(const std::string& action);

    /// Where the screens name what the player did. Reporting is off, so nothing is built or sent.
    static void sendAction(const std::string& /*action*/) {}

    std::string text;
};

}  // namespace niu

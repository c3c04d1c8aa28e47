#pragma once

#include "net/connection.h"
#include "net/udp_message.h"
#include "net/udp_socket.h"

namespace niu {

inline constexpr Broadcast<> kSocketConnected{"notify_socket_connected"};
inline constexpr Broadcast<> kSocketConnecting{"notify_socket_connecting"};
inline constexpr Broadcast<> kSocketDisconnected{"notify_socket_disconnected"};
inline constexpr Broadcast<Message> kSocketMessage{"notify_socket_message"};

/// The connection to the lobby and table server.
class SocketManager : public SingleConnection<SocketManager> {
public:
    SocketManager() : SingleConnection(lobbyProfile()) {}

    /// Also the starting point for a connection that differs from this one in little.
    static ConnectionProfile lobbyProfile();

    /// Sends a usage report to the report server.
    void sendUdpPacket(const UdpMessage& report);

private:
    UDPSocket udpSocket_;
};

/// The base of the messages of the lobby and table server.
template <int Id>
using LobbyMessage = MessageOn<SocketManager, Id>;

/// Where the mini-game that the player is entering is served.
ServerAddress miniGameAddress();

}  // namespace niu

/*
 * Sets up the connection to the lobby server and sends usage reports over UDP. The connection
 * works from the profile built here, which names its address source, its timing, its broadcasts
 * and the factory for incoming messages.
 */
#include "net/socket_manager.h"

#include "app/config.h"
#include "app/game_system.h"
#include "net/message_factory.h"

namespace niu {
namespace {

constexpr unsigned short kReportPort = 8004;

// Handed to the profile as a function, so host and port are looked up at the time of the call and
// a later change in GameSystem counts.
ServerAddress lobbyAddress() {
    const GameSystem* servers = GameSystem::getInstance();
    return {servers->lobbyHost, servers->lobbyPort};
}

}  // namespace

ConnectionProfile SocketManager::lobbyProfile() {
    return {
        .address = lobbyAddress,
        .retryPause = 0.5f,
        .pollInterval = 0.05f,
        .connected = kSocketConnected,
        .connecting = kSocketConnecting,
        .disconnected = kSocketDisconnected,
        .message = kSocketMessage,
        .createMessage = [](int id) { return MessageFactory::getInstance()->createMessage(id); },
    };
}

void SocketManager::sendUdpPacket(const UdpMessage& report) {
    udpSocket_.create();
    udpSocket_.send(report.text.data(), static_cast<int>(report.text.size()), config().reportHost.c_str(),
                    kReportPort);
}

ServerAddress miniGameAddress() {
    const GameSystem* servers = GameSystem::getInstance();
    return {servers->miniGameHost, servers->miniGamePort};
}

}  // namespace niu

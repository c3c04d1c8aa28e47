/*
 * Brings up a socket on a worker thread and then polls it from the main thread, turning good
 * frames into broadcast messages. An attempt runs from createSocketThread to attemptEnded, which
 * keeps the socket, plans another try or gives up. A kept socket is polled by update, which starts
 * a reconnection once the socket fails its check. Starting, restarting and giving up all go
 * through disconnect first, so timers, attempt and socket are cleared together.
 */
#include "net/connection.h"

#include "engine/core/main_thread.h"
#include "net/messages/lobby_messages.h"
#include "net/tcp_socket.h"

namespace niu {
namespace {

constexpr int kConnectTimeoutSeconds = 30;
constexpr int kReconnectTries = 5;

}  // namespace

void Connection::startSocket() {
    disconnect();
    createSocketThread();
}

void Connection::reStartSocket() {
    if (reconnecting_) return;
    disconnect();
    // Set after disconnect, which clears the flag; attemptEnded retries only while it is set.
    reconnecting_ = true;
    reconnectTries_ = 0;
    reConnectSocketThread();
    // Last, so that an observer can call the reconnection off.
    post(profile_.connecting);
}

void Connection::disconnect() {
    unRegisterUpdate();
    unschedule(&Connection::reConnectSocketThread);
    attempt_.reset();
    socket_.reset();
    reconnecting_ = false;
}

bool Connection::isConnected() {
    return socket_ && socket_->Check();
}

void Connection::createSocketThread() {
    // Replacing the token voids the previous attempt. The address is asked for before the worker
    // starts, so the worker never touches the connection.
    attempt_ = std::make_shared<Connection*>(this);
    runDetached([attempt = std::weak_ptr(attempt_), address = profile_.address()] {
        auto socket = std::make_shared<TCPSocket>();
        const bool connected =
            socket->Create(address.host.c_str(), address.port, kConnectTimeoutSeconds, false);
        runOnMainThread([attempt, socket = std::move(socket), connected]() mutable {
            // The token is dropped on this same thread, so a successful lock means the connection
            // still wants the result. The socket of a voided attempt goes away with the lambda.
            if (const auto owner = attempt.lock()) (*owner)->attemptEnded(std::move(socket), connected);
        });
    });
}

void Connection::reConnectSocketThread() {
    // Counts 0 to 4 each start an attempt; the sixth call, one pause after the fifth failure,
    // gives up instead.
    if (reconnectTries_++ < kReconnectTries) {
        createSocketThread();
    } else {
        notifyDisconnect();
    }
}

void Connection::attemptEnded(std::shared_ptr<TCPSocket> socket, bool connected) {
    if (reconnecting_ && !connected) {
        scheduleOnce(&Connection::reConnectSocketThread, profile_.retryPause);
    } else if (!connected || (reconnecting_ && !socket->Check())) {
        // A server that accepts a reconnection only to drop it is not asked again.
        notifyDisconnect();
    } else {
        socket_ = std::move(socket);
        onConnected();
    }
}

void Connection::onConnected() {
    reconnecting_ = false;
    // A half-gathered frame from the old socket would otherwise swallow the first bytes of the new
    // stream.
    parser_.reset();
    registerUpdate();
    post(profile_.connected);
}

void Connection::notifyDisconnect() {
    // Comes before the post so that reconnecting_ is already false when observers hear of it;
    // otherwise their reStartSocket would return at once.
    disconnect();
    post(profile_.disconnected);
}

bool Connection::sendPacket(const OutputPacket& frame) {
    const auto bytes = frame.bytes();
    return socket_ && socket_->SendMsg(bytes.data(), static_cast<int>(bytes.size()));
}

void Connection::registerUpdate() {
    schedule(&Connection::update, profile_.pollInterval);
}

void Connection::unRegisterUpdate() {
    unschedule(&Connection::update);
}

void Connection::update() {
    if (!socket_) return;
    if (!socket_->Check()) return reStartSocket();
    socket_->Flush();

    // An observer may release the connection. That also drops the socket, which ends the loop.
    const Ref<Connection> keepAlive(this);
    std::array<char, TCPSocket::kLargestMessage> bytes;
    InputPacket frame;
    while (socket_) {
        int length = TCPSocket::kLargestMessage;
        if (!socket_->ReceiveMsg(bytes.data(), length)) return;
        if (!parser_.parse(bytes.data(), length, frame)) continue;
        if (frame.CrevasseBuffer() < 0) return;
        if (frameTap) frameTap(*this, frame);
        if (!deliver(frame)) return;
    }
}

bool Connection::deliver(InputPacket& frame) {
    const Ref<Message> message = profile_.createMessage(frame.command());
    if (!message) return false;
    message->parseData(frame);

    // The onDelivery handler may release the connection, and profile_ is still read after it.
    const Ref<Connection> keepAlive(this);
    const bool isDelivery = message->cmd == needUpdateInfoMsg::kId;
    if (isDelivery && onDelivery) onDelivery(message->as<needUpdateInfoMsg>().orderNo);
    if (!isDelivery || profile_.broadcastsDelivery) post(profile_.message, *message);
    return true;
}

}  // namespace niu

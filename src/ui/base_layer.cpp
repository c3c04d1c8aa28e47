/*
 * Connects a scene's main layer to the socket, HTTP and app broadcasts while the scene is fully on
 * screen. Entering records the layer in `shownLayer`, starts observing and starts the heartbeat;
 * leaving undoes all three. In between, socket events start or stop the heartbeat and a lost
 * connection brings up the reconnect question. API replies pass through `replies_`, which lets
 * through only those that were expected.
 */
#include "ui/base_layer.h"

#include "app/broadcasts.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "ui/alert_view.h"
#include "ui/toast.h"

namespace niu {
namespace {

// The layer that `expectForShownScene` registers replies with; null while no layer is fully on
// screen. It doesn't own the layer, so the destructor must clear it too.
BaseLayer* shownLayer = nullptr;

}  // namespace

BaseLayer::~BaseLayer() {
    if (shownLayer == this) shownLayer = nullptr;
}

uint64_t BaseLayer::expectForShownScene(uint64_t number, Awaited::Asker asker) {
    if (shownLayer) shownLayer->replies_.expect(number, asker);
    return number;
}

void BaseLayer::onEnterTransitionDidFinish() {
    shownLayer = this;
    observeServers();
    startHeartBeat();
}

void BaseLayer::onExitTransitionDidStart() {
    // Another layer may have taken the place already, and its entry must not be wiped.
    if (shownLayer == this) shownLayer = nullptr;
    stopObservingAll();
    stopHeartBeat();
}

void BaseLayer::observeServers() {
    observe(kSocketMessage, &BaseLayer::onMessage);
    observe(kSocketConnected, &BaseLayer::onSocketConnected);
    observe(kSocketConnecting, &BaseLayer::onSocketConnecting);
    observe(kSocketDisconnected, &BaseLayer::onSocketDisconnected);
    observe(kHttpImage, &BaseLayer::httpReqImg);
    // The broadcast carries the replies to everybody's requests, so `take` has to pick out this
    // layer's.
    observe(kHttpReply, [this](const httpRspMsg& reply) {
        if (replies_.take(reply)) httpReqSuccess(reply);
    });
    observe(kHttpError, [this](const httpRspMsg& reply) {
        if (replies_.take(reply)) httpReqError(reply);
    });
    observe(kResume, &BaseLayer::onResume);
    observe(kPause, &BaseLayer::onPause);
}

void BaseLayer::onSocketConnected() {
    sendMessage<loginlobbyMsg>();
    startHeartBeat();
}

void BaseLayer::onSocketConnecting() {
    toast("网络重连中...");
    stopHeartBeat();
}

void BaseLayer::onSocketDisconnected() {
    stopHeartBeat();
    offerReconnect();
}

void BaseLayer::offerReconnect() {
    // `showOne` keeps repeated disconnects from stacking up dialogs.
    question([this] { reStartSocket(); })->showOne("您的网络已经断开，是否重连？");
}

bool BaseLayer::refuseOffline() {
    if (SocketManager::getInstance()->isConnected()) return false;
    offerReconnect();
    return true;
}

void BaseLayer::httpReqError(const httpRspMsg&) {
    toast("网络错误，请稍候重试");
}

void BaseLayer::onResume() {
    // After a kick-out the address is still known, but there is nobody to log in.
    if (me().uid == 0 || GameSystem::getInstance()->lobbyHost.empty()) return;
    if (!SocketManager::getInstance()->isConnected()) SocketManager::getInstance()->startSocket();
}

void BaseLayer::onPause() {
    SocketManager::getInstance()->disconnect();
}

void BaseLayer::reStartSocket() {
    SocketManager::getInstance()->reStartSocket();
}

void BaseLayer::startHeartBeat() {
    if (!SocketManager::getInstance()->isConnected()) return;
    // Both entering the scene and a new connection lead here, so the old timer is removed before
    // another is set.
    stopHeartBeat();
    scheduleHeartBeat();
}

void BaseLayer::sendHeartBeat() {
    sendMessage<heartBeatMsg>();
}

}  // namespace niu

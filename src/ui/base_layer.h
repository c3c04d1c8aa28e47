#pragma once

#include "net/connection.h"
#include "net/message.h"
#include "services/http_req.h"
#include "ui/layout.h"
#include "ui/text_dictionary.h"

namespace niu {

/// The base of the main layer of every scene that talks to the lobby server or the API. From the end of its
/// entry to the start of its exit it turns their broadcasts into virtual calls, logs in when the connection
/// comes up, keeps the heartbeat and offers to reconnect. Overrides of the two hooks call the base's.
class BaseLayer : public Layer {
protected:
    void onEnterTransitionDidFinish() override;
    /// Stops all of the layer's observing, also what a subclass started.
    void onExitTransitionDidStart() override;

    virtual void onMessage(Message&) {}
    virtual void onSocketConnected();
    virtual void onSocketConnecting();
    virtual void onSocketDisconnected();
    virtual void httpReqError(const httpRspMsg& reply);
    virtual void httpReqSuccess(const httpRspMsg&) {}
    virtual void httpReqImg(const httpRspImg&) {}
    virtual void onResume();
    virtual void onPause();
    virtual void reStartSocket();
    virtual void startHeartBeat();
    virtual void sendHeartBeat();

    void scheduleHeartBeat() { schedule(&BaseLayer::sendHeartBeat, kHeartBeatSeconds); }
    void stopHeartBeat() { unschedule(&BaseLayer::sendHeartBeat); }
    void observeServers();
    void offerReconnect();
    /// Offers to reconnect while there is no connection, and then answers true.
    bool refuseOffline();

    TextDictionary textDictionary;
};

}  // namespace niu

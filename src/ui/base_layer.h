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
///
/// Of the API's replies it hears only those to its own requests, made with its `callApi`, and to those made
/// on its behalf while it was on screen (`expectForShownScene`).
class BaseLayer : public Layer {
public:
    /// Lets the layer of the scene that is fully on screen, if any, hear the reply to that request too, as
    /// one that was made on its behalf by a popup, a dialog or the shop model; `asker` says whether the layer
    /// counts as the one that asked. Gives the number back.
    static uint64_t expectForShownScene(uint64_t number, Awaited::Asker asker = Awaited::Asker::Another);

protected:
    BaseLayer() = default;
    ~BaseLayer() override;

    /// Calls an API method for this layer, as `niu::callApi` does.
    template <class... Args>
    uint64_t callApi(Args&&... args) {
        return replies_.callApi(std::forward<Args>(args)...);
    }

    /// A request made elsewhere whose answer this layer acts on as its own. Nothing for 0.
    void expect(uint64_t number) { replies_.expect(number); }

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

private:
    Awaited replies_;
};

}  // namespace niu

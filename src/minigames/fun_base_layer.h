#pragma once

#include "minigames/fun_table_bean.h"
#include "minigames/furit_speaker.h"
#include "net/message.h"

namespace niu {

/// The base of the main layers of the fruit slot and the horse race. It keeps the player connected, logged in
/// and seated, shows the loudspeaker banner, and knows the ways out. Overrides call the base's version.
class FunBaseLayer : public Layer {
protected:
    /// The banner's z-order; what covers it, such as an open panel, lies above.
    static constexpr int kBannerZ = 50;

    explicit FunBaseLayer(FunTableBean& table);

    /// Connects, or after a resume asks for the table's snapshot.
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// Handles login, match, seat, snapshot, loudspeaker and both kick-outs. A refusal goes no further.
    virtual void onMessage(Message& message);
    virtual void onResume();
    virtual void onPause();
    /// The account logged in elsewhere: stops playing and shows the dialog that leads to `kickoutTologin`.
    virtual void onKickedOut();
    /// The login found the player in another game: offers the way back to the lobby.
    virtual void onInOtherGame() = 0;

    /// Brings the screen in line with the table state, after a seat or a snapshot; `upAllBets` follows.
    virtual void initTable() = 0;
    virtual void upAllBets() = 0;
    /// Shows the player's coins.
    virtual void onUpdateUserInfo() = 0;
    /// Stops the countdown and whatever plays out a round.
    virtual void unscheduleTimer() = 0;
    virtual void kickoutTologin() = 0;

    /// Leaves for the mini-game lobby.
    void goToHall();
    /// Whether the player has to wait for the round's end. Bets on a lost server hold nobody.
    static bool isHeldBy(std::span<const int64_t> ownBets);
    /// Tells the player why the server refused a request, if it did.
    static bool reportRefusal(const Message& reply);

    /// Counts down from `seconds` to 0 through `showSeconds`, ticking on the last four figures.
    void startCountdown(int seconds);
    void stopCountdown() { unschedule(&FunBaseLayer::showTime); }
    /// Gets two figures, such as "07".
    virtual void showSeconds(const std::string& figures) = 0;

private:
    void onSocketConnected();
    void onSocketConnecting();
    void onSocketDisconnected();
    void onLoginReply(const Message& reply);
    void startHeartBeat();
    void sendHeartBeat();
    void stopHeartBeat() { unschedule(&FunBaseLayer::sendHeartBeat); }
    void stopPlaying();
    void showTime();

    FunTableBean& table_;
    Ref<FuritSpeaker> speakerBanner;
    int countdownSeconds = 0;
    bool kickedOut_ = false;
};

}  // namespace niu

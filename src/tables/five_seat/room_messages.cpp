// The five-seat table's messages about sitting down, chatting, leaving and coming back.

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "net/messages/table_messages.h"
#include "tables/chat/chat_manage.h"
#include "tables/five_seat/card_manage.h"
#include "tables/five_seat/magic_face.h"
#include "tables/five_seat/op_manage.h"
#include "tables/five_seat/room_scene.h"
#include "ui/loading.h"
#include "ui/news.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

// Reply codes that get their own reaction in the handlers below. Other failures mostly end in a
// toast that leaves the table as it is.
enum Result { kNoSeat = -1, kNoTable = -2, kAlreadyPlaying = -8, kTooManyCoins = -23 };

// Both codes mean that there is nothing left to sit at. Callers test this before failed(), because
// a lost seat must lead to the lobby dialog and not to a passing toast.
bool hasLostSeat(const Message& reply) {
    return reply.result == kNoSeat || reply.result == kNoTable;
}

// findPlayer hands out the own record for the own uid, so what a snapshot says about the own hand
// has to be copied there. addPlayer copies status, seat and coins but none of these fields. Cards
// are taken over only from an opened hand; otherwise the own record keeps the cards it already
// has.
void copyHandToOwnRecord(const userdata& player) {
    myinfo& own = me();
    own.nickname = player.nickname;
    own.bankerCall = player.bankerCall;
    own.multiple = player.multiple;
    own.cardType = player.cardType;
    own.cardsOpened = player.cardsOpened;
    if (player.cardsOpened == 1) own.cards = player.cards;
}

}  // namespace

void roomScene::onMessage(Message& message) {
    switch (message.cmd) {
        case loginlobbyMsg::kId: return onLogin(message);
        case fastMatchMsg::kId: return onQuickMatch(message);
        case exchangeTableMsg::kId: return onTableChanged(message.as<exchangeTableMsg>());
        case PushSpeakerMsg::kId: return showLoudspeakerLine(message.as<PushSpeakerMsg>());
        case hasNewsMsg::kId: showNews(message.as<hasNewsMsg>()); return;
        case loginGameMsg::kId: return onSeated(message.as<loginGameMsg>());
        case readyMsg::kId: return onReady(message.as<readyMsg>());
        case chatMsg::kId: return onChat(message.as<chatMsg>());
        case leaveMsg::kId: return onLeft(message.as<leaveMsg>());
        case getTableInfoMsg::kId: return onSnapshot(message.as<getTableInfoMsg>());
        case kickoutGameMsg::kId: return onKicked(message.as<kickoutGameMsg>());
        default:
            // The test covers a whole range of ids, so a message numbered between these two lands
            // in onHandMessage without a case of its own here. Ids outside it that match no case
            // are dropped.
            if (message.cmd >= startGameMsg::kId && message.cmd <= getTipsMsg::kId) onHandMessage(message);
    }
}

void roomScene::onLogin(const Message& reply) {
    if (reply.failed()) return showDialogToLobby(reply.text);
    // A reply can succeed and still carry another result than kStillSeated, so the result is
    // compared as well.
    if (reply.result != kStillSeated) return showDialogToLobby("桌子不存在");
    if (me().tableId > 0) sendMessage<getTableInfoMsg>();
}

// On failure the seats stay as they are. On success they are cleared before the seat request, and
// the loading notice stays up until onSeated removes it.
void roomScene::onQuickMatch(const Message& reply) {
    if (reply.failed()) return toast(reply.text);
    Loading::show("正在寻找房间...");
    delAllPlayer();
    sendMessage<loginGameMsg>();
}

void roomScene::onTableChanged(const exchangeTableMsg& reply) {
    if (reply.failed()) return toast(reply.text);
    // The reply may concern another player, whose move must not clear this table or replace the
    // own table and room ids.
    if (reply.uid != me().uid) return;
    delAllPlayer();
    me().tableId = reply.tableId;
    me().roomId = reply.roomId;
    sendMessage<loginGameMsg>();
}

// Serves two cases. Another player's arrival adds and draws that one player; the own arrival
// replaces the whole table and then asks for a snapshot, whose handler draws the seats.
void roomScene::onSeated(const loginGameMsg& reply) {
    Loading::remove();
    if (reply.failed()) return toast(reply.text);
    if (reply.uid != me().uid) {
        // addPlayer only records a player. The widgets come from showOnePlayerInTable afterwards,
        // which looks the seat up in that record.
        for (const userdata& player : reply.players)
            if (player.uid == reply.uid) addPlayer(player);
        return showOnePlayerInTable(reply.uid);
    }
    // A readycmd scheduled before this seat was taken must not fire at the new one.
    unschedule(&roomScene::readycmd);
    closeInfoCard();
    delAllPlayer();
    for (const userdata& player : reply.players) addPlayer(player);
    buttons_->showStartBtn();
    boardTask = {reply.boardDone, reply.boardNeeded};
    setBaseStake(reply.baseStake);
    sendMessage<getTableInfoMsg>();
}

// The order of the checks matters: a lost seat first, then the codes with a reaction of their own,
// and the general toast last, which would otherwise swallow them.
void roomScene::onReady(const readyMsg& reply) {
    if (hasLostSeat(reply)) return showDialogToLobby(reply.text);
    switch (reply.result) {
        case kAlreadyPlaying: return buttons_->removeStartBtn();
        case kShortOfCoins: return turnToLobby();
        // The flag must be set before leaving, since onLeft reads it to choose a quick match over
        // a plain change of table.
        case kTooManyCoins: globals().autoMatch = true; return sendMessage<leaveMsg>();
    }
    if (reply.failed()) return toast(reply.text);
    if (reply.uid == me().uid) buttons_->showReadyFlag();
}

void roomScene::onChat(const chatMsg& push) {
    // Null when the sender is not seated here. For the own uid this is the own record, so the
    // coins written below reach the place that the label reads.
    userdata* sender = findPlayer(push.sender);
    if (push.failed() || !sender) return;
    if (push.kind == chatMsg::kText) {
        const PosID from = posOf(push.sender);
        chat_->showReceiveMsg(push.content, sender->nickname, from, geometry.boxCenter(from));
    } else if (push.kind == chatMsg::kMagicFace) {
        // Stored before the label is refreshed, because updateOnePlayerMoney prints the coins
        // found in the record.
        sender->coins = push.senderCoins;
        updateOnePlayerMoney(push.sender);
        onMagicFace(push);
    }
}

// The content starts with the number of the face. Both ends must have a position at this table,
// and the number must pass isKind before it is narrowed to int.
void roomScene::onMagicFace(const chatMsg& push) {
    const PosID from = posOf(push.sender);
    const PosID to = posOf(push.target);
    const int64_t kind = leadingNumber(push.content);
    if (from == kNoPos || to == kNoPos || !MagicFace::isKind(kind)) return;
    add(MagicFace::create(), {.z = kOverlayZ})
        ->show(static_cast<int>(kind), from, geometry.boxCenter(from), geometry.boxCenter(to));
}

void roomScene::onLeft(const leaveMsg& reply) {
    if (reply.failed()) {
        // A failed leave ends the automatic match too; a flag left standing would turn the next
        // successful leave into a quick match.
        globals().autoMatch = false;
        return reply.result == kNoSeat ? showDialogToLobby(reply.text) : toast(reply.text);
    }
    if (reply.uid != me().uid) return delPlayer(reply.uid);

    // The player left in order to sit down elsewhere; a ready request on the way there would find no seat.
    unschedule(&roomScene::readycmd);
    // Reads and clears the flag in one step, so it steers a single leave. If it was set,
    // fastMatchMsg goes out and onQuickMatch carries on; if not, exchangeTableMsg does and
    // onTableChanged carries on.
    if (!std::exchange(globals().autoMatch, false)) return sendMessage<exchangeTableMsg>();
    showAutoMatchTip();
    sendMessage<fastMatchMsg>();
}

void roomScene::onKicked(const kickoutGameMsg& push) {
    if (push.failed()) return;
    push.status.applySplit();
    // The own player is not removed here; the dialog's button leads to turnToLobby. Anyone else
    // just loses the seat.
    if (push.kickedUid == me().uid) return showDialogToLobby(push.text);
    delPlayer(push.kickedUid);
}

// Rebuilds the table from the server's view. Seats come first, because adding the own player
// refreshes the own status that the later steps test. The banker comes before resumeMyTurn, which
// compares the own uid with bankerUid.
void roomScene::onSnapshot(const getTableInfoMsg& snapshot) {
    if (hasLostSeat(snapshot)) return showDialogToLobby(snapshot.text);
    if (snapshot.failed()) return toast(snapshot.text);

    boardTask = {snapshot.boardDone, snapshot.boardNeeded};
    gameoverManage();
    mulOptions = snapshot.multiples;
    seatFromSnapshot(snapshot.players);
    resumeWaiting();

    // Zero stands for no banker. Resetting it first keeps the banker of an earlier hand from
    // surviving a snapshot taken outside the statuses 2 to 4, calling to picking.
    bankerUid = 0;
    if (me().tableStatus >= kTableCalling && me().tableStatus <= kTablePicking) {
        cards_->licensingAllPlayersNOMove();
        bankerUid = snapshot.bankerUid;
        if (bankerUid != 0) showTheBankerAnimation(bankerUid, false);
    }

    cardTypeTask = {snapshot.taskText, snapshot.taskReward};
    me().coupons = snapshot.coupons;
    setBaseStake(snapshot.baseStake);
    // Someone who is ready or just watching has no turn to resume and sees no card type task.
    if (me().playerStatus != kPlayerInHand) return;
    resumeMyTurn();
    tasks_->showTaskInfo(cardTypeTask);
}

void roomScene::seatFromSnapshot(const std::vector<userdata>& players) {
    // A copy, since delAllPlayer empties playerMap and the pictures are still needed in the loop.
    const auto earlier = playerMap;
    delAllPlayer();
    handPlayers.clear();
    // Taken by value because the picture may be filled in before the player is recorded.
    for (userdata player : players) {
        if (player.playerStatus == kPlayerInHand)
            handPlayers.push_back({player.uid, player.playerStatus, player.seat});
        if (player.uid == me().uid) copyHandToOwnRecord(player);
        // A picture that is here already need not blink while it is fetched again.
        const auto known = earlier.find(player.uid);
        if (known != earlier.end() && known->second.picUrl == player.picUrl)
            player.picture = known->second.picture;
        addPlayer(player);
    }
    // Drawn after the loop, because a player's place on the screen depends on the own seat, which
    // may come late in the list.
    showAllPlayerInTable();
}

// A deal or a settlement may have gone by while the connection was down.
void roomScene::resumeWaiting() {
    if (me().playerStatus == kPlayerReady) {
        buttons_->showReadyFlag();
    } else if (me().playerStatus == kPlayerInHand) {
        buttons_->removeStartBtn();
        buttons_->removeReadyFlag();
    } else if (!isScheduled(&roomScene::readycmd)) {
        // While readycmd is scheduled the start button stays away, as that call is still to come.
        buttons_->showStartBtn();
    }
}

// A zero in bankerCall or multiple means that the question is still unanswered. In status 3 a
// player with multiple 0 gets the choice, but the banker does not.
void roomScene::resumeMyTurn() {
    const myinfo& own = me();
    if (own.tableStatus == kTableCalling && own.bankerCall == 0) buttons_->showBeBankerChoose();
    if (own.tableStatus == kTableMultiples && own.multiple == 0 && own.uid != bankerUid)
        buttons_->showMulChoose();
    if (own.tableStatus == kTablePicking) resumePicking();
}

void roomScene::resumePicking() {
    for (const playerInfo& dealt : handPlayers) {
        const userdata* player = findPlayer(dealt.uid);
        // A player of this hand may no longer be in the seat map.
        if (!player) continue;
        const bool opened = player->cardsOpened == 1;
        // Comparing addresses works because findPlayer returns the own record itself for the own
        // uid.
        if (player != &me()) {
            if (opened) cards_->openOtherPlayerCardNOMove(*player, player->cardType);
        } else if (opened) {
            cards_->resortMyChooseCard(player->cardType);
        } else {
            // An unopened own hand goes back to picking, while an unopened hand of another player
            // needs nothing.
            cards_->openMyLeftCardNOMove();
            startPicking();
        }
    }
}

}  // namespace niu

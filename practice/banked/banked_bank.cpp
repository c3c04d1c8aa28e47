/*
 * Manages who holds the bank: players apply, wait in a queue, resign, and are replaced between
 * rounds. `queue_` holds the uids that wait and `bankerUid_` the one who banks, whom `seatBanker`
 * takes out of the queue. `reviewBank` decides whether the banker may stay, and `changeBanker`
 * gives the seat to the head of the queue. Each queued uid must also be in `bettors_`, since the
 * lookups with `at` throw otherwise.
 */
#include "practice/banked/banked_table.h"
#include "practice/world.h"

namespace practice {

void BankedTable::apply(Peer& peer, const Bettor& player) {
    const int command = rules_.commands.apply;
    const auto refuse = [&](int result, std::string_view text) {
        peer.send(reply(command, result, text) << player.uid << rules_.leastCoinsToBank << player.coins);
    };
    if (player.uid == bankerUid_) return refuse(kRefused, "您已经是庄家了");
    if (player.coins < rules_.leastCoinsToBank) return refuse(kTooFewCoins, "您的金币不足，无法上庄");

    // Applying twice is no fault: a client that has reconnected no longer knows that it is waiting.
    queue_.join(player.uid);
    peer.send(frameFor(player, command)
              << player.uid << rules_.leastCoinsToBank << player.coins << player.nickname
              << static_cast<int16_t>(player.sex) << player.profileJson());
}

void BankedTable::resign(Peer& peer, const Bettor& player) {
    queue_.leave(player.uid);
    peer.send(frameFor(player, rules_.commands.resign) << player.uid);
    if (player.uid != bankerUid_) return;
    bankerResigned_ = true;
    // In the other phases the banker still has to answer for the bets of the round, so the flag
    // waits for `reviewBank`.
    if (phase_ == kIdle) changeBanker();
}

void BankedTable::sendQueue(Peer& peer, const Bettor& player) const {
    std::vector<const Bettor*> waiting;
    for (const int uid : queue_.uids()) waiting.push_back(&bettors_.at(uid));
    OutputPacket out = frameFor(player, rules_.commands.queue);
    writeRows(out, waiting);
    peer.send(out);
}

// Between rounds: drops whoever can no longer bank, and hands the seat on when its time has come.
void BankedTable::reviewBank() {
    // Loops over a copy, because `leave` changes the queue's own list.
    for (const int uid : std::vector(queue_.uids())) {
        if (bettors_.at(uid).coins >= rules_.leastCoinsToBank) continue;
        queue_.leave(uid);
        tellRemoved(bettors_.at(uid), "您的金币不足，已退出上庄列表");
    }

    // Too few coins and a finished term end the bank with a message. Otherwise the banker stays
    // unless they have resigned, are away, or are a computer while a person waits.
    if (banker().coins < rules_.leastCoinsToBank) {
        tellRemoved(banker(), "您的金币不足，已自动下庄");
    } else if (bankerRounds_ <= 0) {
        tellRemoved(banker(), "您的坐庄局数已满，已自动下庄");
    } else if (!bankerResigned_ && banker().presence == Bettor::Presence::Here &&
               !(banker().isComputer() && queue_.personWaits())) {
        return;
    }
    changeBanker();
}

void BankedTable::tellRemoved(const Bettor& player, std::string_view reason) const {
    if (player.presence != Bettor::Presence::Here) return;
    const StatusBlock status{player.uid, 0, rules_.tableId, phase_};
    world_.push(player.uid, reply(rules_.commands.bankerRemoved, status, kOk, reason) << player.uid << 0);
}

void BankedTable::changeBanker() {
    // Nobody is made to risk their coins while away.
    for (const int uid : std::vector(queue_.uids()))
        if (bettors_.at(uid).presence != Bettor::Presence::Here) queue_.leave(uid);
    // Makes sure that there is a front to take, even if the loop above emptied the queue.
    // `bankerUid_` still names the outgoing banker here, so a computer is not queued again for the
    // seat it is leaving.
    fillQueue();
    seatBanker(queue_.uids().front());
}

void BankedTable::seatBanker(int uid) {
    bankerUid_ = uid;
    queue_.leave(bankerUid_);
    bankerRounds_ = rules_.bankerRounds;
    bankerResigned_ = false;
    // Taking the new banker out left a gap in the queue, which is filled before the change is
    // announced.
    fillQueue();
    pushToAll(rules_.commands.bankerChanged,
              [this](OutputPacket& out, const Bettor&) { writeBanker(out << 0 << int16_t{0}); });
}

// Messages differ in whether nickname or coins come first. The fields carry no names, so a wrong
// order would make the client misread what follows.
void BankedTable::writeBanker(OutputPacket& out, BankerOrder order) const {
    const Bettor& bank = banker();
    out << bank.uid << static_cast<int16_t>(bank.sex);
    if (order == BankerOrder::NicknameFirst) {
        out << bank.nickname << bank.coins;
    } else {
        out << bank.coins << bank.nickname;
    }
    out << bank.profileJson() << bankerRoundsLeft();
}

}  // namespace practice

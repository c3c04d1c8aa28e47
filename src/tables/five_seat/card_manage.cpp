/*
 * Deals, turns and raises the cards of the five-seat table. Every card is a child found by a tag
 * made of its position and index, and a turned card keeps that tag, so the methods look cards up
 * afresh and keep no pointers. The player's own codes come from `me().cards`, places and sizes
 * from `table_.geometry`, and the choice of cards is kept by the table.
 */
#include "tables/five_seat/card_manage.h"

#include "app/myinfo.h"
#include "services/audio_manage.h"
#include "tables/five_seat/room_scene.h"

namespace niu {
namespace {

constexpr int kDeckTag = 100;
constexpr float kDeckScale = 0.5f;
constexpr float kFlightSeconds = 0.08f;
constexpr float kRaisedBy = 20;

int cardTag(PosID pos, int index) {
    // Card 4 at position 3 gets 34. One digit is enough for the index, as a hand has five cards.
    return pos * 10 + index;
}

}  // namespace

void cardManage::resetCardManage() {
    // The deal runs on this node, and would go on adding cards after the children are gone.
    stopAllActions();
    removeAllChildren();
    touchEnable = false;
}

void cardManage::removePlayerCard(PosID pos) {
    for (int i = 0; i < kHandSize; ++i) removeChild(cardTag(pos, i));
}

Sprite* cardManage::cardAt(PosID pos, int index) const {
    return child<Sprite>(cardTag(pos, index));
}

Sprite* cardManage::addCard(PosID pos, int index) {
    if (pos == kNoPos) return nullptr;
    removeChild(cardTag(pos, index));
    // Cards of other positions are dealt as 0 and so show their backs.
    Sprite* card = faceOrBack(pos == kOwnPos ? me().cards[index] : 0);
    card->setScale(table_.geometry.cardScale(pos));
    return put(this, card, table_.geometry.cardCenter(pos, index), {.z = index, .tag = cardTag(pos, index)});
}

// The deal runs on this node and not from card to card, so that it outlasts a player who leaves.
void cardManage::licensingAllPlayers() {
    put(this, getBackCard(), table_.geometry.tableCenter, {.tag = kDeckTag})->setScale(kDeckScale);
    std::vector<Action> steps;
    for (const playerInfo& player : table_.handPlayers) steps.push_back(licensingOnePlayer(player.seat));
    // Comes after the last player's steps, so the banker buttons wait for the whole deal.
    steps.push_back(act::call([this] {
        removeChild(kDeckTag);
        table_.showBeBankerUI();
    }));
    run(act::sequence(std::move(steps)));
}

Action cardManage::licensingOnePlayer(int seat) {
    std::vector<Action> steps{act::call([] { audioManage::setAudio("fapai.mp3"); })};
    for (int i = 0; i < kHandSize; ++i) {
        // The position is looked up when the card is dealt, not when the steps are built. A seat
        // without a position by then gets no card, but its delay still runs.
        steps.push_back(act::call([this, seat, i] { licensingOneCard(table_.getPosIdBySeatId(seat), i); }));
        steps.push_back(act::delay(kFlightSeconds));
    }
    return act::sequence(std::move(steps));
}

void cardManage::licensingOneCard(PosID pos, int index) {
    Sprite* card = addCard(pos, index);
    if (!card) return;
    // The actions take their targets from the place and scale that `addCard` has set, so they must
    // be made before the card is moved to the deck below.
    card->run(act::together(
        {act::moveTo(kFlightSeconds, card->position()), act::scaleTo(kFlightSeconds, card->scaleX())}));
    const Vec2 offDeck = pos == kOwnPos ? Vec2{0, -4} : Vec2{isOnRight(pos) ? 4 : -4, 0};
    card->setPosition(table_.geometry.tableCenter + offDeck);
    card->setScale(kDeckScale);
}

void cardManage::licensingAllPlayersNOMove() {
    for (const playerInfo& player : table_.handPlayers)
        for (int i = 0; i < kHandSize; ++i) addCard(table_.getPosIdBySeatId(player.seat), i);
}

void cardManage::turnMyLastTwo(Turn turn) {
    Sprite* fourth = getCardByNum(me().cards[3]);
    Sprite* fifth = getCardByNum(me().cards[4]);
    // Everything is checked before the first turn, so the two cards turn together or not at all.
    if (!fourth || !fifth || !cardAt(kOwnPos, 3) || !cardAt(kOwnPos, 4)) return;
    turn(cardAt(kOwnPos, 3), fourth);
    turn(cardAt(kOwnPos, 4), fifth);
}

void cardManage::resortMyChooseCard(int type) {
    for (int i = 0; i < kHandSize; ++i) {
        Sprite* card = cardAt(kOwnPos, i);
        if (!card) continue;
        // A card may still be in flight, raised or half turned. It is put back in its place at
        // full scale first, because the face takes over both from it.
        card->stopAllActions();
        card->setScale(table_.geometry.cardScale(kOwnPos));
        card->setPosition(table_.geometry.cardCenter(kOwnPos, i));
        scaleToFront(card, getCardByNum(me().cards[i]));
    }
    const Rect& first = table_.geometry.myCardRects[0];
    // The badge spans the first three cards: at a card width of 100 it is 312 wide.
    addResultFlag(this, type, first.origin, 3 * first.size.width + 12);
    audioManage::playeBullEffect(type, me().sex);
}

void cardManage::openOtherPlayerCard(const userdata& player, int type) {
    openHand(player, type, scaleToFront);
    audioManage::playeBullEffect(type, player.sex);
}

void cardManage::openHand(const userdata& player, int type, Turn turn) {
    const PosID pos = table_.posOf(player.uid);
    for (int i = 0; i < kHandSize; ++i) turn(cardAt(pos, i), getCardByNum(player.cards[i]));
    // The first card tells whether a hand lies there at all; it is found after an immediate turn
    // too, as the face has the back's tag.
    if (cardAt(pos, 0))
        addResultFlag(this, type, table_.geometry.cardOrigin(pos), table_.geometry.fanWidth());
}

void cardManage::showChooseCard(cardCode code) {
    for (int i = 0; i < kHandSize; ++i)
        if (me().cards[i] == code && !table_.isChosen(code)) setRaised(i, true);
}

void cardManage::unChooseAllCard() {
    for (int i = 0; i < kHandSize; ++i)
        if (table_.isChosen(me().cards[i])) setRaised(i, false);
}

void cardManage::setRaised(int index, bool raised) {
    Sprite* card = cardAt(kOwnPos, index);
    const cardCode code = me().cards[index];
    if (!card || !isCard(code)) return;
    // The target is worked out from the resting place and not from where the card is now, so
    // repeated calls don't add up.
    card->run(
        act::moveTo(0.02f, table_.geometry.cardCenter(kOwnPos, index) + Vec2{0, raised ? kRaisedBy : 0}));
    // The table's choice changes together with the card's height, and later calls read `isChosen`
    // to tell whether a card is up.
    if (raised) {
        table_.chooseCard(code);
    } else {
        table_.unChooseCard(code);
    }
}

std::optional<int> cardManage::myCardUnder(const Touch& touch) const {
    // While `touchEnable` is false the loop doesn't start, and no card is hit.
    for (int i = 0; touchEnable && i < kHandSize; ++i)
        if (table_.geometry.myCardRects[i].contains(toLocal(touch.position))) return i;
    return std::nullopt;
}

bool cardManage::cardTouchBegan(const Touch& touch) {
    table_.closeInfoCard();
    // When `hidePaixing` returns true the touch is claimed wherever it lies, otherwise only on one
    // of the player's cards.
    return table_.hidePaixing() || myCardUnder(touch);
}

void cardManage::cardTouchEnded(const Touch& touch) {
    // Where the finger lifts decides, not where it came down.
    const auto index = myCardUnder(touch);
    if (!index) return;
    const bool raised = table_.isChosen(me().cards[*index]);
    // A raised card can go down at any time, but none goes up once three are chosen.
    if (raised || !table_.hasChosenThree()) setRaised(*index, !raised);
}

}  // namespace niu

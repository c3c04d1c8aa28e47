/*
 * Deals a stacked deck card by card and then turns the hands over at a fixed pace. Each card's
 * flight ends in a callback that sends the next, so licensingOnePlayer and licensingOneCard call
 * each other until a hand is full, and licensingAllPlayers moves on to the next hand or to the
 * opening. cardIndex_ and handIndex_ carry the progress between the callbacks, and tags link a
 * place in a hand to its node.
 */
#include "tables/hundred/hcard_manage.h"

#include "services/audio_manage.h"
#include "tables/hundred/hundred_scene.h"

namespace niu {
namespace {

constexpr float kFlightSeconds = 0.12f;
constexpr float kSecondsBetweenHands = 2;
constexpr int kTopOfDeckZ = 55;

constexpr int tagOf(int hand, int index) {
    return 10 * hand + index;
}

}  // namespace

void HcardManage::resetCardNoShowAll() {
    unschedule(&HcardManage::openCall);
    cardIndex_ = handIndex_ = 0;
    removeAllChildren();
}

void HcardManage::resetCardManage() {
    resetCardNoShowAll();
    const roomHScene* table = roomHScene::getInstance();
    if (!table) return;
    for (int hand = 0; hand < kHundredHands; ++hand) {
        for (int index = 0; index < kHandSize; ++index) {
            const int tag = tagOf(hand, index);
            put(this, getBackCard(), table->getCardPos(roomHScene::kDeck) - Vec2{0, 2 * hand},
                {.z = kTopOfDeckZ - tag, .tag = tag})
                ->setScale(kScale);
        }
    }
}

// Doesn't check for a table; callers do so first. Neighbouring cards are 0.4 of a card's width
// apart, so they overlap.
Vec2 HcardManage::placeOf(int hand, int index) const {
    return roomHScene::getInstance()->getCardPos(hand) + cardSize_.centre() +
           Vec2{static_cast<float>(index) * gap_, hand == 0 ? 0 : 10};
}

void HcardManage::licensingAllPlayers() {
    cardIndex_ = 0;
    unschedule(&HcardManage::openCall);
    if (handIndex_ >= kHundredHands) {
        // From here on the index counts the hands to open. The schedule fires once more than its
        // repeats, which makes one call a hand.
        handIndex_ = 0;
        return schedule(&HcardManage::openCall, kSecondsBetweenHands, {.repeats = kHundredHands - 1});
    }
    audioManage::setAudio("fapai.mp3");
    licensingOnePlayer();
}

void HcardManage::licensingOnePlayer() {
    if (!roomHScene::getInstance() || handIndex_ >= kHundredHands) return;
    if (cardIndex_ < kHandSize)
        return licensingOneCard(placeOf(handIndex_, cardIndex_), tagOf(handIndex_, cardIndex_));
    ++handIndex_;
    licensingAllPlayers();
}

void HcardManage::licensingOneCard(Vec2 point, int tag) {
    Node* card = child(tag);
    // A missing card ends the chain, since no callback is left to send the next.
    if (!card) return;
    // Dealt cards get the depths 0 to 4, below the rest of the deck and each above its left
    // neighbour.
    card->setZ(cardIndex_++);
    card->run(
        act::sequence({act::moveTo(kFlightSeconds, point), act::call([this] { licensingOnePlayer(); })}));
}

void HcardManage::openCall() {
    roomHScene* table = roomHScene::getInstance();
    if (!table || handIndex_ >= kHundredHands) return;
    const int hand = handIndex_++;
    openPlayerCard(hand, table->hand(hand).cardType);
    // Hand 0 is the banker's, which is opened first and has no result of its own to show.
    if (hand != 0) table->showOneResult(hand);
}

void HcardManage::openPlayerCard(int hand, int type) {
    const roomHScene* table = roomHScene::getInstance();
    for (int index = 0; index < kHandSize; ++index)
        scaleToFront(child<Sprite>(tagOf(hand, index)), getCardByNum(table->getCardValue(hand, index)));
    addBadge(hand, type);
    audioManage::playeBullEffect(type, hand == 0 ? table->banker().sex : kMale);
}

void HcardManage::addBadge(int hand, int type) {
    // Subtracting the centre undoes what placeOf added. Five cards span 4 * 0.4 + 1 = 2.6 card
    // widths.
    if (const Node* first = child(tagOf(hand, 0)))
        addResultFlag(this, type, first->position() - cardSize_.centre(),
                      (kHandSize - 1) * gap_ + cardSize_.width);
}

// Removes nothing, so it expects a layer that has been emptied, as resetCardNoShowAll does.
void HcardManage::licensingAllPlayersNOMove() {
    roomHScene* table = roomHScene::getInstance();
    if (!table) return;
    for (int hand = 0; hand < kHundredHands; ++hand) {
        for (int index = 0; index < kHandSize; ++index) {
            put(this, faceOrBack(table->getCardValue(hand, index)), placeOf(hand, index),
                {.z = index, .tag = tagOf(hand, index)})
                ->setScale(kScale);
        }
        addBadge(hand, table->hand(hand).cardType);
        if (hand != 0) table->showOneResult(hand);
    }
    // Marks the round as dealt and opened, so licensingOnePlayer and openCall have nothing more to
    // do.
    cardIndex_ = kHandSize;
    handIndex_ = kHundredHands;
}

}  // namespace niu

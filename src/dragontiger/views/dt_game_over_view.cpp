/*
 * Plays the settlement as a chain in which the end of one action starts the next step. The
 * constructor deals the dragon card, its arrival deals the tiger card, and then the backs come off
 * in the same order. onCardScaleOver() reports the reveal and raises the title, onResult() starts
 * the count, and update() runs each frame until shown_ reaches win_. Two seconds later dismiss()
 * ends the overlay. The sign of win_ picks the winning or losing pictures and sound, and a win of
 * 0 counts as winning.
 */
#include "dragontiger/views/dt_game_over_view.h"

#include "dragontiger/net/dt_messages.h"
#include "dragontiger/views/dt_card_manager.h"
#include "dragontiger/views/dt_popup.h"
#include "net/message_factory.h"
#include "services/audio_manage.h"
#include "ui/amounts.h"

namespace niu {
namespace {

enum CardPart { kMarkerTag, kBackTag };
// Order among the container's children: the title must lie below the panel to rise from behind it,
// and the rays below the title.
enum Depth { kRaysZ = 1, kTitleZ, kPanelZ };

constexpr Vec2 kPanelOffset{0, -30};
constexpr int64_t kCountSteps = 20;

const char* resultPicture(DTSide winner, bool lost) {
    if (winner == kDragon) return lost ? "jiesuan3-1_n.png" : "jiesuan3_n.png";
    if (winner == kTiger) return lost ? "jiesuan4-1_n.png" : "jiesuan4_n.png";
    return lost ? "jiesuan5-1_n.png" : "jiesuan5_n.png";
}

}  // namespace

DTGameOverView::DTGameOverView(uint8_t dragonCard, uint8_t tigerCard, DTSide winner, int64_t win,
                               std::function<void()> onRevealed)
    : ColorLayer({0, 0, 0, 50}), winner_(winner), win_(win), onRevealed_(std::move(onRevealed)) {
    setZ(kDTPopupZ);
    // Starts one layer height up; the drop takes 0.5 s, as long as the delay in dealCard(), so the
    // first card moves once the panel has landed.
    container_ = put(this, box(size()), {0, height()});
    container_->run(act::moveTo(0.5f, {}));
    panel_ = place(container_, sprite("jiesuan1_n.png"), Anchor::Centre, kPanelOffset, {.z = kPanelZ});
    dragonCard_ = addCard(dragonCard, 0.25f);
    tigerCard_ = addCard(tigerCard, 0.75f);
    dealCard(dragonCard_);
}

/// The card waits a screen to the right of its place.
Sprite* DTGameOverView::addCard(uint8_t card, float across) {
    Sprite* face = put(panel_, DTCardManager::getCardByNum(card),
                       {panel_->width() * across + width(), panel_->height() / 2 - 20}, {.z = 1});
    place(face, sprite("fj_pjb.png"), Anchor::TopLeft, {}, {.tag = kMarkerTag})->setVisible(false);
    place(face, DTCardManager::getBackCard(), Anchor::Centre, {}, {.tag = kBackTag});
    return face;
}

void DTGameOverView::dealCard(Sprite* card) {
    card->run(act::sequence(
        {act::delay(0.5f), act::moveBy(0.4f, {-width(), 0}), act::call([this, card] { onCardMove(card); })}));
}

void DTGameOverView::onCardMove(const Sprite* card) {
    audioManage::playEffect("haudio_card.mp3");
    if (card == dragonCard_.get()) return dealCard(tigerCard_);
    uncoverCard(dragonCard_, &DTGameOverView::onCardBgMove1);
}

/// The marker hides the rank until the back is all the way off.
void DTGameOverView::uncoverCard(Sprite* card, void (DTGameOverView::*next)()) {
    const Vec2 half{card->width() / 2, 0};
    card->child(kMarkerTag)->setVisible(true);
    // Two moves of half a width take the back exactly one card width aside: a card 100 wide loses
    // it by 50 in 1 s, then 50 in 0.1 s. The marker goes before `next` runs, because the sequence
    // keeps its order.
    card->child(kBackTag)->run(act::sequence(
        {act::delay(0.5f), act::moveBy(1, half), act::delay(0.3f), act::moveBy(0.1f, half), act::hide(),
         act::call([marker = Ref(card->child(kMarkerTag))] { marker->setVisible(false); }),
         act::call([this, next] { (this->*next)(); })}));
}

void DTGameOverView::onCardBgMove1() {
    uncoverCard(tigerCard_, &DTGameOverView::onCardBgMove2);
}

void DTGameOverView::onCardBgMove2() {
    scheduleOnce(&DTGameOverView::onCardScaleOver, 0.5f);
}

void DTGameOverView::onCardScaleOver() {
    // Must hold a function, since an empty std::function throws when called.
    onRevealed_();
    audioManage::playEffect(lost() ? "audio_lose.mp3" : "audio_win.mp3");
    if (winner_ != kTie) highlight(winner_ == kDragon ? dragonCard_ : tigerCard_);

    Sprite* banner =
        put(panel_, sprite("jiesuan2_n.png"), panel_->size().at(Anchor::Top), {0.5, 0.6}, {.z = 2});
    number_ = place(banner, dtLargeNumber("", lost()), Anchor::Centre, {0, -10});
    raiseTitle();
}

void DTGameOverView::highlight(Sprite* card) {
    put(panel_, sprite("jiesuan7_n.png"), card->position());
    card->run(act::scaleTo(0.1f, 1.2f));
}

/// The title comes up from behind the panel.
void DTGameOverView::raiseTitle() {
    Sprite* title = place(container_, sprite(lost() ? "jiesuan2-2_n.png" : "jiesuan2-1_n.png"),
                          Anchor::Centre, kPanelOffset, {.z = kTitleZ});
    const Ref<Sprite> result = place(title, sprite(resultPicture(winner_, lost())));
    result->setScale(0);
    // Dividing by 2.1 rather than 2 leaves the title's foot just behind the panel: with a panel
    // 400 and a title 105 high it rises 250, so its lower edge is 197.5 above the panel's centre,
    // under the panel's edge at 200.
    title->run(act::sequence({act::moveBy(0.6f, {0, panel_->height() / 2 + title->height() / 2.1f}),
                              act::call([this, result] { onResult(result); })}));
}

void DTGameOverView::onResult(Sprite* result) {
    result->run(act::scaleTo(0.2f, 1));
    if (!lost()) {
        for (const float degreesASecond : {45.0f, -45.0f}) {
            Sprite* rays = place(container_, sprite("jiesuan2-3_n.png"), Anchor::Top, {}, {.z = kRaysZ});
            rays->run(act::forever(act::rotateBy(1, degreesASecond)));
        }
    }
    showGameOverMoney();
}

void DTGameOverView::showGameOverMoney() {
    number_->setText("0");
    schedule(&DTGameOverView::update, 0);
}

void DTGameOverView::update() {
    // The test is for equality, so updateStep() has to land on win_ exactly. A win of 0 matches on
    // the first call. Unscheduling this method keeps the next frame from scheduling dismiss()
    // again.
    if (shown_ == win_) {
        unschedule(&DTGameOverView::update);
        return scheduleOnce(&DTGameOverView::dismiss, 2);
    }
    shown_ = updateStep(shown_, win_);
    number_->setText(signedAmount(shown_));
}

int64_t DTGameOverView::updateStep(int64_t shown, int64_t win) {
    return countUpStep(shown, win, kCountSteps);
}

void DTGameOverView::dismiss() {
    sendMessage<DTGetTableInfoPacket>();
    removeFromParent();
}

}  // namespace niu

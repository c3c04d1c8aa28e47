#include "minigames/horse/horse_result_box.h"

#include "services/audio_manage.h"

namespace niu {

HorseResultBox::HorseResultBox() : Sprite("pm_betplaneinside.png") {
    setNineSlice({661, 451});
    setVisible(false);
}

void HorseResultBox::showResult(int first, int second) {
    const HorseTableBean& table = horseTable();
    const bool hasBet = table.myTotalBet > 0, hasWon = hasBet && table.myWin > 0;
    audioManage::playEffect(hasWon ? "pm_win.mp3" : "pm_lose.mp3");
    removeAllChildren();
    if (hasWon) {
        celebrate();
        Sprite* card = addCard("pm_youwin.png", 20);
        addPhotos(card, 120, first, second);
        addLines(card, formatted("下注:%lld", table.myTotalBet), formatted("奖金:%lld", table.myWin));
    } else if (hasBet) {
        addPhotos(addCard("pm_youlose.png", 40), 160, first, second);
    } else {
        Sprite* card = addCard("pm_bsjgdyj.png", 40);
        addPhotos(card, 120, first, second);
        addLines(card, formatted("玩家:%s", table.bestUserName),
                 formatted("获得奖金:%lld", table.bestUserWin));
    }
    setVisible(true);
    setScale(0.1f);
    run(act::scaleTo(0.2f, 1));
}

void HorseResultBox::celebrate() {
    Sprite* rays = place(this, sprite("pm_jsg.png"));
    rays->run(act::moveBy(0.3f, {0, 200}));
    rays->run(act::rotateTo(30, 3600));
    place(this, sprite("pm_jsjb.png"))
        ->run(act::sequence({act::moveBy(0.3f, {0, 200}), act::moveBy(0.1f, {0, -20})}));
}

Sprite* HorseResultBox::addCard(Picture banner, float bannerDrop) {
    Sprite* card = place(this, sprite("pm_resultBox.png"));
    place(card, sprite(std::move(banner)), Anchor::Top, {0, -bannerDrop});
    Button* close = button("pm_gb.png")->onTap([this] { setVisible(false); });
    place(card, close, Anchor::TopRight, -close->size().at(Anchor::TopRight));
    return card;
}

void HorseResultBox::addPhotos(Sprite* card, float drop, int first, int second) {
    Sprite* photoStrip = place(card, sprite("pm_bjgk.png"), Anchor::Top, {0, -drop});
    place(photoStrip, make<HorsePhoto>(1), Anchor::Left, {20, -8})->showHorse(first);
    place(photoStrip, make<HorsePhoto>(2), Anchor::Right, {-20, -8})->showHorse(second);
}

void HorseResultBox::addLines(Sprite* card, const std::string& upper, const std::string& lower) {
    constexpr float kRoom = 420;
    put(card, label(upper, 28, kHorseGold)->fitWidth(kRoom), {card->width() / 2, 88});
    put(card, label(lower, 28, kHorseGold)->fitWidth(kRoom), {card->width() / 2, 48});
}

}  // namespace niu

/*
 * Draws the stand of three steps and fills it in two stages, names and amounts from a list, then
 * pictures as they arrive. The constructor builds each Step once with sample texts, and later
 * calls change only pictures and texts. setTopThree must come before setHead for the same list,
 * because it starts with clear, which puts the stock heads back.
 */
#include "panels/rank_podium.h"
#include "ui/amounts.h"

namespace niu {

RankPodium::RankPodium() : Sprite("ph21_n.png") {
    constexpr const char* kTitles[] = {"第一名", "第二名", "第三名"};
    // The middle of each step's top edge, in the stand's picture.
    constexpr Vec2 kStepTops[] = {{156, 130}, {52, 100}, {260, 80}};
    constexpr Size kHeadSize{72, 72};

    Sprite* stand = place(this, sprite("ph22_n.png"), Anchor::Bottom, {0, 92});
    for (size_t i = 0; i < steps_.size(); ++i) {
        const Vec2 top = kStepTops[i];
        Step& step = steps_[i];
        // The first step's top is {156, 130}, so its head goes at {156, 202} and its name plate at
        // {156, 146}.
        step.head = put(stand, sprite(kRankStockHead, kHeadSize), top + Vec2{0, 72});
        place(step.head, sprite("lobbybox.png", kHeadSize + Size{8, 8}));
        Sprite* plate = put(stand, sprite("rank_name_plate.png"), top + Vec2{0, 16});
        step.name = place(plate, label(kTitles[i], 18, kRankTextColor)->fitWidth(plate->width() - 8));
        step.amount = put(stand, label("", 17, kRankAmountColor)->fitWidth(92), {top.x, 18});
    }
    place(steps_[0].head, sprite("rank_crown.png"), Anchor::Top, {0, 44});

    banner_ = label("恭喜某某某、某某某、某某某成为上期榜单前三名。", 18, kCream);
    place(this, banner_->area({width() - 24, 84}, Align::Centre, Align::Centre), Anchor::Bottom, {0, 4});
}

void RankPodium::clear() {
    for (Step& step : steps_) {
        step.head->setPicture(kRankStockHead);
        step.name->setText("");
        step.amount->setText("");
    }
    banner_->setText("");
}

void RankPodium::setTopThree(std::span<const userdata> rows) {
    clear();
    std::string banner;
    // With fewer than three rows the other steps stay as clear left them. Names A and B make the
    // banner start with 恭喜A、B.
    for (size_t i = 0; i < std::min(rows.size(), steps_.size()); ++i) {
        banner += (i == 0 ? "恭喜" : "、") + rows[i].nickname;
        steps_[i].name->setText(rows[i].nickname);
        steps_[i].amount->setText(abbreviatedAmount(rows[i].rankScore));
    }
    banner_->setText(banner + "成为上期榜单前三名");
}

void RankPodium::setHead(size_t rowIndex, Picture picture) {
    if (rowIndex < steps_.size()) steps_[rowIndex].head->setPicture(std::move(picture));
}

}  // namespace niu

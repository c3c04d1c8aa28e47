#include "dragontiger/views/dt_player_info_view.h"

#include "app/myinfo.h"
#include "net/messages/blocks.h"
#include "services/http_req.h"
#include "ui/player_look.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr float kPictureScale = 0.8f;

/// The player's own figures are newer than any that a server passes on.
userdata figuresOf(const DTplayerInfo& player) {
    userdata figures;
    if (player.uid == me().uid) {
        figures = me();
        figures.coupons = me().couponTotal();
        if (figures.shownId == 0) figures.shownId = me().uid;
    } else {
        figures.profileJson = player.jsonInfo;
        parseProfile(figures);
    }
    figures.nickname = player.nickname;
    figures.coins = player.coins;
    return figures;
}

}  // namespace

DTPlayerInfoView::DTPlayerInfoView(const DTplayerInfo& player, bool showBankerTimes) {
    Widget* card = place(this, solidPanel("longhu43_n.png"));
    const Picture placeholder("longhu8_1_n.png");
    const Ref<Sprite> picture =
        place(card, sprite(placeholder, placeholder.size() * kPictureScale), Anchor::TopLeft, {20, -20});

    const userdata figures = figuresOf(player);
    std::vector<std::string> lines = profileLines(figures, figures.shownId);
    lines.pop_back();  // Tips buy nothing at this table.
    if (showBankerTimes) lines.push_back(formatted("坐庄剩余次数:%d", int{player.bankerTimes}));

    LinearBox* texts = place(card, column(card->size() - Size{picture->width() + 50, 20}), Anchor::TopLeft,
                             {picture->width() + 32, -20});
    for (const std::string& line : lines)
        texts->append(label(line, 24)->fitWidth(texts->width()), {.bottom = 10}, Align::Start);
    Transition::scaleTo(card);

    const std::string tag = formatted("dtPlayerInfo%d", figures.shownId);
    observe(kHttpImage, [picture, tag](const httpRspImg& reply) {
        if (reply.tag == tag && reply.image) picture->setPicture(reply.image);
    });
    httpReq::getInstance()->loadImg(player.picUrl, tag);
}

}  // namespace niu

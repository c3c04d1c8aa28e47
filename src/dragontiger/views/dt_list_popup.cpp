/*
 * Slides a panel of player rows in from a screen edge and back out on dismiss(). Each row starts
 * with a placeholder picture and requests its own; the reply finds the row through the tag under
 * which addRow() filed its sprite. Socket messages go to the derived class.
 */
#include "dragontiger/views/dt_list_popup.h"

#include "dragontiger/views/dt_player_info_view.h"
#include "net/socket_manager.h"

namespace niu {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Color kRowCoinsColor{255, 228, 0};

}  // namespace

// Keeps pictureTag as a bare pointer, so the text must outlive the popup, as a string literal
// does.
DTListPopup::DTListPopup(Edge edge, Picture title, const char* pictureTag) : pictureTag_(pictureTag) {
    const Anchor corner = edge == Edge::Left ? Anchor::TopLeft : Anchor::TopRight;
    const float inwards = edge == Edge::Left ? 1 : -1;
    panel_ = solidPanel("longhu39_n.png");
    put(panel_, sprite(std::move(title)), {4, panel_->height() - 30}, Anchor::TopRight, {.z = -1});
    // Just off the screen on its own side: a left panel 300 wide waits 300 outside the corner and
    // comes to rest 50 inside it.
    hiddenPlace_ = screenAt(corner) + Vec2{-inwards * panel_->width(), -60};
    put(this, panel_.get(), hiddenPlace_, corner);
    panel_->run(act::moveTo(kSlideSeconds, screenAt(corner) + Vec2{inwards * 50, -60}));

    list_ = place(panel_, make<ListView>(Direction::Vertical, panel_->size() - Size{20, 160}, 10),
                  Anchor::Top, {0, -20});

    observe(kSocketMessage, &DTListPopup::onMessage);
    observe(kHttpImage, &DTListPopup::onLoadImage);
}

void DTListPopup::dismiss() {
    // The touch that closes it may open its successor, which is then the one to find and to be answered.
    setTag(kNoTag);
    stopObservingAll();
    // A dismissal during the slide-in would otherwise leave two moves pulling at the panel.
    panel_->stopAllActions();
    panel_->run(
        act::sequence({act::moveTo(kSlideSeconds, hiddenPlace_), act::call([this] { removeFromParent(); })}));
}

void DTListPopup::clearRows() {
    // Cleared with the list, since it holds references to the row sprites and its size numbers the
    // next tags.
    rowPictures_.clear();
    list_->clear();
}

void DTListPopup::addRows(const std::vector<DTplayerInfo>& players) {
    for (const DTplayerInfo& player : players) addRow(player);
    list_->jumpToEnd();
}

void DTListPopup::addRow(const DTplayerInfo& player) {
    const Picture placeholder("longhu5_n.png");
    const Size pictureSize = placeholder.size() * 0.5f;
    Button* entry = tapArea({list_->width(), pictureSize.height});
    // Captures a copy, because the row may outlive the caller's vector.
    entry->onTap([this, player] { onPlayerClick(player); });

    const std::string tag = formatted(pictureTag_, rowPictures_.size());
    rowPictures_[tag] = place(entry, sprite(placeholder, pictureSize), Anchor::Left, {20, 0});
    httpReq::getInstance()->loadImg(player.picUrl, tag);

    const Vec2 beside{pictureSize.width + 28, entry->height() / 2};
    const float room = entry->width() - beside.x - 10;
    put(entry, label(player.nickname, 18, kDTTextColor)->fitWidth(room), beside - Vec2{0, 3},
        Anchor::BottomLeft);
    put(entry, label(std::to_string(player.coins), 18, kRowCoinsColor), beside + Vec2{0, 3}, Anchor::TopLeft);
    list_->append(entry);
}

void DTListPopup::onPlayerClick(const DTplayerInfo& player) {
    add(make<DTPlayerInfoView>(player, false));
}

void DTListPopup::onLoadImage(const httpRspImg& reply) {
    // A reply with an unknown tag or without an image changes no row, so the placeholder stays.
    const auto row = rowPictures_.find(reply.tag);
    if (row != rowPictures_.end() && reply.image) row->second->setPicture(reply.image);
}

}  // namespace niu

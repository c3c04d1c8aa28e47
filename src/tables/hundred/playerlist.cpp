/*
 * Shows rows that belong to the table's scene and are looked up through `rows()` at each use, so
 * the panel keeps no copy of them. A broadcast for its list runs `refleshData`, which reloads the
 * table view and, once further pages were asked for, scrolls to the newest of them. Building a
 * cell starts the download of a missing picture; the tag sent along decides, when the image
 * arrives, whether it still belongs to a row.
 */
#include "tables/hundred/playerlist.h"

#include "net/message_factory.h"
#include "tables/hundred/hundred_scene.h"
#include "tables/hundred/huser_info_manage.h"

namespace niu {
namespace {

constexpr Color kCoinsColor{255, 220, 0};
constexpr float kFootMargin = 20;

/// Minus the index, which no other screen takes for a user id, and then whose picture it is: by the time it
/// arrives somebody else may be in that row.
std::string pictureTag(size_t index, const HplayerInfo& row) {
    // Row 3 with uid 57 gives "-3:57".
    return formatted("%ld:%d", -static_cast<long>(index), row.uid);
}

/// The offset that brings a row to the bottom of the view, or the last row if there are fewer.
float calculateTableOffset(float viewHeight, float rowHeight, int rows, int row) {
    // Offset 0 has the last row at the bottom. With a view of 500 and 30 rows of 50, row 19 has
    // ten rows below it and gives -500. If the rows don't fill the view, the positive difference
    // pushes them up to its top edge.
    const float allRows = static_cast<float>(rows) * rowHeight;
    if (allRows <= viewHeight) return viewHeight - allRows;
    return -rowHeight * static_cast<float>(std::max(0, rows - 1 - row));
}

}  // namespace

playerlist::playerlist(Mode mode)
    : SidePanel(mode == kStanding ? "bai30_n.png" : "bai304_n.png",
                mode == kStanding ? "hundred_tab_players.png" : "hundred_tab_queue.png"),
      listMode(mode) {
    const bool standing = mode == kStanding;
    observe(standing ? kUpdateStandingList : kUpdateBankerList, &playerlist::refleshData);

    // The foot is built first because its height decides how much is left for the table. `rowSize`
    // has to be set before the table is loaded, since the table gets its cell size from it.
    const float foot = kFootMargin + (standing ? addMoreButton() : addBankerButtons());
    const Size view = sidePanel->size() - Size{standing ? 16 : 10, foot + 10};
    rowSize = {view.width, view.height * (standing ? 0.1f : 0.15f)};
    table_ = put(sidePanel.get(), make<TableView>(static_cast<TableSource*>(this), Direction::Vertical, view),
                 {0, foot});
    refleshData();
}

float playerlist::addMoreButton() {
    Button* more = button("bai303_n.png", "bai303_s.png")->onTap([this] { moreBtnClicked(); });
    return place(sidePanel.get(), more, Anchor::Bottom, {0, kFootMargin})->height();
}

float playerlist::addBankerButtons() {
    const roomHScene* scene = roomHScene::getInstance();
    const std::string needed = formatted("需要金币：%lld", scene ? scene->coinsToBeBanker() : 0);
    const Label* note = place(sidePanel.get(), label(needed, 26, kCream)->fitWidth(sidePanel->width() - 40),
                              Anchor::Bottom, {0, 16});

    // Both buttons share one spot, and `setBankerBtn` keeps exactly one of them enabled.
    const Vec2 above{0, kFootMargin + note->height()};
    applyButton_ = place(sidePanel.get(), button("bai12_n.png", "bai12_s.png")->onTap(beBankerClicked),
                         Anchor::Bottom, above);
    cancelButton_ = place(sidePanel.get(), button("bai121_n.png", "bai121_s.png")->onTap(notbeBankerClicked),
                          Anchor::Bottom, above);
    setBankerBtn(listMode == kQueueToApply);
    // The margin is left out because the constructor adds it; the sum is then the upper edge of
    // the buttons.
    return note->height() + applyButton_->height();
}

void playerlist::beBankerClicked() {
    sendMessage<hReqBeBanker>();
}

void playerlist::notbeBankerClicked() {
    sendMessage<hCancleBeBanker>();
}

// All modes share the one instance, but the standing list never creates the apply and cancel
// buttons. Going through this check keeps `setBankerBtn` from using null references.
playerlist* playerlist::getBankerInstance() {
    playerlist* panel = getInstance();
    return panel && panel->listMode != kStanding ? panel : nullptr;
}

void playerlist::showBankerBtn(bool mayApply) {
    if (playerlist* queue = getBankerInstance()) queue->setBankerBtn(mayApply);
}

void playerlist::setBankerBtn(bool mayApply) {
    applyButton_->setEnabled(mayApply);
    cancelButton_->setEnabled(!mayApply);
}

void playerlist::moreBtnClicked() {
    const roomHScene* scene = roomHScene::getInstance();
    // `nextPage` is the page to ask for next: while it is 2 and the scene counts one page, the tap
    // does nothing. It moves on as the request is filled in, so the next tap asks for the page
    // after.
    if (!scene || scene->standingPages() < nextPage) return;
    sendMessage<hGetPlayer>([this](hGetPlayer& request) { request.page = nextPage++; });
}

// The span refers to the scene's own records, so a picture stored through it is there for the next
// cell built from that row. Without a scene the list is empty.
std::span<HplayerInfo> playerlist::rows() const {
    roomHScene* scene = roomHScene::getInstance();
    if (!scene) return {};
    return listMode == kStanding ? scene->standingPlayers() : scene->bankerQueue();
}

void playerlist::refleshData() {
    table_->reloadData();
    // After one tap `nextPage` is 3 and two pages were asked for; if a page held 20 rows, row 39
    // would go to the bottom of the view. Before any tap, and always in the banker queue, the
    // value is 1 and the offset isn't touched.
    const int pagesAsked = nextPage - 1;
    if (pagesAsked < 2) return;
    table_->setOffset(
        {0, calculateTableOffset(table_->height(), rowSize.height, static_cast<int>(rows().size()),
                                 pagesAsked * hGetPlayer::kPageSize - 1)});
}

Node* playerlist::tableCellAtIndex(TableView*, size_t index) {
    const HplayerInfo& row = rows()[index];
    auto* cell = make<Node>(rowSize);
    place(cell, sprite("hundred_row_line.png"), Anchor::Bottom, {6, 0});

    const float side = rowSize.height - 20;
    put(cell, sprite(row.picture ? Picture(row.picture) : Picture("photo.jpg"), {side, side}),
        {20, rowSize.height / 2}, Anchor::Left, {.tag = kPictureTag});
    if (!row.picture) fetchPicture(index);

    // The picture starts at 20 and is 20 narrower than the row is high, so it ends at the row
    // height and the text begins 10 further on. Name and coins sit above and below the row's
    // middle line.
    const Vec2 start{10 + rowSize.height, rowSize.height / 2};
    const float room = rowSize.width - start.x;
    put(cell, label(formatted("昵称:%s", row.nickname), 20)->fitWidth(room), start, Anchor::BottomLeft,
        {.tag = kNameTag});
    put(cell, label(formatted("金币:%lld", row.coins), 20, kCoinsColor)->fitWidth(room), start,
        Anchor::TopLeft, {.tag = kCoinsTag});
    return cell;
}

void playerlist::fetchPicture(size_t index) {
    const HplayerInfo& row = rows()[index];
    const auto profile = json::parseObject(row.profileJson);
    const std::string tag = pictureTag(index, row);
    // Cells are built again on each reload, and `insert` fails for a tag that is still on its way,
    // so the same picture isn't requested twice. A profile that can't be parsed leaves no tag
    // behind.
    if (profile && downloads_.insert(tag).second)
        httpReq::getInstance()->loadImg(json::getString(*profile, "picUrl"), tag);
}

void playerlist::httpReqImg(const httpRspImg& picture) {
    // Image broadcasts reach every open popup, so a tag that this panel didn't record is ignored.
    if (downloads_.erase(picture.tag) == 0) return;
    const auto index = static_cast<size_t>(-leadingNumber(picture.tag));
    // The list may have changed since the request: if row 3 now holds uid 60, its tag is "-3:60"
    // and the picture for "-3:57" is dropped.
    if (index >= rows().size() || picture.tag != pictureTag(index, rows()[index])) return;
    rows()[index].picture = picture.image;
    // The row keeps the picture even if it has no cell at the moment.
    if (const Node* cell = table_->cell(index)) cell->child<Sprite>(kPictureTag)->setPicture(picture.image);
}

void playerlist::tableCellTouched(TableView*, size_t index) {
    const Node* cell = table_->cell(index);
    if (!cell || index >= rows().size()) return;
    // The card's top right corner goes to the cell's top left one, so the card opens to the left
    // of the list.
    HuserInfoManage::showInfo(rows()[index], cell->screenBounds().at(Anchor::TopLeft),
                              HuserInfoManage::kTopRight);
}

}  // namespace niu

/*
 * Shows the lobby's four pages inside one scene and moves between them. switchTo slides the bars
 * out and removes the current tiles or table, then a named timer calls showSubLobby, which records
 * the new type, builds that page and slides its bars in. While the timer is pending, taps on
 * categories and the way back are ignored. The scene is also the data source of the category
 * table, which asks it for cell sizes and contents. Tiles carry tags that tell the tap handlers
 * which one was chosen.
 */
#include "app/game_system.h"
#include "lobby/lobby_scene.h"
#include "services/audio_manage.h"

namespace niu {

using namespace lobbyTag;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr char kSwitchTimer[] = "switch";
constexpr Color kStakeColor{149, 236, 94};

struct Category {
    const char* picture;
    lobbyType leadsTo;
};
// A table cell's index is its position here, for the picture as for the page it opens. The first
// picture also sets the size for the cells, and the first cell is the one that can get the badge.
constexpr Category kCategories[] = {
    {"bai63_n.png", kHundredLobby}, {"bai64_n.png", kRoomsLobby}, {"bai65_n.png", kMiniGameLobby}};
constexpr size_t cellCount = std::size(kCategories);

void slideTo(Node* bar, float y) {
    // A bar may still be sliding from the last change; without the stop, two moves would pull at
    // it together.
    bar->stopAllActions();
    bar->run(act::moveTo(kSlideSeconds, {visibleSize().width / 2, y}));
}

void addNewBadge(Node* picture) {
    const Vec2 corner{12, picture->height() - 30};
    put(picture, sprite("ddz_ylc_newg.png"), corner, {.tag = kNewBadgeRays})
        ->run(act::forever(act::rotateBy(1, 45)));
    put(picture, sprite("ddz_ylc_new.png"), corner, {.tag = kNewBadge});
}

void retireNewBadge(Node* cell) {
    // A missing cell, or one other than the first, has no picture under this tag, so nothing
    // happens. The flag is saved just when a badge was really there.
    Node* picture = cell ? cell->child(kFirstCellPicture) : nullptr;
    if (!picture || !picture->child(kNewBadge)) return;
    picture->removeChild(kNewBadgeRays);
    picture->removeChild(kNewBadge);
    globals().saveNoNewFlag();
}

/// Three tiles side by side; the gaps between them take half of the spare width.
Box* tileRow(Node* left, Node* middle, Node* right) {
    // The spare width is W - 3t, and 3t plus half of it is (W + 3t) / 2. On a screen 1280 wide
    // with tiles of 300, the box is 1090 wide, which leaves two gaps of 95.
    Box* panel = box({(visibleSize().width + 3 * left->width()) / 2, left->height()});
    place(panel, left, Anchor::Left);
    place(panel, middle);
    place(panel, right, Anchor::Right);
    return panel;
}

}  // namespace

void lobbyScene::showSubLobby(lobbyType type) {
    // Set before building, because showTopBottomUI reads it to choose between the avatar and the
    // back button.
    lobbyType_ = type;
    switch (type) {
        case kTopLobby: return showTopLobbyUI();
        case kRoomsLobby: return showNormalLobbyUI();
        case kMiniGameLobby: return showSlotLobbyUI();
        case kHundredLobby: return showHundredLobbyUI();
    }
}

void lobbyScene::showTopLobbyUI() {
    cellSize = Picture(kCategories[0].picture).size() + Size{20, 0};
    // With a width of 1280 and cells of 400, the margin is 40. Cells that together are wider than
    // the screen give 0, not a negative margin.
    centreMargin = std::max(0.0f, (width() - cellCount * cellSize.width) / 2);
    TableSource* source = this;
    categoryTable =
        put(this, make<TableView>(source, Direction::Horizontal, Size{width(), cellSize.height + 20}),
            {0, startBar->height() + 4});
    categoryTable->reloadData();
    showTopBottomUI("bai522_n.png", startBar);
}

void lobbyScene::showNormalLobbyUI() {
    constexpr Anchor kCorners[] = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft,
                                   Anchor::BottomRight};
    const std::vector<Picture> pictures = frames("erji%d_n.png", 1, std::size(kCorners));
    const std::vector<roomConfig>& rooms = globals().roomList;
    const float scale = globals().tileScale;
    // Tiles of 400 by 200 give a panel of 820 by 410, with a gap between the corners; when the
    // tiles are scaled down, the panel is 760 by 380 so that they stay close together.
    tilePanel = place(this, box(pictures[0].size() * 2 + (scale < 1 ? Size{-40, -20} : Size{20, 10})));

    // At most four rooms get a tile; with fewer, the last corners stay empty.
    for (size_t i = 0; i < std::min(rooms.size(), pictures.size()); ++i) {
        Button* room = tile(pictures[i], "erji5_n.png", kFirstRoomTile + static_cast<int>(i),
                            &lobbyScene::normalBtnClicked);
        place(tilePanel, room, kCorners[i])->setScale(scale);
        put(room, label(formatted("底注:%d", rooms[i].ante), 26, kStakeColor)->fitWidth(room->width() * 0.4f),
            {50, 22}, Anchor::BottomLeft);
    }
    showTopBottomUI("yule6_n.png", startBar);
}

void lobbyScene::showSlotLobbyUI() {
    const auto game = [this](const char* picture, int tag) {
        return tile(picture, "yule4_n.png", tag, &lobbyScene::slotBtnClicked);
    };
    Box* games = tileRow(game("yule1_n.png", kFlipSlotTile), game("yule2_n.png", kFruitTile),
                         game("yule3_n.png", kHorseTile));
    // A little below the middle: with 420 of free height, 231 lie above the tiles and 189 below.
    tilePanel = place(this, games, Anchor::Top, {0, -0.55f * (height() - games->height())});
    showTopBottomUI("yule5_n.png", plainBar);
}

void lobbyScene::showHundredLobbyUI() {
    const auto game = [this](const char* picture, int tag) {
        return tile(picture, "baiting2_n.png", tag, &lobbyScene::hundredBtnClicked);
    };
    const char* const closed = "baiting4_n.png";
    tilePanel = place(this, tileRow(game("baiting1_n.png", kHundredTile),
                                    game(isDragonTigerOpen() ? "baiting3_n.png" : closed, kDragonTigerTile),
                                    game(closed, kClosedTile)));
    showTopBottomUI("baiting5_n.png", plainBar);
}

bool lobbyScene::isDragonTigerOpen() {
    const YuleConfig* server = GameSystem::getInstance()->yuleConfig(kDragonTigerServer);
    return server && server->open;
}

Button* lobbyScene::tile(Picture picture, Picture highlight, int tag, void (lobbyScene::*onTap)(Widget*)) {
    Button* face = button(picture, picture)->tagged(tag);
    face->setTouchHandler([=, this](Widget* sender, TouchPhase phase) {
        // Any phase but Moved takes the old highlight away, so a cancelled touch leaves none
        // behind; Began then adds a new one behind the face.
        if (phase == TouchPhase::Moved) return;
        sender->removeChild(tileHighlightTag);
        if (phase == TouchPhase::Began)
            place(sender, sprite(highlight), Anchor::Centre, {}, {.z = -1, .tag = tileHighlightTag});
        if (phase == TouchPhase::Ended) (this->*onTap)(sender);
    });
    return face;
}

void lobbyScene::showTopBottomUI(const char* title, Node* bottomBar) {
    const bool atTop = lobbyType_ == kTopLobby;
    headBox->setEnabled(atTop);
    avatarImage->setVisible(atTop);
    backButton->setEnabled(!atTop);
    titleSprite->setPicture(title);
    slideTo(bottomBar, 0);
    slideTo(topBar, height());
    hornBar->setVisible(true);
}

void lobbyScene::hideTopLobbyUI() {
    // Halfway through the slide, and so before the switch timer builds the next page.
    scheduleOnce(&lobbyScene::removeTableview, kSlideSeconds / 2);
    hideTopBottomUI();
}

void lobbyScene::hideTileLobbyUI() {
    if (tilePanel) std::exchange(tilePanel, {})->removeFromParent();
    hideTopBottomUI();
}

void lobbyScene::hideTopBottomUI() {
    slideTo(topBar, height() + topBar->height());
    slideTo(startBar, -startBar->height());
    slideTo(plainBar, -plainBar->height());
    hornBar->setVisible(false);
}

void lobbyScene::removeTableview() {
    if (categoryTable) std::exchange(categoryTable, {})->removeFromParent();
}

void lobbyScene::switchTo(lobbyType type) {
    // When a switch is already pending, the old page has been hidden and there is nothing left to
    // take down.
    if (!isSwitching()) lobbyType_ == kTopLobby ? hideTopLobbyUI() : hideTileLobbyUI();
    scheduleOnce(kSwitchTimer, kSlideSeconds, [this, type] { showSubLobby(type); });
}

bool lobbyScene::isSwitching() const {
    return isScheduled(kSwitchTimer);
}

void lobbyScene::backToTopLobby() {
    if (!isSwitching()) switchTo(kTopLobby);
}

size_t lobbyScene::numberOfCellsInTableView(TableView*) {
    return cellCount;
}

Size lobbyScene::tableCellSizeForIndex(TableView*, size_t index) {
    // The first cell is wider by the margin, which centres the row; cellCentre shifts its picture
    // by the same amount.
    return cellSize + Size{index == 0 ? centreMargin : 0, 0};
}

Vec2 lobbyScene::cellCentre(size_t index) const {
    return cellSize.centre() + Vec2{index == 0 ? centreMargin : 0, 0};
}

Node* lobbyScene::tableCellAtIndex(TableView*, size_t index) {
    Node* cell = make<Node>();
    Sprite* picture = put(cell, sprite(kCategories[index].picture), cellCentre(index));
    if (index == 0) picture->setTag(kFirstCellPicture);
    if (index == 0 && globals().showNewFlag()) addNewBadge(picture);
    return cell;
}

void lobbyScene::tableCellHighlight(TableView* table, size_t index) {
    if (Node* cell = table->cell(index))
        put(cell, sprite("bai58_n.png"), cellCentre(index) + Vec2{-1, 3}, {.z = -1, .tag = kCellHighlight});
}

void lobbyScene::tableCellUnhighlight(TableView* table, size_t index) {
    if (Node* cell = table->cell(index)) cell->removeChild(kCellHighlight);
}

void lobbyScene::tableCellTouched(TableView* table, size_t index) {
    if (isSwitching()) return;
    playClick();
    // A banned player hears the click but keeps the badge, as it is retired after this check.
    if (refuseBanned()) return;
    retireNewBadge(table->cell(index));
    switchTo(kCategories[index].leadsTo);
}

}  // namespace niu

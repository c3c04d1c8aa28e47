/*
 * Shows a rank list of one of two types, wealth or gains, with a podium, a table and the player's
 * own row. A tap on the other tab runs choose, which empties the list and calls update; the
 * refresh button calls update alone, so the old list stays until the answer. httpReqSuccess passes
 * a good answer to showList, which refills rows_, the podium and the player's standing in me().
 * Building table cells asks for the pictures, and httpReqImg puts them into row, cell and podium.
 * edition_ ties a picture to the list it was asked for.
 */
#include "panels/toplist.h"

#include "app/myinfo.h"
#include "panels/panel_kit.h"
#include "ui/loading.h"
#include "ui/player_look.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kGetRank[] = "Clientbase.getRank";
constexpr std::string_view kPictureTagPrefix = "rank";
constexpr char kUnranked[] = "未入榜";
constexpr int kHeadTag = 102;

enum RankResult { kListed = 1, kFailed = 0 };

constexpr std::array topThreeImg{"ph7_n.png", "ph8_n.png", "ph9_n.png"};
// Indexed by the trend value of an entry, 0 to 2; trendPicture gives an empty picture for other
// values.
constexpr std::array trendImg{"ph11_n.png", "ph13_n.png", "ph12_n.png"};

// The columns of a row, from its left.
constexpr float kRankCentre = 40;
constexpr float kHeadLeft = 76;
constexpr float kTextWidth = 270;

Picture trendPicture(int trend) {
    return trend >= 0 && trend < std::ssize(trendImg) ? trendImg[trend] : Picture();
}

// Rank 2 gets ph8_n.png, rank 4 a disc with the number 4, and a rank below 1 an empty sprite, so
// the caller has a node to place in each case.
Sprite* medal(int rank) {
    if (rank < 1) return sprite({});
    if (rank <= std::ssize(topThreeImg)) return sprite(topThreeImg[rank - 1]);
    Sprite* disc = sprite("ph10_n.png");
    place(disc, label(std::to_string(rank), 20, kRankTextColor)->fitWidth(disc->width() - 8));
    return disc;
}

std::string scoreText(int64_t score) {
    return formatted("金币:%lld", score);
}

/// Puts a player's picture, nickname and score on a row.
void addPlayer(Node* line, const userdata& player, float fontSize, Label* score) {
    const float middle = line->height() / 2, side = line->height() - 15;
    Sprite* head = headOf(player, {side, side}, kRankStockHead);
    put(line, head, {kHeadLeft, middle}, Anchor::Left, {.tag = kHeadTag});
    place(head, sprite("lobbybox.png", {side + 4, side + 4}));

    const Vec2 texts{kHeadLeft + line->height(), middle};
    put(line, label("昵称:" + player.nickname, fontSize, kRankTextColor)->fitWidth(kTextWidth), texts,
        Anchor::BottomLeft);
    put(line, score->fitWidth(kTextWidth), texts, Anchor::TopLeft);
}

Sprite* addTrend(Node* line, Picture icon) {
    return put(line, sprite(std::move(icon)), {line->width() - 20, line->height() / 2}, Anchor::Right);
}

// Shared by the table's rows and the player's own entry, which is read into me(), so it touches
// nothing but the standing.
void readStanding(const Json::Value& entry, userdata& player) {
    player.rankTrend = json::getInt(entry, "trend");
    player.rank = json::getInt(entry, "rank");
    player.rankScore = json::getInt64(entry, "score");
}

userdata readRow(const Json::Value& entry) {
    userdata player;
    player.uid = json::getInt(entry, "mid");
    player.picUrl = json::getString(entry, "icon");
    player.nickname = json::getString(entry, "mnick");
    readStanding(entry, player);
    return player;
}

}  // namespace

void toplist::show() {
    // While the panel is open a further call does nothing, not even a new request.
    if (!getInstance()) open()->update();
}

toplist::toplist() : cellSize_(Picture("ph4_n.png").size()) {
    initWithBlack();
    Sprite* panel = addPanel("ph1_n.png", withClick(close));
    put(panel, sprite("ph20_n.png"), {panel->width() / 2, panel->height() - 42}, Anchor::Bottom);
    page_ = place(panel, sprite("ph2_n.png"), Anchor::Bottom, {0, 24});
    addTabs(panel);

    podium_ = place(page_, make<RankPodium>(), Anchor::BottomLeft, {12, 12});
    place(page_, ownRow(), Anchor::TopRight, {-12, -12});
    Sprite* frame = place(page_, sprite("ph5_n.png"), Anchor::BottomRight, {-12, 62});
    table_ = place(frame, make<TableView>(this, Direction::Vertical, frame->size() - Size{0, 20}));
    resetTime_ = put(page_, label("本榜单将于次日凌晨0:00重置", 18, kRankTextColor)->fitWidth(330), {362, 32},
                     Anchor::Left);
    Button* refresh = button("ph18_n.png", "ph18_s.png")->caption("ph19_n.png");
    place(page_, refresh->onTap([this] { update(); }), Anchor::BottomRight, {-12, 5});
}

void toplist::addTabs(Sprite* panel) {
    const Vec2 joint{panel->width() / 2, page_->bounds().top()};
    // The tabs meet at the joint: one has its bottom right corner there, the other its bottom
    // left.
    wealthTab_ = put(panel, button("ph14_n.png")->caption("ph15_n.png"), joint, Anchor::BottomRight);
    gainsTab_ = put(panel, button("ph16_n.png")->caption("ph17_n.png"), joint, Anchor::BottomLeft);
    wealthTab_->onTap(withClick([this] { choose(kWealth); }));
    gainsTab_->onTap(withClick([this] { choose(kGains); }));
    showChosenTab();
}

Node* toplist::ownRow() {
    Sprite* plate = sprite("ph4_n.png");
    ownRank_ =
        put(plate, label(kUnranked, 18, kRankTextColor)->fitWidth(60), {kRankCentre, plate->height() / 2});
    ownScore_ = label("金币:", 18, kRankAmountColor);
    addPlayer(plate, me(), 18, ownScore_);
    ownTrend_ = addTrend(plate, trendImg[0]);
    return plate;
}

void toplist::choose(ListType type) {
    // exchange stores the new type and returns the old one, so a tap on the tab already chosen
    // stops here. The calls below read the new type_.
    if (std::exchange(type_, type) == type) return;
    showChosenTab();
    reset();
    update();
}

void toplist::showChosenTab() {
    const bool wealth = type_ == kWealth;
    wealthTab_->setPictures(wealth ? "ph14_s.png" : "ph14_n.png", "ph14_s.png");
    gainsTab_->setPictures(wealth ? "ph16_n.png" : "ph16_s.png", "ph16_s.png");
    page_->setPicture(wealth ? "ph2_n.png" : "ph3_n.png");
}

void toplist::update() {
    Loading::show("获取排名中...");
    // The list shown is the last to come, which must be that of the tab chosen last.
    callApi(after(kGetRank), kGetRank, json::object({{"type", type_}}));
}

void toplist::reset() {
    clearRows();
    podium_->clear();
    ownRank_->setText("...");
    ownScore_->setText(scoreText(0));
    ownTrend_->setPicture({});
    resetTime_->setText("");
}

// This also takes the table back to its top, whose cells fetch the pictures of the podium.
void toplist::clearRows() {
    // Pictures asked for under the old edition no longer match pictureTag, so a late one can't
    // land on a new row.
    ++edition_;
    rows_.clear();
    table_->reloadData();
}

void toplist::showList(const Json::Value& data) {
    clearRows();
    resetTime_->setText(formatted("本榜单将于次日凌晨%s重置", json::getString(data, "resetTime")));
    // The last entry is the player's own.
    const Json::Value& entries = json::getArray(data, "info");
    // The test is i + 1 < size because size is unsigned, and size - 1 would wrap on an empty list.
    // With 11 entries, 0 to 9 become rows.
    for (Json::ArrayIndex i = 0; i + 1 < entries.size(); ++i) rows_.push_back(readRow(entries[i]));
    readStanding(entries.empty() ? Json::Value() : entries[entries.size() - 1], me());

    // Comes before the reload: setTopThree puts stock heads back, and the new cells ask for the
    // pictures that setHead then shows.
    podium_->setTopThree(rows_);
    showOwnRank();
    table_->reloadData();
}

void toplist::showOwnRank() {
    // The player counts as listed when a row has the same rank. With rows ranked 1 to 10, an own
    // rank of 7 shows 7, and 57 shows 未入榜.
    const bool listed = std::any_of(rows_.begin(), rows_.end(),
                                    [](const userdata& other) { return other.rank == me().rank; });
    ownRank_->setText(listed ? std::to_string(me().rank) : kUnranked);
    ownScore_->setText(scoreText(me().rankScore));
    ownTrend_->setPicture(trendPicture(me().rankTrend));
}

std::string toplist::pictureTag(size_t index) const {
    // Row 3 of edition 5 gives rank3/5.
    return fmt::format("{}{}/{}", kPictureTagPrefix, index, edition_);
}

Node* toplist::tableCellAtIndex(TableView*, size_t index) {
    const userdata& player = rows_[index];
    Box* cell = box(cellSize_);
    place(cell, sprite("rank_row.png"));
    put(cell, medal(player.rank), {kRankCentre, cell->height() / 2});
    addPlayer(cell, player, 20, label(scoreText(player.rankScore), 20, {255, 220, 0}));
    addTrend(cell, trendPicture(player.rankTrend));
    // A picture already saved in the row isn't fetched again when its cell is rebuilt.
    if (!player.picture) httpReq::getInstance()->loadImg(player.picUrl, pictureTag(index));
    return cell;
}

void toplist::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    if (!reply.is(kGetRank)) return;
    if (reply.result() == kFailed) toast("获取失败");
    if (reply.result() == kListed) showList(reply.data);
}

void toplist::httpReqImg(const httpRspImg& picture) {
    if (!picture.tag.starts_with(kPictureTagPrefix)) return;
    // For the tag rank3/5 this is 3. If the row has no cell now, the picture is dropped unsaved,
    // and tableCellAtIndex asks again when the cell is next built. Comparing the whole tag makes
    // sure that the index belongs to the present rows_.
    const auto index = static_cast<size_t>(leadingNumber(picture.tag.substr(kPictureTagPrefix.size())));
    Node* cell = table_->cell(index);
    if (!cell || picture.tag != pictureTag(index)) return;
    rows_[index].saveImg(picture.image);
    cell->child<Sprite>(kHeadTag)->setPicture(picture.image);
    podium_->setHead(index, picture.image);
}

}  // namespace niu

#include "lobby/more_game_view.h"

#include "app/broadcasts.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/storage/files.h"
#include "services/audio_manage.h"
#include "shop/reply_effects.h"
#include "ui/forms.h"
#include "ui/loading.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kListGames[] = "Clientbase.getPromotionStatus";
constexpr char kNoteDownload[] = "Clientbase.setDownloadStatus";
constexpr char kClaimReward[] = "Clientbase.rewardPromotion";
enum Result { kDone = 1, kFailed = 0, kNotInstalled = -1, kAlreadyClaimed = -2 };

constexpr std::string_view kPictureTagPrefix = "moreGame_";
constexpr int kPictureTag = 100;
constexpr float kDownloadDelay = 2;
constexpr Color kDescriptionColor{234, 200, 119};

Json::Value promotionParams() {
    return json::object({{"os_version", localInfo::getOSVersion()}, {"device_no", localInfo::getDeviceNO()}});
}

std::string pictureTag(int gameid) {
    return fmt::format("{}{}", kPictureTagPrefix, gameid);
}

std::filesystem::path pictureFile(int gameid) {
    return writableDirectory() / (pictureTag(gameid) + ".png");
}

GameDetail readGame(const Json::Value& entry) {
    GameDetail game{.gameid = json::getInt(entry, "gameid"),
                    .imgurl = json::getString(entry, "imgurl"),
                    .status = json::getInt(entry, "status"),
                    .durl = json::getString(entry, "durl"),
                    .pack = json::getString(entry, "pack"),
                    .desc = json::getString(entry, "desc")};
    // Only the device knows what is really installed.
    if (!localInfo::isInstallApp(game.pack)) {
        game.status = GameDetail::kDownload;
    } else if (game.status == GameDetail::kDownload) {
        game.status = GameDetail::kOpen;
    }
    return game;
}

/// The stored picture of a game, or else the stand-in while the real one is fetched.
Sprite* gamePicture(const GameDetail& game) {
    const Picture standIn("mrjz.png");
    const ImagePtr stored = Image::decode(readFile(pictureFile(game.gameid)).value_or(""));
    if (!stored) httpReq::getInstance()->loadImg(game.imgurl, pictureTag(game.gameid));
    return sprite(stored ? Picture(stored) : standIn, standIn.size());
}

Button* statusButton(int status) {
    switch (status) {
        case GameDetail::kDownload: return button("an5_n.png", "an5_s.png")->caption("gd5_n.png");
        case GameDetail::kRewardDue: return button("an4_n.png", "an4_s.png")->caption("gd6_n.png");
        case GameDetail::kOpen: return button("an6_n.png", "an6_s.png")->caption("gd4_n.png");
        default: return button("an5_n.png", "an5_s.png");
    }
}

}  // namespace

void MoreGameView::show() {
    MoreGameView* popup = open();
    Loading::show("正在获取数据");
    popup->callApi(kListGames, promotionParams());
}

MoreGameView::MoreGameView() {
    initWithBlack();
    showUI();
    // A reward may be taken while the list is open, by this popup or by the answer to an earlier one's claim.
    observe(kUpdateMyInfo, [this] {
        if (showRewardsTaken()) table_->reloadData();
    });
}

void MoreGameView::showUI() {
    Sprite* frame = addTitledContent(addPanel("gd2_n.png", onCloseClick), "更多游戏", 40, "gd3_n.png");
    rowSize_ = {frame->width(), Picture("mrjz.png").height() + 15};
    TableSource* source = this;
    table_ = put(frame, make<TableView>(source, Direction::Vertical, frame->size() - Size{0, 20}), {0, 10});
}

Node* MoreGameView::tableCellAtIndex(TableView*, size_t index) {
    const GameDetail& game = gameList[index];
    Node* cell = make<Node>(rowSize_);
    const float pictureWidth =
        place(cell, gamePicture(game), Anchor::Left, {40, 0}, {.tag = kPictureTag})->width();
    Button* action = put(cell, statusButton(game.status), {60 + pictureWidth, 5}, Anchor::BottomLeft);
    action->tagged(static_cast<int>(index))->onTap(this, &MoreGameView::onHandleClick);
    const Size textArea = rowSize_ - Size{60 + pictureWidth, action->height() + 15};
    put(cell, label(game.desc, 20, kDescriptionColor)->area(textArea),
        {50 + pictureWidth, rowSize_.height - 10}, Anchor::TopLeft);
    if (index > 0) place(cell, sprite("more_games_rule.png"), Anchor::Top);
    return cell;
}

void MoreGameView::onHandleClick(Widget* sender) {
    playClick();
    handle(static_cast<size_t>(sender->tag()));
}

void MoreGameView::onCloseClick() {
    playClick();
    dismiss();
}

void MoreGameView::handle(size_t index) {
    if (index >= gameList.size() || handledRow) return;
    const GameDetail& game = gameList[index];
    const auto ask = [&](const char* method, const char* busyText) {
        handledRow = game;
        Loading::show(busyText);
        Json::Value params = promotionParams();
        params["other_gameid"] = game.gameid;
        callApi(method, std::move(params));
    };
    switch (game.status) {
        case GameDetail::kDownload: return ask(kNoteDownload, "处理数据中...");
        case GameDetail::kRewardDue: return ask(kClaimReward, "正在领取奖励");
        case GameDetail::kOpen: return localInfo::launchApp(game.pack);
    }
}

void MoreGameView::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    if (reply.is(kListGames)) return onGameList(reply);
    if (!handledRow || (reply.tag != kNoteDownload && reply.tag != kClaimReward)) return;
    const GameDetail game = *std::exchange(handledRow, std::nullopt);
    if (reply.is(kNoteDownload)) onDownloadNoted(reply, game);
    if (reply.is(kClaimReward)) onReward(reply);
}

void MoreGameView::httpReqError(const httpRspMsg& reply) {
    if (reply.tag == kNoteDownload || reply.tag == kClaimReward) handledRow.reset();
    baseView::httpReqError(reply);
}

void MoreGameView::onGameList(const httpRspMsg& reply) {
    if (!reply.done()) return toast("获取失败");
    clearGamelist();
    for (const Json::Value& entry : json::getArray(reply.data, "games")) gameList.push_back(readGame(entry));
    showRewardsTaken();
    std::ranges::stable_sort(gameList, {}, &GameDetail::status);
    table_->reloadData();
}

bool MoreGameView::showRewardsTaken() {
    bool changed = false;
    for (GameDetail& game : gameList) {
        if (game.status != GameDetail::kRewardDue || !me().rewardedGames.contains(game.gameid)) continue;
        game.status = GameDetail::kOpen;
        changed = true;
    }
    return changed;
}

void MoreGameView::onDownloadNoted(const httpRspMsg& reply, const GameDetail& game) {
    if (!reply.done()) return toast("下载失败");
    topNotice("记得回来领奖励哦");
    // The download closes the popup, and until then no other row is taken on.
    handledRow = game;
    scheduleOnce("download", kDownloadDelay, [this, url = game.durl] { download(url); });
}

void MoreGameView::download(const std::string& url) {
    localInfo::downloadUpdate(url, false);
    dismiss();
}

void MoreGameView::onReward(const httpRspMsg& reply) {
    switch (reply.result()) {
        case kDone: break;
        case kFailed: return toast("领取奖励失败");
        case kNotInstalled: return toast("还没下载安装");
        case kAlreadyClaimed: return toast("已经领取过奖励");
        default: return;
    }
    takePromotionReward(reply);
    toast(formatted("恭喜您获得%d金币的奖励", json::getInt(reply.data, "rewardMoney")));
    post(kUpdateMyInfo);  // Which shows the game as open.
}

void MoreGameView::httpReqImg(const httpRspImg& reply) {
    if (!reply.tag.starts_with(kPictureTagPrefix) || !reply.image) return;
    const auto gameid = static_cast<int>(leadingNumber(reply.tag.substr(kPictureTagPrefix.size())));
    reply.image->savePng(pictureFile(gameid));

    const auto game = std::ranges::find(gameList, gameid, &GameDetail::gameid);
    if (Node* cell = table_->cell(game - gameList.begin()))
        cell->child<Sprite>(kPictureTag)->setPicture(reply.image);
}

}  // namespace niu

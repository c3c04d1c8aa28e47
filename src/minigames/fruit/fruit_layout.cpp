/*
 * Builds the fruit machine's screen and keeps the parts that change later in members. loadUI makes
 * the scaled board first, because ring, bet rows, centre, console and result window are its
 * children and shrink with it; the player, the chat and the outer buttons sit on the scene and
 * keep their size. The help button is on the board, while the help page belongs to the scene.
 */
#include "app/myinfo.h"
#include "minigames/fruit/coin_unit.h"
#include "minigames/fruit/fruit_scene.h"
#include "ui/player_look.h"

namespace niu {
namespace {

using fruit::BetRow;
using fruit::CapButton;

constexpr Size kCentreFigure{38, 59};
constexpr float kSmallestBoardScale = 0.8f;
/// The narrowest screen on which the whole machine clears the player's corner.
constexpr float kFullBoardWidth = 1240;
/// Below the countdown, which also counts the window's last seconds.
constexpr int kResultWindowZ = 1;
/// Above everything on the board, the result window too: the help button is shown over it once a panel
/// closes, in the corner that the window leaves to it.
constexpr int kHelpButtonZ = 100;

/// The ring is a square of six cells a side.
Vec2 cellPoint(int cell) {
    // Each side owns five cells, starting at its own corner, so the four sides make cells 0 to 19,
    // clockwise from the top left; a higher number would read past the array. Cell 7 is on side 1
    // with along 2: column 5, row 2, at (520, 402).
    constexpr int kSide = 5;
    const int along = cell % kSide;
    const std::pair<int, int> columnAndRow[] = {
        {along, 0}, {kSide, along}, {kSide - along, kSide}, {0, kSide - along}};
    const auto [column, row] = columnAndRow[cell / kSide];
    return {90 + 86 * column, 576 - 87 * row};
}

}  // namespace

void FruitScene::loadUI() {
    place(this, sprite("sgj_bj.png"));
    board = place(this, sprite("sgj_jq.png"));
    // A width of 1116 gives 0.9; below 992 the scale stays at 0.8, and above 1240 at 1.
    board->setScale(std::clamp(width() / kFullBoardWidth, kSmallestBoardScale, 1.0f));
    addRing();
    addBetRows();
    addCentre();
    addConsole();
    resultWindow = place(board, make<fruit::ResultWindow>([this] { dkCloseClick(); }), Anchor::Centre,
                         {0, 38}, {.z = kResultWindowZ});

    place(this, button("sgj_cz_n.png", "sgj_cz_s.png")->onTap([this] { payButyonClick(); }),
          Anchor::BottomRight, {-50, 20});
    place(this, button("sgj_fh_n.png", "sgj_fh_s.png")->onTap([this] { backClick(); }), Anchor::TopLeft,
          {50, -20});
    addPlayer();
    loadHelpUI();
    loadChatUI();
}

void FruitScene::addRing() {
    Box* ring = put(board, box({}), {83, 40});
    for (int cell = 0; cell < FruitTableBean::kCells; ++cell) {
        // A lamp shines from behind its symbol, which so keeps its colours.
        cellLights.emplace_back(put(ring, sprite("sgj_xzg.png"), cellPoint(cell), {.z = cell, .tag = cell}));
        // The symbols share one level above the highest lamp, so a lamp cannot cover a neighbour's
        // symbol either.
        put(ring, sprite(fruit::cellArea[cell].picture), cellPoint(cell), {.z = FruitTableBean::kCells});
        showLamp(cell, false);
    }
}

void FruitScene::addBetRows() {
    const Picture unitMark = fruit::coinUnitFor(fruitTable().betUnit).picture;
    for (int index = 0; index < FruitTableBean::kAreas; ++index) {
        const auto area = static_cast<fruit::Area>(index);
        const bool left = index < BetRow::kRowsInColumn;
        // Rows go down in steps of 120: index 5 is the second on the right, at a height of 460.
        // The anchor makes a row reach outward from this point.
        const Vec2 innerEdge{left ? 120 : board->width() - 120, 580 - 120 * (index % BetRow::kRowsInColumn)};
        betRows.emplace_back(put(board, make<BetRow>(area, unitMark, [this, area] { areaClick(area); }),
                                 innerEdge, left ? Anchor::Right : Anchor::Left));
    }
}

void FruitScene::addCentre() {
    const float middle = board->width() / 2;
    // In front of the result window, whose last seconds it counts too.
    Sprite* plate = put(board, sprite("sgj_djs.png"), {middle, 290}, {.z = kResultWindowZ + 1});
    countdownFigure = place(plate, atlasLabel("0", "sgj_dsz.png", kCentreFigure, '+'));
    jackpotLamp = put(board, sprite(jackpotLampOn), {middle, 400});
    bettingLabel = put(board, sprite("sgj_tzsj.png"), {middle, 520});
}

void FruitScene::addConsole() {
    const float middle = board->width() / 2;
    timesSign = put(board, sprite("sgj_num_bs_x.png"), {middle, 50}, Anchor::BottomLeft);
    // The multiplier figure is a child of the sign, so hiding the sign hides both.
    timesSign->setVisible(false);
    multiplierFigure = put(timesSign, atlasLabel("0", "sgj_beishusz.png", kCentreFigure, '+'),
                           {timesSign->width(), -5}, Anchor::BottomLeft);

    Sprite* repeatLabel = sprite("sgj_wenzixuya.png");
    repeatButton = make<CapButton>("sgj_xy_n.png", "sgj_xy_s.png", repeatLabel);
    put(board, repeatButton->onTap([this] { testClick(); }), {middle + 200, 70});
    chipLabel = label("", 28, {255, 255, 0});
    chipButton = make<CapButton>("sgj_xy_y_n.png", "sgj_xy_y_s.png", chipLabel);
    put(board, chipButton->onTap([this] { changZhushu(); }), {middle - 200, 70});
    // The label was made empty and must exist before this call fills it.
    showChipCount();
}

void FruitScene::addPlayer() {
    const Picture placeholder = "sgj_testU.jpg";
    // The placeholder also gives the size, so the layout does not depend on the player's own
    // picture.
    Sprite* portrait = headOf(me(), placeholder.size(), placeholder);
    place(this, portrait, Anchor::BottomLeft, {50, 20});
    // The frame reaches 4 beyond the portrait on each side.
    place(portrait, sprite("lobbybox.png", portrait->size() + Size{8, 8}));

    const Vec2 beside = portrait->size().at(Anchor::Right) + Vec2{10, 0};
    put(portrait, label(me().nickname, 22)->fitWidth(170), beside + Vec2{0, 4}, Anchor::BottomLeft);
    const Sprite* coin = put(portrait, sprite("sgj_jb.png"), beside - Vec2{0, 8}, Anchor::TopLeft);
    coinsFigure = put(portrait, atlasLabel("0", "sgj_chouma0-9.png", {14, 22}),
                      beside + Vec2{coin->width() + 10, -10}, Anchor::TopLeft);
}

void FruitScene::loadHelpUI() {
    // On the board, so that it stays inside the ring when the board shrinks.
    helpMenu = put(board, button("sgj_wh_n.png", "sgj_wh_s.png")->onTap([this] { showhelp(); }),
                   {board->width() / 2 + 140, 540}, {.z = kHelpButtonZ});
    helpLayer = add(make<FunOverlay>("sgj_bzz.png"));
    // The chat panel reports to the same method, so the help button can follow whichever of the
    // two opens or closes.
    helpLayer->onToggle = [this] { menuhelpSetEnable(); };
    Widget* page = helpLayer->panel();
    // One handler serves both buttons: the one on the board and this one in the page's corner.
    put(page, button("sgj_gban_n.png", "sgj_gban_s.png")->onTap([this] { showhelp(); }),
        page->size().at(Anchor::TopRight) - Vec2{10, 10});
}

void FruitScene::loadChatUI() {
    Button* chatButton = button("sgj_lt_n.png", "sgj_lt_s.png");
    // Placed before look is filled in, because bubbleRoomAbove measures from the button's
    // position.
    put(this, chatButton, {width() - 1.8f * chatButton->width() - 80, chatButton->height() / 2 + 20});
    const FunChatPanel::Look look{
        .panel = "sgj_ltdk.png",
        .field = "sgj_ltdk1.png",
        .fieldBox = {{40, 31}, {420, 53}},
        .listCorner = {15, 105},
        .tallestList = 350,
        .send = "sgj_ltsf_n.png",
        .sendPressed = "sgj_ltsf_s.png",
        .sendAt = {-85, 55},
        .bubbleRoom = bubbleRoomAbove(*chatButton),
    };
    chatPanel =
        add(make<FunChatPanel>(look, chatButton, [this](const std::string& text) { sendChat(text); }));
    chatPanel->onToggle = [this] { menuhelpSetEnable(); };
}

// The corner that the console and the right column of bet areas leave free.
Rect FruitScene::bubbleRoomAbove(const Node& chatButton) const {
    constexpr Vec2 kFreeCornerOnBoard{688, 162};
    constexpr Vec2 kMargin{8, 2};
    // The point is in the board's own units, so it is scaled and moved into the scene's: at a
    // scale of 0.8 it lies 550.4 to the right of the board's lower left corner and 129.6 above it.
    const Vec2 topLeft =
        board->bounds().origin + kFreeCornerOnBoard * (board->bounds().size.width / board->width());
    const Vec2 bottomRight{width() - kMargin.x, chatButton.bounds().top() + kMargin.y};
    // Heights grow upward, so the origin is the lower left corner and the height is top minus
    // bottom.
    return {{topLeft.x, bottomRight.y}, {bottomRight.x - topLeft.x, topLeft.y - bottomRight.y}};
}

}  // namespace niu

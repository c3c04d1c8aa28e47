/*
 * Builds a plaque from two halves and two wings, which are found again by tag, and keeps two pairs
 * of text lines by reference. The board task's pair starts in the middle and moves up when
 * showTaskInfo brings the second task. When a hand ends, showTaskCpt lights the plaque and puts
 * rewards in place of the tasks, and resetTaskbg takes that back.
 */
#include "tables/five_seat/task_board.h"

#include "net/messages/table_messages.h"
#include "ui/speaker.h"

namespace niu {
namespace {

enum Tag { kUpperTag = 147, kLowerTag, kLeftWingTag, kRightWingTag, kTreasureTag = 154 };

constexpr Color kFirstTaskColor{254, 255, 198};
constexpr Color kRewardColor{255, 255, 0};
constexpr float kLineHeight = 30;
/// From the plaque's middle to that of either half.
constexpr float kHalfCentre = 33;

}  // namespace

// The node's origin is the middle of the plaque.
TaskBoard::TaskBoard() {
    // One picture serves both halves: this one is flipped and stands on the origin, the other
    // hangs from it.
    Sprite* upper = put(this, sprite("room7_n.png"), {}, Anchor::Bottom, {.tag = kUpperTag});
    upper->setFlippedY(true);
    put(this, sprite("room7_n.png"), {}, Anchor::Top, {.tag = kLowerTag});

    // Half the wing's height centres it on the origin, and 0.4 of the plaque's width lets it
    // overlap the plaque by a tenth at either end.
    const Vec2 wing{0.4f * upper->width(), Picture("room4_n.png").height() / 2};
    put(this, sprite("room4_n.png"), {-wing.x, wing.y}, Anchor::TopRight, {.tag = kLeftWingTag});
    put(this, sprite("room4_n.png"), wing, Anchor::TopLeft, {.tag = kRightWingTag})->setFlippedX(true);

    // The board task has the middle to itself until the first deal brings the other.
    board_ = addLines();
    board_.centreAt(0);
    cardType_ = addLines();
    cardType_.centreAt(-kHalfCentre);
}

TaskBoard::Lines TaskBoard::addLines() {
    // Reads the upper half's width, so the constructor must add that half before any lines.
    const float widest = 0.8f * child(kUpperTag)->width();
    return {add(label("", 24, kFirstTaskColor)->fitWidth(widest)),
            add(label("", 24, kRewardColor)->fitWidth(widest))};
}

// The pair straddles y: at 33 the task's line is centred at 48 and the reward's at 18.
void TaskBoard::Lines::centreAt(float y) const {
    task->setPosition({0, y + kLineHeight / 2});
    reward->setPosition({0, y - kLineHeight / 2});
}

void TaskBoard::Lines::show(std::string_view taskText, std::string_view rewardText) const {
    task->setText(taskText);
    reward->setText(rewardText);
    for (Label* line : {task.get(), reward.get()}) {
        // A second call within the 0.6 seconds would otherwise leave two scalings working on the
        // same label.
        line->stopAllActions();
        line->run(act::sequence({act::scaleTo(0.3f, 0.1f, 1), act::scaleTo(0.3f, 1)}));
    }
}

void TaskBoard::Lines::setVisible(bool visible) const {
    task->setVisible(visible);
    reward->setVisible(visible);
}

void TaskBoard::showBoardTaskInfo(BoardTask task) {
    // Without a task both lines are emptied, which also wipes an earlier task's text.
    if (task.needed <= 0) return board_.show("", "");
    board_.show(formatted("完成牌局%d/%d", task.done, task.needed), "奖励金宝箱");
}

void TaskBoard::showTaskInfo(const CardTypeTask& task) {
    // The position is absolute, so calling this for each new task doesn't move the lines further.
    board_.centreAt(kHalfCentre);
    cardType_.show(task.text, formatted("奖%d星券", task.reward));
}

void TaskBoard::showTaskCpt(const gameOverMsg& settlement) {
    // Starts 20 below the lower half, plays five frames of 0.1 seconds and then removes itself.
    put(this, sprite("rwtx1.png"), {0, -child(kLowerTag)->height() - 20}, Anchor::Bottom, {.z = 1})
        ->run(act::sequence({act::animate(frames("rwtx%d.png", 1, 5), 0.1f), act::removeSelf()}));
    setLit(true);
    if (settlement.boardTaskDone == 1)
        showBoardReward(settlement.boardRewardKind, settlement.boardRewardAmount);
    if (settlement.cardTaskDone == 1) {
        cardType_.task->setColor(kRewardColor);
        cardType_.show("完成牌型任务", formatted("奖励%d星卷", settlement.cardTaskReward));
    }
}

void TaskBoard::showBoardReward(int kind, int amount) {
    const char* unit = kind == gameOverMsg::kCouponReward ? "星券" : "金币";
    board_.task->setColor(kRewardColor);
    board_.show("完成牌局任务", formatted("奖励%d%s", amount, unit));
    // The chest takes the place of these lines. They stay hidden, with the reward's text in them,
    // until resetTaskbg clears and shows them.
    board_.setVisible(false);
    // Keeps a single chest under the tag, so that one removal in resetTaskbg is enough.
    removeChild(kTreasureTag);
    put(this, sprite("room301_n.png"), {0, 2 * kLineHeight + 20}, Anchor::Top, {.tag = kTreasureTag});
    topNotice(formatted("完成牌局任务开金宝箱获得%d%s", amount, unit));
}

void TaskBoard::setLit(bool lit) {
    for (const int tag : {kUpperTag, kLowerTag})
        child<Sprite>(tag)->setPicture(lit ? "room254_n.png" : "room7_n.png");
    for (const int tag : {kLeftWingTag, kRightWingTag})
        child<Sprite>(tag)->setPicture(lit ? "room251_n.png" : "room4_n.png");
}

void TaskBoard::resetTaskbg() {
    setLit(false);
    board_.task->setColor(kCream);
    cardType_.task->setColor(kCream);
    // The chest is the sign that the board task was paid. Without one, the lines keep their
    // progress text for the next hand.
    if (!child(kTreasureTag)) return;
    removeChild(kTreasureTag);
    board_.show("", "");
    board_.setVisible(true);
}

}  // namespace niu

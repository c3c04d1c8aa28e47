#pragma once

#include "ui/layout.h"

namespace niu {

struct gameOverMsg;

/// A number of hands to play for a treasure box.
struct BoardTask {
    int done = 0;
    int needed = 0;  ///< 0: there is no such task.
};

/// A hand to get for some coupons.
struct CardTypeTask {
    std::string text;
    int reward = 0;
};

/// The plaque at the head of a matched table, with two lines for each of its tasks.
class TaskBoard : public Node {
public:
    TaskBoard();

    void showBoardTaskInfo(BoardTask task);
    void showTaskInfo(const CardTypeTask& task);
    /// Lights the plaque and names the rewards of the tasks that this hand completed.
    void showTaskCpt(const gameOverMsg& settlement);
    void resetTaskbg();

private:
    /// What a task asks, and under it what it gives.
    struct Lines {
        Ref<Label> task;
        Ref<Label> reward;

        void show(std::string_view taskText, std::string_view rewardText) const;
        void centreAt(float y) const;
        void setVisible(bool visible) const;
    };

    Lines addLines();
    void setLit(bool lit);
    void showBoardReward(int kind, int amount);

    Lines board_;
    Lines cardType_;
};

}  // namespace niu

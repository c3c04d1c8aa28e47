#pragma once

#include "minigames/fruit_table_bean.h"
#include "ui/layout.h"

namespace niu::fruit {

/// What a round brought the player, and under it the server's line about its best player. It starts hidden.
class ResultWindow : public Sprite {
public:
    explicit ResultWindow(std::function<void()> onClose);

    void fill(const FruitTableBean& table);

private:
    Ref<Label> netText;
    Ref<Label> resultText;
    Ref<Label> secondText;
};

}  // namespace niu::fruit

#pragma once

#include "practice/world.h"

namespace practice {

/// Keeps the players' feedback, answers it a little later, and tells them so.
class HelpDesk {
public:
    explicit HelpDesk(World& world);

private:
    ApiReply receive(const ApiCall& call);
    ApiReply history(const ApiCall& call);
    void answerSoon();
    void answerAll();

    World& world_;
    Database& database_;
    Timer nextAnswers_;
};

}  // namespace practice

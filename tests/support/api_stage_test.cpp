/*
 * Checks the stage's counting against a server that holds back one of two answers: waits that need
 * the held one must fail with their exact message, and succeed once it is let go.
 */
#include "tests/support/api_stage.h"

#include <gtest/gtest-spi.h>

#include "app/config.h"
#include "tests/support/api_server.h"

namespace test {
namespace {

class WaitingForAnswers : public ApiStage {
protected:
    // Members are built before this body runs, so the server already has its URL.
    WaitingForAnswers() { niu::config().userApiUrl = server.url(); }

    ApiServer server{[](const std::string&, const Json::Value&, int) { return R"({"result":1})"; }};
};

TEST_F(WaitingForAnswers, CountsWhatTheClientHasTakenAndFailsNamingAnAnswerThatNeverComes) {
    // Held before the calls go out, or the answer could slip through.
    server.hold("Bank.getMoney");
    niu::callApi("Clientbase.getRank");
    niu::callApi("Bank.getMoney");
    framesUntilTaken("Clientbase.getRank");
    EXPECT_EQ(taken("Clientbase.getRank"), 1u);
    EXPECT_EQ(taken("Bank.getMoney"), 0u);

    // The next three waits run out in full, so the limit is cut; it still applies to the last
    // wait.
    longestWait = std::chrono::milliseconds(300);
    EXPECT_NONFATAL_FAILURE(framesUntilTaken("Bank.getMoney"),
                            "the client took 0 of 1 answers to Bank.getMoney");
    EXPECT_NONFATAL_FAILURE(framesUntilTaken(2), "the client took 1 of 2 answers to any method");
    EXPECT_NONFATAL_FAILURE(framesUntil([this] { return taken() == 2; }, "both answers"),
                            "waited 0.3 s in vain for both answers");
    server.letGoOfHeld();
    framesUntilTaken("Bank.getMoney");
    EXPECT_EQ(taken(), 2u);
}

}  // namespace
}  // namespace test

#pragma once

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <string>

#include "services/http_req.h"
#include "tests/support/stage.h"

namespace test {

/// A stage for tests whose client talks to a server of their own. It counts the answers that the client has
/// taken, replies and failures alike, so that a test waits for what the client has seen: an answer that the
/// server has sent may still be on its way, and longer on a busy machine.
class ApiStage : public Stage {
protected:
    ApiStage() {
        answers_.observe(niu::kHttpReply, [this](const niu::httpRspMsg& reply) { ++taken_[reply.tag]; });
        answers_.observe(niu::kHttpError, [this](const niu::httpRspMsg& reply) { ++taken_[reply.tag]; });
    }

    /// How many answers to the method the client has taken since the test began.
    size_t taken(const std::string& method) const {
        const auto found = taken_.find(method);
        return found == taken_.end() ? 0 : found->second;
    }
    /// How many answers to any method.
    size_t taken() const {
        size_t all = 0;
        for (const auto& [method, count] : taken_) all += count;
        return all;
    }

    /// Frames, with the real clock running on too, until the client has taken `count` answers to the method
    /// since the test began, then half a second more for what they show. Fails, naming the method, when they
    /// have not come within `longestWait`.
    void framesUntilTaken(const std::string& method, size_t count = 1) {
        framesUntilTakenBy([&] { return taken(method); }, count, method);
    }
    /// The same for answers to any method.
    void framesUntilTaken(size_t count) {
        framesUntilTakenBy([&] { return taken(); }, count, "any method");
    }

private:
    template <class Count>
    void framesUntilTakenBy(const Count& counted, size_t count, const std::string& what) {
        if (!framesWithTheClock([&] { return counted() >= count; }, longestWait))
            ADD_FAILURE() << fmt::format("the client took {} of {} answers to {} in {} s", counted(), count,
                                         what, std::chrono::duration<double>(longestWait).count());
        wait(0.5f);
    }

    struct Answers : engine::Observer {};
    Answers answers_;
    std::map<std::string, size_t, std::less<>> taken_;
};

}  // namespace test

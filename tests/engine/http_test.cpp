/*
 * Runs the HTTP client against a small local server and checks order, failure, redirects and
 * waiting. http::send returns before the answer is in; its callback runs later on the main thread,
 * when a test takes the results of errands or drains the queue. Two of the fixture's handlers
 * block on promises, so that a test can hold one request open while others go through. The last
 * test does without the fixture, as it ends its process.
 */
#include "engine/http/http.h"

#include <future>

#include "tests/support/errands.h"
#include "tests/support/web_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Http : public testing::Test {
protected:
    Http() {
        server.Get("/hello", [](auto&, auto& reply) { reply.body = "hello"; });
        server.Get("/redirect",
                   [](auto& request, auto& reply) { reply.set_redirect(request.get_param_value("to")); });
        // Waits until the destructor sets release, so this request stays open for the whole test.
        server.Get("/stall", [this](auto&, auto&) { released.wait(); });
        server.Post("/echo", [](auto& request, auto& reply) {
            if (request.body == "slow") std::this_thread::sleep_for(50ms);
            // Puts any Expect header in front of the body, so that a client asking before it sends
            // shows up as a changed answer.
            reply.body = request.get_header_value("Expect") + request.body;
        });
        server.Post("/held", [this](auto& request, auto& reply) {
            // Has a limit because the destructor does not set hold; a test that stops early would
            // otherwise leave this handler waiting.
            held.wait_for(30s);
            reply.body = request.body;
        });
        server.start();
    }
    ~Http() override {
        release.set_value();
        // The order is not part of the fixture and would carry over to the next test.
        http::setPostOrder(http::PostOrder::SideBySide);
    }

    static http::Response fetch(http::Request request) {
        http::Response result{.error = "never completed"};
        // The callback writes to a local by reference, which holds because finishErrands() below
        // runs it before the function returns; the check in between shows that send() itself did
        // not.
        http::send(std::move(request), [&](const http::Response& response) { result = response; });
        EXPECT_EQ(result.error, "never completed");
        test::finishErrands();
        EXPECT_NE(result.error, "never completed");
        return result;
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future();
    // Declared last and so destroyed first, while the futures its handlers wait on still exist.
    test::WebServer server;
};

TEST_F(Http, OnASimulatedClockPostsKeepTheirOrderAndCompleteOnTheMainThread) {
    http::setPostOrder(http::PostOrder::InOrder);
    std::vector<std::string> answers;
    // The slow one would be answered last if the posts overlapped, and the empty one has to go as
    // a post all the same, since /echo answers nothing else.
    for (const char* body : {"slow", "", "quick"}) {
        http::send({.url = server.url("/echo"), .body = body},
                   [&, main = std::this_thread::get_id()](const http::Response& response) {
                       EXPECT_EQ(std::this_thread::get_id(), main);
                       EXPECT_TRUE(response.ok);
                       answers.push_back(response.body);
                   });
    }
    test::finishErrands();
    EXPECT_THAT(answers, ElementsAre("slow", "", "quick"));
}

TEST_F(Http, AShuffledOrderHoldsPostsBackForAFewFramesAndRepeatsForItsSeed) {
    const auto answersFor = [&](uint64_t seed) {
        // Setting the seed again starts the draw afresh, which is what makes the second run with 7
        // repeat the first.
        http::setPostOrder(http::PostOrder::Shuffled, seed);
        std::vector<std::string> answers;
        for (const char* body : {"a", "b", "c", "d", "e", "f"})
            http::send({server.url("/echo"), body}, [&](const http::Response& response) {
                EXPECT_TRUE(response.ok);
                answers.push_back(response.body);
            });
        EXPECT_TRUE(Errand::waitForAll(10ms));
        drainMainThreadQueue();
        EXPECT_TRUE(answers.empty()) << "nothing goes out before the next frame";
        for (int frame = 0; frame <= http::kLongestHold; ++frame) {
            http::nextFrame();
            EXPECT_TRUE(Errand::waitForAll(5s));
            drainMainThreadQueue();
        }
        EXPECT_EQ(answers.size(), 6u) << "nothing is held longer than the longest hold";
        return answers;
    };
    const std::vector<std::string> drawn = answersFor(7);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_THAT(drawn, testing::Not(ElementsAre("a", "b", "c", "d", "e", "f")));
    EXPECT_EQ(answersFor(7), drawn);
    EXPECT_NE(answersFor(8), drawn);
}

TEST_F(Http, APostThatIsHeldBackHoldsUpNoOtherPost) {
    std::vector<std::string> answers;
    const auto send = [&](const std::string& path, const std::string& body) {
        http::send({server.url(path), body},
                   [&, body, main = std::this_thread::get_id()](const http::Response& response) {
                       EXPECT_EQ(std::this_thread::get_id(), main);
                       answers.push_back(body + " " + response.body);
                   });
    };
    send("/held", "held");
    for (const char* body : {"a", "b", "c"}) send("/echo", body);
    test::takeResultsUntil([&] { return answers.size() == 3; }, 10s);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("a a", "b b", "c c"));
    // Released only now that the other three are in, so the held answer has to be the fourth.
    hold.set_value();
    test::finishErrands();
    EXPECT_THAT(answers, ElementsAre(testing::_, testing::_, testing::_, "held held"));
}

TEST_F(Http, LargeBinaryPostsGoWholeWithoutAskingFirst) {
    const std::string body(2 << 20, '\0');
    EXPECT_TRUE(fetch({server.url("/echo"), body, {"Content-Type: image/png"}}).body == body);
}

TEST_F(Http, FollowsWebRedirectsAndReachesLoopbackWithoutTheProxy) {
    // A request sent through this proxy would fail, and no_proxy names only another host, so the
    // client itself has to leave loopback out.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "example.org", 1);
    EXPECT_EQ(fetch({server.url("/redirect?to=/hello")}).body, "hello");
}

TEST_F(Http, FailsWithAReason) {
    // The status is that of the last reply received: 302 when the redirect's target is refused,
    // 200 when the 5 bytes of hello exceed the limit of 4, and 0 when there was no reply.
    const std::tuple<http::Request, int, const char*> cases[] = {
        {{"file:///etc/passwd"}, 0, "protocol"},
        {{server.url("/redirect?to=ftp://127.0.0.1:1/")}, 302, "protocol"},
        {{"http://127.0.0.1:1/"}, 0, "connect"},
        {{server.url("/absent")}, 404, "404"},
        {{.url = server.url("/hello"), .sizeLimit = 4}, 200, "too long"},
        {{.url = server.url("/stall"), .readTimeout = 1s}, 0, "Timeout"},
    };
    for (const auto& [request, status, reason] : cases) {
        const auto response = fetch(request);
        EXPECT_FALSE(response.ok) << request.url;
        EXPECT_EQ(response.status, status) << request.url;
        EXPECT_THAT(response.error, testing::HasSubstr(reason));
    }
}

TEST_F(Http, AStalledDownloadDelaysNeitherPostsNorOtherDownloads) {
    int answered = 0;
    const auto count = [&](const http::Response& response) { answered += response.body == "hello"; };
    http::send({server.url("/stall")}, [](auto&) {});
    http::send({server.url("/echo"), "hello"}, count);
    http::send({server.url("/hello")}, count);
    test::eventually(
        [&] {
            EXPECT_FALSE(Errand::waitForAll(10ms)) << "the stalled download has ended";
            drainMainThreadQueue();
            return answered == 2;
        },
        10s);
    EXPECT_EQ(answered, 2) << "the post and the other download were not both answered within 10 s";
}

TEST(HttpDeathTest, TheProcessExitsWithRequestsUnderWay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileWaiting = [] {
        test::WebServer neverAnswers;
        std::atomic<int> taken = 0;
        std::promise<void> never;
        neverAnswers.Post("/", [&, answer = never.get_future().share()](auto&, auto&) {
            ++taken;
            answer.wait();
        });
        neverAnswers.start();
        // Should exit() hang, the signal ends the child, which then does not exit with code 0.
        alarm(20);
        for (int i = 0; i < 3; ++i) http::send({neverAnswers.url("/"), "body"}, [](auto&) {});
        if (!test::eventually([&] { return taken == 3; }, 10s)) {
            std::fprintf(stderr, "the server took %d of the 3 requests within 10 s\n", taken.load());
            std::exit(1);
        }
        // Does not destroy the locals, so the handlers are still waiting and all three requests
        // open as the process shuts down.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileWaiting(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine

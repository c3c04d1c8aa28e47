/*
 * Stores players' questions in a table and gives all of them one fixed answer after a short delay.
 * receive adds a row without an answer and starts the timer; answerAll marks the players, pushes
 * them a message and fills the answers in; history shows the exchanges and clears the mark. A row
 * whose answer is NULL is the lasting record of work still to do.
 */
#include "practice/api/help_desk.h"

#include "engine/core/strings.h"

namespace practice {
namespace {

constexpr int kNews = 145;
constexpr int16_t kFeedbackAnswered = 10;

constexpr double kAnswerSeconds = 8;
constexpr size_t kLongestQuestion = 80;
constexpr int kHistoryLength = 30;
constexpr char kAnswer[] = "您的反馈已收到，谢谢！练习场由电脑值守，玩法问题可以查看设置里的游戏帮助。";

}  // namespace

HelpDesk::HelpDesk(World& world) : world_(world), database_(world.ledger.database()) {
    database_.run(
        "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, uid INTEGER, question TEXT, answer "
        "TEXT)");
    world.api.add("Feedback.set", std::bind_front(&HelpDesk::receive, this));
    world.api.add("Feedback.getHistory", std::bind_front(&HelpDesk::history, this));
    // Questions left unanswered when the server stopped get a new timer, since timers do not
    // outlast it.
    if (database_.query("SELECT 1 FROM feedback WHERE answer IS NULL").next()) answerSoon();
}

ApiReply HelpDesk::receive(const ApiCall& call) {
    const std::string question = engine::validUtf8(json::getString(call.param, "content"), kLongestQuestion);
    // True for an empty text as well as for one of spaces.
    if (question.find_first_not_of(' ') == std::string::npos) return result(kFailed);
    if (!database_.run("INSERT INTO feedback (uid, question) VALUES (?, ?)", call.account.uid, question))
        return result(kFailed);
    answerSoon();
    return result(kDone);
}

ApiReply HelpDesk::history(const ApiCall& call) {
    Json::Value exchanges(Json::arrayValue);
    // The inner query picks the newest 30, the outer one puts them back in order of asking.
    auto row = database_.query(
        "SELECT question, coalesce(answer, '') FROM (SELECT * FROM feedback WHERE uid = ? ORDER BY id DESC "
        "LIMIT ?) ORDER BY id",
        call.account.uid, kHistoryLength);
    while (row.next()) exchanges.append(json::object({{"feedback", row.text(0)}, {"reply", row.text(1)}}));
    world_.ledger.setNumber(call.account.uid, "feedbackWaiting", 0);
    return result(kDone, {{"msg", exchanges}});
}

void HelpDesk::answerSoon() {
    // One timer serves every question that arrives while it is pending.
    if (!nextAnswers_.pending()) nextAnswers_ = world_.after(kAnswerSeconds, [this] { answerAll(); });
}

void HelpDesk::answerAll() {
    // Must come before the update below, which removes the NULLs that this query looks for.
    for (auto row = database_.query("SELECT DISTINCT uid FROM feedback WHERE answer IS NULL"); row.next();) {
        const int uid = row.integer(0);
        world_.ledger.setNumber(uid, "feedbackWaiting", 1);
        world_.push(uid, reply(kNews) << uid << kFeedbackAnswered);
    }
    database_.run("UPDATE feedback SET answer = ? WHERE answer IS NULL", kAnswer);
}

}  // namespace practice

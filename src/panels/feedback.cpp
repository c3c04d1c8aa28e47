/*
 * Asks for the history when it opens, lists it as pairs of question and answer, and adds each new
 * question once the server has accepted it. `questions_` keeps the text of a question from `send`
 * until its reply or failure settles it. Each request shows the busy indicator, and either outcome
 * removes it.
 */
#include "panels/feedback.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "panels/panel_kit.h"
#include "ui/loading.h"

namespace niu {
namespace {

constexpr char kGetHistory[] = "Feedback.getHistory";
constexpr size_t kLongestQuestion = 80;

}  // namespace

void feedback::show() {
    // An open popup is kept as it is, with what the player has typed, and the history is not asked
    // for again.
    if (getInstance()) return;
    feedback* popup = open();
    Loading::show("获取信息中...");
    popup->callApi(kGetHistory);
}

feedback::feedback() {
    initWithBlack();
    textDictionary.load("feedback.plist");
    Sprite* body = addTitledContent(addPanel("ggao1_n.png", close), "反馈");
    Widget* well = place(body, nineSlice("nk2_n.png", body->size() - Size{40, 120}), Anchor::Top, {0, -20});
    log_ = addScrollLog(well, {.question = kLogGreen, .keep = ScrollLog::Keep::Newest});

    Box* inputRow = place(body, box({well->width(), Picture("nk3_n.png").height()}), Anchor::Bottom, {0, 18});
    question_ =
        place(inputRow, editBox("nk3_n.png", textDictionary.localizedText("inputTips"), kLongestQuestion),
              Anchor::Left);
    place(inputRow, button("an8_n.png", "an8_s.png")->caption("wen20_n.png")->onTap([this] { send(); }),
          Anchor::Right);
}

void feedback::send() {
    const std::string text = question_->text();
    // The text goes along as the record of this request, so the reply gives back what was asked
    // even if the box has changed since.
    questions_.send(*this, json::object({{"mnick", me().nickname}, {"content", text}}), text);
    Loading::show("发送反馈中...");
}

void feedback::addOwnLine(const std::string& question) {
    log_->addQuestion(me().nickname + ":" + question);
}

void feedback::showHistory(const Json::Value& exchanges) {
    // Seeing the history counts as having read the answers.
    globals().feedbackDot = false;
    for (const Json::Value& exchange : exchanges) {
        const std::string question = json::getString(exchange, "feedback");
        const std::string answer = json::getString(exchange, "reply");
        // An exchange may lack either side. A question of a single space counts as none, so its
        // answer stands alone.
        if (!question.empty() && question != " ") addOwnLine(question);
        if (!answer.empty()) log_->addAnster("客服：" + answer);
    }
}

void feedback::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    if (reply.is(kGetHistory)) showHistory(json::getArray(reply.data, "msg"));
    const auto sent = questions_.settle(reply);
    if (!sent || !reply.done()) return;
    addOwnLine(*sent);
    // The box is emptied only if it still holds the question that was sent. A player who is
    // already typing the next one keeps it.
    if (question_->text() == *sent) question_->setText("");
}

void feedback::httpReqError(const httpRspMsg& failure) {
    Loading::remove();
    questions_.settle(failure);
}

}  // namespace niu

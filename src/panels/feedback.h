#pragma once

#include "engine/widgets/edit_box.h"
#include "panels/submissions.h"
#include "ui/base_view.h"
#include "ui/scroll_log.h"
#include "ui/single_instance.h"

namespace niu {

/// The player's questions to the service staff with their answers, and a box for a new one.
class feedback : public baseView, public SingleInstance<feedback> {
public:
    static void show();

    feedback();

private:
    void send();
    void addOwnLine(const std::string& question);
    void showHistory(const Json::Value& exchanges);

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& failure) override;

    Ref<ScrollLog> log_;
    Ref<EditBox> question_;
    // After the history, so that a question's line comes below it.
    Submissions<std::string> questions_{"Feedback.set", after("Feedback.getHistory")};
};

}  // namespace niu

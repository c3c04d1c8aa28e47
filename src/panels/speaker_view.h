#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The horn popup: sends a line to everybody for one horn, and lists the last lines heard. The lobby handles
/// the server's reply.
class speakerView : public baseView, public SingleInstance<speakerView> {
public:
    static void show(bool historyTab) { reopen(historyTab); }

    explicit speakerView(bool historyTab);

private:
    void fillSendPage();
    void fillHistoryPage();
    void showHistory(bool shown);
    void send();

    void httpReqSuccess(const httpRspMsg&) override;
    void httpReqError(const httpRspMsg&) override {}

    Ref<Widget> sendPage_;
    Ref<Widget> historyPage_;
    Ref<EditBox> line_;
};

}  // namespace niu

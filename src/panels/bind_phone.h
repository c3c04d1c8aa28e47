#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// Turns a guest into a lasting account, by a name or a phone number, or ties a phone number to an account.
class bindPhone : public baseView, public SingleInstance<bindPhone> {
public:
    enum Mode { kGuest = 1, kMember = 2 };

    static void show(Mode mode) { reopen(mode); }

    explicit bindPhone(Mode mode);

private:
    /// An empty page in place of the one that is shown.
    LinearBox* newPage(float topInset);
    void showBindNormal();
    void showBindPhone();
    Node* codeRow();

    void requestCode();
    void submitName();
    void submitPhone();

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg&) override {}
    void codeAnswered(int result);
    void phoneAnswered(int result);

    Mode mode_;
    Ref<Node> body_;
    // The boxes of the page that was built last; those of a page that was never shown are null.
    Ref<EditBox> account_;
    Ref<EditBox> password_;
    Ref<EditBox> phone_;
    Ref<EditBox> code_;
};

}  // namespace niu

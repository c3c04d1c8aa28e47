#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// Changes the login password or the safe's. It stays open whatever the outcome.
class modifyAccountPsw : public baseView, public SingleInstance<modifyAccountPsw> {
public:
    enum Mode { kLoginPassword = 1, kSafePassword = 2 };

    explicit modifyAccountPsw(int mode);

    static void show(int mode) { reopen(mode); }

private:
    const char* method() const;
    void submit();
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;

    const bool forLogin_;
    Ref<EditBox> old_;
    Ref<EditBox> new_;
    Ref<EditBox> newAgain_;
    /// While a change is on its way, whose reply says what new password it asked for.
    bool asking_ = false;
};

}  // namespace niu

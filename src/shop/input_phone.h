#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// Asks for a phone number: to have a forgotten password sent to it, or to top it up in exchange for coupons.
/// The scene underneath removes the busy indicator, and reports how an exchange ended.
class inputphone : public baseView, public SingleInstance<inputphone> {
public:
    static constexpr int kRecoverPassword = -1;

    explicit inputphone(int mode);

    /// `mode` is `kRecoverPassword` or the id of the good. Does nothing while one is open.
    static void show(int mode) { open(mode); }

private:
    bool isRecovery() const { return mode_ < 0; }
    void submit();
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg&) override {}

    const int mode_;
    Ref<EditBox> phone_;
};

}  // namespace niu

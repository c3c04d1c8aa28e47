#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// Sets a VIP's first safe password, and then gives way to the safe.
class setPassword : public baseView, public SingleInstance<setPassword> {
public:
    setPassword();

    static void show() { open(); }

private:
    void submit();
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;

    Ref<EditBox> password_;
    Ref<EditBox> passwordAgain_;
    bool waiting_ = false;
};

}  // namespace niu

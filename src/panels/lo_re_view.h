#pragma once

#include "engine/widgets/edit_box.h"
#include "panels/submissions.h"
#include "services/device_params.h"
#include "ui/base_view.h"
#include "ui/quitting.h"
#include "ui/single_instance.h"

namespace niu {

/// The sign-in scene's form for an account name and a password. It only sends the sign-in request: the scene
/// applies the reply and removes the busy indicator.
class loReView : public baseView, public SingleInstance<loReView> {
public:
    enum Mode { kSignIn = 1, kRegister = 2 };

    static void show(Mode mode) { reopen(mode); }

    explicit loReView(Mode mode);

private:
    struct Login {
        std::string account;
        std::string password;

        Json::Value params() const;
    };

    void signIn(const Login& login);

    void prefill();
    void submit();
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& failure) override { registrations_.settle(failure); }

    Mode mode_;
    Ref<EditBox> account_;
    Ref<EditBox> password_;
    Submissions<Login> registrations_{kRegistration};
    // An accepted registration's login is stored by signing it in, which this form does while it is open.
    QuitWaitsWhile quitWaits_{[this] { return !registrations_.allSettled(); }};
};

}  // namespace niu

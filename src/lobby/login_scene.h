#pragma once

#include "ui/base_layer.h"

namespace niu {

/// Where the player chooses how to sign in: as a guest, with an account, or by registering one. The forms
/// only send their requests; the replies are taken in here.
class loginScene : public BaseLayer {
public:
    static Scene* scene() { return sceneOf(make<loginScene>()); }

    loginScene() { showUI(); }

private:
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(Key key) override;
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;

    void showUI();
    void buttonClicked(Widget* sender);
    static void exitGame();
};

}  // namespace niu

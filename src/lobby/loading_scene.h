#pragma once

#include "engine/widgets/loading_bar.h"
#include "ui/base_layer.h"

namespace niu {

/// The first scene: a splash picture, behind which the last sign-in is repeated. Whenever that cannot go on,
/// the sign-in scene takes over without a word.
class loginLoadingScence : public BaseLayer {
public:
    static Scene* scene() { return sceneOf(make<loginLoadingScence>()); }

    loginLoadingScence() { showUI(); }

private:
    void onEnterTransitionDidFinish() override;
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg&) override { ToLoginScene(); }

    void showUI();
    void loginAuto();
    void loginProgress();
    void ToLoginScene();

    int progressCount = 0;
    float progressStep = 0;
    Ref<LoadingBar> progressBar;
    Ref<Sprite> progressRunner;
};

}  // namespace niu
